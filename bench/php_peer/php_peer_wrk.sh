#!/usr/bin/env bash
# The gardens list page against a PHP peer: nginx + PHP-FPM (OPcache on, PDO) rendering the same
# 15-row page from the same SQLite file. Checks that the peer's bytes equal the app's, then, in
# turn in one run at 64 connections: the app's list page, the app's static answer of the same
# bytes, the peer's page and nginx's static answer of the same bytes; the rates' ratios follow.
# Installs php-fpm, php-sqlite3 and nginx-light from Debian when missing (needs root).
# Never run by the tests.
# Usage: bench/php_peer/php_peer_wrk.sh [BUILD_DIR] [SECONDS] [RUNS]
# Environment: ROWS (gardens, default 1000), SERVER_CORES (default 2-4), LOAD_CORES (5-7),
# APP_PORT (18751), PEER_PORT (18752), CONNECTIONS (64).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/release}
seconds=${2:-10}
runs=${3:-3}
rows=${ROWS:-1000}
server_cores=${SERVER_CORES:-2-4}
load_cores=${LOAD_CORES:-5-7}
app_port=${APP_PORT:-18751}
peer_port=${PEER_PORT:-18752}
connections=${CONNECTIONS:-64}
[[ -x $build/tavoro ]] || { echo "missing $build/tavoro: build the tree first" >&2; exit 1; }
source bench/wrk_common.sh

fpm=$(command -v php-fpm8.2 || command -v php-fpm || true)
if [[ -z $fpm ]] || ! command -v nginx >/dev/null || ! php -m 2>/dev/null | grep -qx pdo_sqlite; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq php-fpm php-sqlite3 php-cli nginx-light >/dev/null
  fpm=$(command -v php-fpm8.2 || command -v php-fpm)
fi
require_tools wrk curl sqlite3 taskset php nginx
require_free_ports "$app_port" "$peer_port"
# Every measurement's load runs on its own cores, apart from the servers'.
wrk() { taskset -c "$load_cores" "$(type -P wrk)" "$@"; }

root=$(mktemp -d)
peer=$root/peer
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  for p in "${pids[@]}"; do wait "$p" 2>/dev/null || true; done
  rm -rf "$root"
}
trap cleanup EXIT

seed_root "$root" "$rows"
# Started on its cores, as the peer is: the app sizes its loops and heaps to the cores it may use.
SERVER_CPUS=$server_cores start_app "$build" "$root" "$app_port"
pids+=("$app_pid")
(wait_up "$app_port") || { cat "$root/server.log" >&2; exit 1; }

jar="$root/cookies"
curl -sf -c "$jar" -o /dev/null -d username=qorlu -d password=bench-password \
  "http://127.0.0.1:$app_port/auth/login"
token=$(awk '$6 == "jwt" {print $7}' "$jar")
[[ -n $token ]] || { echo "login gave no token" >&2; exit 1; }
ours="$root/assets/list_page_copy.html"
curl -sf -H "Cookie: jwt=$token" -o "$ours" "http://127.0.0.1:$app_port/app/list-gardens"

# The peer: its layout cut from our page, its own pool and server, the same database file.
mkdir -p "$peer/www" "$peer/logs"
cp bench/php_peer/list_gardens.php "$peer/www/"
php bench/php_peer/make_layout.php "$ours" "$peer/www/layout.php"
cp "$ours" "$peer/www/list_page_copy.html"
cat >"$peer/fpm.conf" <<CONF
[global]
error_log = $peer/logs/fpm.log
daemonize = no
[peer]
listen = $peer/fpm.sock
pm = static
pm.max_children = 8
clear_env = no
php_admin_value[opcache.enable] = 1
php_admin_value[opcache.validate_timestamps] = 0
CONF
cat >"$peer/nginx.conf" <<CONF
user root;
worker_processes 3;
pid $peer/nginx.pid;
error_log $peer/logs/error.log;
events { worker_connections 1024; }
http {
  access_log off;
  types { text/html html; }
  client_body_temp_path $peer/logs;
  fastcgi_temp_path $peer/logs;
  server {
    listen 127.0.0.1:$peer_port;
    root $peer/www;
    location = /ping { return 200 "pong"; }
    location = /app/list-gardens {
      fastcgi_pass unix:$peer/fpm.sock;
      fastcgi_buffers 16 16k;
      include /etc/nginx/fastcgi_params;
      fastcgi_param SCRIPT_FILENAME $peer/www/list_gardens.php;
    }
  }
}
CONF
PEER_DB="$root/data/db.db" taskset -c "$server_cores" "$fpm" -R -F -y "$peer/fpm.conf" &
pids+=($!)
taskset -c "$server_cores" nginx -c "$peer/nginx.conf" -g 'daemon off;' &
pids+=($!)
(wait_up "$peer_port") || { cat "$peer/logs/"* >&2; exit 1; }
for _ in $(seq 1 50); do [[ -S $peer/fpm.sock ]] && break; sleep 0.1; done

# The same bytes, or the figures compare different pages: the first page (the one measured), the
# second and the last. Nothing is left out of the comparison: the page carries no request id or
# token of its own.
last=$(((rows + 14) / 15))
for query in "" "?page=2" "?page=$last"; do
  curl -sf -H "Cookie: jwt=$token" -o "$root/ours.html" "http://127.0.0.1:$app_port/app/list-gardens$query"
  curl -sf -o "$peer/theirs.html" "http://127.0.0.1:$peer_port/app/list-gardens$query"
  if ! cmp -s "$root/ours.html" "$peer/theirs.html"; then
    echo "the peer's page differs from ours at /app/list-gardens$query:" >&2
    diff <(tr '>' '\n' <"$root/ours.html") <(tr '>' '\n' <"$peer/theirs.html") | head -20 >&2
    exit 1
  fi
done
echo "list page: $rows gardens, $(wc -c <"$ours") bytes; the peer's pages 1, 2 and $last are identical to ours"
echo "servers on cores $server_cores, wrk on cores $load_cores, $connections connections, ${seconds}s each"

for run in $(seq 1 "$runs"); do
  echo "run $run: load $(uptime | sed 's/.*load average: //')"
  list=$(measure "$app_port" "$connections" /app/list-gardens "Cookie: jwt=$token")
  static=$(measure "$app_port" "$connections" /assets/list_page_copy.html)
  php=$(measure "$peer_port" "$connections" /app/list-gardens)
  nginx=$(measure "$peer_port" "$connections" /list_page_copy.html)
  echo "  app /app/list-gardens:        $list"
  echo "  app static copy:              $static"
  echo "  peer (nginx + PHP-FPM):       $php"
  echo "  nginx static copy:            $nginx"
  awk -v l="${list%% *}" -v s="${static%% *}" -v p="${php%% *}" 'BEGIN {
    printf "  list/app static: %.2f   list/peer: %.2f\n", l / s, l / p }'
done
