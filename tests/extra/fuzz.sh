#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-san/, the sanitizer tree of
# scripts/test.sh), replays the saved crash inputs of
# fuzz/regressions/<target>/ and runs every target at once for a
# bounded time (ORVANE_FUZZ_SECONDS, default 60) from seeds made here: the
# program's own default files, the project's test fixtures, the MusicXML
# files of ../shared/musicxml and the hostile shapes of fuzz/seeds/<target>/.
# The settings targets take inputs of up to 64 KB, deep enough to nest far
# past the readers' depth limit. Any crash, leak, sanitizer report, toolkit
# assertion or input slower than 25 s fails the run; the input is left in
# build-san/artifacts/<target>/.
# ORVANE_FUZZ_TARGETS limits the run to some targets ("layout pagesetup").
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${ORVANE_FUZZ_SECONDS:-60}
out=$root/build-san

CC=clang CXX=clang++ BUILD_DIR=$out BUILD_TARGETS=orvane_fuzzers bash scripts/build.sh -DORVANE_FUZZ=ON

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

shared=$root/../shared/musicxml
fixtures() { # fixture files of the test suite whose names match the pattern
  find "$root/tests" -path '*/fixtures/*' -type f -iname "$1" 2>/dev/null
}
seed_files() {
  case $1 in
    catalogue) echo "$root/resources/Language.idm"; fixtures '*.idm' ;;
    fontmetrics) fixtures 'FontBoundingBox*' ;;
    pagesetup) fixtures 'PageSetup*' ;;
    layout) fixtures 'Layout*' ;;
    musicxml)
      [ -d "$shared" ] && find "$shared" -path "$shared/xsd" -prune -o -type f \
        \( -iname '*.xml' -o -iname '*.musicxml' \) -size -64k -print
      fixtures '*.xml'; fixtures '*.mxl' ;;
  esac
  [ -d "$root/fuzz/seeds/$1" ] && find "$root/fuzz/seeds/$1" -type f
  return 0
}

run_target() {
  local name=$1 exe=$out/fuzz/orvane-fuzz-$1
  local corpus=$out/corpus/$name artifacts=$out/artifacts/$name
  mkdir -p "$corpus" "$artifacts"
  # The program's own files (default settings, measured glyph boxes).
  ORVANE_FUZZ_SEEDS=$corpus nice "$exe" -runs=0 >/dev/null 2>&1
  seed_files "$name" | while read -r f; do [ -n "$f" ] && cp "$f" "$corpus/"; done
  local dict=()
  [ -e "$root/fuzz/$name.dict" ] && dict=(-dict="$root/fuzz/$name.dict")
  local size=()
  if [ "$name" != catalogue ] && [ "$name" != musicxml ]; then
    dict=(-dict="$root/fuzz/settings.dict")
    size=(-max_len=65536)
  fi
  if [ -d "$root/fuzz/regressions/$name" ] && [ -n "$(ls -A "$root/fuzz/regressions/$name")" ]; then
    nice "$exe" "$root/fuzz/regressions/$name"/* >"$artifacts/regressions.log" 2>&1 ||
      { tail -40 "$artifacts/regressions.log"; echo "FAIL: a saved $name crash input fails again"; return 1; }
  fi
  if ! nice "$exe" "$corpus" "${dict[@]}" "${size[@]}" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
      -artifact_prefix="$artifacts/" -print_final_stats=1 >"$artifacts/fuzz.log" 2>&1; then
    tail -60 "$artifacts/fuzz.log"
    echo "FAIL: fuzz target $name crashed; input in $artifacts/"
    return 1
  fi
  echo "ok: fuzz $name ($seconds s): $(grep -E '^#[0-9]+.*DONE' "$artifacts/fuzz.log" | tail -1)"
}

targets=${ORVANE_FUZZ_TARGETS:-$(ls "$out/fuzz" | sed -n 's/^orvane-fuzz-//p')}
export -f run_target seed_files fixtures
export root out seconds shared
run_all() {
  local status=0 t pids=()
  for t in $targets; do
    run_target "$t" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}
export -f run_all
export targets
scripts/with-display.sh bash -c run_all
