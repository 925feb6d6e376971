#!/usr/bin/env bash
# Runs every end-to-end test with both programs under valgrind's memcheck:
# any memory error or leak makes the program exit 99, which fails its test.
# The programs are linked dynamically here (the valgrind preset): memcheck
# finds the allocator only through the dynamic loader.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind >/dev/null || {
  apt-get update -q && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends valgrind
}
cmake --preset valgrind >/dev/null
cmake --build --preset valgrind >/dev/null
export ZG_PROGRAM_WRAPPER="valgrind -q --error-exitcode=99 --leak-check=full \
--errors-for-leak-kinds=definite,indirect,possible "
# Every test of the e2e_tests binary carries the label e2e.
ctest --preset valgrind --label-regex '^e2e$' --timeout 600
