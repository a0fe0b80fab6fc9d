#!/usr/bin/env bash
# Configures and builds one flavour of the tree: build.sh <dir> [cmake options...]
# TAVORO_TARGETS (blank-separated) builds only those targets instead of everything.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1; shift
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Precompiled headers are cacheable only when ccache may ignore their defines and times.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
fi
cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
targets=()
for t in ${TAVORO_TARGETS:-}; do targets+=(--target "$t"); done
cmake --build "$dir" -j "${TAVORO_JOBS:-$(nproc)}" "${targets[@]}"
