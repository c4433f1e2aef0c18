#!/usr/bin/env bash
# Runs the editing soak test (20,000 random commands, a drawing pass and the
# tree's invariants after each) under AddressSanitizer, UndefinedBehavior-
# Sanitizer and LeakSanitizer. It takes a few minutes, so the default test
# command does not run it. ORVANE_SOAK_COMMANDS and ORVANE_SOAK_SEED change
# the run's length and seed.
set -euo pipefail
cd "$(dirname "$0")/../.."
# The sanitizer tree of scripts/test.sh (clang), with the soak test asked for.
CC=clang CXX=clang++ BUILD_DIR=build-san BUILD_TARGETS=orvane_soak bash scripts/build.sh -DORVANE_FUZZ=ON -DORVANE_SOAK=ON
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/with-display.sh build-san/tests/orvane_soak
