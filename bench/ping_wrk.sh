#!/usr/bin/env bash
# Requests per second of GET /ping through the engine (with its middleware chain) against a
# bare cpp-httplib server with the same threads and socket options, both on loopback; and, in
# the same run, of the token refresh (verify, re-sign, cookie, JSON) against the engine's /ping.
# Usage: bench/ping_wrk.sh [BUILD_DIR] [THREADS]   (BUILD_DIR defaults to build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
threads=${2:-128}
engine_port=${ENGINE_PORT:-18731}
bare_port=${BARE_PORT:-18732}
for tool in ping_server_tool bare_ping_tool; do
  [[ -x $build/$tool ]] || { echo "missing $build/$tool: build the tree first" >&2; exit 1; }
done
command -v wrk >/dev/null || { echo "wrk is not installed" >&2; exit 1; }

pids=()
stop_servers() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap stop_servers EXIT

wait_up() {
  for _ in $(seq 1 100); do
    curl -sf "http://127.0.0.1:$1/ping" >/dev/null && return 0
    sleep 0.1
  done
  echo "server on port $1 did not come up" >&2
  exit 1
}

token_file=$(mktemp)
trap 'stop_servers; rm -f "$token_file"' EXIT
"$build/ping_server_tool" "$engine_port" "$threads" >"$token_file" & pids+=($!)
"$build/bare_ping_tool" "$bare_port" "$threads" & pids+=($!)
wait_up "$engine_port"
wait_up "$bare_port"

token=$(awk '/^token / {print $2; exit}' "$token_file")
[[ -n $token ]] || { echo "the engine server wrote no token" >&2; exit 1; }

# rps PORT PATH [HEADER]
rps() {
  local args=(-t4 -c256 -d10s)
  [[ $# -gt 2 ]] && args+=(-H "$3")
  wrk "${args[@]}" "http://127.0.0.1:$1$2" | awk '/Requests\/sec/ {print $2}'
}
engine_rps=$(rps "$engine_port" /ping)
bare_rps=$(rps "$bare_port" /ping)
refresh_rps=$(rps "$engine_port" /auth/refresh_token "Cookie: jwt=$token")
echo "engine:  $engine_rps requests/s"
echo "bare:    $bare_rps requests/s"
echo "refresh: $refresh_rps requests/s"
awk -v e="$engine_rps" -v b="$bare_rps" 'BEGIN { printf "ratio engine/bare: %.3f\n", e / b }'
awk -v r="$refresh_rps" -v e="$engine_rps" 'BEGIN { printf "ratio refresh/ping: %.3f\n", r / e }'
