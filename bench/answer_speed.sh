#!/usr/bin/env bash
# zolt's answers against their floors, in one run, on a world of the game's
# size (make_real): the benchmark's own names and a player's long list
# (20,000 lines drawn with replacement from 3,000 distinct ones: valid and
# invalid names, names as the game shows them, 30% typos), with lines 7 to
# 10 of zolt.cfg all off and all on. For each it prints the wall time
# against cat of the same output and against answer_floor (the same
# output precomputed, read and written as zolt does), the instructions
# per typed line (as drawn, and cold: every line new), and the peak memory;
# then the start-up against the C floor on v1.09 and on Hellfire, line 8's
# search on a line that matches nothing, and the peak memory once the
# answer cache is full.
#   RUNS=N ZOLT=path bench/answer_speed.sh
# N runs of each, A B C A B C (default 7); ZOLT: another build of zolt to
# measure (another branch's, for a before and after), default the bench
# preset's.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-7}"
cmake --workflow --preset bench >/dev/null
bin="$PWD/build/bench"
zolt="${ZOLT:-$bin/zolt}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$bin/bench/make_real" world 1.09 "$work/real.exe"
"$bin/bench/make_real" world 1.01 "$work/hellfire.exe"
folder() {  # name, game file, version, lines 7 to 10 (e.g. "1 1 1 1")
  mkdir -p "$work/$1"
  cp "$2" "$work/$1/game.exe"
  set -- "$1" "$2" "$3" $4
  printf 'Diablo Version\r\n%s\r\nGame executable\r\ngame.exe\r\nInfo = 1\r\nLocation = 1\r\nShown names = %s\r\nSuggestions = %s\r\nDroppers = %s\r\nSources = %s\r\n' \
    "$3" "$4" "$5" "$6" "$7" > "$work/$1/zolt.cfg"
}
folder off "$work/real.exe" 1.09 "0 0 0 0"
folder on "$work/real.exe" 1.09 "1 1 1 1"
folder line7 "$work/real.exe" 1.09 "1 0 0 0"
folder line8 "$work/real.exe" 1.09 "0 1 0 0"
folder line9 "$work/real.exe" 1.09 "0 0 1 0"
folder line10 "$work/real.exe" 1.09 "0 0 0 1"
folder shown "$work/real.exe" 1.09 "1 0 0 0"
folder hellfire "$work/hellfire.exe" 1.01 "0 0 0 0"

# The benchmark's names (bench/whole_process.sh), 100,000 of them.
awk 'BEGIN {
  split("Brinewoven Reed Flail of the Hawk|Tidecaller|Gleaming Reed Flail|" \
        "Keen Glass Dirk of the Deep|Hallowed Iron Maul of Ruin|" \
        "Driftwood Staff of Tidal Surge|Keen Hornbow of Swiftness|" \
        "Runed Tide Ring of Mending|Sword of Nothing|Shiny Tortoise Shield|" \
        "Pale Orrery|Ironclad Scale Hauberk of Warding", m, "|")
  for (i = 0; i < 100000; i++) print m[i % 12 + 1]
  print "exit" }' > "$work/names.txt"
"$bin/bench/make_real" mix 20000 3000 > "$work/mix.txt"
"$bin/bench/make_real" mix 0 3000 > "$work/cold.txt"
"$bin/bench/make_real" mix 0 60000 > "$work/fill.txt"
echo exit > "$work/exit.txt"

