#!/usr/bin/env bash
# An installed copy starts from its own bin folder, run from elsewhere, and
# reads the content installed beside it, not the build tree's.
# Usage: installed_game_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
mkdir -p "$prefix/elsewhere"
cd "$prefix/elsewhere"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$prefix/bin/rooms" --headless --frames 30 --seed 2 --data-dir "$prefix/data" --report "$prefix/report.json"
grep -q '"scene": "GamePlay"' "$prefix/report.json" || { echo "the installed game did not reach the play scene"; exit 1; }
# Spoil the installed copy's build settings: the game must now fail on that file.
echo '{' >"$prefix/share/rooms/content/settings/build.json"
status=0
"$prefix/bin/rooms" --headless --frames 30 --data-dir "$prefix/data" 2>"$prefix/err.txt" || status=$?
if [ "$status" -ne 3 ] || ! grep -q "$prefix/share/rooms/content" "$prefix/err.txt"; then
  echo "the installed game did not read its own content (status $status):"
  cat "$prefix/err.txt"
  exit 1
fi
echo "the installed game starts from $prefix/bin and reads $prefix/share/rooms/content"
