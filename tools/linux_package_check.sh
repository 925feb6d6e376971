#!/usr/bin/env bash
# Builds the Linux .tar.gz and .deb, shows what they hold, and tries the
# installed programs: the package unpacked into a temporary prefix, its
# sample folder copied to a temporary folder, zolt and gorvu run there.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset linux-package
deb=$(ls build/linux-package/zolt-gorvu_*.deb)
tgz=$(ls build/linux-package/zolt-gorvu-*.tar.gz)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
tar -tzf "$tgz"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/prefix"
for f in usr/bin/zolt usr/bin/gorvu usr/share/man/man1/zolt.1 \
         usr/share/man/man1/gorvu.1 usr/share/doc/zolt-gorvu/README.md \
         usr/share/doc/zolt-gorvu/LICENSE usr/share/doc/zolt-gorvu/zolt.cfg \
         usr/share/doc/zolt-gorvu/Gorvu.cfg \
         usr/share/doc/zolt-gorvu/copyright \
         usr/share/doc/zolt-gorvu/changelog.gz \
         usr/share/zolt-gorvu/sample/sample_game.exe \
         usr/share/zolt-gorvu/sample/zolt.cfg \
         usr/share/zolt-gorvu/sample/Gorvu.cfg; do
  [ -e "$work/prefix/$f" ] || { echo "missing from the package: $f"; exit 1; }
done
# The copyright file in the machine-readable format, the MIT licence whole;
# the changelog names this version; a long description under the summary.
doc="$work/prefix/usr/share/doc/zolt-gorvu"
head -1 "$doc/copyright" |
  grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  { echo "copyright: not in the machine-readable format"; exit 1; }
grep -qx 'Files: \*' "$doc/copyright" && grep -qx 'License: Expat' "$doc/copyright" &&
  grep -q 'Permission is hereby granted, free of charge' "$doc/copyright" ||
  { echo "copyright: no MIT (Expat) licence for all files"; exit 1; }
gzip -dc "$doc/changelog.gz" | head -1 | grep -q "^zolt and gorvu 1.0.0 " ||
  { echo "changelog.gz: no entry for 1.0.0"; exit 1; }
[ "$(dpkg-deb --field "$deb" Description | wc -l)" -ge 4 ] ||
  { echo "the package has no long description"; exit 1; }
# The man pages name the installed templates and sample under /usr.
for page in zolt gorvu; do
  man="$work/prefix/usr/share/man/man1/$page.1"
  grep -qF '/usr/share/doc/zolt\-gorvu/' "$man" &&
    grep -qF '/usr/share/zolt\-gorvu/sample' "$man" && ! grep -q '@' "$man" ||
    { echo "$page.1: the installed folders are not filled in as /usr"; exit 1; }
done

cp -r "$work/prefix/usr/share/zolt-gorvu/sample" "$work/sample"
cd "$work/sample"
out=$(printf 'Tidecaller\nexit\n' | "$work/prefix/usr/bin/zolt")
grep -q 'Data tables built successfully!' <<<"$out"
grep -q 'The item tidecaller is a valid item.' <<<"$out"
"$work/prefix/usr/bin/gorvu"
[ -s monsters.txt ]
[ "$("$work/prefix/usr/bin/zolt" --version)" = "zolt 1.0.0" ]
echo "Linux packages: $deb and $tgz install and run"
