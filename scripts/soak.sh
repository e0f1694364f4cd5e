#!/usr/bin/env bash
# The long monkey soak under AddressSanitizer and UndefinedBehaviorSanitizer:
#   scripts/soak.sh [EVENTS_PER_SCENE] [SEED]
# EVENTS_PER_SCENE: default 42000 (about five million events over every scene). SEED: a whole
# number; by default a fresh one, so each soak tries new storms (the suite itself plays seed 0).
# The seed is printed first: give it again to play the same storms again.
# JOBS=N runs N scenes at once (default: every core). Prints, from the monkey's report, the
# actions made and those that landed on their scene, and the scenes won after their storm.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset asan >/dev/null
cmake --build --preset asan --target test_quality -j "${JOBS:-$(nproc)}"
export MONKEY_EVENTS=${1:-42000}
export MONKEY_SEED=${2:-$(( $(od -An -N4 -tu4 /dev/urandom) + 1 ))}
echo "soak: seed $MONKEY_SEED ($MONKEY_EVENTS events a scene; scripts/soak.sh $MONKEY_EVENTS $MONKEY_SEED plays them again)"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
report=$PWD/build/asan/monkey_report.tsv
rm -f "$report"
export MONKEY_REPORT=$report
rc=0
ctest --preset asan -R Monkey --timeout 7200 -j "${JOBS:-$(nproc)}" || rc=$?
if [ -f "$report" ]; then
  # scene, actions, actions on the scene, returns to it, won after the storm (yes/no/-)
  awk -F'\t' '{ n++; a += $2; l += $3; r += $4; if ($5 == "yes") y++; if ($5 != "-") s++ }
    END { printf "soak: seed '"$MONKEY_SEED"', %d scenes, %d actions, %d on their scene (%.1f %%), %d returns to the scene, %d of %d solvable scenes won after the storm\n",
          n, a, l, a ? 100 * l / a : 0, r, y, s }' "$report"
fi
exit "$rc"
