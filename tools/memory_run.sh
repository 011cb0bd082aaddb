#!/bin/bash
# Resident memory over a 100-room run drawn offscreen (the software renderer
# at 1600x740): the chain is copied from the shipped content's room groups
# and the character goes through it room by room, the game switching rooms
# on ahead and off behind. Prints each room's resident memory and the
# textures the cache keeps, then the first, peak and last figures.
#
#   tools/memory_run.sh [ROOMS] [FRAMES_PER_ROOM]     (default 100 rooms, 30 frames each)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOMS="${1:-100}"
FRAMES="${2:-30}"
BENCH=build/release/game_bench
[ -x "$BENCH" ] || { echo "build the release first (cmake --preset release && cmake --build --preset release)" >&2; exit 1; }
OUT="$(mktemp)"
trap 'rm -f "$OUT"' EXIT
MEMORY_RUN_SAMPLES=1 MEMORY_RUN_ROOMS="$ROOMS" MEMORY_RUN_FRAMES="$FRAMES" \
    "$BENCH" --benchmark_filter=BM_HundredRoomRun --benchmark_format=json 2>&1 >"$OUT" | grep '^room'
python3 - "$OUT" <<'P'
import json, sys
b = json.load(open(sys.argv[1]))["benchmarks"][0]
print("resident memory over the run: first room %.0f MB, peak %.0f MB, last room %.0f MB"
      % (b["firstRoomMB"], b["peakMB"], b["lastRoomMB"]))
P
