#!/usr/bin/env bash
# Installs what is missing, builds and starts the editor in build/run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh -DORVANE_BENCH=OFF
cd build/run
if [ -n "${DISPLAY:-}" ]; then exec ./orvane; else exec ../../scripts/with-display.sh ./orvane; fi
