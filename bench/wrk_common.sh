# Shared by the wrk scripts: tool checks, waiting for a server, and one measurement.
# Source it after setting `seconds`.
# SERVER_CPUS and WRK_CPUS (taskset lists, e.g. 2-4 and 5-7) keep the server and the load on
# separate cores; unset, neither is pinned.

# pinned CPUS COMMAND...: runs COMMAND on the cores CPUS, or unpinned when CPUS is empty. exec,
# so that a pinned command started in the background has the pid that $! names.
pinned() {
  local cpus=$1
  shift
  if [[ -n $cpus ]]; then exec taskset -c "$cpus" "$@"; else exec "$@"; fi
}

# require_bench BUILD_DIR PORT TOOL...: stops the script unless BUILD_DIR holds a built app,
# PORT is free and every TOOL is installed.
require_bench() {
  [[ -x $1/tavoro ]] || { echo "missing $1/tavoro: build the tree first" >&2; exit 1; }
  require_free_ports "$2"
  shift 2
  require_tools "$@"
}

# require_tools TOOL...: stops the script when one is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install.sh)" >&2; exit 1; }
  done
}

# require_free_ports PORT...: stops the script when something already listens on a port, since
# wait_up would then take that server for ours and the figures would be someone else's.
require_free_ports() {
  local port
  for port in "$@"; do
    if (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "port $port is in use: choose another (see the script's port variables)" >&2
      exit 1
    fi
  done
}

# wait_up PORT: waits until GET /ping answers on 127.0.0.1:PORT.
wait_up() {
  for _ in $(seq 1 100); do
    curl -sf "http://127.0.0.1:$1/ping" >/dev/null && return 0
    sleep 0.1
  done
  echo "server on port $1 did not come up" >&2
  exit 1
}

# measure PORT CONNECTIONS PATH [HEADER]: "RATE req/s  p99 LATENCY  timeouts N[  non-2xx N]".
measure() {
  local args=(-t4 -c"$2" -d"${seconds}s" --latency)
  [[ $# -gt 3 ]] && args+=(-H "$4")
  (pinned "${WRK_CPUS:-}" wrk "${args[@]}" "http://127.0.0.1:$1$3") |
    awk '/Requests\/sec/ {rate = $2} $1 == "99%" {p99 = $2} / Non-2xx/ {bad = $NF}
         /timeout/ {sub(/.*timeout /, ""); t = $0}
         END {printf "%s req/s  p99 %s  timeouts %s%s\n", rate, p99, (t == "" ? 0 : t),
              bad ? "  non-2xx " bad : ""}'
}

# seed_root ROOT ROWS: a root directory for the app, with an empty configuration and a database
# made from data/schema.sql holding ROWS gardens.
seed_root() {
  mkdir -p "$1/config/envs" "$1/data" "$1/assets"
  : >"$1/config/envs/env.dot"
  {
    cat data/schema.sql
    echo "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < $2)"
    echo "INSERT INTO gardens(name, picture) SELECT printf('Garden %05d', i), '' FROM n;"
  } | sqlite3 "$1/data/db.db"
}

# start_app BUILD_DIR ROOT PORT: the app in production mode with the benches' own secrets, in the
# background, logging to ROOT/server.log; its pid is left in app_pid. APP_ENV adds settings
# ("NAME=value ...") to its environment.
start_app() {
  # shellcheck disable=SC2086 # APP_ENV is a list of words
  (pinned "${SERVER_CPUS:-}" env -i PATH="$PATH" ENV=prod ROOT_DIR="$2" PORT="$3" \
    ADMIN_PASSWORD=bench-password JWT_SECRET_KEY=bench-jwt-key \
    SESSION_SECRET_KEY=bench-session-key ${APP_ENV:-} \
    "$1/tavoro" web) >"$2/server.log" 2>&1 &
  app_pid=$!
}

# serve_seeded BUILD_DIR ROWS PORT: a new root holding ROWS gardens (its path in `root`) and the
# app serving it on PORT (its pid in `pid`); the app stops and the root goes when the script
# exits.
serve_seeded() {
  root=$(mktemp -d)
  pid=
  trap stop_seeded EXIT
  seed_root "$root" "$2"
  start_app "$1" "$root" "$3"
  pid=$app_pid
  (wait_up "$3") || { cat "$root/server.log" >&2; exit 1; }
}

# stop_seeded: stops the app that serve_seeded started and removes its root.
stop_seeded() {
  if [[ -n ${pid:-} ]]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$root"
}

# admin_token PORT: logs the admin in on 127.0.0.1:PORT and leaves the token in `token`.
admin_token() {
  curl -sf -c "$root/cookies" -o /dev/null -d username=qorlu -d password=bench-password \
    "http://127.0.0.1:$1/auth/login"
  token=$(awk '$6 == "jwt" {print $7}' "$root/cookies")
  [[ -n $token ]] || { echo "login gave no token" >&2; exit 1; }
}
