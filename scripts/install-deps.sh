#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when any is missing.
# Nothing is downloaded at build or run time; this is the only place packages come from.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libepoxy-dev libglm-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libimgui-dev
  libcli11-dev libstb-dev
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  xvfb xauth libgl1-mesa-dri libegl1
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo)
else
  echo "These packages are missing and this user cannot install them." >&2
  echo "Run this once as root, then try again:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -qq
"${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
