#!/usr/bin/env bash
# The executable starts, runs a few frames and ends cleanly: headless, and in a window writing a
# screenshot (run under with_xvfb.sh). --help and refused flags end before the game starts.
set -euo pipefail
app="$1"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
export XDG_DATA_HOME="$dir/data"  # the game keeps nothing of this run

# --help prints the flags and every setting and starts nothing; a malformed or unknown flag or a stray
# argument is refused with the same list.
"$app" --help >"$dir/help.txt"
grep -q -- "--frames N" "$dir/help.txt" && grep -q -- "--backend_url=" "$dir/help.txt" || {
  echo "--help does not list the flags and settings" >&2; exit 1; }
for refused in --frames=oops --headles stray; do
  if "$app" --headless --frames=2 "$refused" 2>"$dir/refused.txt"; then
    echo "$refused was accepted" >&2
    exit 1
  fi
  grep -q -- "--backend_url=" "$dir/refused.txt" || { echo "$refused: no list of settings" >&2; exit 1; }
done
[[ ! -e "$dir/data" ]] || { echo "--help or a refused flag started the game" >&2; exit 1; }

"$app" --headless --frames=5
"$app" --screenshot="$dir/shot.png" --frames=5
[[ -s "$dir/shot.png" ]] || { echo "no screenshot written" >&2; exit 1; }
