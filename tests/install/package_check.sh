#!/usr/bin/env bash
# The Debian package: built with CPack and checked by lintian (any error or warning fails), then
# installed with apt-get, started once headless from /usr/games, and removed again with nothing
# of it left. The install part needs root (or sudo without a password) and no zibbleton package
# installed already; where it cannot run, the check ends as skipped (exit 77) after lintian.
# Usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/deps.txt)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/zibbleton_*.deb)
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) kB, installs $(dpkg-deb -f "$deb" Installed-Size) kB"
# Warnings fail too; the tags are printed either way. Lintian's note that it runs as root is not one.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2> >(grep -v "running with root privileges" >&2); then
  echo "FAIL: lintian found errors or warnings in the package"; exit 1
fi
echo "lintian: no error and no warning"

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "install skipped: needs root or sudo without a password"; exit 77; }
  sudo="sudo -n"
fi
if dpkg-query -W -f='${Status}' zibbleton 2>/dev/null | grep -q "install ok installed"; then
  echo "install skipped: a zibbleton package is already installed on this machine"; exit 77
fi
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$deb" >/dev/null
status=0
/usr/games/zibbleton --headless --data-dir "$work/data" --scene MainMenu --seconds 1 --screenshot "$work/menu.png" || status=$?
[ "$(/usr/games/zibbleton --version)" = "zibbleton $(dpkg-deb -f "$deb" Version)" ] || { echo "FAIL: --version does not name the package's version"; status=1; }
for f in /usr/share/applications/com.zibbleton.halloween.desktop /usr/share/man/man6/zibbleton.6.gz \
         /usr/share/doc/zibbleton/copyright /usr/share/doc/zibbleton/changelog.gz; do
  [ -f "$f" ] || { echo "FAIL: $f was not installed"; status=1; }
done
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 remove -y -qq zibbleton >/dev/null
if [ -e /usr/games/zibbleton ] || [ -d /usr/share/zibbleton ]; then echo "FAIL: files left after removal"; exit 1; fi
[ $status -eq 0 ] && [ -s "$work/menu.png" ] || { echo "FAIL: the packaged program did not run"; exit 1; }
echo "package check passed: $(basename "$deb")"
