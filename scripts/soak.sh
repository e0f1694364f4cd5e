#!/usr/bin/env bash
# The long monkey soak under AddressSanitizer and UndefinedBehaviorSanitizer:
#   scripts/soak.sh [EVENTS_PER_SCENE]   (default 42000: about a million events over every scene)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target test_quality
export MONKEY_EVENTS=${1:-42000}
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --preset asan -R Monkey --timeout 7200 -j "$(nproc)"
