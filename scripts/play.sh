#!/usr/bin/env bash
# Installs what is missing, builds the game and its content (nothing else: no tests, no
# benchmarks) and starts it in a window. Arguments go to the game (see zibbleton --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target zibbleton
exec build/release/app/zibbleton "$@"
