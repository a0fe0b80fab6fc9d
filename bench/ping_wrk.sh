#!/usr/bin/env bash
# GET /ping through the engine (with its middleware chain) against a bare Boost.Beast server on
# loopback, side by side in one run: the rate and p99 at 64 connections, p99 and timeouts at 512,
# and /ping at 64 connections while 10,000 idle keep-alive connections are held open.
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
command -v wrk >/dev/null || { echo "wrk is not installed" >&2; exit 1; }

pids=()
stop_all() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_all EXIT

wait_up() {
  for _ in $(seq 1 100); do
    curl -sf "http://127.0.0.1:$1/ping" >/dev/null && return 0
    sleep 0.1
  done
  echo "server on port $1 did not come up" >&2
  exit 1
}

# Prints "rate p99 timeouts" of one wrk run.
measure() {
  local port=$1 connections=$2 out
  out=$(wrk -t4 -c"$connections" -d"${seconds}s" --latency "http://127.0.0.1:$port/ping")
  awk '/Requests\/sec/ {rate=$2} /^ +99%/ {p99=$2} /timeout/ {sub(/.*timeout /, ""); t=$0}
       END {printf "%s req/s  p99 %s  timeouts %s\n", rate, p99, (t == "" ? 0 : t)}' <<<"$out"
}

"$build/ping_server_tool" "$engine_port" & pids+=($!)
"$build/bare_ping_tool" "$bare_port" & pids+=($!)
wait_up "$engine_port"
wait_up "$bare_port"
if [[ -n ${BASELINE:-} ]]; then
  "$BASELINE" "$base_port" 128 & pids+=($!)
  wait_up "$base_port"
fi

echo "64 connections:"
echo "  engine:      $(measure "$engine_port" 64)"
echo "  bare beast:  $(measure "$bare_port" 64)"
[[ -n ${BASELINE:-} ]] && echo "  baseline:    $(measure "$base_port" 64)"
echo "512 connections:"
echo "  engine:      $(measure "$engine_port" 512)"
[[ -n ${BASELINE:-} ]] && echo "  baseline:    $(measure "$base_port" 512)"

"$build/idle_connections_tool" "$engine_port" "$idle" > /tmp/idle_connections.$$ & pids+=($!)
for _ in $(seq 1 300); do
  grep -q holding /tmp/idle_connections.$$ 2>/dev/null && break
  sleep 0.1
done
rm -f /tmp/idle_connections.$$
echo "$idle idle keep-alive connections held, then 64 connections:"
echo "  engine:      $(measure "$engine_port" 64)"
echo "  engine RSS:  $(awk '/VmRSS/ {print $2, $3}' "/proc/${pids[0]}/status")"
