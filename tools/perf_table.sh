#!/bin/bash
# The README's performance table, every row measured in one go on the
# release build (cmake --preset release && cmake --build --preset release).
# The machine is shared: run it when it is quiet, and compare ratios, which
# are taken side by side, rather than single times.
#
#   tools/perf_table.sh [FRAMES]     (offscreen run length, default 3000)
set -euo pipefail
cd "$(dirname "$0")/.."
FRAMES="${1:-3000}"
BIN=build/release
[ -x "$BIN/rooms" ] && [ -x "$BIN/game_bench" ] || { echo "build the release first" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

json() { python3 -c "import json,sys; d=json.load(open(sys.argv[1])); print(eval(sys.argv[2]))" "$@"; }

(cd "$BIN" && ./game_bench --benchmark_filter='BM_FrameWithRooms|BM_LitRoomFrame|BM_WalkingFrame|BM_SteadyGamePlayFrame|BM_FigureAndSeekChasingFrame|BM_AutopilotRun' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true --benchmark_format=json >"$WORK/bench.json" 2>/dev/null)
bench() {  # median cpu time (us) or a counter of one benchmark
    python3 - "$WORK/bench.json" "$1" "${2:-cpu_time}" <<'P'
import json, sys
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b["name"] == sys.argv[2] + "_median":
        value = b[sys.argv[3]]
        if sys.argv[3] == "cpu_time" and b["time_unit"] == "ms": value *= 1000
        print(value)
P
}
ratio() { python3 -c "import sys; print('%.2f' % (float(sys.argv[1]) / float(sys.argv[2])))" "$1" "$2"; }

rooms10=$(bench BM_FrameWithRooms/10) rooms1000=$(bench BM_FrameWithRooms/1000)
lit=$(bench BM_LitRoomFrame/1) unlit=$(bench BM_LitRoomFrame/0)
printf 'frame with 1000 rooms / 10: %s (%.1f us / %.1f us)\n' "$(ratio "$rooms1000" "$rooms10")" "$rooms1000" "$rooms10"
printf 'lit room frame / unlit: %s (%.2f ms / %.2f ms, %s draw calls lit)\n' "$(ratio "$lit" "$unlit")" \
    "$(echo "$lit / 1000" | bc -l)" "$(echo "$unlit / 1000" | bc -l)" "$(bench BM_LitRoomFrame/1 drawCalls/frame)"
printf 'heap allocations per frame: walking %s, idle %s, Figure and Seek chasing %s\n' "$(bench BM_WalkingFrame allocs/frame)" \
    "$(bench BM_SteadyGamePlayFrame allocs/frame)" "$(bench BM_FigureAndSeekChasingFrame allocs/frame)"
printf 'the whole run in the benchmark: %.0f game seconds per CPU second (frames alone), %s allocations per frame\n' \
    "$(bench BM_AutopilotRun gameSeconds/s)" "$(bench BM_AutopilotRun allocs/frame)"

# The best of five runs, by wall and by CPU time: a shared machine only ever slows a run down.
for i in 1 2 3 4 5; do
    rm -rf "$WORK/h"
    /usr/bin/time -f '%e %U %S' -a -o "$WORK/htimes" "$BIN/rooms" --headless --autopilot --seed 1 --frames 20000 \
        --data-dir "$WORK/h" --report "$WORK/h.json" >/dev/null 2>&1
done
read -r wall cpu < <(awk '{c = $2 + $3; if (NR == 1 || $1 < w) w = $1; if (NR == 1 || c < m) m = c} END {print w, m}' "$WORK/htimes")
printf 'headless autopilot: %.0f game seconds per wall second, %.0f per CPU second (20000 frames in %.2f s wall, %.2f s CPU, start-up included; best of 5)\n' \
    "$(echo "20000 / 60 / $wall" | bc -l)" "$(echo "20000 / 60 / $cpu" | bc -l)" "$wall" "$cpu"

/usr/bin/time -f '%M' -o "$WORK/rss" "$BIN/rooms" --screenshot "$WORK/x.png" --autopilot --seed 1 --frames "$FRAMES" \
    --data-dir "$WORK/o" --report "$WORK/o.json" >/dev/null 2>&1
printf 'offscreen %s frames: frameMs p50 %.1f p99 %.1f max %.1f; drawCalls max %s; resident %d MB\n' "$FRAMES" \
    "$(json "$WORK/o.json" 'd["frameMs"]["p50"]')" "$(json "$WORK/o.json" 'd["frameMs"]["p99"]')" \
    "$(json "$WORK/o.json" 'd["frameMs"]["max"]')" "$(json "$WORK/o.json" 'd["drawCalls"]["max"]')" \
    "$(($(cat "$WORK/rss") / 1024))"

tools/memory_run.sh | tail -1

tools/startup_ratio.sh 5 | tail -3
