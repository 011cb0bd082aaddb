#!/usr/bin/env bash
# tools/crash_test.sh BINARY CYCLES
#
# Kills the game with SIGKILL at random moments while the autopilot plays
# and saves, CYCLES times on one data folder, and after every kill checks the
# profile the way the game reads it: it must never be broken (nothing set
# aside, nothing reported unreadable) and its coins must never be fewer than
# what the previous cycle left on disk. Exit 0 when every cycle held.
set -euo pipefail
if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "usage: tools/crash_test.sh BINARY CYCLES" >&2
  exit 2
fi
binary="$1"
cycles="$2"
folder="$(mktemp -d /tmp/crash-test-XXXXXX)"
trap 'rm -rf "$folder"' EXIT

# The coins of the profile as the game loads it; fails on any sign of damage.
coins_on_disk() {
  "$binary" --headless --frames 1 --seed 1 --data-dir "$folder/data" --report "$folder/report.json" \
    >/dev/null 2>"$folder/check.err" || { cat "$folder/check.err"; echo "crash test: the check run failed" >&2; return 1; }
  python3 - "$folder/report.json" <<'PY'
import json, sys
report = json.load(open(sys.argv[1]))
damage = [l for l in report["log"] if "corrupt" in l or "cannot be used" in l or "not loaded" in l]
if damage:
    sys.exit("crash test: " + damage[0])
print(report["profile"]["coin"])
PY
}

last=0
saved_cycles=0
for cycle in $(seq 1 "$cycles"); do
  "$binary" --headless --autopilot --seed "$cycle" --frames 1000000 --data-dir "$folder/data" \
    >/dev/null 2>&1 &
  pid=$!
  # 20..700 ms: from the loading screen to deep into the run.
  sleep "$(printf '0.%03d' $((20 + RANDOM % 680)))"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ls "$folder/data"/*.bad.* >/dev/null 2>&1; then
    echo "crash test: cycle $cycle: a file was set aside: $(ls "$folder/data"/*.bad.*)" >&2
    exit 1
  fi
  coins="$(coins_on_disk)" || { echo "crash test: cycle $cycle: the profile is damaged" >&2; exit 1; }
  if [ "$coins" -lt "$last" ]; then
    echo "crash test: cycle $cycle: $coins coins on disk, fewer than the $last saved before" >&2
    exit 1
  fi
  [ "$coins" -gt "$last" ] && saved_cycles=$((saved_cycles + 1))
  last="$coins"
done
echo "crash test: $cycles kills, profile intact every time, coins never fewer ($last at the end, grew in $saved_cycles cycles)"
