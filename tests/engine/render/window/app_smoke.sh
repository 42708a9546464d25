#!/usr/bin/env bash
# The executable starts, runs a few frames and ends cleanly: headless, and in a window writing a
# screenshot (run under with_xvfb.sh). --help and refused flags end before the game starts. A stop
# signal ends the game as a closed window does, and one data folder serves one running game.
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

# SIGTERM once the game catches it (its handler shows in /proc): it leaves its loop and ends with 0.
"$app" --headless &
game=$!
caught() { local mask; mask="$(awk '/^SigCgt:/ {print $2}' "/proc/$game/status" 2>/dev/null)"; [[ -n "$mask" ]] && (( 0x$mask & 0x4000 )); }
for _ in $(seq 1200); do
  caught && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.05
done
# A second game on the same data folder is refused while the first runs: both would save one player.
if "$app" --headless --frames=2 2>"$dir/second.txt"; then
  echo "a second game started on the same data folder" >&2; exit 1
fi
grep -q "another Creepline is running" "$dir/second.txt" || { echo "the second game did not say why it stopped" >&2; exit 1; }
kill -TERM "$game"
status=0
wait "$game" || status=$?
[[ $status -eq 0 ]] || { echo "SIGTERM ended the game with status $status instead of a clean quit" >&2; exit 1; }
