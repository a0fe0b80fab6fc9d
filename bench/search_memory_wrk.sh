#!/usr/bin/env bash
# Resident memory under search load on a large database: ROWS gardens (100,000), then ROUNDS
# rounds (14) of 8 palette users (8 connections searching as they type, SECONDS each) with one
# write before each round, so that every round builds the index again. The RSS after each round
# and once the server has been quiet. Goal: under 150 MB at the end.
# Usage: bench/search_memory_wrk.sh [BUILD_DIR] [SECONDS]   (BUILD_DIR defaults to build/release)
# APP_ENV="SERVER_MALLOC_ARENAS=64 SERVER_TRIM_PERIOD_MS=0" compares other memory settings.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-5}
port=${SEARCH_MEMORY_PORT:-18781}
rows=${ROWS:-100000}
rounds=${ROUNDS:-14}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3

serve_seeded "$build" "$rows" "$port"
admin_token "$port"
cat >"$root/search.lua" <<LUA
-- A palette user typing: the search grows one letter at a time, then starts again.
local typed = { "G", "Ga", "Gar", "Gard", "Garde", "Garden", "Garden 0", "Garden 01", "Garden 012" }
local n = 0
request = function()
  n = n + 1
  return wrk.format("POST", "/ajx/search",
    { ["Cookie"] = "jwt=$token", ["Content-Type"] = "application/json" },
    '{"search":"' .. typed[n % #typed + 1] .. '","kind":"","scope":[]}')
end
LUA

rss() { awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status"; }
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); $rows gardens; ${APP_ENV:-default memory settings}"
echo "RSS at start: $(rss)"
for round in $(seq 1 "$rounds"); do
  curl -sf -o /dev/null -H "Cookie: jwt=$token" -H "Content-Type: application/json" \
    -d "{\"name\":\"round-$round\"}" "http://127.0.0.1:$port/api/v1/create-user"
  out=$( (pinned "${WRK_CPUS:-}" wrk -t4 -c8 -d"${seconds}s" --latency -s "$root/search.lua" \
    "http://127.0.0.1:$port") )
  rate=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  echo "  round $round: RSS $(rss)  ($rate searches/s, p99 $p99)"
done
echo "peak RSS: $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
sleep "${QUIET_SECONDS:-6}"
echo "RSS after ${QUIET_SECONDS:-6}s quiet: $(rss)"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
