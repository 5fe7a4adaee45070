#!/usr/bin/env bash
# Builds the release preset and its Debian package, which installs the game
# under /usr with its menu entry: build/default/packages/dragon-shmup_<version>_<arch>.deb
# (then: sudo apt install ./build/default/packages/dragon-shmup_*.deb).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
(cd build/default && cpack -G DEB)
ls build/default/packages/dragon-shmup_*.deb
