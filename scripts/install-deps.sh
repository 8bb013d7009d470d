#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when some are missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-multimedia-dev libxkbcommon-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation xvfb xauth poppler-utils imagemagick
  desktop-file-utils xdotool
  libxcb1-dev
  tesseract-ocr
  scowl wordnet-base libstemmer-dev python3
  chromium
  coinor-libcbc-dev coinor-cbc
)
if [ "${1:-}" = "--with-sanitizers" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
missing=()
# The exchange checks run node and npm; a machine that has them from elsewhere keeps its own.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
