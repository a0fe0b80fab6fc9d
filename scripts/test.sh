#!/usr/bin/env bash
# Installs, builds and runs every test: a normal build, then the same tests under
# AddressSanitizer + UndefinedBehaviorSanitizer, then each fuzz target for a short while
# (TAVORO_FUZZ_SECONDS each, 12 by default, one per core at a time), then the
# pages in headless Chromium against the normal build (about a minute).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install.sh

echo "== generated files"
# The per-kind files are committed as tools/kinds/generate.py writes them (it lists them in
# tools/kinds/generated.txt): a hand edit of one, or a change to the script not rerun, fails here.
python3 tools/kinds/generate.py --check

passed=0
run_ctest() {
  local log
  log=$(mktemp)
  (cd "$1" && ctest --output-on-failure -j "${TAVORO_JOBS:-$(nproc)}" --timeout 300) | tee "$log"
  local n
  n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${n:-0}))
  rm -f "$log"
}

# Runs a command whose output is TAP (node --test-reporter=tap) and counts its passed tests.
run_tap() {
  local log n
  log=$(mktemp)
  "$@" | tee "$log"
  n=$(sed -n 's/^[^a-z]* pass \([0-9]*\)$/\1/p' "$log" | tail -n 1)
  passed=$((passed + ${n:-0}))
  rm -f "$log"
}

echo "== normal build"
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo
run_ctest build/release

# docs/openapi.json against an OpenAPI 3.1 validator, and the answers of every operation of the
# normal build's server against its schemas (ajv): a few seconds.
echo "== interface description"
TAVORO_BINARY=$(realpath build/release/tavoro) run_tap node --test-reporter=tap tests/tools/openapi/run.js

# A test process under the sanitizers takes about a second to start, so there each test binary
# runs as a few processes of many tests (its shards) rather than one process per test.
run_shards() {
  local dir shards=${TAVORO_JOBS:-$(nproc)} bin i n failed=0
  dir=$(cd "$1" && pwd)
  for bin in "$dir"/*_tests; do
    local pids=() logs=()
    for ((i = 0; i < shards; i++)); do
      logs+=("$bin.shard$i.log")
      (cd "$dir" && GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i TAVORO_BINARY="$PWD/tavoro" \
        timeout 1200 "$bin" >"${logs[i]}" 2>&1) &
      pids+=($!)
    done
    for ((i = 0; i < shards; i++)); do
      if ! wait "${pids[i]}"; then
        failed=1
        grep -E '^\[  FAILED  \]|ERROR: AddressSanitizer|runtime error' "${logs[i]}" || tail -40 "${logs[i]}"
      fi
      n=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\.$/\1/p' "${logs[i]}")
      passed=$((passed + ${n:-0}))
    done
    echo "$(basename "$bin"): $shards shards done"
  done
  return "$failed"
}

# One clang build serves the sanitizers and the fuzzers: the tests and the fuzz targets come
# from the same instrumented objects, so the tree is compiled twice in all, not three times.
echo "== sanitizer build"
CC=clang-16 CXX=clang++-16 scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DTAVORO_SANITIZE=ON \
  -DTAVORO_FUZZ=ON -DTAVORO_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 UBSAN_OPTIONS=print_stacktrace=1 run_shards build/asan

if compgen -G "fuzz/*_fuzz.cpp" >/dev/null; then
  echo "== fuzz targets"
  # One fuzzer a core at a time: each runs for a fixed time, so they share the cores well.
  fuzz_one() {
    local name corpus work
    name=$(basename "$1" .cpp)
    corpus=fuzz/corpus/$name
    work=$(mktemp -d)
    [[ -d $corpus ]] && cp -r "$corpus"/. "$work"/
    if ! build/asan/"$name" -max_total_time="${TAVORO_FUZZ_SECONDS:-12}" -print_final_stats=0 \
      "$work" >"build/asan/$name.log" 2>&1; then
      echo "-- $name crashed"; tail -40 "build/asan/$name.log"; rm -rf "$work"; return 1
    fi
    echo "-- $name"
    rm -rf "$work"
  }
  export -f fuzz_one
  export TAVORO_FUZZ_SECONDS
  printf '%s\0' fuzz/*_fuzz.cpp | xargs -0 -n 1 -P "${TAVORO_JOBS:-$(nproc)}" bash -c 'fuzz_one "$1"' _ ||
    { echo "fuzz targets: a target crashed (its log is above)"; exit 1; }
  echo "fuzz targets: no crash"
fi

# The pages in a real browser, against the normal build's binary (scripts/browser_test.sh).
echo "== browser tests"
run_tap scripts/browser_test.sh

echo "tests: ${passed} passed, 0 failed"
