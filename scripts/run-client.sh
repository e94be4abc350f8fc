#!/usr/bin/env bash
# Starts the client from the default build.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=build/default/lottery-client
if [ ! -x "$bin" ]; then
  echo "The client program is not built yet (make run builds it)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  shot=build/default/screenshot.png
  echo "No display: running headless for 5 seconds; the last frame goes to $shot"
  exec "$bin" --headless --seconds 5 --screenshot "$shot" "$@"
fi
exec "$bin" "$@"
