#include <csignal>
#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The file written for value n: a header naming n and the length, then bytes that depend on
// n, of a length that changes with n, so that a torn or mixed file can't pass for whole.
std::string contentFor(int n) {
    const std::size_t length = 1000 + static_cast<std::size_t>(n) * 7919 % 40000;
    std::string s = "value=" + std::to_string(n) + ";length=" + std::to_string(length) + ";";
    for (std::size_t i = 0; i < length; ++i)
        s += static_cast<char>('a' + (static_cast<std::size_t>(n) + i) % 26);
    return s;
}

// The value a whole file was written for, or none.
std::optional<int> valueOf(const std::string& bytes) {
    const auto semi = bytes.find(';');
    if (bytes.rfind("value=", 0) != 0 || semi == std::string::npos) return std::nullopt;
    const int n = std::stoi(bytes.substr(6, semi - 6));
    if (contentFor(n) != bytes) return std::nullopt;
    return n;
}

// Runs in the child until it is killed: each round keeps the next value, then replaces the
// file with that value's content. It first brings the file up to the kept value, which an
// earlier writer may have been killed before writing.
[[noreturn]] void writeForever(const fs::path& folder, const fs::path& file, int readyFd) {
    Preferences prefs{DataFolder(folder)};
    int v = prefs.getInt("counter", 0);
    const char ready = 'r';
    (void)!::write(readyFd, &ready, 1);
    writeFileAtomic(file, contentFor(v));
    for (;;) {
        ++v;
        prefs.setInt("counter", v);
        writeFileAtomic(file, contentFor(v));
    }
}

} // namespace

TEST(DurabilityTest, AWriterKilledAtAnyMomentLeavesWholeValuesAndWholeFiles) {
    harness::TestWorld tw;
    harness::TempFolder tmp;
    const fs::path file = tmp / "record.dat";
    {
        Preferences prefs{DataFolder(tmp.path())};
        ASSERT_TRUE(prefs.setInt("counter", 0));
    }
    ASSERT_TRUE(writeFileAtomic(file, contentFor(0)));

    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> pause(0, 4000); // microseconds
    int last = 0;
    int lastInFile = 0;
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            writeForever(tmp.path(), file, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char ready = 0;
        const bool started = ::read(pipeFds[0], &ready, 1) == 1;
        ::close(pipeFds[0]);
        ::usleep(static_cast<useconds_t>(pause(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(started) << "round " << round;
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        Preferences prefs{DataFolder(tmp.path())};
        ASSERT_TRUE(prefs.isPersistent());
        const int v = prefs.getInt("counter", -1);
        ASSERT_GE(v, last) << "round " << round << ": a kept value was lost";
        const auto bytes = readFile(file);
        ASSERT_TRUE(bytes) << "round " << round;
        const auto k = valueOf(*bytes);
        ASSERT_TRUE(k) << "round " << round << ": the file is torn (" << bytes->size() << " bytes)";
        // The value is kept before its file is replaced.
        ASSERT_TRUE(*k == v || *k == v - 1)
            << "round " << round << ": value " << v << ", file " << *k;
        ASSERT_GE(*k, lastInFile) << "round " << round << ": the file went back";
        last = v;
        lastInFile = *k;
    }
    EXPECT_GT(last, 0) << "the writer never got to write";
    EXPECT_FALSE(tw.logs().containsError("moved aside"));
}
