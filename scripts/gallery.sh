#!/usr/bin/env bash
# Renders every scene file at the three screen shapes the game is laid out for (1440x1080, the
# narrowest; 1920x1080; 2400x1080, the widest) through the offscreen path, keeps small PNG8
# copies 640 wide in BUILD_DIR/gallery/<Scene>_<width>.png and writes BUILD_DIR/gallery/index.html
# (made again on each run, never committed): scripts/gallery.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
[ -x "$build/app/zibbleton" ] || { cmake --preset release >/dev/null && cmake --build --preset release; }
out=$build/gallery
shapes="1440x1080 1920x1080 2400x1080"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
rm -f "$out"/*.png
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
{
  echo '<!doctype html><meta charset="utf-8"><title>Zibbleton: every scene</title>'
  echo '<style>body{font-family:sans-serif;background:#222;color:#eee} section{margin:12px 0}'
  echo 'figure{display:inline-block;margin:4px 8px;vertical-align:top} img{width:320px;border:1px solid #555}</style>'
  echo "<h1>Zibbleton: every scene at $shapes</h1>"
} > "$out/index.html"
for scene in $("$build/app/zibbleton" --list-scene-files); do
  echo "<section><h2>$scene</h2>" >> "$out/index.html"
  for shape in $shapes; do
    width=${shape%x*}
    data=$(mktemp -d)
    # Two seconds in: the scene has started, its first sounds and tweens are under way.
    if "$build/app/zibbleton" --headless --seed 1 --data-dir "$data" --scene "$scene" --seconds 2 \
         --size "$shape" --screenshot "$work/$scene.png" 2>/dev/null; then
      # Dithered, so the small copies show gradients as they are rather than as flat bands.
      convert "$work/$scene.png" -resize 640x -strip -dither FloydSteinberg -colors 256 -quality 90 \
        "PNG8:$out/${scene}_$width.png"
      echo "<figure><img src=\"${scene}_$width.png\" alt=\"$scene at $shape\"><figcaption>$shape</figcaption></figure>" >> "$out/index.html"
    else
      echo "<figure><figcaption>$shape: failed to render</figcaption></figure>" >> "$out/index.html"
    fi
    rm -rf "$data"
  done
  echo "</section>" >> "$out/index.html"
done
echo "wrote $out/index.html"
