#!/usr/bin/env bash
# The Debian package: built with CPack, installed with apt-get, started once headless from
# /usr/bin, and removed again with nothing of it left. Needs root (or sudo without a password);
# skipped (exit 77) where neither is at hand.
# Usage: package_check.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "skipped: needs root or sudo without a password"; exit 77; }
  sudo="sudo -n"
fi
if dpkg-query -W -f='${Status}' zibbleton 2>/dev/null | grep -q "install ok installed"; then
  echo "skipped: a zibbleton package is already installed on this machine"; exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB >/dev/null)
deb=$(ls "$work"/zibbleton_*.deb)
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq "$deb" >/dev/null
status=0
/usr/bin/zibbleton --headless --data-dir "$work/data" --scene MainMenu --seconds 1 --screenshot "$work/menu.png" || status=$?
[ -f /usr/share/applications/com.zibbleton.halloween.desktop ] || { echo "FAIL: no menu entry"; status=1; }
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=300 remove -y -qq zibbleton >/dev/null
if [ -e /usr/bin/zibbleton ] || [ -d /usr/share/zibbleton ]; then echo "FAIL: files left after removal"; exit 1; fi
[ $status -eq 0 ] && [ -s "$work/menu.png" ] || { echo "FAIL: the packaged program did not run"; exit 1; }
echo "package check passed: $(basename "$deb")"
