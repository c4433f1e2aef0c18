#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the fast suite, then
# the same suite built with AddressSanitizer, UndefinedBehaviorSanitizer and
# LeakSanitizer, then the scripted checks of tests/extra/ (the bounded fuzz
# run among them: every fuzz target 60 s). Set ORVANE_SKIP_SANITIZE=1 to
# run only the plain build, ORVANE_SKIP_FUZZ=1 to leave out the fuzz run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh
scripts/with-display.sh build/tests/orvane_tests --gtest_brief=1
if [ "${ORVANE_SKIP_SANITIZE:-0}" != 1 ]; then
  BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh -DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
  export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  scripts/with-display.sh build-asan/tests/orvane_tests --gtest_brief=1
fi
for extra in tests/extra/*.sh; do
  if [ "$(basename "$extra")" = fuzz.sh ] && [ "${ORVANE_SKIP_FUZZ:-0}" = 1 ]; then
    echo "skipping $extra (ORVANE_SKIP_FUZZ=1)"
    continue
  fi
  [ -e "$extra" ] && bash "$extra"
done
echo "ALL TESTS PASSED"
