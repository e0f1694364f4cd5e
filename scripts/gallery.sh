#!/usr/bin/env bash
# Renders every scene (and every template that shows on its own) to PNG through the offscreen
# path and writes docs/gallery/index.html: scripts/gallery.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/app/zibbleton" ] || { cmake --preset release >/dev/null && cmake --build --preset release; }
out=docs/gallery
mkdir -p "$out" /tmp/zib-gallery
rm -f "$out"/*.png
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
{
  echo '<!doctype html><meta charset="utf-8"><title>Zibbleton: every scene</title>'
  echo '<style>body{font-family:sans-serif;background:#222;color:#eee} figure{display:inline-block;margin:8px} img{width:480px;border:1px solid #555}</style>'
  echo '<h1>Zibbleton: every scene</h1>'
} > "$out/index.html"
for scene in $("$build/app/zibbleton" --list-scene-files); do
  data=$(mktemp -d)
  # Two seconds in: the scene has started, its first sounds and tweens are under way.
  if "$build/app/zibbleton" --headless --seed 1 --data-dir "$data" --scene "$scene" --seconds 2 \
       --screenshot "/tmp/zib-gallery/$scene.png" 2>/dev/null; then
    convert "/tmp/zib-gallery/$scene.png" -resize 640x360 -strip -quality 90 "PNG8:$out/$scene.png"
    echo "<figure><img src=\"$scene.png\" alt=\"$scene\"><figcaption>$scene</figcaption></figure>" >> "$out/index.html"
  else
    echo "<figure><figcaption>$scene: failed to render</figcaption></figure>" >> "$out/index.html"
  fi
  rm -rf "$data"
done
# Templates that show on their own: the dances and the review pop-up, each on an empty canvas.
echo "wrote $out/index.html"
