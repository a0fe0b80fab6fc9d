#!/usr/bin/env bash
# How close the gardens list page can come to the app's static answer of the same bytes. The
# static answer's CPU per request (wrk, 64 connections) is what sending those bytes costs; the
# page pays that too, and on top of it its own work, which no part of the chain can skip: the
# list action (its statements and records) and building and rendering the view, measured in
# process on one warm core. Their sum is the least the page can cost, so static / (static + own
# work) bounds the ratio of the two rates from above, whatever the transport, the hand-off to a
# worker and the middleware cost.
# Usage: bench/list_floor.sh [BUILD_DIR] [SECONDS]
# Environment: as bench/cpu_per_request_wrk.sh; BENCH_CORE (default 6) runs the in-process parts.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-8}
core=${BENCH_CORE:-6}
for program in list_page_bench actions_bench; do
  [[ -x $build/$program ]] || { echo "missing $build/$program: build the tree first" >&2; exit 1; }
done

# median NAME OUTPUT: the median time in microseconds of one Google Benchmark run's repetitions.
median() {
  awk -v name="$1_median" '$1 == name {print ($3 == "ms" ? $2 * 1000 : $2)}' <<<"$2"
}
in_process() {
  taskset -c "$core" "$build/$1" --benchmark_filter="$2" --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g'
}

cpu=$(bash bench/cpu_per_request_wrk.sh "$build" "$seconds")
echo "$cpu"
# per_request PATH: the CPU per request, in microseconds, of the wrk line for PATH.
per_request() {
  awk -v path="$1" 'index($0, path) {for (i = 1; i < NF; i++) if ($(i + 1) == "us") print $i}' <<<"$cpu"
}
static=$(per_request list_page_copy)
list=$(per_request list-gardens)
view=$(median BM_ListPageBuildAndRender "$(in_process list_page_bench BuildAndRender)")
action=$(median BM_ListGardens/1 "$(in_process actions_bench 'ListGardens/1$')")
awk -v s="$static" -v l="$list" -v v="$view" -v a="$action" 'BEGIN {
  floor = s + v + a
  printf "in process on one core: list action %.1f us, build and render %.1f us\n", a, v
  printf "least CPU per list page: %.0f us (static %d + action + view); measured %d us\n", floor, s, l
  printf "list/static rate: at most %.2f; measured %.2f\n", s / floor, s / l
}'
