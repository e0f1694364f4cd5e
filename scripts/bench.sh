#!/usr/bin/env bash
# Whole-process figures with public tools, then the Google Benchmark targets:
#   start-up to the first frame, a whole headless cycle, peak memory, binary and content size.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
command -v hyperfine >/dev/null || { sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo; $sudo apt-get install -y -qq hyperfine; }
cmake --preset release >/dev/null
cmake --build --preset release
bin=build/release/app/zibbleton
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
data=$(mktemp -d)
echo "== process start to the first frame (headless, no picture), and to the first rendered PNG"
hyperfine -N --warmup 3 --runs 20 \
  "$bin --headless --data-dir $data --scene MainMenu --frames 1" \
  "$bin --headless --data-dir $data --scene MainMenu --frames 1 --screenshot $data/first.png"
echo "== a whole headless cycle of the sixteen games (engine seconds per wall second), and its peak memory"
/usr/bin/time -v build/release/bench/zb_bench --benchmark_filter=WholeCycle 2> "$data/time.txt"
grep -E "Maximum resident set size|Elapsed" "$data/time.txt"
echo "== scene loads, one frame of each scene, engine costs"
build/release/bench/zb_bench --benchmark_filter='LoadScene|Frame|Delayed|Named|Routine'
echo "== binary and content size"
strip -o "$data/zibbleton.stripped" "$bin"
du -b "$data/zibbleton.stripped" | awk '{printf "binary (stripped): %.1f MB\n", $1/1e6}'
du -sb build/release/content | awk '{printf "content: %.1f MB\n", $1/1e6}'
rm -rf "$data"
