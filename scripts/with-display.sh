#!/usr/bin/env bash
# Runs a command with an X display, starting a private Xvfb when there is none.
# WITH_DISPLAY_WM=1 also starts the openbox window manager on it (title bars,
# maximising); WITH_DISPLAY_ANNOUNCE=1 says on stderr that a virtual display
# was started and how to look at it.
set -euo pipefail
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec "$@"
fi
for n in $(seq 90 140); do
  [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break
done
Xvfb :$n -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
wmpid=""
trap 'kill $xpid ${wmpid:+$wmpid} 2>/dev/null || true' EXIT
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
