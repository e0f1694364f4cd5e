#!/usr/bin/env bash
# The game's real window under Xvfb carries its icon (_NET_WM_ICON, 128 x 128 from the built
# icon) and the class the menu entry's StartupWMClass names (WM_CLASS "zibbleton"). Skipped
# (exit 77) without Xvfb or xprop.
# Usage: window_icon_check.sh GAME_BINARY
set -euo pipefail
game=$1
command -v Xvfb >/dev/null && command -v xprop >/dev/null || { echo "skipped: needs Xvfb and xprop (x11-utils)"; exit 77; }
work=$(mktemp -d)
exec 3> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp > "$work/xvfb.log" 2>&1 &
xvfb=$!
game_pid=""
trap 'kill -9 $game_pid 2>/dev/null; kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
display=":$(head -n1 "$work/display")"
[ "$display" != ":" ] || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
# No session bus here: an address that is not there keeps the bus library from forking a
# launcher while the picture decoders run (the sanitizer build's allocator deadlocks in that child).
DISPLAY=$display SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus "$game" --data-dir "$work/data" --scene MainMenu --size 640x400 \
  --frames 100000 > "$work/game.log" 2>&1 &
game_pid=$!
props=""
for _ in $(seq 300); do  # up to 30 s: a loaded machine or a sanitizer build starts slowly
  # The icon's first two numbers are its width and height.
  props=$(DISPLAY=$display xprop -name Zibbleton -notype -f _NET_WM_ICON 32c ' = $0, $1\n' WM_CLASS _NET_WM_ICON 2>/dev/null || true)
  case "$props" in *"_NET_WM_ICON = 128, 128"*) break ;; esac
  sleep 0.1
done
echo "$props"
case "$props" in *"_NET_WM_ICON = 128, 128"*) ;; *) echo "FAIL: the window has no 128 x 128 icon"; cat "$work/game.log"; exit 1 ;; esac
case "$props" in *'WM_CLASS = "zibbleton", "zibbleton"'*) ;; *) echo "FAIL: the window's class is not zibbleton"; exit 1 ;; esac
echo "window icon check passed"
