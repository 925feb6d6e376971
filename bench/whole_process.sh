#!/usr/bin/env bash
# Whole-process figures of zolt and gorvu against the floor that the machine
# sets: each pair is run side by side, A B A B, and the medians compared.
# Prints one table (figure, ours, floor, ratio, peak memory), then the
# start-up's instruction counts, the programs' sizes and the heap
# allocations.
#   RUNS=N START_RUNS=M bench/whole_process.sh
# START_RUNS (default 21) runs of each for the start-up and for gorvu against
# their floors, RUNS (default 7) for the rest. The timings are of the release
# programs as shipped, fully static; the same programs linked dynamically
# are timed beside them and count the heap allocations, which valgrind sees
# only through the dynamic loader.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${RUNS:-7}"
start_runs="${START_RUNS:-21}"

missing=()
[ -x /usr/bin/time ] || missing+=(time)
[ -f /usr/include/benchmark/benchmark.h ] || missing+=(libbenchmark-dev)
command -v cmake >/dev/null || missing+=(cmake g++)
command -v gcc >/dev/null || missing+=(gcc)
command -v ninja >/dev/null || missing+=(ninja-build)
command -v valgrind >/dev/null || missing+=(valgrind)
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
cmake --workflow --preset bench >/dev/null
cmake --preset bench-dynamic >/dev/null
cmake --build --preset bench-dynamic >/dev/null
bin="$PWD/build/bench"
dyn="$PWD/build/bench-dynamic"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$bin/sample/make_sample" "$work/sample_game.exe"

# A folder per game file, each with both configuration files.
"$bin/bench/make_hostile" "$work/hostile_game.exe"
scene() {  # name, game file size ("" = as written), game file, shown names,
          # suggestions
  mkdir -p "$work/$1"
  cp "${3:-$work/sample_game.exe}" "$work/$1/game.exe"
  [ -z "$2" ] || truncate -s "$2" "$work/$1/game.exe"
  printf 'Diablo Version\r\n1.09\r\nGame executable\r\ngame.exe\r\n' \
    > "$work/$1/Gorvu.cfg"
  printf 'Diablo Version\r\n1.09\r\nGame executable\r\ngame.exe\r\nInfo = 1\r\nLocation = 1\r\nShown names = %s\r\nSuggestions = %s\r\n' \
    "${4:-0}" "${5:-0}" > "$work/$1/zolt.cfg"
}
scene plain ""
scene small 1M
scene huge 2G
scene shown "" "" 1
scene hostile "" "$work/hostile_game.exe"
# The sample folder's switches: shown names and suggestions on, and off.
scene suggest "" "" 1 1
scene nosuggest "" "" 1 0

# Typed names: unique items, affixed items, misfits and parse failures.
names() {  # count
  awk -v n="$1" 'BEGIN {
    split("Brinewoven Reed Flail of the Hawk|Tidecaller|Gleaming Reed Flail|" \
          "Keen Glass Dirk of the Deep|Hallowed Iron Maul of Ruin|" \
          "Driftwood Staff of Tidal Surge|Keen Hornbow of Swiftness|" \
          "Runed Tide Ring of Mending|Sword of Nothing|Shiny Tortoise Shield|" \
          "Pale Orrery|Ironclad Scale Hauberk of Warding", m, "|")
    for (i = 0; i < n; i++) print m[i % 12 + 1]
    print "exit" }'
}
echo exit > "$work/exit.txt"
# 10,000 names of the sample world, each with one letter dropped, doubled,
# swapped or replaced: nearly all match nothing.
"$bin/bench/make_typos" 10000 > "$work/typos.txt"
for n in 10000 100000 1000000; do names "$n" > "$work/names_$n.txt"; done
# Inputs that the hostile tables make costly: one 10 MB line of "a", and
# 10,000 lines of 1 KB made of 48 "a" and a "b" again and again.
{ head -c 10000000 /dev/zero | tr '\0' a; printf '\nexit\n'; } > "$work/line_10mb.txt"
awk 'BEGIN { u = ""; for (i = 0; i < 48; i++) u = u "a"; u = u "b"
  l = ""; while (length(l) < 1024) l = l u; l = substr(l, 1, 1024)
  for (i = 0; i < 10000; i++) print l; print "exit" }' > "$work/lines_1kb.txt"

# Runs a command in a folder with input and output files and appends its
# wall time in nanoseconds to the file named by $1. The clock is bash's own,
# so no further process is started around the command.
sample() {  # result file, folder, input, output, command...
  local result="$1" dir="$2" in="$3" out="$4"
  shift 4
  cd "$dir"
  local start=$EPOCHREALTIME
  "$@" <"$in" >"$out"
  local end=$EPOCHREALTIME
  cd - >/dev/null
  echo "$(( (${end/./} - ${start/./}) * 1000 ))" >> "$result"
}

