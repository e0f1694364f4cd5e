#!/usr/bin/env bash
# Installs what is missing, builds the game and its content for playing (optimised, without
# link-time optimisation, tests or benchmarks: build/play/) and starts it in a window.
# Arguments go to the game (see zibbleton --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset play >/dev/null
cmake --build --preset play --target zibbleton
exec build/play/app/zibbleton "$@"
