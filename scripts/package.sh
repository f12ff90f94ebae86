#!/usr/bin/env bash
# Builds the Debian package: a Release build in build-package/ with Debian's hardening flags,
# then CPack. Prints the package's path (ravo_<version>_<arch>.deb in the top folder).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh --package

dir=build-package
rm -rf "$dir/_CPack_Packages" "$dir/packages"
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
CXXFLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" LDFLAGS="$(flags LDFLAGS)" \
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DRAVO_BUILD_TESTS=OFF -DRAVO_BUILD_BENCH=OFF -DRAVO_SCREENSHOTS=ON \
    -DCMAKE_INSTALL_PREFIX=/usr
cmake --build "$dir" -j "$(nproc)"
(cd "$dir" && cpack -G DEB -B "$PWD/packages")

deb=$(ls "$dir"/packages/ravo_*_"$(dpkg --print-architecture)".deb)
cp "$deb" .
echo "$PWD/$(basename "$deb")"
