#!/usr/bin/env bash
# GET /ping through the engine (with its middleware chain) against a bare Boost.Beast server on
# loopback, side by side in one run: the rate and p99 at 64 connections, p99 and timeouts at 512,
# /ping at 64 connections while 10,000 idle keep-alive connections are held open, and the token
# refresh (verify, re-sign, cookie, JSON) against /ping on the same engine.
# Usage: bench/ping_wrk.sh [BUILD_DIR] [SECONDS]   (BUILD_DIR defaults to build/release)
# BASELINE=path/to/another/ping/server adds it to the 64-connection comparison (PORT [THREADS]).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=${2:-10}
idle=${IDLE_CONNECTIONS:-10000}
engine_port=${ENGINE_PORT:-18731}
bare_port=${BARE_PORT:-18732}
base_port=${BASE_PORT:-18733}
for tool in ping_server_tool bare_ping_tool idle_connections_tool; do
  [[ -x $build/$tool ]] || { echo "missing $build/$tool: build the tree first" >&2; exit 1; }
done
source bench/wrk_common.sh
require_tools wrk curl
require_free_ports "$engine_port" "$bare_port"
[[ -z ${BASELINE:-} ]] || require_free_ports "$base_port"

pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT


token_file=$(mktemp)
trap 'stop_all; rm -f "$token_file"' EXIT
"$build/ping_server_tool" "$engine_port" >"$token_file" & pids+=($!)
"$build/bare_ping_tool" "$bare_port" & pids+=($!)
wait_up "$engine_port"
wait_up "$bare_port"
if [[ -n ${BASELINE:-} ]]; then
  "$BASELINE" "$base_port" 128 & pids+=($!)
  wait_up "$base_port"
fi

echo "64 connections:"
echo "  engine:      $(measure "$engine_port" 64 /ping)"
echo "  bare beast:  $(measure "$bare_port" 64 /ping)"
[[ -n ${BASELINE:-} ]] && echo "  baseline:    $(measure "$base_port" 64 /ping)"
echo "512 connections:"
echo "  engine:      $(measure "$engine_port" 512 /ping)"
[[ -n ${BASELINE:-} ]] && echo "  baseline:    $(measure "$base_port" 512 /ping)"

"$build/idle_connections_tool" "$engine_port" "$idle" > /tmp/idle_connections.$$ & pids+=($!)
for _ in $(seq 1 300); do
  grep -q holding /tmp/idle_connections.$$ 2>/dev/null && break
  sleep 0.1
done
rm -f /tmp/idle_connections.$$
echo "$idle idle keep-alive connections held, then 64 connections:"
echo "  engine:      $(measure "$engine_port" 64 /ping)"
echo "  engine RSS:  $(awk '/VmRSS/ {print $2, $3}' "/proc/${pids[0]}/status")"

token=$(awk '/^token / {print $2; exit}' "$token_file")
[[ -n $token ]] || { echo "the engine server wrote no token" >&2; exit 1; }
ping_rate=$(measure "$engine_port" 64 /ping)
refresh_rate=$(measure "$engine_port" 64 /auth/refresh_token "Cookie: jwt=$token")
echo "token refresh with its cookie, 64 connections:"
echo "  /ping:          $ping_rate"
echo "  refresh_token:  $refresh_rate"
awk -v r="${refresh_rate%% *}" -v e="${ping_rate%% *}" 'BEGIN { printf "  ratio refresh/ping: %.3f\n", r / e }'
