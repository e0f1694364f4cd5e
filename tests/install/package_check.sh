#!/usr/bin/env bash
# The Debian packages, zibbleton (the program) and zibbleton-data (its content, Architecture:
# all): built with CPack and checked by lintian (any error, warning or information tag fails,
# save those listed below with their reason), then installed with apt-get, started once headless
# from /usr/games, and removed again with nothing of them left. The install part needs root (or sudo without a password) and no zibbleton package
# installed already; where it cannot run, the check ends as skipped (exit 77) after lintian.
# Usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/deps.txt)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/zibbleton_*.deb)
data_deb=$(ls "$work"/zibbleton-data_*.deb)
for d in "$deb" "$data_deb"; do
  echo "package: $(basename "$d"), $(du -k "$d" | cut -f1) kB, installs $(dpkg-deb -f "$d" Installed-Size) kB"
done
[ "$(dpkg-deb -f "$data_deb" Architecture)" = all ] || { echo "FAIL: the content package is not Architecture: all"; exit 1; }
case "$(dpkg-deb -f "$deb" Depends)" in
  *"zibbleton-data (= $(dpkg-deb -f "$deb" Version))"*) ;;
  *) echo "FAIL: the program does not depend on its content at its own version"; exit 1 ;;
esac
if dpkg-deb -c "$deb" | grep -q '/usr/share/zibbleton/'; then echo "FAIL: content in the program's package"; exit 1; fi
if dpkg-deb -c "$data_deb" | grep -q '/usr/games/'; then echo "FAIL: the program in the content package"; exit 1; fi
grep -q '^Categories=.*Education;' <(dpkg-deb --fsys-tarfile "$deb" | tar -xO --wildcards './usr/share/applications/*.desktop') || \
  { echo "FAIL: the menu entry lacks the Education category"; exit 1; }
# Errors, warnings and information tags fail; the tags are printed either way. Lintian's note that
# it runs as root is not one. Tags that are wrong for these packages are overridden in the
# packages themselves (packaging/debian/*.lintian-overrides), each with its reason. A package made
# from a debug or sanitizer build is not what is shipped: it is neither optimised nor hardened,
# and its strings differ, so there only errors and warnings count (an override that finds no tag
# to match is not one of them).
tags=$(lintian --display-info --tag-display-limit 0 "$deb" "$data_deb" 2> >(grep -v "running with root privileges" >&2) || true)
echo "$tags"
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
case "$build_type" in
  Release|RelWithDebInfo|MinSizeRel)
    bad=$(printf '%s\n' "$tags" | grep -E '^[EWI]: ' || true)
    if printf '%s\n' "$tags" | grep -q -E 'hardening-no-(bindnow|fortify-functions|relro)'; then
      echo "FAIL: the program is not hardened"; exit 1
    fi ;;
  *)
    bad=$(printf '%s\n' "$tags" | grep -E '^[EW]: ' | grep -v ': mismatched-override ' || true) ;;
esac
[ -z "$bad" ] || { echo "FAIL: lintian found errors, warnings or information tags in the packages"; exit 1; }
echo "lintian ($build_type build): nothing that fails it"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "install skipped: needs root or sudo without a password"; exit 77; }
  sudo="sudo -n"
fi
if dpkg-query -W -f='${Status}' zibbleton 2>/dev/null | grep -q "install ok installed"; then
  echo "install skipped: a zibbleton package is already installed on this machine"; exit 77
fi
if dpkg-query -W -f='${Status}' zibbleton-data 2>/dev/null | grep -q "install ok installed"; then
  echo "install skipped: a zibbleton-data package is already installed on this machine"; exit 77
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$deb" "$data_deb" >/dev/null
status=0
/usr/games/zibbleton --headless --data-dir "$work/data" --scene MainMenu --seconds 1 --screenshot "$work/menu.png" || status=$?
[ "$(/usr/games/zibbleton --version)" = "zibbleton $(dpkg-deb -f "$deb" Version)" ] || { echo "FAIL: --version does not name the package's version"; status=1; }
for f in /usr/share/applications/com.zibbleton.halloween.desktop /usr/share/man/man6/zibbleton.6.gz \
         /usr/share/doc/zibbleton/copyright /usr/share/doc/zibbleton/changelog.gz \
         /usr/share/doc/zibbleton-data/copyright /usr/share/zibbleton/content/scenes/MainMenu.json.gz; do
  [ -f "$f" ] || { echo "FAIL: $f was not installed"; status=1; }
done
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 purge -y -qq zibbleton zibbleton-data >/dev/null
if [ -e /usr/games/zibbleton ] || [ -d /usr/share/zibbleton ] || [ -d /usr/share/doc/zibbleton-data ]; then echo "FAIL: files left after removal"; exit 1; fi
[ $status -eq 0 ] && [ -s "$work/menu.png" ] || { echo "FAIL: the packaged program did not run"; exit 1; }
echo "package check passed: $(basename "$deb"), $(basename "$data_deb")"
