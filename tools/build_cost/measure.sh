#!/usr/bin/env bash
# Measures the compile cost of the release build: a full build of every target with no compiler
# cache, then the rebuild after touching one header.
#   tools/build_cost/measure.sh <build dir> [header to touch]
# Run it under taskset and with TAVORO_JOBS to compare figures taken on a shared machine, e.g.
#   TAVORO_JOBS=3 taskset -c 2-7 tools/build_cost/measure.sh build/cost
# Writes <build dir>/compile-full.log and compile-touch.log (see time_compile.sh) and prints
# the totals and the largest units.
set -euo pipefail
cd "$(dirname "$0")/../.."
dir=$1
header=${2:-src/srv/sections/entity_table.hpp}
jobs=${TAVORO_JOBS:-3}
here=$PWD/tools/build_cost
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
rm -f "$dir/compile-full.log" "$dir/compile-touch.log"

cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_COMPILER_LAUNCHER=$here/time_compile.sh;$dir/compile.log" >/dev/null
cmake --build "$dir" --target clean >/dev/null
rm -f "$dir/compile.log"
start=$(date +%s)
cmake --build "$dir" -j "$jobs" >/dev/null
full_wall=$(($(date +%s) - start))
mv "$dir/compile.log" "$dir/compile-full.log"

touch "$header"
start=$(date +%s)
cmake --build "$dir" -j "$jobs" >/dev/null
touch_wall=$(($(date +%s) - start))
mv "$dir/compile.log" "$dir/compile-touch.log" 2>/dev/null || : >"$dir/compile-touch.log"

summary() {
  awk -v name="$1" -v wall="$2" '
    { cpu += $2 + $3; n++; if ($4 > peak) peak = $4 }
    END { printf "%s: %d units, %.1f CPU-min compiling, %d s wall, largest unit %.2f GB\n",
                 name, n, cpu / 60, wall, peak / 1048576 }' "$3"
}
summary "full build" "$full_wall" "$dir/compile-full.log"
summary "after touching $header" "$touch_wall" "$dir/compile-touch.log"
echo "largest units (GB, CPU s):"
sort -k4,4nr "$dir/compile-full.log" | head -n "${TOP:-12}" |
  awk '{ sub(".*/CMakeFiles/", "", $5); printf "  %.2f  %6.1f  %s\n", $4 / 1048576, $2 + $3, $5 }'
