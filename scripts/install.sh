#!/usr/bin/env bash
# Puts on a Debian machine everything the build, the tests and the app use. Safe to run twice.
set -euo pipefail
cd "$(dirname "$0")/.."

APT_PACKAGES=(
  build-essential g++ cmake ninja-build pkg-config git
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  nlohmann-json3-dev libssl-dev openssl
  libsqlite3-dev sqlite3 libboost1.81-dev
  clang-16 libclang-rt-16-dev
  wrk curl nodejs npm ccache
  clang-format-14  # tools/kinds/generate.py lays its output out with this version, by name
  chromium
)

missing=()
for p in "${APT_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# nodejs from another origin may provide npm itself; do not fight it.
if command -v npm >/dev/null 2>&1; then
  tmp=(); for p in "${missing[@]}"; do [[ "$p" == npm || "$p" == nodejs ]] || tmp+=("$p"); done
  missing=("${tmp[@]+"${tmp[@]}"}")
fi
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [[ $(id -u) -eq 0 ]] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

if [[ -f package-lock.json ]]; then
  if [[ ! -d node_modules ]] || ! npm ls --silent >/dev/null 2>&1; then
    npm ci --no-audit --no-fund --loglevel=error
  fi
fi

# The browser files that come from npm packages, put under assets/ (served at /assets-kit):
# the pinned Alpine.js under the name the page head loads, the self-hosted Inter font, and the
# utility style sheet compiled from the classes of our sources. All of them are generated, so
# a fresh clone gets them here and git ignores them.
cp_if_changed() { cmp -s "$1" "$2" || { mkdir -p "$(dirname "$2")" && cp "$1" "$2"; }; }
alpine_version=$(node -p "require('./node_modules/alpinejs/package.json').version")
cp_if_changed node_modules/alpinejs/dist/cdn.min.js "assets/libs/alpine.${alpine_version}.min.js"

inter=node_modules/@fontsource-variable/inter
cp_if_changed "$inter/wght.css" assets/fonts/inter/wght.css
cp_if_changed "$inter/LICENSE" assets/fonts/inter/LICENSE
for font in "$inter"/files/inter-*-wght-normal.woff2; do
  cp_if_changed "$font" "assets/fonts/inter/files/$(basename "$font")"
done

css=assets/css/output.css
if [[ ! -s $css ]] || [[ -n $(find ornavo src assets tailwind.config.js tools/assets \
    -newer "$css" \( -name '*.cpp' -o -name '*.hpp' -o -name '*.js' -o -name '*.css' \) \
    -not -path 'assets/libs/*' -not -path "$css" -print -quit) ]]; then
  if ! out=$(npx --no-install tailwindcss -c tailwind.config.js -i tools/assets/tailwind_input.css \
      -o "$css.tmp" --minify 2>&1) || [[ ! -s $css.tmp ]]; then
    echo "$out" >&2; rm -f "$css.tmp"; echo "The style sheet $css was not built" >&2; exit 1
  fi
  mv "$css.tmp" "$css"
fi
