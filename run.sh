#!/usr/bin/env bash
# Sets up a fresh machine and runs the game on the bundled content: installs the
# Debian packages, builds the release preset and starts the game. Options are
# passed to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")"

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"

game=build/default/host/desktop/dragon-shmup
content=build/default/content
exec "$game" --content "$content" --headless --frames 400 "$@"
