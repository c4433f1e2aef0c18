#!/usr/bin/env bash
# Runs orvane-render without a display on a MusicXML file: one PNG per page
# or one SVG, the part chosen with --part, a clear status for bad arguments,
# for an input it cannot read and for a file it cannot write.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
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
[ -e PageSetup.xml ] || [ -e Layout.xml ] && fail "settings were written into the working directory"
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

# A failing write keeps the old output: the picture goes to a temporary file
# beside the target, renamed over it only when complete; the message gives
# the system's reason; no temporary file is left behind.
keeps_old() { # OUT REASON COMMAND...: the command fails with REASON and OUT stays as it was
  local out=$1 reason=$2; shift 2
  printf 'old picture' >"$out"
  status=0; "$@" >/dev/null 2>err.txt || status=$?
  [ "$status" = 2 ] || fail "failed write of $out not reported (status $status)"
  grep -q "cannot write .*$(basename "$out"): $reason" err.txt || fail "reason for $out: $(cat err.txt)"
  [ "$(cat "$out")" = "old picture" ] || fail "the old $out was damaged"
  ls -a "$(dirname "$out")" | grep -q "^\.$(basename "$out")\." && fail "a temporary file was left beside $out"
  return 0
}
# A file size limit stops the write part-way (as a full disk would).
for kind in png svg pdf; do
  keeps_old "$tmp/keep.$kind" "file too large" bash -c "ulimit -f 4; trap '' XFSZ; env -u DISPLAY '$exe' showcase.xml '$tmp/keep.$kind'"
done
mkdir in-the-way.png
status=0; env -u DISPLAY "$exe" in.xml in-the-way.png >/dev/null 2>err.txt || status=$?
[ "$status" = 2 ] && grep -q "cannot write in-the-way.png: is a directory" err.txt ||
  fail "a folder in place of the output: status $status, $(cat err.txt)"
