#!/usr/bin/env bash
# Runs the libFuzzer targets of fuzz/ (the fuzz preset: clang 14, libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer).
#
#   tools/fuzz.sh --smoke            replay every seed corpus, then fuzz each target
#                                    for a few seconds (what ./test runs)
#   tools/fuzz.sh SECONDS [NAME...]  fuzz each named target (default: all) for SECONDS
#
# Targets: profile settings scene skeleton sound input_script remote_config. New inputs go to
# build/fuzz/corpus/NAME (the seeds in fuzz/corpus/NAME are only read); a crash
# stops the run and is written to build/fuzz/crashes/NAME/. A crash found
# becomes a file in fuzz/corpus/NAME together with its mend.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/deps.sh
ensure_packages
build_preset fuzz -j "${FUZZ_JOBS:-4}" >/dev/null

all=(profile settings scene skeleton sound input_script remote_config)
smoke=0
seconds="${1:-60}"
if [ "$seconds" = "--smoke" ]; then
  smoke=1
  seconds=4
fi
shift || true
names=("$@")
[ ${#names[@]} -eq 0 ] && names=("${all[@]}")

for name in "${names[@]}"; do
  binary="build/fuzz/${name}_fuzz"
  seeds="fuzz/corpus/$name"
  found="build/fuzz/corpus/$name"
  crashes="build/fuzz/crashes/$name"
  mkdir -p "$found" "$crashes"
  # Every seed must still pass: each was an input worth keeping, some a crash once.
  "$binary" -rss_limit_mb=2048 -timeout=20 "$seeds"/* >"build/fuzz/$name.replay.log" 2>&1 ||
    { cat "build/fuzz/$name.replay.log"; echo "fuzz: $name fails on its seed corpus"; exit 1; }
  "$binary" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1 \
    -artifact_prefix="$crashes/" "$found" "$seeds" >"build/fuzz/$name.log" 2>&1 ||
    { tail -40 "build/fuzz/$name.log"; echo "fuzz: $name crashed; the input is in $crashes/"; exit 1; }
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "build/fuzz/$name.log" | grep -o '[0-9]*$' || echo '?')"
  echo "fuzz: $name: $(ls "$seeds" | wc -l) seeds replayed, $runs runs in ${seconds}s, no crash"
done
[ "$smoke" -eq 1 ] || echo "fuzz: done"
