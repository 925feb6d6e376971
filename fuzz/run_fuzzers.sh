#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time (default 60 s),
# all at once. Exits non-zero if any target finds a crash, a leak or a
# sanitizer error; the finding is left in build/fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
# clang's libFuzzer runtime, from the package of clang's own version.
package="$(fuzz/runtime_package.sh)"
[ -z "$package" ] || {
  apt-get update -q && DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "$package" </dev/null
}
cmake --workflow --preset fuzz >/dev/null
findings=build/fuzz/findings
rm -rf "$findings"
status=0
pids=()
targets=(config_fuzzer tables_fuzzer answer_fuzzer prompt_fuzzer values_fuzzer)
for target in "${targets[@]}"; do
  name="${target%_fuzzer}"
  work="build/fuzz/corpus/$name"
  mkdir -p "$work" "$findings/$target"
  cp -n fuzz/corpus/"$name"/* "$work"/ 2>/dev/null || true
  ./build/fuzz/fuzz/"$target" "$work" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$findings/$target/" -print_final_stats=1 \
      >"$findings/$target.log" 2>&1 &
  pids+=($!)
done
for i in "${!targets[@]}"; do
  target="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(grep -E '^stat::number_of_executed_units' "$findings/$target.log" |
           awk '{print $2}')
    echo "$target: no finding in ${seconds} s, ${runs:-?} runs"
  else
    echo "$target: FINDING, see $findings/$target.log"
    tail -30 "$findings/$target.log"
    status=1
  fi
done
exit "$status"
