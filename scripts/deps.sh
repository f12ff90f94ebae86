#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need. Installs only when
# something is missing, so a second run costs nothing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libx11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-cjk
  xvfb xauth xdotool x11-utils imagemagick
  poppler-utils
  # the end-to-end test: a window manager and the accessibility bus it reads the program through
  openbox dbus dbus-x11 at-spi2-core python3-pyatspi
  # ... and its second run on Wayland: a headless compositor and Qt's Wayland platform
  weston qt6-wayland
  # Qt's own texts (the standard buttons) in Simplified Chinese
  qt6-translations-l10n
  # the browser test of ravo-solve's replay page (headless, driven over its debugging pipe)
  chromium
  # the engine built to WebAssembly for the replay page (em++), and node to test it
  emscripten nodejs
  # the JSON library every writer of JSON text goes through (header-only; em++ uses it too)
  nlohmann-json3-dev
)

# npm fetches the pinned accessibility checker the page tests run (axe-core); some node
# packages bring their own npm, Debian's does not.
command -v npm >/dev/null 2>&1 || packages+=(npm)

# The fuzz targets need clang and its libFuzzer runtime.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi

# Making and checking the Debian package (scripts/package.sh, scripts/check-package.sh).
if [ "${1:-}" = "--package" ]; then
  packages+=(dpkg-dev file lintian desktop-file-utils appstream man-db bash-completion)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
