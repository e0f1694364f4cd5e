#!/usr/bin/env bash
# Formats the project's own C and C++ files by .clang-format: scripts/format.sh
# With --check, changes nothing and fails (listing the files) when any file is not formatted.
# Only files git tracks are touched; clang-format 14 (Debian 12's) is the one the layout is
# measured with: other versions may lay a few lines out differently.
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: scripts/format.sh [--check]" >&2; exit 2 ;;
esac
tool=$(command -v clang-format-14 || command -v clang-format || true)
[ -n "$tool" ] || { echo "clang-format is missing (scripts/deps.txt)" >&2; exit 2; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.c')
if [ "$check" = 1 ]; then
  bad=()
  for f in "${files[@]}"; do
    "$tool" --style=file "$f" | cmp -s - "$f" || bad+=("$f")
  done
  if [ ${#bad[@]} -gt 0 ]; then
    printf 'not formatted: %s\n' "${bad[@]}"
    echo "${#bad[@]} of ${#files[@]} files are not formatted; scripts/format.sh formats them"
    exit 1
  fi
  echo "all ${#files[@]} files are formatted"
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$tool" --style=file -i
  echo "formatted ${#files[@]} files"
fi
