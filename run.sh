#!/usr/bin/env bash
# Sets up a fresh machine and runs the game on the bundled content: installs the
# Debian packages, builds the release preset and starts the game in a window.
# Without a display it runs the game under Xvfb for a few seconds and writes
# the last frame to screenshots/. Options are passed to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"

game=build/default/host/desktop/dragon-shmup
content=build/default/content
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$game" --content "$content" "$@"
fi
mkdir -p screenshots
shot="screenshots/dragon-shmup-$(date +%Y%m%d-%H%M%S).png"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 1280x720x24" \
  "$game" --content "$content" --window 960x540 --frames 200 --screenshot "$shot" "$@"
echo "run.sh: no display here; the last frame is in $shot"
