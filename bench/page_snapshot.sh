#!/usr/bin/env bash
# Saves the HTML of every page a logged-in admin can reach by GET from the home page, the seven
# kinds' list, show, new and edit pages and the tools (about 150 pages), from a seeded server
# holding rows of every kind, into OUT_DIR: one file per URL. Run it before and after a change
# that must not alter any page and diff the two directories (diff -r BEFORE AFTER).
# Usage: bench/page_snapshot.sh OUT_DIR [BUILD_DIR]
# Environment: SNAPSHOT_PORT (18953), SERVER_CPUS.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "$1")
build=${2:-build/release}
port=${SNAPSHOT_PORT:-18953}
seconds=1
source bench/wrk_common.sh
require_bench "$build" "$port" curl sqlite3

# Rows of every kind, linked to one another, with text that needs escaping; fixed timestamps so
# two snapshots compare.
seed_kinds() {
  local at="'2026-03-01T10:00:00Z'"
  sqlite3 "$1/data/db.db" <<SQL
UPDATE gardens SET created_at = $at, updated_at = $at;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO plants(created_at, updated_at, description, exposition, harvested, name, perennial,
                   planting_schema, reference, size)
SELECT $at, $at, 'Plant <b>' || i || '</b> & "co"', '', i * 1.5, printf('Plant %03d', i),
       i % 2, '{}', printf('REF-%03d', i), i * 10 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO plantations(created_at, updated_at, name, planted_at, plant_id, garden_id)
SELECT $at, $at, printf('Plantation %03d', i), $at, 1 + i % 5, 1 + i % 3 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO garden_tasks(created_at, updated_at, description, name, start_date, garden_id,
                         plantation_id)
SELECT $at, $at, 'Dig <deep>', printf('Garden task %03d', i), $at, 1 + i % 3, 1 + i % 4 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO plant_tasks(created_at, updated_at, description, name, start_date, plant_id)
SELECT $at, $at, 'Water ''often''', printf('Plant task %03d', i), $at, 1 + i % 5 FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO seed_programs(created_at, updated_at, contact, description, name, plant_id)
SELECT $at, $at, printf('c%d@example.org', i), 'Seeds', printf('Program %03d', i), 1 + i % 5
FROM n;
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)
INSERT INTO users(created_at, updated_at, name) SELECT $at, $at, printf('User %03d', i) FROM n;
SQL
}

root=$(mktemp -d)
pid=
trap stop_seeded EXIT
seed_root "$root" 60
seed_kinds "$root"
start_app "$build" "$root" "$port"
pid=$app_pid
(wait_up "$port") || { cat "$root/server.log" >&2; exit 1; }
admin_token "$port"

kinds=(gardens garden-tasks plants plant-tasks plantations seed-programs users)
queue=(/app/ /app/display-weather-forecast /app/instruct-planner /app/overview-storage
  /app/see-events /app/see-planner /app/see-renew-orders)
for kind in "${kinds[@]}"; do
  one=${kind%s}
  queue+=("/app/list-$kind" "/app/list-$kind?page=2" "/app/list-$kind?page=99"
    "/app/new-$one" "/app/show-$one?id=1" "/app/show-$one?id=2"
    "/app/show-$one?id=9999" "/app/edit-$one?form[id]=2")
done

# A crawl from those pages: every GET link under /app/ that neither deletes nor performs, up to
# a bound, so that sort, filter and page links are covered too.
mkdir -p "$out"
declare -A seen=()
limit=400
i=0
while ((i < ${#queue[@]} && ${#seen[@]} < limit)); do
  url=${queue[i]}
  i=$((i + 1))
  [[ -n ${seen[$url]:-} ]] && continue
  seen[$url]=1
  file=$out/$(printf '%s' "$url" | tr '/?&=' '____').html
  curl -gs -H "Cookie: jwt=$token" -o "$file" -w '\n%{http_code} %{redirect_url}\n' \
    "http://127.0.0.1:$port$url" >>"$file"
  while IFS= read -r link; do
    link=${link//&amp;/&}
    case $link in
      /app/*delete* | /app/perform-* | /app/*create* | /app/*update*) ;;
      /app/*) if [[ -z ${seen[$link]:-} ]]; then queue+=("$link"); fi ;;
    esac
  done < <(grep -oE "href=['\"]/app/[^'\"#]*" "$file" | cut -c7- || true)
done
echo "${#seen[@]} pages in $out"
