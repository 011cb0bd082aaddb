#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/storage/ProfileFileStore.h"
#include "engine/storage/SaveWriter.h"
#include "engine/storage/TempFolder.h"
#include "game/world/UserData.h"

// One crash-safe profile save: encode, write, fsync, rename, fsync the folder.
static void BM_ProfileSave(benchmark::State& state) {
    eng::Log::SetEcho(false);
    TempFolder folder;
    eng::ProfileFileStore store(folder.Path());
    UserData data;
    int32_t coins = 0;
    for (auto _ : state) {
        data.AddCoin(1, false);
        ++coins;
        benchmark::DoNotOptimize(store.Save(data.ToRecord(), UserData::kKey));
    }
    state.counters["coins"] = coins;
}
BENCHMARK(BM_ProfileSave)->Unit(benchmark::kMicrosecond);

// The same save as the frame sees it: encoded and handed to the background
// writer, which merges what piles up and does the disk work on its thread.
static void BM_ProfileSaveOnTheFramePath(benchmark::State& state) {
    eng::Log::SetEcho(false);
    TempFolder folder;
    eng::SaveWriter writer;
    eng::ProfileFileStore store(folder.Path());
    store.SetWriter(&writer);
    UserData data;
    int32_t coins = 0;
    for (auto _ : state) {
        data.AddCoin(1, false);
        ++coins;
        benchmark::DoNotOptimize(store.Save(data.ToRecord(), UserData::kKey));
    }
    state.PauseTiming();
    writer.Flush();
    state.ResumeTiming();
    state.counters["coins"] = coins;
}
BENCHMARK(BM_ProfileSaveOnTheFramePath)->Unit(benchmark::kMicrosecond);
