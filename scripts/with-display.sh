#!/usr/bin/env bash
# Runs a command with an X display, starting a private Xvfb when there is
# none (or always with ORVANE_PRIVATE_DISPLAY=1, as parallel test shards
# need: each gets its own screen, pointer and focus).
# WITH_DISPLAY_WM=1 also starts the openbox window manager on it (title bars,
# maximising); WITH_DISPLAY_ANNOUNCE=1 says on stderr that a virtual display
# was started and how to look at it.
set -euo pipefail
if [ "${ORVANE_PRIVATE_DISPLAY:-0}" != 1 ] && [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
# Xvfb picks a free display number itself and writes it to the pipe.
tmp=$(mktemp -d)
mkfifo "$tmp/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$tmp/display" >/dev/null 2>&1 &
xpid=$!
wmpid=""
trap 'kill $xpid ${wmpid:+$wmpid} 2>/dev/null || true; rm -rf "$tmp"' EXIT
read -r n <"$tmp/display" || { echo "with-display.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$n
for _ in $(seq 1 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
if [ "${WITH_DISPLAY_WM:-0}" = 1 ] && command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wmpid=$!
  sleep 0.5
fi
if [ "${WITH_DISPLAY_ANNOUNCE:-0}" = 1 ]; then
  cat >&2 <<MSG
No X display was found, so a virtual one (Xvfb) was started: DISPLAY=:$n.
Nothing appears on your screen. To see the editor:
  DISPLAY=:$n import -window root shot.png          # a screenshot (ImageMagick)
  x11vnc -display :$n -localhost &  then a VNC viewer on localhost:5900
MSG
fi
"$@"
