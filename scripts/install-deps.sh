#!/usr/bin/env bash
# Installs every Debian package the project needs. Idempotent: quiet and quick when all is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang clang-14 libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libtinyxml-dev nlohmann-json3-dev libstb-dev
  libsdl2-dev libsdl2-mixer-dev libgles-dev libegl-dev libfreetype-dev
  libcurl4-openssl-dev ca-certificates
  libvorbis-dev libmp3lame-dev libmpg123-dev
  librsvg2-dev libfontconfig-dev
  fonts-dejavu-core fonts-wqy-microhei
  xvfb xauth python3
  desktop-file-utils groff-base
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
