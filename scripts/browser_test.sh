#!/usr/bin/env bash
# Runs the browser scenarios of tests/browser: one Tavoro (build/release/tavoro unless
# TAVORO_BINARY names another) on a loopback port, one headless Chromium driven by
# playwright-core. The server runs with ENV=test (TAVORO_BROWSER_ENV=prod for the production
# head). Screenshots and the server's log go to build/browser-artefacts/.
# Arguments go to node, e.g. --test-name-pattern=palette.
# Needs what scripts/install.sh puts in place (chromium, node_modules, the generated assets).
set -euo pipefail
cd "$(dirname "$0")/.."
binary=${TAVORO_BINARY:-build/release/tavoro}
[[ -x $binary ]] || { echo "missing $binary: build the tree first" >&2; exit 1; }
chromium=${CHROMIUM:-/usr/bin/chromium}
[[ -x $chromium ]] || { echo "missing $chromium: run scripts/install.sh" >&2; exit 1; }
[[ -d node_modules/playwright-core ]] || { echo "missing playwright-core: run scripts/install.sh" >&2; exit 1; }
[[ -f assets/libs/alpine.3.8.1.min.js ]] || { echo "missing generated assets: run scripts/install.sh" >&2; exit 1; }

mkdir -p build/browser-artefacts
TAVORO_BINARY=$(realpath "$binary") CHROMIUM=$chromium \
  node --test-reporter=tap "$@" tests/browser/run.js