# Peak memory in kB of a command, the median of three runs.
peak() {  # folder, input, command...
  local dir="$1" in="$2"
  shift 2
  rm -f "$work/peaks"
  for _ in 1 2 3; do
    (cd "$dir" && /usr/bin/time -f %M -o "$work/mem" "$@" <"$in" >/dev/null)
    cat "$work/mem" >> "$work/peaks"
  done
  median "$work/peaks" 1
}

median() {  # file, column -> median
  cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 }
    END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Pair A against B, A B A B; leaves $work/a and $work/b.
pair() {  # [runs]; "A: dir in out cmd..." is given by functions run_a and run_b
  rm -f "$work/a" "$work/b"
  for _ in $(seq "${1:-$runs}"); do run_a; run_b; done
}

rows=()
row() {  # figure, ours ns, floor ns, peak kB
  rows+=("$(awk -v f="$1" -v o="$2" -v l="$3" -v m="$4" 'BEGIN {
    printf "%-46s %10.2f ms %10.2f ms %7.2fx %9d kB", f, o / 1e6, l / 1e6, o / l, m }')")
}

# 1. Start-up to farewell, "exit" typed, against a C program that does the
# same input and output and nothing else: one read of zolt.cfg, one pread of
# each of the eight table regions of v1.09, the banner and the version line,
# as many progress dots in lines of 100 with a flush after each, the prompt,
# one line read and the farewell.
sample "$work/once" "$work/plain" "$work/exit.txt" "$work/out_exit" "$bin/zolt"
dots=$(grep '^extracting' "$work/out_exit" | tr -cd . | wc -c)
regions=(0x79AA8 0x7AA68 0x8D408 0x7BC68 0x95C08 0x99488 0x994F8 0xA0200)
floor_cmd=("$bin/bench/start_floor" zolt.cfg "$dots" "${regions[@]}")
for build in static dynamic; do
  if [ "$build" = static ]; then zolt="$bin/zolt"; else zolt="$dyn/zolt"; fi
  run_a() { sample "$work/a" "$work/plain" "$work/exit.txt" /dev/null "$zolt"; }
  run_b() { sample "$work/b" "$work/plain" "$work/exit.txt" /dev/null "${floor_cmd[@]}"; }
  pair "$start_runs"
  ns=$(median "$work/a" 1)
  [ "$build" = dynamic ] || start_ns=$ns
  row "zolt start-up to farewell, $build (C floor)" "$ns" \
    "$(median "$work/b" 1)" "$(peak "$work/plain" "$work/exit.txt" "$zolt")"
done

# 2. Batches of typed names against cat of the same output.
declare -A per_name
for n in 10000 100000 1000000; do
  sample "$work/once" "$work/plain" "$work/names_$n.txt" "$work/out_$n" "$bin/zolt"
  run_a() { sample "$work/a" "$work/plain" "$work/names_$n.txt" /dev/null "$bin/zolt"; }
  run_b() { sample "$work/b" "$work/plain" "$work/out_$n" /dev/null cat; }
  pair
  ours=$(median "$work/a" 1)
  row "zolt batch of $n names" "$ours" "$(median "$work/b" 1)" \
    "$(peak "$work/plain" "$work/names_$n.txt" "$bin/zolt")"
  per_name[$n]=$(awk -v t="$ours" -v s="$start_ns" -v n="$n" 'BEGIN { print (t - s) / n }')
done

# 2b. Hostile tables against the sample tables, on the same input.
for input in line_10mb lines_1kb; do
  run_a() { sample "$work/a" "$work/hostile" "$work/$input.txt" /dev/null "$bin/zolt"; }
  run_b() { sample "$work/b" "$work/plain" "$work/$input.txt" /dev/null "$bin/zolt"; }
  pair
  row "hostile tables against sample, $input" "$(median "$work/a" 1)" \
    "$(median "$work/b" 1)" "$(peak "$work/hostile" "$work/$input.txt" "$bin/zolt")"
done

# 2c. Shown names on against off, 100,000 names.
run_a() { sample "$work/a" "$work/shown" "$work/names_100000.txt" /dev/null "$bin/zolt"; }
run_b() { sample "$work/b" "$work/plain" "$work/names_100000.txt" /dev/null "$bin/zolt"; }
pair
row "shown names on against off, 100000 names" "$(median "$work/a" 1)" \
  "$(median "$work/b" 1)" "$(peak "$work/shown" "$work/names_100000.txt" "$bin/zolt")"

