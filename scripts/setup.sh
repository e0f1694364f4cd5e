#!/usr/bin/env bash
# Installs the Debian packages the project needs (only those missing), as listed in
# scripts/deps.txt, tools/content/deps.txt and platform/sdl/deps.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
wanted=$(cat scripts/deps.txt tools/content/deps.txt platform/sdl/deps.txt 2>/dev/null | sed 's/#.*//' | tr -s ' \t' '\n' | sort -u | grep -v '^$')
missing=()
for p in $wanted; do
  # Node.js and npm may come from outside Debian's packages; a working one is enough.
  case "$p" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
