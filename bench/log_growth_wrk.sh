#!/usr/bin/env bash
# How large the database's write-ahead log grows under steady reads and writes, and what the
# readers get meanwhile. On ROWS gardens: CONNECTIONS wrk connections of the gardens list page
# plus one client writing (gardens made through the API, one after another) for SECONDS, once
# alone and once with a client searching a few times a second. The size of db.db-wal is sampled
# every half second: its peak, and its size after the load and one more write, are printed with
# the list page's rate and p99. Given a second build (BASE_DIR), each run is made with both
# builds in turn, side by side on the same machine, so that their rates compare.
# Usage: bench/log_growth_wrk.sh [BUILD_DIR] [SECONDS] [BASE_DIR]
# Environment: ROWS (60000), CONNECTIONS (64), SEARCHES_PER_SECOND (4), LOG_PORT (18771),
# SERVER_CPUS and WRK_CPUS (see bench/wrk_common.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-90}
base=${3:-}
rows=${ROWS:-60000}
connections=${CONNECTIONS:-64}
searches=${SEARCHES_PER_SECOND:-4}
port=${LOG_PORT:-18771}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3
[[ -z $base || -x $base/tavoro ]] || { echo "missing $base/tavoro" >&2; exit 1; }

root=
pid=
helpers=()
stop_all() {
  for helper in "${helpers[@]}"; do kill "$helper" 2>/dev/null || true; done
  for helper in "${helpers[@]}"; do wait "$helper" 2>/dev/null || true; done
  helpers=()
  stop_seeded
}
trap stop_all EXIT

# post PATH BODY: one API call as the admin; prints the status.
post() {
  curl -s -o /dev/null -w '%{http_code}' --max-time 30 -H "Cookie: jwt=$token" \
    -H "Content-Type: application/json" -d "$2" "http://127.0.0.1:$port$1" || true
}

# writer: gardens made one after another for the run's length (wrk, one connection); their
# count goes to the file "written".
writer() {
  WRITER_COOKIE="jwt=$token" pinned "${WRK_CPUS:-}" wrk -t1 -c1 -d"${seconds}s" \
    -s bench/log_growth/create_garden.lua "http://127.0.0.1:$port" |
    awk '$1 == "created" {print $2}' >"$root/written"
}

# searcher: SEARCHES_PER_SECOND searches a second until the stop file appears.
searcher() {
  local pause
  pause=$(awk -v n="$searches" 'BEGIN {print 1 / n}')
  while [[ ! -e $root/stop ]]; do
    post /ajx/search '{"Search":"garden 0"}' >/dev/null
    sleep "$pause"
  done
}

# sampler: the log's size in bytes every half second, one a line.
sampler() {
  while [[ ! -e $root/stop ]]; do
    stat -c %s "$root/data/db.db-wal" 2>/dev/null || echo 0
    sleep 0.5
  done >"$root/sizes"
}

# run BUILD_DIR SEARCH(0|1): one measurement on a new root; prints one line.
run() {
  serve_seeded "$1" "$rows" "$port"
  trap stop_all EXIT
  admin_token "$port"
  rm -f "$root/stop"
  sampler & helpers+=($!)
  writer & helpers+=($!)
  (($2)) && { searcher & helpers+=($!); }
  local rate
  rate=$(measure "$port" "$connections" /app/list-gardens "Cookie: jwt=$token")
  touch "$root/stop"
  for helper in "${helpers[@]}"; do wait "$helper" 2>/dev/null || true; done
  helpers=()
  local peak after written
  peak=$(sort -n "$root/sizes" | tail -n 1)
  post /api/v1/create-garden '{"name":"One more","picture":""}' >/dev/null
  after=$(stat -c %s "$root/data/db.db-wal" 2>/dev/null || echo 0)
  written=$(cat "$root/written")
  awk -v b="$1" -v s="$2" -v p="$peak" -v a="$after" -v w="$written" -v r="$rate" 'BEGIN {
    printf "%-22s %-7s log peak %6.1f MiB  after %5.1f MiB  writes %6d  list %s\n",
      b, (s ? "+search" : "plain"), p / 1048576, a / 1048576, w, r }'
  stop_seeded
}

echo "ROWS=$rows CONNECTIONS=$connections SECONDS=$seconds; load $(cut -d' ' -f1-3 /proc/loadavg)"
for search in 0 1; do
  run "$build" "$search"
  [[ -n $base ]] && run "$base" "$search"
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg)"
