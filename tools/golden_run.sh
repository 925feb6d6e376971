#!/usr/bin/env bash
# The golden run: every output of both programs on fixed inputs, reduced to
# one digest, so that a redesign can show that it changes nothing.
#   tools/golden_run.sh [digest file]
# Builds the test preset, writes the sample world as v1.09, v1.07 and
# Hellfire 1.01 lay it out and the hostile tables, and runs 100,000 names
# through zolt -f on each with zolt.cfg lines 5 to 11 each on and off
# (128 runs a world, as many at once as there are processors), and gorvu
# once a world. Each run's standard output, exit
# status and log, and each report, give one line of the digest file
# (golden_digest.txt by default); its last line is the digest of them all.
set -euo pipefail
cd "$(dirname "$0")/.."
digest="$(realpath -m "${1:-golden_digest.txt}")"
cmake --preset test >/dev/null
cmake --build --preset test --target zolt gorvu make_golden >/dev/null
bin="$PWD/build/test"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bin/tools/golden/make_golden" "$work"
sum() { sha256sum | cut -c1-16; }
: > "$digest"
for world in v109 v107 hellfire hostile; do
  case $world in v107) version=1.07 ;; hellfire) version=1.01 ;; *) version=1.09 ;; esac
  dir="$work/$world"
  mkdir -p "$dir"
  cp "$work/$world.exe" "$dir/game.exe"
  printf 'Diablo Version\r\n%s\r\nGame executable\r\ngame.exe\r\n' "$version" \
    > "$dir/Gorvu.cfg"
  (cd "$dir" && "$bin/gorvu" >/dev/null; echo "$world gorvu status $?") >> "$digest"
  for report in affixes items uniqitem monsters bosses; do
    echo "$world $report.txt $(sum < "$dir/$report.txt")" >> "$digest"
  done
  # Each set of switches runs in a folder of its own, all at once; their
  # lines join the digest in the order of the sets.
  runOne() {
    local world=$1 dir=$2 switches=$3 run="$2/run$3" line status=0
    mkdir -p "$run"
    ln -sf ../game.exe "$run/game.exe"
    cp "$dir/Gorvu.cfg" "$run/zolt.cfg"
    for line in 5 6 7 8 9 10 11; do
      printf 'Line %d = %d\r\n' "$line" $(( (switches >> (line - 5)) & 1 )) >> "$run/zolt.cfg"
    done
    (cd "$run" && "$bin/zolt" -f < "$work/names.txt" > out.txt) || status=$?
    echo "$world lines5-11=$switches status $status out $(sum < "$run/out.txt") log $(sum < "$run/iteminfo.txt")" > "$run/digest"
  }
  export -f runOne sum
  export bin work
  seq 0 127 | xargs -P "$(nproc)" -I{} bash -c 'runOne "$@"' _ "$world" "$dir" {}
  for switches in $(seq 0 127); do
    cat "$dir/run$switches/digest" >> "$digest"
    rm -rf "$dir/run$switches"
  done
done
echo "all $(sum < "$digest")" >> "$digest"
tail -n 1 "$digest"
