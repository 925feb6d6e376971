#!/usr/bin/env bash
# Prints the Debian package that holds clang's libFuzzer runtime when clang
# has no such runtime, and nothing when it has one. Both are found from the
# clang++ that the fuzz preset builds with: the runtime under its resource
# folder (lib/linux/libclang_rt.fuzzer-ARCH.a, or lib/ARCH-*/
# libclang_rt.fuzzer.a where the runtimes sit in a folder per target), the
# package named after its major version, libclang-rt-N-dev.
set -euo pipefail
clang=clang++
resources="$("$clang" --print-resource-dir)"
arch="$(uname -m)"
for runtime in "$resources/lib/linux/libclang_rt.fuzzer-$arch.a" \
               "$resources"/lib/"$arch"-*/libclang_rt.fuzzer.a; do
  [ -f "$runtime" ] && exit 0
done
major="$("$clang" --version | sed -n 's/.*clang version \([0-9][0-9]*\).*/\1/p' | head -n 1)"
[ -n "$major" ] || { echo "runtime_package.sh: no version in '$clang --version'" >&2; exit 1; }
echo "libclang-rt-$major-dev"