# A full and a read-only file system, where a private mount is allowed.
if unshare -m true 2>/dev/null; then
  mkdir tiny
  unshare -m bash -c "
    set -e
    mount -t tmpfs -o size=64k tmpfs tiny
    $(declare -f fail keeps_old)
    exe='$exe'
    keeps_old tiny/full.png 'no space left on device' env -u DISPLAY \"\$exe\" showcase.xml tiny/full.png
    mount -o remount,ro tiny
    status=0; env -u DISPLAY \"\$exe\" in.xml tiny/new.png >/dev/null 2>err.txt || status=\$?
    [ \"\$status\" = 2 ] && grep -q 'cannot write tiny/new.png: read-only file system' err.txt ||
      fail \"read-only file system: status \$status, \$(cat err.txt)\"
  " || exit 1
else
  echo "note: no private mounts here; full and read-only file systems not tried"
fi

# Writing through a symbolic link writes its target; the link stays.
mkdir real && ln -s real/linked.png link.png
env -u DISPLAY "$exe" in.xml link.png >/dev/null 2>err.txt || fail "PNG through a link failed: $(cat err.txt)"
[ -L link.png ] && file real/linked.png | grep -q "PNG image data" || fail "the link was replaced"

# Bad counts and odd file names are refused alike by both tools.
convert=$(dirname "$exe")/orvane-convert
for value in -1 0 abc 1x 99999999999999999999; do
  status=0; "$exe" --part "$value" in.xml out.png >/dev/null 2>err.txt || status=$?
  [ "$status" = 1 ] && grep -q "orvane-render: --part needs a positive whole number, not '$value'" err.txt ||
    fail "--part $value: status $status, $(cat err.txt)"
  status=0; "$convert" --part "$value" in.xml out.xml >/dev/null 2>err.txt || status=$?
  [ "$status" = 2 ] && grep -q "orvane-convert: --part needs a positive whole number, not '$value'" err.txt ||
    fail "orvane-convert --part $value: status $status, $(cat err.txt)"
done
# A file name that is not UTF-8 is opened and written byte for byte, and
# shown with those bytes escaped.
cp in.xml $'sc\xffore.xml'
env -u DISPLAY "$exe" $'sc\xffore.xml' $'sc\xffore.svg' >list.txt 2>err.txt ||
  fail "a non-UTF-8 name not read: $(cat err.txt)"
[ -s $'sc\xffore.svg' ] && grep -qxF 'sc\xFFore.svg' list.txt || fail "a non-UTF-8 name not written: $(cat list.txt)"
"$convert" $'sc\xffore.xml' $'sc\xffore-out.xml' 2>err.txt || fail "orvane-convert, a non-UTF-8 name: $(cat err.txt)"
[ -s $'sc\xffore-out.xml' ] || fail "orvane-convert did not write the non-UTF-8 name"
# With a display the toolkit is up, yet no modal box of its own waits for
# a click: the non-UTF-8 name is read and written, then the tool exits.
status=0; timeout 60 "$root/scripts/with-display.sh" "$exe" $'sc\xffore.xml' $'sc\xffore-2.svg' >/dev/null 2>err.txt ||
  status=$?
[ "$status" = 0 ] && [ -s $'sc\xffore-2.svg' ] || fail "a non-UTF-8 name with a display: status $status, $(cat err.txt)"
status=0; env -u DISPLAY "$exe" $'gone\xff.xml' out.png >/dev/null 2>err.txt || status=$?
[ "$status" = 3 ] && grep -qF 'gone\xFF.xml' err.txt || fail "a missing non-UTF-8 name: status $status, $(cat err.txt)"

# Only a regular file or a new name is written: a FIFO, a device or a link
# to one under the output's name is refused by both tools and stays.
mkfifo pipe.png pipe.xml
ln -s /dev/null null.pdf
ln -s /dev/null null.xml
for target in pipe.png null.pdf; do
  status=0; env -u DISPLAY timeout 60 "$exe" in.xml $target >/dev/null 2>err.txt || status=$?
  [ "$status" = 2 ] && grep -q "cannot write $target: .*not a regular file" err.txt ||
    fail "$target as output: status $status, $(cat err.txt)"
done
for target in pipe.xml null.xml; do
  status=0; timeout 60 "$convert" in.xml $target >/dev/null 2>err.txt || status=$?
  [ "$status" != 0 ] && grep -q "not a regular file" err.txt ||
    fail "orvane-convert to $target: status $status, $(cat err.txt)"
done
[ -p pipe.png ] && [ -p pipe.xml ] && [ -L null.pdf ] && [ -L null.xml ] || fail "a FIFO or link was replaced"
# A legal name of 250 characters is written (its temporary name stays
# within the file system's limit).
long=$(printf 'n%.0s' $(seq 246)).svg
env -u DISPLAY "$exe" in.xml "$long" >/dev/null 2>err.txt || fail "a 250-character name: $(cat err.txt)"
[ -s "$long" ] || fail "the 250-character name was not written"

# A fresh copy of the tool, run without a display, measures the music font
# on an image in memory and keeps the boxes beside itself: the same file a
# copy run with a display measures on screen, and no warning.
for where in headless screen; do
  mkdir "$where" && cp "$exe" Language.idm "$where/" && [ -e OrvaneMusic.ttf ] && cp OrvaneMusic.ttf "$where/"
done
(cd headless && env -u DISPLAY ./orvane-render ../in.xml p.png >/dev/null 2>../err.txt) || fail "fresh copy: $(cat err.txt)"
grep -qi "display\|FontBoundingBox\|glyph" err.txt && fail "a fresh copy without a display warned: $(cat err.txt)"
timeout 60 "$root/scripts/with-display.sh" bash -c "cd screen && ./orvane-render ../in.xml p.png" >/dev/null 2>err.txt ||
  fail "fresh copy with a display: $(cat err.txt)"
[ -s headless/FontBoundingBox.xml ] && [ -s screen/FontBoundingBox.xml ] || fail "glyph boxes not written: $(ls headless screen)"
cmp -s headless/FontBoundingBox.xml screen/FontBoundingBox.xml ||
  fail "glyph boxes measured without a display differ: $(diff screen/FontBoundingBox.xml headless/FontBoundingBox.xml | head)"
grep -A3 '<character id="207">' headless/FontBoundingBox.xml | grep -q '<up>12[0-9]</up>' ||
  fail "the black notehead was not measured: $(grep -A3 'id="207"' headless/FontBoundingBox.xml)"

# PNG pages are written all or none, and numbered pages an earlier, longer
# render left are removed. A score of three pages: 60 measures.
{
  echo '<?xml version="1.0"?><score-partwise><part-list><score-part id="P1"/></part-list><part id="P1">'
  for i in $(seq 60); do
    echo "<measure number=\"$i\"><attributes><divisions>1</divisions></attributes><note><pitch><step>C</step><octave>5</octave></pitch><duration>4</duration><type>whole</type></note></measure>"
  done
  echo '</part></score-partwise>'
} >long.xml
mkdir pages && mkdir pages/p-2.png
printf 'old page' >pages/p-1.png
status=0; env -u DISPLAY "$exe" long.xml pages/p.png >/dev/null 2>err.txt || status=$?
[ "$status" = 2 ] && grep -q "cannot write pages/p-2.png: is a directory" err.txt || fail "page 2 in the way: $(cat err.txt)"
[ "$(cat pages/p-1.png)" = "old page" ] || fail "page 1 was replaced although page 2 failed"
ls -a pages | grep -q '^\.p-' && fail "temporary pages left: $(ls -a pages)"
rmdir pages/p-2.png
for i in $(seq 1 9); do printf 'stale' >pages/p-$i.png; done
env -u DISPLAY "$exe" long.xml pages/p.png >list.txt 2>err.txt || fail "a long score: $(cat err.txt)"
pages=$(wc -l <list.txt)
[ "$pages" -ge 2 ] || fail "the long score has one page"
for i in $(seq 1 "$pages"); do file pages/p-$i.png | grep -q "PNG image data" || fail "p-$i.png not written"; done
[ -e pages/p-$((pages + 1)).png ] && fail "a stale page was kept: $(ls pages)"
grep -q "removed pages/p-9.png, left from an earlier render" err.txt || fail "stale pages not reported: $(cat err.txt)"
# A page of more pixels than a picture may have is refused with its size.
mkdir huge && cp Language.idm huge/ && [ -e OrvaneMusic.ttf ] && cp OrvaneMusic.ttf huge/
printf '<?xml version="1.0"?><page-settings><standard-size>256</standard-size><page-size><horizontal>5000</horizontal><vertical>5000</vertical></page-size></page-settings>' >huge/PageSetup.xml
status=0; (cd huge && env -u DISPLAY "$exe" ../in.xml big.png >/dev/null 2>../err.txt) || status=$?
[ "$status" = 2 ] && grep -q "page 1 would be 29528 x 29528 pixels" err.txt || fail "a huge page: status $status, $(cat err.txt)"
[ -e huge/big.png ] && fail "a huge page was written"
(cd huge && env -u DISPLAY "$exe" ../in.xml big.pdf >/dev/null 2>../err.txt) || fail "a huge page as PDF: $(cat err.txt)"
pdfinfo huge/big.pdf | grep -q "Page size: *14173.2 x 14173.2 pts" || fail "the PDF is not on the pages' paper: $(pdfinfo huge/big.pdf)"
# Run from a folder holding nothing of the program's, both tools find the
# catalogue and font beside themselves, speak in words and write no settings
# there.
mkdir bare && cp in.xml bare/
status=0; (cd bare && env -u DISPLAY "$exe" --part 9 in.xml p.png >/dev/null 2>../err.txt) || status=$?
[ "$status" = 3 ] && grep -q "holds 3 parts; there is no part 9" err.txt || fail "from a bare folder: $(cat err.txt)"
(cd bare && env -u DISPLAY "$exe" in.xml p.png >/dev/null 2>../err.txt) || fail "render from a bare folder: $(cat err.txt)"
status=0; (cd bare && "$convert" --part 9 in.xml out.xml 2>../err.txt) || status=$?
grep -q "holds 3 parts; there is no part 9" err.txt || fail "convert from a bare folder: $(cat err.txt)"
[ -z "$(ls bare | grep -v '^in.xml$\|^p.png$')" ] || fail "files left in the bare folder: $(ls bare)"
echo "ok: orvane-render reads MusicXML and writes PNG pages, SVG and PDF without a display; failed writes keep the old files"
