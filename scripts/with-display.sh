#!/usr/bin/env bash
# Runs a command with an X display, starting a private Xvfb when there is
# none (or always with ORVANE_PRIVATE_DISPLAY=1, as parallel test shards
# need: each gets its own screen, pointer and focus).
set -euo pipefail
if [ "${ORVANE_PRIVATE_DISPLAY:-0}" != 1 ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
# Xvfb picks a free display number itself and writes it to the pipe.
tmp=$(mktemp -d)
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
trap 'kill $xpid 2>/dev/null || true; rm -rf "$tmp"' EXIT
read -r n <"$tmp/display" || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$n
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
"$@"
