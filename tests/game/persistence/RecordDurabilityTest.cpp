// A saving process killed at any moment leaves the scene's record whole: the one it replaced or
// the one it wrote, never a torn or empty file. The writer is a forked copy of this process
// saving as the saver does, killed after a random (seeded) time.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempFolder.h"
#include "game/persistence/MyLevelData.h"

namespace {

namespace fs = std::filesystem;
using park::MyLevelData;

// A record of the park square's size (41 items, 214 parent links), its every value drawn from
// `variant`, so that two variants differ throughout and in length.
MyLevelData parkSizedRecord(int variant) {
    MyLevelData d(41, 214, 2, 3, 4);
    const float v = static_cast<float>(variant);
    for (std::size_t i = 0; i < d.arrayOfPositionsX.size(); ++i) {
        const float f = static_cast<float>(i);
        d.arrayOfPositionsX[i] = v * 10.0f + f * 0.25f;
        d.arrayOfPositionsY[i] = -v - f * 0.125f;
        d.arrayOfPositionsZ[i] = v;
        d.arrayOfLocalScaleX[i] = 0.4f + v * 0.1f;
        d.arrayOfBaseSortingOrder[i] = variant * 1000 + static_cast<int>(i);
        d.arrayOfSortingLayerName[i] = variant % 2 ? "Character_Layer" : "Default";
        d.arrayOfIsAllowToDrag[i] = (i + static_cast<std::size_t>(variant)) % 2 == 0;
        d.arrayOfActiveStatus[i] = variant % 2 == 0;
        d.arrayOfDressNumber[i] = variant;
        d.arrayOfShoeNumber[i] = variant + 1;
    }
    for (std::size_t k = 0; k < d.arrayOfStructure.size(); ++k)
        d.arrayOfStructure[k] = {static_cast<std::int32_t>(k),
                                 static_cast<std::int32_t>(k) / 4 - 1 + variant % 2};
    d.arrayOfGeneratorObjectUsed = {variant, variant + 2};
    d.arrayOfSwitcherObjectsUsed = {variant % 2 == 0, true, false};
    d.arrayOfStateChangerObjectsUsed = {variant, 0, 1, 2};
    d.CameraX = -3.5f * v;
    return d;
}

// The files of `folder` other than `keep`: what killed writers left behind.
std::vector<std::string> strays(const fs::path& folder, const fs::path& keep) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path() != keep) out.push_back(e.path().filename().string());
    return out;
}

// Saves the three records in turn, from `first` on, until killed; tells the parent through
// `ready` once it runs. Never returns.
[[noreturn]] void saveUntilKilled(const fs::path& file, const MyLevelData (&records)[3], int first,
                                  int ready) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const char go = 1;
    if (::write(ready, &go, 1) != 1) ::_exit(3);
    ::close(ready);
    for (int n = first;; ++n)
        if (!engine::writeFileAtomic(file, records[n % 3].encode())) ::_exit(2);
}

// The mean time of one save of `record` into `file`.
std::chrono::microseconds timeOfOneSave(const fs::path& file, const MyLevelData& record) {
    constexpr int kSaves = 10;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSaves; ++i)
        EXPECT_TRUE(engine::writeFileAtomic(file, record.encode()));
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() -
                                                                 start) /
           kSaves;
}

} // namespace

