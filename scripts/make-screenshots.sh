#!/usr/bin/env bash
# Writes the README's pictures into docs/: headless runs of the client from the
# default build, driven by the input scripts in scripts/screenshots/, with the
# game server's clock and seed pinned so that every run draws the same pages.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default/lottery-client
if [ ! -x "$bin" ]; then
  echo "The client program is not built yet (make screenshots builds it)." >&2
  exit 1
fi
start="2015-01-05 10:00:00"
seed=1
steps=scripts/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p docs

# shoot PICTURE SCRIPT...: one run of the Chongqing room through the scripts in
# turn; the last frame becomes docs/PICTURE.
shoot() {
  local picture=$1
  shift
  local script="$work/$picture.txt"
  (cd "$steps" && cat "$@") > "$script"
  "$bin" --headless --room-kind 2 --start-time "$start" --seed "$seed" \
    --script "$script" --screenshot "docs/$picture" > "$work/$picture.log" 2>&1 || {
    cat "$work/$picture.log" >&2
    exit 1
  }
  echo "docs/$picture"
}

shoot lottery-page.png typed-bet.txt
shoot my-guesses.png typed-bet.txt placed-and-drawn.txt my-guesses.txt
shoot bet-list.png typed-bet.txt placed-and-drawn.txt bet-list.txt
