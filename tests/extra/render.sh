#!/usr/bin/env bash
# Runs orvane-render without a display: one PNG per page or one SVG, a clear
# status for bad arguments and for a file it cannot write.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$PWD/build/run/orvane-render
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp build/run/Language.idm "$tmp/"
[ -e build/run/OrvaneMusic.ttf ] && cp build/run/OrvaneMusic.ttf "$tmp/"
cd "$tmp"
fail() { echo "FAIL: orvane-render: $1"; exit 1; }

env -u DISPLAY "$exe" in.xml out.png >list.txt 2>err.txt || fail "PNG run failed: $(cat err.txt)"
[ -s PageSetup.xml ] || fail "PageSetup.xml not created"
while read -r name; do
  [ -s "$name" ] || fail "$name listed but not written"
  file "$name" | grep -q "PNG image data" || fail "$name is not a PNG"
done <list.txt
[ -s "$(head -n1 list.txt)" ] || fail "no page written"

env -u DISPLAY "$exe" in.xml out.svg >/dev/null 2>err.txt || fail "SVG run failed: $(cat err.txt)"
grep -q "<svg" out.svg || fail "out.svg is not an SVG"

status=0; "$exe" in.xml >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "missing output accepted (status $status)"
status=0; "$exe" --part 0 in.xml out.png >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "--part 0 accepted (status $status)"
status=0; "$exe" in.xml out.gif >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "unknown picture kind accepted (status $status)"
status=0; env -u DISPLAY "$exe" in.xml "$tmp/missing/out.png" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "unwritable output not reported (status $status)"
echo "ok: orvane-render writes PNG pages and SVG without a display"
