#!/usr/bin/env bash
# The executable starts, runs a few frames and ends cleanly: headless, and in a window writing a
# screenshot (run under with_xvfb.sh).
set -euo pipefail
app="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/data"  # the game keeps nothing of this run
"$app" --headless --frames=5
"$app" --screenshot="$dir/shot.png" --frames=5
[[ -s "$dir/shot.png" ]] || { echo "no screenshot written" >&2; exit 1; }
if "$app" --frames=oops 2>/dev/null; then
  echo "a malformed flag was accepted" >&2
  exit 1
fi
