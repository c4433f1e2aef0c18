#!/usr/bin/env bash
# orvane-convert from the shell: what it writes validates against the
# MusicXML schema offline; a file it cannot convert gives one line on stderr
# naming the file and the reason, exit code 1, and leaves OUT as it was.
set -euo pipefail
cd "$(dirname "$0")/../.."
convert=$PWD/build/run/orvane-convert
xsd=${ORVANE_SHARED_DIR:-$PWD/../shared}/musicxml/xsd/musicxml-local.xsd
fixtures=$PWD/tests/musicxml/fixtures
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for f in "$fixtures"/*.xml; do
  "$convert" "$f" "$tmp/$(basename "$f")" || fail "convert $f"
done
"$convert" --part 3 "$fixtures/parts.xml" "$tmp/part3.xml" || fail "convert --part 3"
grep -q '<rest/>' "$tmp/part3.xml" || fail "--part 3 did not take the third part"
if [ -f "$xsd" ]; then
  xmllint --nonet --noout --schema "$xsd" "$tmp"/*.xml 2>"$tmp/xmllint.log" || { cat "$tmp/xmllint.log"; fail "schema"; }
  echo "ok: converted files validate against the MusicXML schema"
else
  echo "skipped: no MusicXML schema at $xsd"
fi

# Failures: exit 1, one line naming the file and the reason, OUT untouched.
printf '<score-partwise>\n<part id="P1">\n<measure>\n</part>' > "$tmp/broken.xml"
printf '<score-timewise/>' > "$tmp/timewise.xml"
printf 'keep me' > "$tmp/out.xml"
check_failure() {
  local expect=$1; shift
  set +e
  "$convert" "$@" "$tmp/out.xml" 2>"$tmp/err.txt"
  local rc=$?
  set -e
  [ $rc -eq 1 ] || fail "exit code $rc for $*"
  [ "$(wc -l < "$tmp/err.txt")" -eq 1 ] || { cat "$tmp/err.txt"; fail "not one line for $*"; }
  grep -q -- "$expect" "$tmp/err.txt" || { cat "$tmp/err.txt"; fail "reason for $*"; }
  [ "$(cat "$tmp/out.xml")" = "keep me" ] || fail "OUT changed for $*"
}
check_failure "$tmp/missing.xml.*cannot be read" "$tmp/missing.xml"
check_failure "broken.xml.*not a well-formed XML file: mismatched tag (line 4)" "$tmp/broken.xml"
check_failure "timewise.xml.*timewise" "$tmp/timewise.xml"
check_failure "parts.xml holds 3 parts; there is no part 4" --part 4 "$fixtures/parts.xml"
set +e
"$convert" --part x a b 2>/dev/null; rc=$?
set -e
[ $rc -eq 2 ] || fail "usage exit code $rc"
echo "ok: orvane-convert failures are one line, exit 1, OUT untouched"
