#include <string>

#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TempFolder.h"

namespace {

using namespace engine;

// One durable write: a transaction committed and flushed to disk before it returns.
void BM_PreferencesSetInt(benchmark::State& state) {
    log::setConsoleQuiet(true);
    harness::TempFolder folder;
    Preferences prefs{DataFolder(folder.path())};
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.setInt("coins", ++i));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferencesSetInt)->Unit(benchmark::kMicrosecond);

// A read, for comparison: no disk flush.
void BM_PreferencesGetInt(benchmark::State& state) {
    log::setConsoleQuiet(true);
    harness::TempFolder folder;
    Preferences prefs{DataFolder(folder.path())};
    prefs.setInt("coins", 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.getInt("coins"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PreferencesGetInt)->Unit(benchmark::kMicrosecond);

} // namespace
