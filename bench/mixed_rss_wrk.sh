#!/usr/bin/env bash
# Resident memory of the app over a million mixed requests (bench/mixed_requests.lua: list and
# detail pages, /ping, a static file, the token refresh, searches, creates and the JSON list) at
# 64 connections, on 1,000 gardens: the RSS before, after each slice of requests, and once the
# server has been quiet for a few seconds (when it gives its free heap back). Goal: under 50 MB.
# Usage: bench/mixed_rss_wrk.sh [BUILD_DIR] [REQUESTS]   (BUILD_DIR defaults to build/release)
# APP_ENV="SERVER_MALLOC_ARENAS=8 SERVER_TRIM_PERIOD_MS=0" compares other memory settings.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
total=${2:-1000000}
port=${MIXED_PORT:-18761}
rows=${ROWS:-1000}
connections=${CONNECTIONS:-64}
seconds=10
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3

serve_seeded "$build" "$rows" "$port"
admin_token "$port"
curl -sf -H "Cookie: jwt=$token" -o "$root/assets/list_page_copy.html" \
  "http://127.0.0.1:$port/app/list-gardens"

rss() { awk '/VmRSS/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status"; }
echo "load: $(cut -d' ' -f1-3 /proc/loadavg); ${APP_ENV:-default memory settings}"
echo "RSS at start: $(rss)"
done_requests=0
while ((done_requests < total)); do
  out=$( (pinned "${WRK_CPUS:-}" env TOKEN="$token" GARDENS="$rows" wrk -t4 -c"$connections" \
    -d"${seconds}s" --latency -s bench/mixed_requests.lua "http://127.0.0.1:$port") )
  n=$(awk '/requests in/ {print $1}' <<<"$out")
  bad=$(awk '/Non-2xx/ {print $NF}' <<<"$out")
  timeouts=$(awk '/timeout/ {sub(/.*timeout /, ""); print}' <<<"$out")
  rate=$(awk '/Requests\/sec/ {print $2}' <<<"$out")
  p99=$(awk '$1 == "99%" {print $2}' <<<"$out")
  done_requests=$((done_requests + n))
  echo "  $done_requests requests: RSS $(rss)  ($rate req/s, p99 $p99, non-2xx ${bad:-0}, timeouts ${timeouts:-0})"
done
echo "peak RSS: $(awk '/VmHWM/ {printf "%.1f MB", $2 / 1024}' "/proc/$pid/status")"
sleep "${QUIET_SECONDS:-6}"
echo "RSS after ${QUIET_SECONDS:-6}s quiet: $(rss)"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
