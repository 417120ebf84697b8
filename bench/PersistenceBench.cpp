// The park square's record: saving it (read the scene, encode, replace the file safely) and
// restoring it (read, decode, put back), beside one plain synced write of as many bytes, the
// least any save that survives a crash costs. All in real time: the flushes wait on the disk.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempFolder.h"
#include "game/persistence/MyLevelData.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace {

using namespace engine;

// The park square headless in a temporary data folder, a second and a half in (past its start
// and settling), with its saver.
struct ParkSquare {
    harness::TempFolder data;
    std::unique_ptr<park::app::Session> session;
    park::StateSaverAndLoader* saver = nullptr;

    ParkSquare() {
        log::setConsoleQuiet(true);
        auto options =
            park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data.path().string());
        session = std::make_unique<park::app::Session>(options);
        if (!session->ready() || !session->start("Main Scene")) return;
        for (int i = 0; i < 90; ++i)
            session->frame();
        auto savers = session->world().findObjectsOfType<park::StateSaverAndLoader>();
        if (savers.size() == 1) saver = savers.front();
    }

    std::string file() const { return saver ? saver->path() : std::string(); }
};

void BM_SaveScene(benchmark::State& state) {
    ParkSquare park;
    if (!park.saver || park.file().empty()) {
        state.SkipWithError("the park square has no saver");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string encoded = park.saver->collect().encode();
        bytes = encoded.size();
        if (!writeFileAtomic(park.file(), encoded)) {
            state.SkipWithError("the record can't be written");
            return;
        }
    }
    state.counters["bytes"] = double(bytes);
}
BENCHMARK(BM_SaveScene)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RestoreScene(benchmark::State& state) {
    ParkSquare park;
    if (!park.saver || park.file().empty() ||
        !writeFileAtomic(park.file(), park.saver->collect().encode())) {
        state.SkipWithError("the park square's record can't be written");
        return;
    }
    for (auto _ : state) {
        const auto bytes = readFile(park.file());
        const auto record = bytes ? park::MyLevelData::decode(*bytes) : std::nullopt;
        if (!record || !park.saver->apply(*record)) {
            state.SkipWithError("the record can't be put back");
            return;
        }
    }
}
BENCHMARK(BM_RestoreScene)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The parts of a save, to tell where its time goes: reading the scene, encoding, the safe
// replacement of the file (two flushes: the file's and its folder's).
void BM_SaveSceneCollect(benchmark::State& state) {
    ParkSquare park;
    if (!park.saver) {
        state.SkipWithError("the park square has no saver");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(park.saver->collect());
}
BENCHMARK(BM_SaveSceneCollect)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveSceneEncode(benchmark::State& state) {
    ParkSquare park;
    if (!park.saver) {
        state.SkipWithError("the park square has no saver");
        return;
    }
    const park::MyLevelData record = park.saver->collect();
    for (auto _ : state)
        benchmark::DoNotOptimize(record.encode());
}
BENCHMARK(BM_SaveSceneEncode)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SaveSceneWrite(benchmark::State& state) {
    ParkSquare park;
    if (!park.saver || park.file().empty()) {
        state.SkipWithError("the park square has no saver");
        return;
    }
    const std::string bytes = park.saver->collect().encode();
    for (auto _ : state)
        if (!writeFileAtomic(park.file(), bytes)) {
            state.SkipWithError("the record can't be written");
            return;
        }
}
BENCHMARK(BM_SaveSceneWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One write of the record's size to a plain file, flushed to disk and closed.
void BM_SyncedWrite(benchmark::State& state) {
    ParkSquare park;
    if (!park.saver) {
        state.SkipWithError("the park square has no saver");
        return;
    }
    const std::string bytes = park.saver->collect().encode();
    const std::string file = (park.data / "plain.dat").string();
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool ok =
            fd >= 0 &&
            ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(fd) == 0;
        if (fd < 0 || ::close(fd) != 0 || !ok) {
            state.SkipWithError("the plain file can't be written");
            return;
        }
    }
    state.counters["bytes"] = double(bytes.size());
}
BENCHMARK(BM_SyncedWrite)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
