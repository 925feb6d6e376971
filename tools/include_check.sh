#!/usr/bin/env bash
# Checks the include arrows of the product code (base/, gamedata/, checker/,
# dumper/): a module is a .h with its .cpp, and the check fails
# - on a cycle between modules;
# - on an include from a lower folder into a higher one (base < gamedata <
#   checker, dumper), or between checker/ and dumper/.
# Tests (*_test.cpp) are not modules. Prints each fault; exits 1 on any.
#   tools/include_check.sh
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(base gamedata checker dumper)
edges="$(mktemp)"
trap 'rm -f "$edges"' EXIT

# One "from to" line per include of a product header by another module.
for folder in "${folders[@]}"; do
  for file in "$folder"/*.h "$folder"/*.cpp; do
    [ -e "$file" ] || continue
    case "$file" in *_test.cpp) continue ;; esac
    from="${file%.*}"
    sed -n 's/^#include "\(\(base\|gamedata\|checker\|dumper\)\/[^"]*\)\.h".*/\1/p' \
      "$file" | while read -r to; do
      [ "$to" = "$from" ] || echo "$from $to"
    done
  done
done | sort -u > "$edges"

status=0

# The rank of a folder: an include may only point to the same rank or lower.
awk '
  function rank(m) {
    if (m ~ /^base\//) return 0
    if (m ~ /^gamedata\//) return 1
    return 2
  }
  function top(m) { sub(/\/.*/, "", m); return m }
  {
    if (rank($2) > rank($1) || (rank($2) == 2 && top($1) != top($2))) {
      print "include against the layers: " $1 " includes " $2
      bad = 1
    }
  }
  END { exit bad }
' "$edges" || status=1

# tsort names every module of a cycle on standard error.
if ! loops="$(tsort "$edges" 2>&1 >/dev/null)" || [ -n "$loops" ]; then
  echo "include cycle between modules:"
  echo "$loops" | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' |
    sed 's/^/  /'
  status=1
fi

[ "$status" -ne 0 ] || echo "include check: $(wc -l < "$edges") arrows, no cycle, none against the layers"
exit "$status"
