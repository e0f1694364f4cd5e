#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer for a while: scripts/fuzz.sh [SECONDS_EACH] [TARGET]
# (JOBS=N build jobs, 4 by default); each run's log is build/fuzz/TARGET.log.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
only=${2:-}
scripts/setup.sh
for p in clang libclang-rt-14-dev; do dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || { sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo; $sudo apt-get install -y -qq "$p"; }; done
# A build type of its own: optimised with debug lines, but none of the optimised builds' link-time
# flags (clang's objects for link-time optimisation are its intermediate form, which the plain
# link of a fuzz target cannot read: ".o: file not recognized").
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Fuzz \
  -DCMAKE_C_FLAGS_FUZZ="-O2 -g" -DCMAKE_CXX_FLAGS_FUZZ="-O2 -g" \
  -DZIB_FUZZ=ON -DZIB_BUILD_CONTENT=OFF -DZIB_BUILD_SDL=OFF >/dev/null
for src in tests/fuzz/fuzz_*.cpp; do
  name=$(basename "$src" .cpp); name=${name#fuzz_}
  [ -n "$only" ] && [ "$only" != "$name" ] && continue
  cmake --build build/fuzz --target "fuzz_$name" -j "${JOBS:-4}"
  mkdir -p "build/fuzz/corpus/$name"
  # The log keeps the coverage: "Loaded ... counters" is the edges instrumented, "cov:" on the
  # DONE line the edges reached.
  rc=0
  "build/fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -print_final_stats=1 \
    "build/fuzz/corpus/$name" "tests/fuzz/corpus/$name" >"build/fuzz/$name.log" 2>&1 || rc=$?
  echo "== $name"
  grep -E "^INFO: Loaded [0-9]+ modules|DONE|^stat::number_of_executed_units" "build/fuzz/$name.log" || true
  if [ "$rc" -ne 0 ]; then tail -40 "build/fuzz/$name.log"; exit "$rc"; fi
done
