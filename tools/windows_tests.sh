#!/usr/bin/env bash
# Cross-builds the Windows programs and tests with MinGW-w64, runs the whole
# suite under Wine, makes the release archive and checks it as a player
# unpacks it. Wine's background services are started first, with
# their standard streams closed off, so that they cannot hold the tests'
# pipes open and stall ctest.
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null ||
  missing+=(g++-mingw-w64-x86-64-posix)
[ -x /usr/lib/wine/wine64 ] || missing+=(wine64 wine)
[ -f /usr/src/googletest/CMakeLists.txt ] || missing+=(googletest)
command -v unzip >/dev/null || missing+=(unzip)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

export WINEPREFIX="$PWD/build/windows/wineprefix" WINEARCH=win64 WINEDEBUG=-all
mkdir -p "$WINEPREFIX"
trap 'wineserver -k </dev/null >/dev/null 2>&1 || true' EXIT
wineserver -p </dev/null >/dev/null 2>&1
wineboot --init </dev/null >/dev/null 2>&1

cmake --preset windows
cmake --build --preset windows
ctest --preset windows --timeout 120
cmake --workflow --preset windows-package

# The archive as a player unpacks it: one folder named as the archive, and
# in it the sample folder answers at once.
name=zolt-gorvu-1.0.0-windows-x64
archive=build/windows-release/$name.zip
unzip -l "$archive"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"; wineserver -k </dev/null >/dev/null 2>&1 || true' EXIT
(cd "$unpacked" && cmake -E tar xf "$OLDPWD/$archive")
[ "$(ls -A "$unpacked")" = "$name" ] ||
  { echo "the archive's top holds more than $name/:"; ls -A "$unpacked"; exit 1; }
top="$unpacked/$name"
for f in zolt.exe gorvu.exe zolt.cfg Gorvu.cfg readme.txt LICENSE.txt \
         sample/sample_game.exe sample/zolt.cfg sample/Gorvu.cfg; do
  [ -f "$top/$f" ] || { echo "missing from the archive: $name/$f"; exit 1; }
done
[ "$(find "$top" -type f | wc -l)" -eq 9 ] ||
  { echo "the archive holds files beyond those nine:"; find "$top" -type f; exit 1; }
grep -q $'\r$' "$top/readme.txt" || { echo "readme.txt is not CR LF"; exit 1; }
# readme.txt's first steps name that folder.
grep -qF "cd $name\\sample" "$top/readme.txt" ||
  { echo "readme.txt does not say cd $name\\sample"; exit 1; }
# The same bytes as the Linux sample file of the test build (made here when
# the test workflow has not run).
linux_sample=build/test/sample-data/sample_game.exe
[ -f "$linux_sample" ] ||
  { cmake --preset test >/dev/null && cmake --build --preset test --target sample_data >/dev/null; }
cmp "$top/sample/sample_game.exe" "$linux_sample"
out=$(cd "$top/sample" && printf 'Tidecaller\r\nexit\r\n' |
      WINEDLLOVERRIDES=mscoree,mshtml,winedbg.exe=d /usr/lib/wine/wine64 ../zolt.exe)
grep -q 'Data tables built successfully!' <<<"$out"
grep -q 'The item tidecaller is a valid item.' <<<"$out"
echo "Windows archive: $archive unpacks and runs"
