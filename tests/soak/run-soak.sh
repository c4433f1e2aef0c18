#!/usr/bin/env bash
# Runs the editing soak test (20,000 random commands, a drawing pass and the
# tree's invariants after each) under AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer. It takes a few minutes, so the default test
# command does not run it. ORVANE_SOAK_COMMANDS and ORVANE_SOAK_SEED change
# the run's length and seed.
set -euo pipefail
cd "$(dirname "$0")/../.."
BUILD_DIR=build-asan BUILD_TYPE=Debug bash scripts/build.sh -DORVANE_SANITIZE=ON -DORVANE_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/with-display.sh build-asan/tests/orvane_soak
