#!/bin/bash
# Start-up to the first interactive frame, the game against a bare SDL
# program, side by side. Both render offscreen with SDL's software renderer
# at the game's size and write their first frame as a PNG (no display is
# needed): the bare program its first cleared frame, the game the first
# frame of the play scene, the first where input works there (frame 14 of a
# fixed-step start: 13 loading-screen frames, the last of which loads the
# play scene; a press of the play button from frame 14 on starts the run,
# one in frame 13 does not). FRAMES=15 measures one frame more, as before.
# Each runs RUNS times (default 5), the two taking turns; the medians and
# their ratio are printed, the ratio last. The load average is printed too:
# on a shared machine the ratio moves with it.
#
#   tools/startup_ratio.sh [RUNS]     (after ./play or cmake --build --preset release)
#   BEFORE=other/rooms tools/startup_ratio.sh   also runs another build in the same turns, for a side-by-side figure
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS="${1:-5}"
FRAMES="${FRAMES:-14}"
GAME="${GAME:-build/release/rooms}"  # another build of the game to compare: GAME=path tools/startup_ratio.sh
BEFORE="${BEFORE:-}"
[ -z "$BEFORE" ] || [ -x "$BEFORE" ] || { echo "no such build: $BEFORE" >&2; exit 1; }
[ -x "$GAME" ] || { echo "build the release first: cmake --preset release && cmake --build --preset release" >&2; exit 1; }
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

cat > "$WORK/bare.c" <<'C'
#include <SDL.h>
#include <SDL_image.h>
int main(int argc, char** argv) {
    (void)argc;
    if (SDL_Init(0) != 0) return 1;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1600, 740, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : NULL;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    const int ok = IMG_SavePNG(surface, argv[1]) == 0;
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
    return ok ? 0 : 1;
}
C
cc -O2 -o "$WORK/bare" "$WORK/bare.c" $(sdl2-config --cflags --libs) -lSDL2_image

# Wall seconds of one run of a command.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

load() { cut -d' ' -f1 /proc/loadavg 2>/dev/null || echo "?"; }
loadBefore=$(load)
bare=() game=() before=()
for i in $(seq "$RUNS"); do
    bare+=("$(seconds "$WORK/bare" "$WORK/bare.png")")
    game+=("$(seconds "$GAME" --screenshot "$WORK/game.png" --frames "$FRAMES" --seed 1 --data-dir "$WORK/data$i")")
    [ -z "$BEFORE" ] ||
        before+=("$(seconds "$BEFORE" --screenshot "$WORK/before.png" --frames "$FRAMES" --seed 1 --data-dir "$WORK/before$i")")
done
bareMedian=$(printf '%s\n' "${bare[@]}" | median)
gameMedian=$(printf '%s\n' "${game[@]}" | median)
printf 'load average %s before, %s after\n' "$loadBefore" "$(load)"
printf 'bare SDL first frame: %.3f s (median of %d)\n' "$bareMedian" "$RUNS"
if [ -n "$BEFORE" ]; then
    beforeMedian=$(printf '%s\n' "${before[@]}" | median)
    printf '%s first interactive frame: %.3f s (median of %d), ratio %.2f\n' "$BEFORE" "$beforeMedian" "$RUNS" \
        "$(echo "$beforeMedian / $bareMedian" | bc -l)"
fi
printf 'game first interactive frame: %.3f s (median of %d)\n' "$gameMedian" "$RUNS"
printf 'ratio %.2f\n' "$(echo "$gameMedian / $bareMedian" | bc -l)"
