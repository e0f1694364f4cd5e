#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer for a while: scripts/fuzz.sh [SECONDS_EACH] [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
only=${2:-}
scripts/setup.sh
for p in clang libclang-rt-14-dev; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || { sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo; $sudo apt-get install -y -qq "$p"; }; done
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIB_FUZZ=ON \
  -DZIB_BUILD_CONTENT=OFF -DZIB_BUILD_SDL=OFF >/dev/null
for src in tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp); name=${name#fuzz_}
  [ -n "$only" ] && [ "$only" != "$name" ] && continue
  cmake --build build/fuzz --target "fuzz_$name"
  mkdir -p "build/fuzz/corpus/$name"
  "build/fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name"
done
