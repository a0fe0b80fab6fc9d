#!/usr/bin/env bash
# The search palette through the server, on ROWS gardens and OTHER_ROWS rows of each other kind:
#  - one client searching with no writes in between: mean and p99 per request;
#  - 64 clients at once: how many answers say "indexing";
#  - after a write (a garden made through the API), the first search, which rebuilds the index;
#  - eight searches sent together right after a write: one rebuilds, those that meet the build
#    answer "indexing" at once (time and answer of each);
#  - ROUNDS rounds of 8 palette users typing a word letter by letter after a write each, with
#    the server's resident memory after each round.
# Server and wrk on separate cores (SERVER_CORES, LOAD_CORES); the machine's load is printed.
# Usage: bench/search_wrk.sh [BUILD_DIR] [SECONDS]
# Environment: ROWS (default 10000), OTHER_ROWS (default ROWS), ROUNDS (default 14),
# SEARCH_PORT (18761).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-5}
rows=${ROWS:-10000}
other_rows=${OTHER_ROWS:-$rows}
rounds=${ROUNDS:-14}
port=${SEARCH_PORT:-18761}
server_cores=${SERVER_CORES:-2-4}
load_cores=${LOAD_CORES:-5-7}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3 taskset
lua=bench/search_wrk/search.lua

root=$(mktemp -d)
pid=
trap stop_seeded EXIT

seed_root "$root" "$rows"
# Rows of every other kind; one name in a hundred holds the searched word.
{
  echo "BEGIN;"
  echo "CREATE TEMP TABLE n(i INTEGER PRIMARY KEY);"
  echo "WITH RECURSIVE c(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM c WHERE i < $other_rows)"
  echo "INSERT INTO n SELECT i FROM c;"
  echo "UPDATE gardens SET name = 'Big Tomato ' || id WHERE id % 100 = 0;"
  name="CASE WHEN i % 100 = 0 THEN 'Big Tomato ' ELSE 'Entity number ' END || i"
  echo "INSERT INTO garden_tasks(description, name) SELECT '', $name FROM n;"
  echo "INSERT INTO plants(description, exposition, harvested, name, perennial, planting_schema,"
  echo "  reference, size) SELECT '', '', 0, $name, 0, '{}', '', 0 FROM n;"
  echo "INSERT INTO plant_tasks(description, name) SELECT '', $name FROM n;"
  echo "INSERT INTO plantations(name) SELECT $name FROM n;"
  echo "INSERT INTO seed_programs(contact, description, name) SELECT '', '', $name FROM n;"
  echo "INSERT INTO users(name) SELECT $name FROM n;"
  echo "COMMIT;"
} | sqlite3 "$root/data/db.db"

SERVER_CPUS=$server_cores start_app "$build" "$root" "$port"
pid=$app_pid
(wait_up "$port") || { cat "$root/server.log" >&2; exit 1; }
admin_token "$port"
export SEARCH_COOKIE="jwt=$token"

rss() { awk '/VmRSS/ {printf "%.0f MB", $2 / 1024}' "/proc/$pid/status"; }
search() {
  curl -sf -o /dev/null -w '%{time_total}' -H "Cookie: $SEARCH_COOKIE" \
    -H 'Content-Type: application/json' -d '{"Search":"Tomato","Kind":"all","Scope":[]}' \
    "http://127.0.0.1:$port/ajx/search"
}
write() {
  curl -sf -o /dev/null -H "Cookie: $SEARCH_COOKIE" -H 'Content-Type: application/json' \
    -d '{"Name":"Fresh garden","Picture":""}' "http://127.0.0.1:$port/api/v1/create-garden"
}
load_wrk() { taskset -c "$load_cores" wrk "$@"; }

echo "$rows gardens and $other_rows rows of each other kind; server on cores $server_cores, wrk on $load_cores"
echo "resident memory at start: $(rss)"
search >/dev/null  # the first build
echo "load: $(uptime | sed 's/.*load average: //')"
echo "one client, no writes, ${seconds}s:"
load_wrk -t1 -c1 -d"${seconds}s" --latency -s "$lua" "http://127.0.0.1:$port" |
  awk '/Requests\/sec/ {printf "  %.0f us per request\n", 1e6 / $2} $1 == "99%" {print "  p99 " $2}
       /indexing/ {print "  " $0}'
echo "64 clients, no writes, ${seconds}s:"
load_wrk -t4 -c64 -d"${seconds}s" --latency -s "$lua" "http://127.0.0.1:$port" |
  awk '/Requests\/sec/ {print "  " $2 " req/s"} $1 == "99%" {print "  p99 " $2} /indexing/ {print "  " $0}'
echo "the first search after a write (the rebuild), five times:"
for _ in 1 2 3 4 5; do
  write
  awk -v t="$(search)" 'BEGIN {printf "  %.1f ms\n", t * 1000}'
done
echo "eight searches sent together right after a write, three times:"
for _ in 1 2 3; do
  write
  searches=()
  for i in 1 2 3 4 5 6 7 8; do
    curl -sf -o "$root/burst$i" -w '%{time_total}\n' -H "Cookie: $SEARCH_COOKIE" \
      -H 'Content-Type: application/json' -d '{"Search":"Tomato","Kind":"all","Scope":[]}' \
      "http://127.0.0.1:$port/ajx/search" >"$root/burst$i.time" &
    searches+=($!)
  done
  wait "${searches[@]}"
  line=
  for i in 1 2 3 4 5 6 7 8; do
    kind=hits
    grep -q '"indexing"' "$root/burst$i" && kind=indexing
    line+=$(awk -v k="$kind" '{printf " %.1f ms %s;", $1 * 1000, k}' "$root/burst$i.time")
  done
  echo " $line"
done
echo "resident memory: $(rss)"
echo "$rounds rounds of 8 palette users typing, a write before each:"
export SEARCH_WORDS="T To Tom Toma Tomat Tomato E En Ent Enti"
for round in $(seq 1 "$rounds"); do
  write
  answer=$(load_wrk -t2 -c8 -d2s -s "$lua" "http://127.0.0.1:$port" | awk '/indexing/')
  echo "  round $round: $(rss), $answer"
done
echo "load: $(uptime | sed 's/.*load average: //')"
