#!/usr/bin/env bash
# A user's desktop install: `cmake --install` into a temporary prefix, the program stripped in
# bin/ (on a user's PATH) and named by its full path in the menu entry, the installed program
# started headless from there (its content found beside it, not in the build folder), and the
# menu entry and AppStream file checked by their validators.
# Usage: install_check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
data=$(mktemp -d)
trap 'rm -rf "$prefix" "$data"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
app_id=$(ls "$prefix/share/applications" | sed 's/\.desktop$//')
for f in bin/zibbleton share/man/man6/zibbleton.6.gz share/doc/zibbleton/copyright share/zibbleton/content/scenes/MainMenu.json.gz share/zibbleton/assets/Textures/UI/play.png \
         "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
         share/icons/hicolor/48x48/apps/$app_id.png share/icons/hicolor/512x512/apps/$app_id.png; do
  [ -e "$prefix/$f" ] || { echo "FAIL: $f was not installed"; exit 1; }
done
[ ! -e "$prefix/games" ] || { echo "FAIL: the program went to games/, which is not on a user's PATH"; exit 1; }
if readelf -S "$prefix/bin/zibbleton" | grep -q '\.debug_info'; then echo "FAIL: the installed program is not stripped"; exit 1; fi
exec_line=$(grep '^Exec=' "$prefix/share/applications/$app_id.desktop")
[ "$exec_line" = "Exec=$prefix/bin/zibbleton" ] || { echo "FAIL: the menu entry does not start the installed program: $exec_line"; exit 1; }
out=$("$prefix/bin/zibbleton" --validate)
case "$out" in
  *"checked in $prefix/share/zibbleton/content"*) ;;
  *) echo "FAIL: the installed program did not use its installed content: $out"; exit 1 ;;
esac
"$prefix/bin/zibbleton" --headless --data-dir "$data" --scene MainMenu --seconds 1 --screenshot "$data/menu.png"
[ -s "$data/menu.png" ] || { echo "FAIL: the installed program drew nothing"; exit 1; }
# Hints count too, but one: the entry is both a game and an education program on purpose (as
# its AppStream file says), so menus that sort by main category show it under each.
hints=$(desktop-file-validate "$prefix/share/applications/$app_id.desktop" 2>&1) || { echo "$hints"; exit 1; }
hints=$(printf '%s\n' "$hints" | grep -v 'contains more than one main category' || true)
[ -z "$hints" ] || { echo "FAIL: the menu entry: $hints"; exit 1; }
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null || \
  appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
echo "install check passed: $prefix"
