#!/usr/bin/env bash
# Builds the Debian package of the game into build/package/: scripts/package.sh
# Install it with: sudo apt-get install ./build/package/zibbleton_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
mkdir -p build/package
(cd build/package && cpack --config ../release/CPackConfig.cmake -G DEB)
ls build/package/*.deb
