#!/usr/bin/env bash
# The server's CPU time per request (user + system, from /proc) under wrk at 64 connections:
# the gardens list page, the app's static answer of the same bytes, and a detail page, on ROWS
# gardens (default 1,000). Server and wrk on separate cores; the machine's load is printed.
# Usage: bench/cpu_per_request_wrk.sh [BUILD_DIR] [SECONDS]
# Environment: ROWS, CPU_PORT (18781), SERVER_CORES (2-4), LOAD_CORES (5-7).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-8}
rows=${ROWS:-1000}
port=${CPU_PORT:-18781}
server_cores=${SERVER_CORES:-2-4}
load_cores=${LOAD_CORES:-5-7}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3 taskset

# Started on its cores: the app sizes its loops, workers and heaps to the cores it may use.
SERVER_CPUS=$server_cores serve_seeded "$build" "$rows" "$port"
admin_token "$port"
curl -sf -H "Cookie: jwt=$token" -o "$root/assets/list_page_copy.html" \
  "http://127.0.0.1:$port/app/list-gardens"

tick=$(getconf CLK_TCK)
cpu() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
echo "$rows gardens, 64 connections, ${seconds}s each; server on cores $server_cores, wrk on $load_cores"
for path in /app/list-gardens /assets/list_page_copy.html "/app/show-garden?id=1"; do
  before=$(cpu)
  requests=$(taskset -c "$load_cores" wrk -t3 -c64 -d"${seconds}s" -H "Cookie: jwt=$token" \
    "http://127.0.0.1:$port$path" | awk '/requests in/ {print $1}')
  after=$(cpu)
  echo "  $path: $requests requests, $(((after - before) * 1000000 / tick / requests)) us CPU" \
    "per request; load $(uptime | sed 's/.*load average: //')"
done
