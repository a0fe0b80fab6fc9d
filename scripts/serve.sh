#!/usr/bin/env bash
# Installs, builds, prepares the database and a local configuration, and serves Tavoro.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install.sh
# Only the server: the tests and benchmarks are scripts/test.sh's business.
TAVORO_TARGETS=tavoro scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTAVORO_BENCH=OFF

# The server refuses to start without its tables; the schema only adds what is missing.
db=data/db.db
tables=0
if [[ -f $db ]]; then
  tables=$(sqlite3 "$db" "SELECT count(*) FROM sqlite_master WHERE type = 'table'")
fi
if [[ $tables == 0 ]]; then
  sqlite3 "$db" < data/schema.sql
  echo "Database prepared at $db"
fi

env_file=config/envs/env.dot
if [[ ! -f $env_file ]]; then
  mkdir -p config/envs
  umask 077
  {
    echo "ENV=prod"
    echo "PORT=8032"
    echo "JWT_SECRET_KEY=$(openssl rand -hex 32)"
    echo "SESSION_SECRET_KEY=$(openssl rand -hex 32)"
    echo "ADMIN_PASSWORD=$(openssl rand -base64 18 | tr -d '/+=')"
  } > "$env_file"
  echo "Wrote $env_file with generated secrets; the admin password is its ADMIN_PASSWORD line."
fi

ENV=${ENV:-prod} exec build/release/tavoro web
