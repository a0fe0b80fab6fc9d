#!/usr/bin/env bash
# The list page of gardens (the first 15 rows of 10,000, logged in, through the whole chain:
# token check, session, list action, view, layout, render) against GET /ping on the same server,
# one after the other in one run at 64 connections: the rate and p99 of each and their ratio.
# A third line serves the page's own bytes, saved once, as a static file through the same
# server: what the transport alone allows for a body of that size (the "ceiling"); a fourth, the
# token refresh, is a cheap handler that still goes to a worker and back.
# Usage: bench/list_page_wrk.sh [BUILD_DIR] [SECONDS]   (BUILD_DIR defaults to build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-10}
port=${LIST_PAGE_PORT:-18741}
rows=${ROWS:-10000}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3

serve_seeded "$build" "$rows" "$port"
admin_token "$port"
page="http://127.0.0.1:$port/app/list-gardens"
copy="$root/assets/list_page_copy.html"
curl -sf -H "Cookie: jwt=$token" -o "$copy" "$page"
rows_shown=$(grep -o "href='/app/show-garden?id=[0-9]*'" "$copy" | wc -l)
echo "list page: $rows_shown rows of $rows, $(wc -c <"$copy") bytes"


ping=$(measure "$port" 64 /ping)
list=$(measure "$port" 64 /app/list-gardens "Cookie: jwt=$token")
static=$(measure "$port" 64 /assets/list_page_copy.html)
refresh=$(measure "$port" 64 /auth/refresh_token "Cookie: jwt=$token")
echo "64 connections, ${seconds}s each (load: $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "  /ping:                         $ping"
echo "  /app/list-gardens:             $list"
echo "  /assets/list_page_copy.html:   $static"
echo "  /auth/refresh_token:           $refresh"
awk -v l="${list%% *}" -v s="${static%% *}" -v p="${ping%% *}" -v r="${refresh%% *}" 'BEGIN {
  printf "  ratio list/static copy: %.3f\n", l / s
  printf "  ratio list/ping: %.3f\n", l / p
  printf "  ceiling (static copy)/ping: %.3f\n", s / p
  printf "  ratio refresh/ping: %.3f\n", r / p
}'
