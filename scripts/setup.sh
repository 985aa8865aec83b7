#!/usr/bin/env bash
# Installs the Debian packages the project builds and tests with. Idempotent: when everything is
# already there it only runs dpkg-query and returns.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config git python3
  clang-14 libclang-rt-14-dev lld
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libegl-dev libgles-dev libegl1-mesa libgles2-mesa libgl1-mesa-dri mesa-utils
  libcurl4-openssl-dev libsqlite3-dev libpugixml-dev nlohmann-json3-dev libssl-dev zlib1g-dev
  libcpp-httplib-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth
  fonts-dejavu-core fonts-noto-cjk
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
