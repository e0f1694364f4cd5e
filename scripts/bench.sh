#!/usr/bin/env bash
# Whole-process figures with public tools, then the Google Benchmark targets:
#   start-up to the first frame, a whole headless cycle, peak memory, binary and content size,
#   then the window figures side by side with the peer program under one Xvfb (needs LÖVE, which
#   this script installs when it is missing; the tests never need it). ZB_NO_WINDOW=1 skips them.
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
# The stripped program, the built content and the scenes and templates in their built form, as
# du counts them (folders too, and the content build's stamps file, which is not installed).
sizes=$(du -sb "$data/zibbleton.stripped" build/release/content build/release/scene-files | cut -f1 | tr '\n' ' ')
echo "$sizes" | awk '{printf "binary (stripped): %.2f MB\ncontent: %.2f MB\nscenes and templates: %.2f MB\ntotal: %.2f MB\n", $1/1e6, $2/1e6, $3/1e6, ($1+$2+$3)/1e6}'
rm -rf "$data"

[ "${ZB_NO_WINDOW:-0}" = 1 ] && exit 0
echo "== in a window under Xvfb, side by side with the peer program (medians; the machine may be loaded)"
peer=${PEER_DIR:-}
for p in ../shared/peers/love-menu ../../shared/peers/love-menu; do
  [ -z "$peer" ] && [ -f "$p/main.lua" ] && peer=$(cd "$p" && pwd)
done
if [ -z "$peer" ]; then echo "no peer program found (set PEER_DIR): window figures skipped"; exit 0; fi
need=()
command -v love >/dev/null || need+=(love)
command -v Xvfb >/dev/null || need+=(xvfb)
if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
display=${ZB_BENCH_DISPLAY:-77}
xvfb_pid=""
if [ ! -e "/tmp/.X${display}-lock" ]; then
  Xvfb ":$display" -screen 0 2560x1600x24 >/dev/null 2>&1 &
  xvfb_pid=$!
  trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid"' EXIT
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
fi
unset SDL_VIDEODRIVER
DISPLAY=":$display" python3 bench/window_figures.py "$bin" "$peer" build/release/content
echo "== CPU per frame of the menu and the end scene at two window sizes, memory over five tours, frames of a tour at 2560 x 1600 (ZB_BEFORE=binary adds an older build, run in turn); load: $(uptime)"
builds=("now=$bin")
[ -n "${ZB_BEFORE:-}" ] && builds=("before=$ZB_BEFORE" "${builds[@]}")
DISPLAY=":$display" python3 bench/frame_costs.py build/release/content "$peer" "${builds[@]}"
# The same pinned to two cores, as on a small tablet (ZB_PIN= skips it): the game sizes its
# drawing threads by the processors it may use.
if [ -n "${ZB_PIN-0,1}" ]; then
  echo "== the same pinned to cores ${ZB_PIN-0,1} (taskset)"
  DISPLAY=":$display" taskset -c "${ZB_PIN-0,1}" python3 bench/frame_costs.py build/release/content "$peer" "${builds[@]}"
fi
