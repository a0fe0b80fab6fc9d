#!/usr/bin/env bash
# Installs, builds, prepares the database and a local configuration, and serves Tavoro.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVORO_BENCH=OFF

if [[ -f data/schema.sql && ! -f data/db.db ]]; then
  sqlite3 data/db.db < data/schema.sql
  echo "Database prepared at data/db.db"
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
