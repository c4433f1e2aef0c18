#!/usr/bin/env bash
# Installs what is missing, builds and runs every test:
#  1. build/ (gcc): the editor, the tools, the suite, and the soak test,
#     benchmarks and font test page so that they keep compiling; the suite.
#  2. build-san/ (clang): the same suite and the libFuzzer targets built once
#     with AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
#     the suite again.
#  3. the scripted checks of tests/extra/, the bounded fuzz run among them
#     (every fuzz target 60 s, all at once).
# Each suite run is split into ORVANE_TEST_SHARDS (default: the number of
# cores) shards that run side by side, each with its own X display.
# ORVANE_SKIP_SANITIZE=1 leaves out the sanitizer suite, ORVANE_SKIP_FUZZ=1
# the fuzz run; with both, build-san/ is not built at all.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS=0
step() { printf '== %s (%d s)\n' "$1" "$SECONDS"; }

bash scripts/setup.sh
# Compiled objects are shared between checkouts: paths below the checkout
# are hashed relative to it (ccache is the builds' launcher when installed).
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
shards=${ORVANE_TEST_SHARDS:-$(nproc)}

# Runs a suite binary in `shards` parallel shards; prints each failing
# shard's output.
run_suite() {
  local exe=$1 dir status=0 i
  dir=$(mktemp -d)
  local pids=()
  for ((i = 0; i < shards; i++)); do
    GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i ORVANE_PRIVATE_DISPLAY=1 \
      scripts/with-display.sh "$exe" --gtest_brief=1 >"$dir/$i.log" 2>&1 &
    pids+=($!)
  done
  for ((i = 0; i < shards; i++)); do
    if wait "${pids[$i]}"; then
      grep -E '^\[  PASSED  \]' "$dir/$i.log" | sed "s/^/shard $i: /"
    else
      status=1
      echo "---- shard $i of $exe failed:"
      cat "$dir/$i.log"
    fi
  done
  rm -rf "$dir"
  return $status
}

step "build (gcc)"
bash scripts/build.sh -DORVANE_BENCH=ON -DORVANE_SOAK=ON -DORVANE_FONT_TEST_PAGE=ON
step "suite"
run_suite build/tests/orvane_tests

san_targets=""
# The tools too, so that they can be run under the sanitizers by hand.
[ "${ORVANE_SKIP_SANITIZE:-0}" != 1 ] && san_targets+=" orvane_tests orvane-render orvane-convert"
[ "${ORVANE_SKIP_FUZZ:-0}" != 1 ] && san_targets+=" orvane_fuzzers"
if [ -n "$san_targets" ]; then
  step "build (clang, sanitizers and fuzz targets)"
  CC=clang CXX=clang++ BUILD_DIR=build-san BUILD_TARGETS=$san_targets bash scripts/build.sh -DORVANE_FUZZ=ON
fi
if [ "${ORVANE_SKIP_SANITIZE:-0}" != 1 ]; then
  step "suite under the sanitizers"
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_suite build-san/tests/orvane_tests
fi

for extra in tests/extra/*.sh; do
  if [ "$(basename "$extra")" = fuzz.sh ] && [ "${ORVANE_SKIP_FUZZ:-0}" = 1 ]; then
    echo "skipping $extra (ORVANE_SKIP_FUZZ=1)"
    continue
  fi
  step "$extra"
  [ -e "$extra" ] && bash "$extra"
done
step "done"
echo "ALL TESTS PASSED"
