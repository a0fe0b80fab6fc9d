#!/usr/bin/env bash
# The list page of gardens and a create (POST /api/v1/create-user) at 512 connections (and at 64
# for comparison): rate, p99 and timeouts of each. Goal at 512: no timeouts, p99 under 100 ms.
# Usage: bench/many_connections_wrk.sh [BUILD_DIR] [SECONDS]   (BUILD_DIR defaults to build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-10}
port=${MANY_PORT:-18771}
rows=${ROWS:-1000}
source bench/wrk_common.sh
require_bench "$build" "$port" wrk curl sqlite3

serve_seeded "$build" "$rows" "$port"
admin_token "$port"
cat >"$root/create.lua" <<LUA
local n = 0
request = function()
  n = n + 1
  return wrk.format("POST", "/api/v1/create-user",
    { ["Cookie"] = "jwt=$token", ["Content-Type"] = "application/json" },
    '{"name":"many-' .. n .. '"}')
end
LUA

# measure_create CONNECTIONS: like measure, for the create script.
measure_create() {
  (pinned "${WRK_CPUS:-}" wrk -t4 -c"$1" -d"${seconds}s" --latency -s "$root/create.lua" \
    "http://127.0.0.1:$port") |
    awk '/Requests\/sec/ {rate = $2} $1 == "99%" {p99 = $2} / Non-2xx/ {bad = $NF}
         /timeout/ {sub(/.*timeout /, ""); t = $0}
         END {printf "%s req/s  p99 %s  timeouts %s%s\n", rate, p99, (t == "" ? 0 : t),
              bad ? "  non-2xx " bad : ""}'
}

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
for connections in 64 512; do
  echo "$connections connections, ${seconds}s each:"
  echo "  /app/list-gardens:      $(measure "$port" "$connections" /app/list-gardens "Cookie: jwt=$token")"
  echo "  create-user:            $(measure_create "$connections")"
done
echo "stored users: $(sqlite3 "$root/data/db.db" 'SELECT count(*) FROM users')"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
