#!/usr/bin/env bash
# The gardens list page for one client on a large table (ROWS gardens, default 100,000): the
# first and the last page, with the app's page cache setting as it ships and with SQLite's own
# 2 MiB (SQLITE_CACHE_KIB=2048), each in a server of its own. The mean is the time per request
# (one connection, one request at a time).
# Usage: bench/list_page_big_wrk.sh [BUILD_DIR] [SECONDS]
# Environment: ROWS, LIST_PAGE_PORT (18771), SERVER_CORES (2-4), LOAD_CORES (5-7).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-5}
rows=${ROWS:-100000}
port=${LIST_PAGE_PORT:-18771}
server_cores=${SERVER_CORES:-2-4}
load_cores=${LOAD_CORES:-5-7}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3 taskset

root=$(mktemp -d)
pid=
stop_app() {
  [[ -n $pid ]] && { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
  pid=
}
trap 'stop_app; rm -rf "$root"' EXIT

seed_root "$root" "$rows"
last=$(((rows + 14) / 15))
echo "$rows gardens, one client, ${seconds}s each; server on cores $server_cores, wrk on $load_cores"
for setting in "" 2048; do
  if [[ -z $setting ]]; then
    : >"$root/config/envs/env.dot"
    echo "page cache as shipped:"
  else
    echo "SQLITE_CACHE_KIB=$setting" >"$root/config/envs/env.dot"
    echo "SQLITE_CACHE_KIB=$setting (SQLite's own size):"
  fi
  SERVER_CPUS=$server_cores start_app "$build" "$root" "$port"
  pid=$app_pid
  (wait_up "$port") || { cat "$root/server.log" >&2; exit 1; }
  rm -f "$root/cookies"
  admin_token "$port"
  echo "  load: $(uptime | sed 's/.*load average: //')"
  for query in "" "?page=$last"; do
    taskset -c "$load_cores" wrk -t1 -c1 -d"${seconds}s" --latency -H "Cookie: jwt=$token" \
      "http://127.0.0.1:$port/app/list-gardens$query" |
      awk -v q="/app/list-gardens$query" '/Requests\/sec/ {printf "  %-32s %.0f us per request", q, 1e6 / $2}
                                          $1 == "99%" {p99 = $2} END {print "  p99 " p99}'
  done
  stop_app
done
