#!/usr/bin/env bash
# Installs what is missing, builds the editor and its command-line tools (and
# nothing else), and starts the editor in build/run. Arguments go to the
# editor: `bash scripts/run.sh score.xml` opens score.xml.
# Without a display it starts a virtual one (Xvfb, with the openbox window
# manager) and says how to see it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
bash scripts/setup.sh
BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DORVANE_BENCH=OFF >/dev/null
# orvane_programs: the editor and the command-line tools of this configuration.
cmake --build "$BUILD_DIR" -j"$(nproc)" --target orvane_programs

# Files named relative to where the command was given stay valid in build/run.
args=()
for a in "$@"; do
  if [[ "$a" != -* && -e "$OLDPWD/$a" && "$a" != /* ]]; then args+=("$OLDPWD/$a"); else args+=("$a"); fi
done
cd "$BUILD_DIR/run"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec ./orvane "${args[@]}"
fi
exec env WITH_DISPLAY_ANNOUNCE=1 WITH_DISPLAY_WM=1 "$root/scripts/with-display.sh" ./orvane "${args[@]}"