TEST(RecordDurability, AWriterKilledWhileSavingLeavesTheOldRecordOrTheNewWhole) {
    engine::harness::TempFolder data;
    const fs::path file = data / MyLevelData::fileNameFor("Main Scene");
    // Three, so that the spare tells a save cut short (it holds some or all of the record
    // after the file's) from one done (the record before).
    const MyLevelData records[3] = {parkSizedRecord(1), parkSizedRecord(2), parkSizedRecord(3)};
    const std::string bytes[3] = {records[0].encode(), records[1].encode(), records[2].encode()};
    ASSERT_NE(bytes[0].size(), bytes[1].size());
    ASSERT_NE(bytes[0], bytes[2]);
    ASSERT_GT(bytes[0].size(), 4000u);
    const fs::path spare = engine::spareFor(file);

    // Kills land anywhere within a few saves of the writer's start.
    const auto save = timeOfOneSave(file, records[0]);
    const auto window =
        std::clamp(save * 4, std::chrono::microseconds(200), std::chrono::microseconds(20000));
    std::mt19937 random(20261224);
    std::uniform_int_distribution<std::int64_t> after(0, window.count());

    constexpr int kRounds = 200;
    int seen[3] = {0, 0, 0};
    int roundsCutShort = 0;
    int following = 1;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            ::close(pipe[0]);
            saveUntilKilled(file, records, following, pipe[1]);
        }
        ::close(pipe[1]);
        char go = 0;
        ASSERT_EQ(::read(pipe[0], &go, 1), 1);
        ::close(pipe[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(after(random)));
        ASSERT_EQ(::kill(writer, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        // Killed, not stopped by a failed save of its own.
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited with " << WEXITSTATUS(status);

        const std::optional<std::string> found = engine::readFile(file);
        ASSERT_TRUE(found) << "no record after the kill";
        const auto index = std::find(bytes, bytes + 3, *found) - bytes;
        ASSERT_LT(index, 3) << "a torn record of " << found->size() << " bytes";
        const int which = static_cast<int>(index);
        std::string why;
        ASSERT_TRUE(MyLevelData::decode(*found, &why)) << why;
        ++seen[which];
        following = (which + 1) % 3;

        const std::string inSpare = engine::readFile(spare).value_or("");
        const bool whole = std::find(bytes, bytes + 3, inSpare) != bytes + 3;
        if (!whole || inSpare == bytes[following]) ++roundsCutShort;
    }
    // Every record was written whole at some point, and some kills came in the middle of a
    // save, or the rounds proved little.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_GT(roundsCutShort, 0);
    RecordProperty("kill_window_us", std::to_string(window.count()));
    RecordProperty("rounds_cut_short", std::to_string(roundsCutShort));

    // What the killed writers left behind is hidden (the spare, or temporaries), and the next
    // save goes through beside it and leaves no more.
    const std::vector<std::string> left = strays(data.path(), file);
    for (const std::string& name : left) {
        EXPECT_TRUE(name == spare.filename() || name.rfind(".Main Scene.dat.tmp-", 0) == 0) << name;
    }
    const MyLevelData next = parkSizedRecord(3);
    ASSERT_TRUE(engine::writeFileAtomic(file, next.encode()));
    EXPECT_EQ(engine::readFile(file), next.encode());
    EXPECT_EQ(strays(data.path(), file).size(), left.size());
}

TEST(RecordDurability, TemporariesLeftUnderTheNamesThisProcessWouldPickDoNotStopASave) {
    // Process ids come round again: a writer killed long ago may have left the very names
    // this one tries first.
    engine::harness::TempFolder data;
    const fs::path file = data / MyLevelData::fileNameFor("Main Scene");
    // The spare held by another writer, so that this one's saves take temporaries of their own.
    const int held = ::open(engine::spareFor(file).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);
    for (int n = 0; n < 8; ++n) {
        const fs::path stray =
            data / (".Main Scene.dat.tmp-" + std::to_string(::getpid()) + "-" + std::to_string(n));
        // Written plainly: a save here would move this process's own names on.
        std::ofstream(stray) << "torn";
    }
    const std::vector<std::string> before = strays(data.path(), file);
    for (int variant = 1; variant <= 3; ++variant) {
        const std::string bytes = parkSizedRecord(variant).encode();
        ASSERT_TRUE(engine::writeFileAtomic(file, bytes)) << variant;
        EXPECT_EQ(engine::readFile(file), bytes);
    }
    std::vector<std::string> after = strays(data.path(), file);
    EXPECT_EQ(after.size(), before.size());
    for (const std::string& name : after)
        if (data / name != engine::spareFor(file)) {
            EXPECT_EQ(engine::readFile(data / name), "torn") << name;
        }
    ::close(held);
}
