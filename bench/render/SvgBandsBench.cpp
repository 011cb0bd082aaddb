#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/SvgBands.h"
#include "engine/storage/AtomicFile.h"

namespace {

// The largest room background at the width a 740 px high screen draws it,
// made whole (arg 0) or in bands of that many rows one after another: what
// cutting costs in CPU over the whole raster, against what it buys when the
// bands run side by side.
void BM_RoomBackgroundInBands(benchmark::State& state) {
    const eng::FileRead read = eng::ReadFile(GAME_CONTENT_DIR "/sprites/rooms/trap_cellar.svg");
    if (!read.bytes) {
        state.SkipWithError(read.error.c_str());
        return;
    }
    const std::string& svg = *read.bytes;
    constexpr int kWidth = 1723;
    const int rows = int(state.range(0));
    const eng::SvgBands::Size size = eng::SvgBands::RasterSize(svg, kWidth);
    SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
    for (auto _ : state) {
        if (rows == 0) {
            SDL_RWops* memory = SDL_RWFromConstMem(svg.data(), int(svg.size()));
            SDL_FreeSurface(IMG_LoadSizedSVG_RW(memory, kWidth, 0));
            SDL_RWclose(memory);
            continue;
        }
        for (int first = 0; first < size.height; first += rows)
            eng::SvgBands::RasteriseInto(svg, kWidth, first, std::min(rows, size.height - first), whole);
    }
    state.counters["bands"] = rows == 0 ? 1 : (size.height + rows - 1) / rows;
    SDL_FreeSurface(whole);
}
BENCHMARK(BM_RoomBackgroundInBands)->Arg(0)->Arg(64)->Arg(128)->Arg(256)->Unit(benchmark::kMillisecond);

}  // namespace