# 2d. Suggestions on against off, 10,000 mistyped names.
run_a() { sample "$work/a" "$work/suggest" "$work/typos.txt" /dev/null "$bin/zolt"; }
run_b() { sample "$work/b" "$work/nosuggest" "$work/typos.txt" /dev/null "$bin/zolt"; }
pair
row "suggestions on against off, 10000 typos" "$(median "$work/a" 1)" \
  "$(median "$work/b" 1)" "$(peak "$work/suggest" "$work/typos.txt" "$bin/zolt")"

# 3. A 2 GB sparse game file against a 1 MB one.
run_a() { sample "$work/a" "$work/huge" "$work/exit.txt" /dev/null "$bin/zolt"; }
run_b() { sample "$work/b" "$work/small" "$work/exit.txt" /dev/null "$bin/zolt"; }
pair
zolt_mem_huge=$(peak "$work/huge" "$work/exit.txt" "$bin/zolt")
zolt_mem_small=$(peak "$work/small" "$work/exit.txt" "$bin/zolt")
row "zolt, 2 GB file against 1 MB file" "$(median "$work/a" 1)" "$(median "$work/b" 1)" "$zolt_mem_huge"
run_a() { sample "$work/a" "$work/huge" /dev/null /dev/null "$bin/gorvu"; }
run_b() { sample "$work/b" "$work/small" /dev/null /dev/null "$bin/gorvu"; }
pair
gorvu_mem_huge=$(peak "$work/huge" /dev/null "$bin/gorvu")
gorvu_mem_small=$(peak "$work/small" /dev/null "$bin/gorvu")
row "gorvu, 2 GB file against 1 MB file" "$(median "$work/a" 1)" "$(median "$work/b" 1)" "$gorvu_mem_huge"

# 4. gorvu against one cat printing its five reports.
sample "$work/once" "$work/plain" /dev/null /dev/null "$bin/gorvu"
for build in static dynamic; do
  if [ "$build" = static ]; then gorvu="$bin/gorvu"; else gorvu="$dyn/gorvu"; fi
  run_a() { sample "$work/a" "$work/plain" /dev/null /dev/null "$gorvu"; }
  run_b() { sample "$work/b" "$work/plain" /dev/null /dev/null \
              cat affixes.txt items.txt uniqitem.txt monsters.txt bosses.txt; }
  pair "$start_runs"
  row "gorvu full run, $build (floor: cat of reports)" "$(median "$work/a" 1)" \
    "$(median "$work/b" 1)" "$(peak "$work/plain" /dev/null "$gorvu")"
done

printf '%-46s %13s %13s %8s %12s\n' figure ours floor ratio "peak memory"
printf '%s\n' "${rows[@]}"
echo
awk -v a="${per_name[10000]}" -v b="${per_name[100000]}" -v c="${per_name[1000000]}" 'BEGIN {
  printf "per name, start-up taken off: %.2f us (10,000), %.2f us (100,000), %.2f us (1,000,000); 1,000,000 against 10,000: %.2fx\n",
    a / 1e3, b / 1e3, c / 1e3, c / a }'
echo "peak memory, 2 GB against 1 MB file: zolt ${zolt_mem_huge} kB against ${zolt_mem_small} kB; gorvu ${gorvu_mem_huge} kB against ${gorvu_mem_small} kB"
echo "(medians of $start_runs runs for the start-up and gorvu, of $runs for the rest; taken A B A B)"

# Instructions, which the machine's noise does not touch: the start-up to
# farewell, the name index build within it, and the floor.
instructions() {  # callgrind option or "", command...
  local option="$1"
  shift
  (cd "$work/plain" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
     ${option:+"$option"} "$@" <"$work/exit.txt" 2>&1 >/dev/null |
     sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}
echo
echo "instructions, start-up to farewell: $(instructions "" "$bin/zolt") static," \
  "$(instructions "" "$dyn/zolt") dynamic, $(instructions "" "${floor_cmd[@]}") the C floor"
echo "instructions, name index build within it: $(instructions '--toggle-collect=buildNameIndex*' "$bin/zolt")"
echo "program sizes in bytes, not stripped: zolt $(stat -c %s "$bin/zolt") static," \
  "$(stat -c %s "$dyn/zolt") dynamic; gorvu $(stat -c %s "$bin/gorvu") static," \
  "$(stat -c %s "$dyn/gorvu") dynamic"

# Heap allocations of a whole run: the steady state makes none per answer.
allocs() {  # names file -> allocations
  (cd "$work/plain" && valgrind --tool=memcheck "$dyn/zolt" <"$1" 2>&1 >/dev/null |
    sed -n 's/.*total heap usage: \([0-9,]*\) allocs.*/\1/p' | tr -d ,)
}
a10=$(allocs "$work/names_10000.txt")
a100=$(allocs "$work/names_100000.txt")
awk -v a="$a10" -v b="$a100" 'BEGIN {
  printf "heap allocations: %d (10,000 names), %d (100,000 names): %.3fx\n", a, b, b / a }'

