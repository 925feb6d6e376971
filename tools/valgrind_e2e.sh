#!/usr/bin/env bash
# Runs every end-to-end test with both programs under valgrind's memcheck:
# any memory error or leak makes the program exit 99, which fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind >/dev/null || {
  apt-get update -q && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends valgrind
}
cmake --preset ci >/dev/null
cmake --build --preset test >/dev/null
export ZG_PROGRAM_WRAPPER="valgrind -q --error-exitcode=99 --leak-check=full \
--errors-for-leak-kinds=definite,indirect,possible "
ctest --preset default \
  -R '^(Zolt|Gorvu|Fault|Sample|AllReleases/Gorvu|TableLayoutE2e|PlayerFiles|ShownNames|ReleaseCheckE2e|SuggestE2e|ReadmeTranscripts)' \
  --timeout 600
