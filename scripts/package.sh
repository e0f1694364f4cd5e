#!/usr/bin/env bash
# Builds the Debian packages of the game into build/package/: zibbleton (the program) and
# zibbleton-data (its content, for every architecture). Only what they hold is built: the
# program (linked with link-time optimisation), its content, the manual page and the
# changelog and copyright file; no tests, no benchmarks.
# Install them with: sudo apt-get install ./build/package/zibbleton*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zibbleton manpage package_docs
mkdir -p build/package
(cd build/package && cpack --config ../release/CPackConfig.cmake -G DEB)
ls build/package/*.deb