# Appends the wall time of a command, in nanoseconds, to the file $1.
sample() {  # result file, folder, input, command...
  local result="$1" dir="$2" in="$3"
  shift 3
  cd "$dir"
  local start=$EPOCHREALTIME
  "$@" <"$in" >/dev/null
  local end=$EPOCHREALTIME
  cd - >/dev/null
  echo "$(( (${end/./} - ${start/./}) * 1000 ))" >> "$result"
}
median() {
  sort -n "$1" | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
peak() {  # folder, input -> zolt's peak memory in kB
  (cd "$1" && /usr/bin/time -f %M -o "$work/mem" "$zolt" <"$2" >/dev/null)
  cat "$work/mem"
}
instructions() {  # folder, input, command... -> instructions
  local dir="$1" in="$2"
  shift 2
  (cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" \
     <"$in" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}
lines_of() { echo $(( $(wc -l <"$1") - 1 )); }
per_line() {  # folder, input -> instructions per typed line, start-up off
  local all start
  all=$(instructions "$1" "$2" "$zolt")
  start=$(instructions "$1" "$work/exit.txt" "$zolt")
  echo $(( (all - start) / $(lines_of "$2") ))
}

printf '%-34s %9s %9s %9s %10s %10s %9s\n' input "x cat" "x floor" "floor" \
  "instr/line" "cold" "peak kB"
for input in names mix; do
  for switches in off on; do
    dir="$work/$switches"
    (cd "$dir" && "$zolt" <"$work/$input.txt" >"$work/out")
    "$bin/bench/make_floor_answers" "$work/$input.txt" "$work/out" "$work/answers"
    rm -f "$work/a" "$work/b" "$work/c"
    for _ in $(seq "$runs"); do
      sample "$work/a" "$dir" "$work/$input.txt" "$zolt"
      sample "$work/b" "$dir" "$work/out" cat
      sample "$work/c" "$dir" "$work/$input.txt" "$bin/bench/answer_floor" "$work/answers"
    done
    cold=-
    [ "$input" = names ] || cold=$(per_line "$dir" "$work/cold.txt")
    awk -v f="$input, lines 7-10 $switches" -v a="$(median "$work/a")" \
        -v b="$(median "$work/b")" -v c="$(median "$work/c")" \
        -v i="$(per_line "$dir" "$work/$input.txt")" -v k="$cold" \
        -v m="$(peak "$dir" "$work/$input.txt")" 'BEGIN {
      printf "%-34s %8.2fx %8.2fx %8.2fx %10d %10s %9d\n", f, a / b, a / c, c / b, i, k, m }'
  done
done
echo "(wall-time medians of $runs runs, A B C; floor: answer_floor against cat)"

echo
echo "instructions per typed line, one line of zolt.cfg on (7-10 off else):"
for line in 7 8 9 10; do
  echo "  line $line: $(per_line "$work/line$line" "$work/mix.txt") as drawn," \
    "$(per_line "$work/line$line" "$work/cold.txt") cold"
done

# Line 8 on a line that matches nothing: the lines of the cold list that
# fail, with suggestions on against off.
(cd "$work/on" && "$zolt" <"$work/cold.txt" >"$work/out")
awk -v out="$work/out" 'BEGIN { RS = "ZOLT: "; while ((getline a < out) > 0) answer[n++] = a }
  { if (answer[NR] ~ /^\nCould not match/) print }
  END { print "exit" }' RS='\n' "$work/cold.txt" > "$work/failing.txt"
on=$(instructions "$work/line8" "$work/failing.txt" "$zolt")
off=$(instructions "$work/shown" "$work/failing.txt" "$zolt")
echo "line 8: $(( (on - off) / $(lines_of "$work/failing.txt") )) instructions for each of" \
  "$(lines_of "$work/failing.txt") lines that match nothing"

# Start-up to farewell, "exit" typed, against the C floor: the same reads
# of zolt.cfg and of the table regions, the banner, the dots, the prompt.
echo
start_figures() {  # folder, floor option or "", regions...
  local dir="$1" option="$2"
  shift 2
  (cd "$dir" && "$zolt" <"$work/exit.txt" >"$work/out")
  local dots
  dots=$(grep '^extracting' "$work/out" | tr -cd . | wc -c)
  local floor=("$bin/bench/start_floor" ${option:+"$option"} zolt.cfg "$dots" "$@")
  rm -f "$work/a" "$work/b"
  for _ in $(seq $(( runs * 3 ))); do
    sample "$work/a" "$dir" "$work/exit.txt" "$zolt"
    sample "$work/b" "$dir" "$work/exit.txt" "${floor[@]}"
  done
  awk -v d="$(basename "$dir")" -v a="$(median "$work/a")" -v b="$(median "$work/b")" \
      -v i="$(instructions "$dir" "$work/exit.txt" "$zolt")" \
      -v f="$(instructions "$dir" "$work/exit.txt" "${floor[@]}")" 'BEGIN {
    printf "start-up, %s: %.3f ms against %.3f ms, %.2fx the C floor; %d instructions against %d\n",
      d, a / 1e6, b / 1e6, a / b, i, f }'
}
start_figures "$work/off" "" 0x79AA8 0x7AA68 0x8D408 0x7BC68 0x95C08 0x99488 0x994F8 0xA0200
start_figures "$work/hellfire" -hellfire 0x8A820 0x8B7E0 0xA05C8 0x8CB00 0xAA8F0 0xAF058 0xAF280 0xB6020

echo
echo "peak memory with the answer cache full (60,000 distinct lines, lines 7-10 on):" \
  "$(peak "$work/on" "$work/fill.txt") kB"
