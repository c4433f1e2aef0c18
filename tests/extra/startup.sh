#!/usr/bin/env bash
# Starts the editor in odd working directories (no catalogue, and catalogues
# that are empty, binary, huge, a FIFO, a folder, headers only, values
# starting with NUL) under a window manager, and checks that it comes up,
# keeps running and hits no toolkit assertion (the editor says each on
# stderr); then, under openbox, that start-up and restoring the window
# from maximised print no GTK warning and restore a usable window centred.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$PWD/build/run/orvane
check() {
  local dir=$1 label=$2
  ( cd "$dir" && "$exe" >/dev/null 2>"$dir/stderr" & echo $! > "$dir/pid"; wait ) &
  sleep 3
  local pid; pid=$(cat "$dir/pid")
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the editor did not stay up ($label)"; exit 1
  fi
  kill "$pid"; wait 2>/dev/null || true
  if grep -q "toolkit assertion" "$dir/stderr"; then
    echo "FAIL: toolkit assertions at start-up ($label):"; sed 's/^/  /' "$dir/stderr"; exit 1
  fi
  echo "ok: editor starts without toolkit assertions ($label)"
}
run_all() {
  local tmp; tmp=$(mktemp -d)
  mkdir "$tmp/empty" "$tmp/binary" "$tmp/huge" "$tmp/zero" "$tmp/fifo" "$tmp/folder" "$tmp/headers" "$tmp/nul"
  head -c 65536 /dev/urandom > "$tmp/binary/Language.idm"
  head -c 3000000 /dev/zero | tr '\0' '[' > "$tmp/huge/Language.idm"
  : > "$tmp/zero/Language.idm"
  mkfifo "$tmp/fifo/Language.idm"
  mkdir "$tmp/folder/Language.idm"
  grep '^\[' resources/Language.idm > "$tmp/headers/Language.idm"
  sed 's/=/=\\0/' resources/Language.idm > "$tmp/nul/Language.idm"
  check "$tmp/empty" "no catalogue"
  check "$tmp/binary" "binary catalogue"
  check "$tmp/huge" "huge catalogue"
  check "$tmp/zero" "empty catalogue"
  check "$tmp/fifo" "catalogue a FIFO"
  check "$tmp/folder" "catalogue a folder"
  check "$tmp/headers" "catalogue of headers only"
  check "$tmp/nul" "catalogue values starting with NUL"
  rm -rf "$tmp"
}
export -f check run_all; export exe
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then
  WITH_DISPLAY_WM=1 DISPLAY= scripts/with-display.sh bash -c run_all
else
  scripts/with-display.sh bash -c run_all
fi

# Under openbox: the window opens maximised without a Gtk-CRITICAL or
# Gtk-WARNING on stderr; a double click on its title bar restores it to
# 1024 x 768 (or the screen, if smaller), centred, again without warnings.
window_manager_checks() {
  local tmp; tmp=$(mktemp -d)
  ( cd build/run && exec "$exe" ) 2>"$tmp/stderr" >/dev/null &
  local pid=$!
  local id=""
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null | head -1 || true)
    [ -n "$id" ] && xprop -id "$id" _NET_WM_STATE | grep -q MAXIMIZED_HORZ && break
    id=""; sleep 0.1
  done
  fail() { echo "FAIL: $1"; sed 's/^/  stderr: /' "$tmp/stderr"; kill "$pid" 2>/dev/null; rm -rf "$tmp"; exit 1; }
  [ -n "$id" ] || fail "the editor's window never showed maximised"
  sleep 0.5 # let the first layouts and paints run
  grep -q 'Gtk-CRITICAL\|Gtk-WARNING' "$tmp/stderr" && fail "GTK warnings at start-up"
  echo "ok: start-up under a window manager prints no GTK warning"
  local top; top=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //' | cut -d, -f3 | tr -d ' ')
  local screen_w screen_h
  read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
  xdotool mousemove $((screen_w / 2)) $((${top:-20} / 2)) click --repeat 2 --delay 80 1
  local geometry=""
  for _ in $(seq 1 50); do
    xprop -id "$id" _NET_WM_STATE | grep -q MAXIMIZED || { geometry=ok; break; }
    sleep 0.1
  done
  [ -n "$geometry" ] || fail "a double click on the title bar did not restore the window"
  sleep 0.5
  local x y w h
  read -r x y w h < <(xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                               /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  local want_w=$((screen_w < 1024 ? screen_w : 1024)) want_h=$((screen_h < 768 ? screen_h : 768))
  [ "$w" = "$want_w" ] && [ "$h" = "$want_h" ] || fail "restored to ${w}x${h}, not ${want_w}x${want_h}"
  [ $((x * 2 + w - screen_w)) -le 4 ] && [ $((screen_w - x * 2 - w)) -le 4 ] \
    || fail "restored window not centred across: x $x, width $w on $screen_w"
  grep -q 'Gtk-CRITICAL\|Gtk-WARNING' "$tmp/stderr" && fail "GTK warnings when restored"
  echo "ok: restored from maximised to ${w}x${h}, centred, no GTK warning"
  kill "$pid"; wait "$pid" 2>/dev/null || true
  rm -rf "$tmp"
}
export -f window_manager_checks
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then
  WITH_DISPLAY_WM=1 DISPLAY= scripts/with-display.sh bash -c window_manager_checks
else
  scripts/with-display.sh bash -c window_manager_checks
fi
