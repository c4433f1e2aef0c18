#!/usr/bin/env bash
# Runs orvane-render without a display on a MusicXML file: one PNG per page
# or one SVG, the part chosen with --part, a clear status for bad arguments,
# for an input it cannot read and for a file it cannot write.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$PWD/build/run/orvane-render
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp build/run/Language.idm "$tmp/"
cp tests/musicxml/fixtures/parts.xml "$tmp/in.xml"
cp tests/musicxml/fixtures/showcase.xml "$tmp/showcase.xml"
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

# The parts of one file give different pictures; a part beyond the file's
# parts and an unreadable file are refused with status 3 and a reason.
env -u DISPLAY "$exe" --part 2 in.xml part2.png >/dev/null 2>err.txt || fail "--part 2 failed: $(cat err.txt)"
env -u DISPLAY "$exe" --part 3 in.xml part3.png >/dev/null 2>err.txt || fail "--part 3 failed: $(cat err.txt)"
cmp -s part2.png part3.png && fail "--part 2 and --part 3 drew the same page"
status=0; env -u DISPLAY "$exe" --part 4 in.xml part4.png >/dev/null 2>err.txt || status=$?
[ "$status" = 3 ] || fail "--part 4 of a three-part file not refused (status $status)"
grep -q "3 parts" err.txt || fail "no reason given for --part 4: $(cat err.txt)"
[ -e part4.png ] && fail "a picture was written for a part that does not exist"
status=0; env -u DISPLAY "$exe" missing.xml missing.png >/dev/null 2>err.txt || status=$?
[ "$status" = 3 ] || fail "unreadable input not refused (status $status)"
grep -q "missing.xml" err.txt || fail "the reason does not name the file: $(cat err.txt)"
env -u DISPLAY "$exe" showcase.xml showcase.pdf >/dev/null 2>err.txt || fail "PDF run failed: $(cat err.txt)"
head -c 5 showcase.pdf | grep -q "%PDF-" || fail "showcase.pdf is not a PDF"

status=0; "$exe" in.xml >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "missing output accepted (status $status)"
status=0; "$exe" --part 0 in.xml out.png >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "--part 0 accepted (status $status)"
status=0; "$exe" in.xml out.gif >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "unknown picture kind accepted (status $status)"
status=0; env -u DISPLAY "$exe" in.xml "$tmp/missing/out.png" >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || fail "unwritable output not reported (status $status)"
echo "ok: orvane-render reads MusicXML and writes PNG pages, SVG and PDF without a display"