# Instructions that a suggestion adds to a failing line: the run with
# suggestions on less the run with them off, over the failing lines.
typo_instructions() {  # folder -> instructions of a run on the typos
  (cd "$work/$1" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$bin/zolt" <"$work/typos.txt" 2>&1 >"$work/out_$1" |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}
on=$(typo_instructions suggest)
off=$(typo_instructions nosuggest)
failing=$(grep -c 'Could not match' "$work/out_suggest")
suggested=$(grep -c 'Did you mean' "$work/out_suggest")
awk -v on="$on" -v off="$off" -v f="$failing" -v s="$suggested" 'BEGIN {
  printf "suggestions: %d of %d failing lines (of 10,000 typos) get one; %.0f instructions per failing line on top of %.0f without\n",
    s, f, (on - off) / f, off / 10000 }'

# The slow tables (make_slow_suggest): the parts of a line like the first
# below are about as long as many names, none of them close; and the same
# with every long name distinct. Each line is typed once (a line typed
# again is answered from the answer cache), with suggestions on and off.
"$bin/bench/make_slow_suggest" same "$work/slow_same.exe"
"$bin/bench/make_slow_suggest" distinct "$work/slow_distinct.exe"
for tables in same distinct; do
  scene "slow_${tables}_on" "" "$work/slow_$tables.exe" 1 1
  scene "slow_${tables}_off" "" "$work/slow_$tables.exe" 1 0
done
slow_line_instructions() {  # tables, line -> instructions per failing line
  awk -v l="$2" 'BEGIN { print l; print "exit" }' \
    > "$work/slow_line.txt"
  local on off
  on=$(cd "$work/slow_$1_on" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$bin/zolt" <"$work/slow_line.txt" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  off=$(cd "$work/slow_$1_off" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$bin/zolt" <"$work/slow_line.txt" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
  echo $(( on - off ))
}
slow_lines=("a a a a a a a aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa of a"
            "a a a aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaabbbbbbbbbbbb"
            "aaaaaaaaaaaaaaaaaaaaaaabaaaaaaaaaabbbbb bbbbb of a")
for tables in same distinct; do
  figures=()
  for line in "${slow_lines[@]}"; do
    figures+=("$(slow_line_instructions "$tables" "$line")")
  done
  echo "slow tables ($tables names), instructions a suggestion adds per failing line:" \
    "${figures[0]} (\"${slow_lines[0]}\"), ${figures[1]} (\"${slow_lines[1]}\")," \
    "${figures[2]} (\"${slow_lines[2]}\")"
done

# A 10 MB line that holds every base name of the sample tables, spread out,
# against one that holds one name: the line costs its length plus the names
# found, not its length times them.
awk 'NR > 3 && substr($0, 1, 28) ~ /[^ ]/ { n = substr($0, 1, 28); sub(/ +$/, "", n); print n }' \
  "$work/plain/items.txt" | tr -d '\r' > "$work/base_names.txt"
awk -v total=10000000 'function xs(k,  s) { s = "x"; while (length(s) < k) s = s s
    return substr(s, 1, k) }
  NR == FNR { name[n++] = $0; next }
  END { gap = int(total / n); filler = xs(gap); line = ""
    for (i = 0; i < n; i++) line = line name[i] " " substr(filler, 1, gap - length(name[i]) - 1)
    print line; print "exit" }' "$work/base_names.txt" "$work/base_names.txt" > "$work/line_every.txt"
awk -v total=10000000 'function xs(k,  s) { s = "x"; while (length(s) < k) s = s s
    return substr(s, 1, k) }
  NR == 1 { print $0 " " xs(total - length($0) - 1); print "exit"; exit }' \
  "$work/base_names.txt" > "$work/line_one.txt"
line_instructions() {  # input -> instructions
  (cd "$work/plain" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
    "$bin/zolt" <"$1" 2>&1 >/dev/null | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')
}
echo "instructions, a 10 MB line: $(line_instructions "$work/line_one.txt") with one base name," \
  "$(line_instructions "$work/line_every.txt") with all $(wc -l <"$work/base_names.txt") spread out"
