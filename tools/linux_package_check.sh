#!/usr/bin/env bash
# Builds the Linux .tar.gz (fully static programs) and .deb (programs on
# shared libraries), shows what they hold, and tries the installed programs
# of each: the package unpacked into a temporary prefix, its sample folder
# copied to a temporary folder, zolt and gorvu run there. The .deb's man
# pages must be compressed with gzip -9n and name the folders under /usr;
# the .tar.gz's are plain, name the folders beside its bin/, and their
# examples run as written in the unpacked archive.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset linux-package
cmake --workflow --preset linux-package-deb
deb=$(ls build/linux-package-deb/zolt-gorvu_*.deb)
tgz=$(ls build/linux-package/zolt-gorvu-*.tar.gz)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
tar -tzf "$tgz"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/deb"
# The archive holds bin/ and share/ under one folder, as a prefix does.
mkdir -p "$work/tgz/usr"
tar -xzf "$tgz" -C "$work/tgz/usr" --strip-components=1
# The .deb names the shared libraries it needs; the .tar.gz needs none.
dpkg-deb --field "$deb" Depends | grep -q 'libstdc++6'
for p in zolt gorvu; do
  file -L "$work/deb/usr/bin/$p" | grep -q 'dynamically linked'
  file -L "$work/tgz/usr/bin/$p" | grep -q 'statically linked'
done

# The copyright file in the machine-readable format, the MIT licence whole;
# the changelog names this version; a long description under the summary.
doc="$work/deb/usr/share/doc/zolt-gorvu"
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
# The .deb's man pages: gzip -9n (no name, no time), byte for byte, and no
# plain page beside them.
for page in zolt gorvu; do
  gz="$work/deb/usr/share/man/man1/$page.1.gz"
  [ -f "$gz" ] && [ ! -e "${gz%.gz}" ] ||
    { echo "$deb: no $page.1.gz alone in usr/share/man/man1"; exit 1; }
  gzip -dc "$gz" | gzip -9nc | cmp -s - "$gz" ||
    { echo "$deb: $page.1.gz is not compressed with gzip -9n"; exit 1; }
  gzip -dc "$gz" > "$work/$page.deb.1"
done
# The .tar.gz's: plain pages that name the folders beside bin/, none under
# /usr, and whose examples run from the unpacked archive.
for page in zolt gorvu; do
  man="$work/tgz/usr/share/man/man1/$page.1"
  [ -f "$man" ] && [ ! -e "$man.gz" ] ||
    { echo "$tgz: no plain $page.1 in share/man/man1"; exit 1; }
  grep -qF 'the share/zolt\-gorvu/sample folder beside bin/' "$man" &&
    ! grep -q '/usr/\|@' "$man" ||
    { echo "$tgz: $page.1 does not name the folders beside bin/"; exit 1; }
  # The example's commands, roff's \- and \\ read back as - and \.
  example=$(sed -n '/^\.SH EXAMPLE/,$p' "$man" |
            sed -n '/^\.nf/,/^\.fi/{/^\.nf/d; /^\.fi/q; p}' |
            sed 's/\\-/-/g; s/\\\\/\\/g')
  rm -rf "$work/example"
  out=$(cd "$work/tgz/usr" && bash -c "${example//\/tmp\/sample/$work/example}")
  case $page in
    zolt) grep -q 'The item brinewoven reed flail of the hawk is a valid item.' <<<"$out" ;;
    gorvu) grep -q '^The following monsters were extracted from' <<<"$out" ;;
  esac || { echo "$tgz: the example of $page.1 fails:"; echo "$example"; exit 1; }
done
try() {  # unpacked prefix, package, form of the man pages (deb or tgz)
  local prefix="$1"
  for f in usr/bin/zolt usr/bin/gorvu usr/share/doc/zolt-gorvu/README.md \
           usr/share/doc/zolt-gorvu/LICENSE usr/share/doc/zolt-gorvu/zolt.cfg \
           usr/share/doc/zolt-gorvu/Gorvu.cfg \
           usr/share/doc/zolt-gorvu/copyright \
           usr/share/doc/zolt-gorvu/changelog.gz \
           usr/share/zolt-gorvu/sample/sample_game.exe \
           usr/share/zolt-gorvu/sample/zolt.cfg \
           usr/share/zolt-gorvu/sample/Gorvu.cfg; do
    [ -e "$prefix/$f" ] || { echo "missing from $2: $f"; exit 1; }
  done
  # The .deb's man pages name the installed templates and sample under /usr.
  if [ "$3" = deb ]; then
    for page in zolt gorvu; do
      local man="$work/$page.deb.1"
      grep -qF '/usr/share/doc/zolt\-gorvu/' "$man" &&
        grep -qF '/usr/share/zolt\-gorvu/sample' "$man" && ! grep -q '@' "$man" ||
        { echo "$2: $page.1: the installed folders are not filled in as /usr"; exit 1; }
    done
  fi
  rm -rf "$work/sample"
  cp -r "$prefix/usr/share/zolt-gorvu/sample" "$work/sample"
  (
    cd "$work/sample"
    out=$(printf 'Tidecaller\nexit\n' | "$prefix/usr/bin/zolt")
    grep -q 'Data tables built successfully!' <<<"$out"
    grep -q 'The item tidecaller is a valid item.' <<<"$out"
    "$prefix/usr/bin/gorvu"
    [ -s monsters.txt ]
    [ "$("$prefix/usr/bin/zolt" --version)" = "zolt 1.0.0" ]
  )
}
try "$work/deb" "$deb" deb
try "$work/tgz" "$tgz" tgz
echo "Linux packages: $deb and $tgz install and run"
