#!/usr/bin/env bash
# The browser part of ./test: builds the SDL libraries (once, or copies the
# per-user copy), the web preset, and plays it in headless Chromium: the
# autopilot wins a run from the URL, a reload keeps the coins, the first
# room is drawn, a finger and the mouse walk the character.
#   tools/web/check.sh [JOBS]
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/deps.sh
source tools/web/deps.sh
jobs="${1:-4}"
ensure_packages "${WEB_PACKAGES[@]}" chromium
ensure_deb_src
build_web_deps "$jobs"
build_preset web -j "$jobs"
python3 tools/web/browser_test.py build/web --seed 1 --seed 4
