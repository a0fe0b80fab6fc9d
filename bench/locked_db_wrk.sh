#!/usr/bin/env bash
# The server while another process holds the database's write lock: a sqlite3 shell takes
# BEGIN EXCLUSIVE for LOCK_SECONDS while WRITERS clients post /api/v1/create-user one after
# another (before, during and after the lock); meanwhile wrk measures /ping and the list page
# of gardens (rate and p99). Afterwards every write answered 200 must be stored exactly once
# and every refused one not at all.
# Usage: bench/locked_db_wrk.sh [BUILD_DIR] [LOCK_SECONDS]   (BUILD_DIR defaults to build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
lock_seconds=${2:-20}
port=${LOCKED_DB_PORT:-18751}
writers=${WRITERS:-64}
rows=${ROWS:-10000}
[[ -x $build/tavoro ]] || { echo "missing $build/tavoro: build the tree first" >&2; exit 1; }
seconds=$(((lock_seconds - 4) / 2))
((seconds >= 1)) || { echo "LOCK_SECONDS must be 6 or more" >&2; exit 1; }
source bench/wrk_common.sh
require_tools wrk curl sqlite3
require_free_ports "$port"

root=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT

mkdir -p "$root/writes"
seed_root "$root" "$rows"
db="$root/data/db.db"
start_app "$build" "$root" "$port"
pids+=("$app_pid")
(wait_up "$port") || { cat "$root/server.log" >&2; exit 1; }
admin_token "$port"
# One write first: the server has made its connections and the file is in WAL mode.
curl -sf -o /dev/null -H "Cookie: jwt=$token" -H "Content-Type: application/json" \
  -d '{"name":"warm-up"}' "http://127.0.0.1:$port/api/v1/create-user"

# writer N: posts users named wN-1, wN-2, ... until the stop file appears; one line per post:
# the name and the status it got (000: no answer).
writer() {
  local n=0 status
  while [[ ! -e $root/stop ]]; do
    n=$((n + 1))
    status=$(curl -s -o /dev/null -w '%{http_code}' --max-time 120 -H "Cookie: jwt=$token" \
      -H "Content-Type: application/json" -d "{\"name\":\"w$1-$n\"}" \
      "http://127.0.0.1:$port/api/v1/create-user" || true)
    echo "w$1-$n $status" >>"$root/writes/$1"
  done
}

for i in $(seq 1 "$writers"); do writer "$i" & pids+=($!); done
sleep 1
fifo="$root/lock"
mkfifo "$fifo"
sqlite3 "$db" <"$fifo" >"$root/lock.out" 2>&1 & pids+=($!)
exec 3>"$fifo"
# The shell waits its turn behind a write in progress rather than failing at once.
printf '.timeout 10000\nBEGIN EXCLUSIVE;\n' >&3
locked_at=$(date +%s.%N)
sleep 1
ping=$(measure "$port" 16 /ping)
list=$(measure "$port" 16 /app/list-gardens "Cookie: jwt=$token")
now=$(date +%s.%N)
sleep "$(awk -v a="$locked_at" -v n="$now" -v l="$lock_seconds" 'BEGIN {d = a + l - n; print (d > 0 ? d : 0)}')"
echo "ROLLBACK;" >&3
exec 3>&-
released_at=$(date +%s.%N)
# Writes keep coming for a while after the lock is gone; the last ones wait out the queue.
sleep 5
touch "$root/stop"
for pid in "${pids[@]:1}"; do wait "$pid" 2>/dev/null || true; done
pids=("${pids[0]}")

cat "$root"/writes/* >"$root/all"
sqlite3 "$db" "SELECT name FROM users WHERE name LIKE 'w%'" | sort >"$root/stored"
awk '$2 == 200 {print $1}' "$root/all" | sort >"$root/acknowledged"
awk '$2 != 200 {print $1}' "$root/all" | sort >"$root/refused"
lost=$(comm -23 "$root/acknowledged" "$root/stored" | wc -l)
twice=$(uniq -d "$root/stored" | wc -l)
refused_stored=$(comm -12 "$root/refused" "$root/stored" | wc -l)

echo "database locked by another process for ${lock_seconds}s, $writers writers posting:"
echo "  /ping, 16 connections, ${seconds}s:              $ping"
echo "  /app/list-gardens, 16 connections, ${seconds}s:  $list"
echo "writes: $(wc -l <"$root/all") posted, $(wc -l <"$root/acknowledged") answered 200," \
  "$(wc -l <"$root/refused") refused ($(awk '$2 != 200 {print $2}' "$root/all" | sort | uniq -c |
  awk '{printf "%s%s x%s", sep, $2, $1; sep = ", "}'))"
echo "  acknowledged but not stored: $lost"
echo "  stored twice:                $twice"
echo "  refused but stored:          $refused_stored"
[[ ! -s $root/lock.out ]] || { echo "the lock was not taken: $(cat "$root/lock.out")" >&2; exit 1; }
echo "  lock held $(awk -v a="$locked_at" -v r="$released_at" 'BEGIN {printf "%.1f", r - a}')s"
[[ $lost -eq 0 && $twice -eq 0 && $refused_stored -eq 0 ]]
