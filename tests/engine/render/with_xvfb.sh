#!/usr/bin/env bash
# Runs a command against a private X server (Xvfb) on a display number the server picks itself, so
# parallel runs never collide; the server goes when the command ends. Sound goes to SDL's dummy driver.
set -euo pipefail
dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1280x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$dir"' EXIT
for _ in $(seq 1200); do  # up to a minute: a loaded machine starts the server slowly
  [[ -s "$dir/display" ]] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [[ ! -s "$dir/display" ]]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n1 "$dir/display")"
# Nothing of a run is kept in the home folder.
export MESA_SHADER_CACHE_DISABLE=true
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
"$@"
