#!/usr/bin/env bash
# Starts the editor in odd working directories (no catalogue, a binary
# catalogue, a huge one) and checks that it comes up and keeps running.
set -euo pipefail
cd "$(dirname "$0")/../.."
exe=$PWD/build/run/orvane
check() {
  local dir=$1 label=$2
  ( cd "$dir" && "$exe" >/dev/null 2>&1 & echo $! > "$dir/pid"; wait ) &
  sleep 3
  local pid; pid=$(cat "$dir/pid")
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: the editor did not stay up ($label)"; exit 1
  fi
  kill "$pid"; wait 2>/dev/null || true
  echo "ok: editor starts ($label)"
}
run_all() {
  local tmp; tmp=$(mktemp -d)
  mkdir "$tmp/empty" "$tmp/binary" "$tmp/huge"
  head -c 65536 /dev/urandom > "$tmp/binary/Language.idm"
  head -c 3000000 /dev/zero | tr '\0' '[' > "$tmp/huge/Language.idm"
  check "$tmp/empty" "no catalogue"
  check "$tmp/binary" "binary catalogue"
  check "$tmp/huge" "huge catalogue"
  rm -rf "$tmp"
}
export -f check run_all; export exe
scripts/with-display.sh bash -c run_all
