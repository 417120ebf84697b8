/*
 * Tests saving to disk from the bottom up: which file names are accepted, where the data folder
 * lies, how a file is replaced, read or moved aside, and how preferences follow the folder in use.
 * The file tests work on the real file system inside a TempFolder, set up links, locks and blocked
 * paths there, then compare contents and count directory entries to catch leftovers. Where a
 * failure should be reported, the log held by TestWorld is searched for it. ScopedEnv keeps
 * environment changes from reaching later tests.
 */
#include <cstdlib>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Statics.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileName.h"
#include "engine/storage/Storage.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that can't be opened reads as an empty string, so an expected empty result needs its own
// check that the file exists.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void spit(const fs::path& p, const std::string& bytes) {
    // The unnamed stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on. Existing content is truncated.
    std::ofstream(p, std::ios::binary) << bytes;
}

// Counts direct children only, but includes names starting with a dot, so a leftover hidden
// temporary changes the result.
int entries(const fs::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder))
        ++n;
    return n;
}

// Sets an environment variable for the life of the object, then puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The value is copied because the pointer from getenv may no longer be valid after the
        // setenv or unsetenv below.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    // Holds the caller's pointer, not a copy: the name must outlive this object, as the string
    // literals used here do.
    const char* name_;
    std::optional<std::string> old_;
};

struct NameCase {
    const char* label;
    std::string name;
    bool safe;

    // GoogleTest finds this by overload and prints the label in place of the raw name, which may
    // hold a NUL or a newline.
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }
};

class FileNameTest : public ::testing::TestWithParam<NameCase> {};

} // namespace

TEST_P(FileNameTest, OnlyPlainNamesInsideTheFolderPass) {
    EXPECT_EQ(isSafeFileName(GetParam().name), GetParam().safe) << GetParam().label;
}

// The length limit is tested on both sides: 255 bytes pass, 256 don't. The NUL case passes its
// length of 3 explicitly, since a plain literal would end at "a".
INSTANTIATE_TEST_SUITE_P(
    Names, FileNameTest,
    ::testing::Values(
        NameCase{"parent", "../x", false}, NameCase{"slash", "a/b", false},
        NameCase{"backslash", "a\\b", false}, NameCase{"empty", "", false},
        NameCase{"dot", ".", false}, NameCase{"dotdot", "..", false},
        NameCase{"hidden", ".hidden", false}, NameCase{"inner dots", "a..b", false},
        NameCase{"nul", std::string("a\0b", 3), false}, NameCase{"newline", "a\nb", false},
        NameCase{"absolute", "/etc/passwd", false},
        NameCase{"too long", std::string(256, 'a'), false},
        NameCase{"scene", "Main Scene.dat", true}, NameCase{"longest", std::string(255, 'a'), true},
        NameCase{"utf8", "Karussell \xc3\xa4.dat", true}, NameCase{"inner dot", "a.b.c", true}),
    [](const auto& param) {
        // GoogleTest allows only letters, digits and underscores in these names and needs each to
        // be unique, so "inner dots" becomes "inner_dots". A new label must keep to that.
        std::string s = param.param.label;
        for (char& c : s)
            if (c == ' ') c = '_';
        return s;
    });

TEST(DataFolderTest, DefaultRootFollowsXdgThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(DataFolder::defaultRoot(), fs::path("/xdg/data/parkplay"));
    }
    ScopedEnv home("HOME", "/home/kid");
    // Unset, empty and relative values must all fall back to HOME. The cast lets the list be
    // deduced as const char*, which a bare nullptr beside literals would prevent.
    for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/data"}) {
        ScopedEnv x("XDG_DATA_HOME", xdg);
        EXPECT_EQ(DataFolder::defaultRoot(), fs::path("/home/kid/.local/share/parkplay"))
            << (xdg ? xdg : "(unset)");
    }
}

TEST(DataFolderTest, CurrentIsTheOneSetAndResetPutsBackTheDefault) {
    harness::TempFolder tmp;
    DataFolder::setCurrent(tmp / "data");
    EXPECT_EQ(DataFolder::current().root(), tmp / "data");
    statics::resetAll();
    EXPECT_EQ(DataFolder::current().root(), DataFolder::defaultRoot());
}

TEST(DataFolderTest, PathsAreMadeOnlyFromSafeNamesAndTheFolderOnDemand) {
    harness::TestWorld tw;
    harness::TempFolder tmp;
    const DataFolder folder(tmp / "deep" / "data");
    EXPECT_FALSE(fs::exists(folder.root()));
    for (const char* bad : {"../escape", "a/b", ".hidden"}) {
        EXPECT_FALSE(folder.pathFor(bad)) << bad;
        EXPECT_TRUE(tw.logs().containsError("refused")) << bad;
    }
    EXPECT_FALSE(fs::exists(folder.root())) << "a refused name creates nothing";
    auto p = folder.pathFor("Main Scene.dat");
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, folder.root() / "Main Scene.dat");
    EXPECT_TRUE(fs::is_directory(folder.root()));
}

TEST(DataFolderTest, AFolderThatCantBeMadeIsAnErrorNotACrash) {
    harness::TestWorld tw;
    harness::TempFolder tmp;
    // A plain file stands where a parent folder is needed, so creating "file/data" must fail.
    spit(tmp / "file", "x");
    const DataFolder folder(tmp / "file" / "data");
    EXPECT_FALSE(folder.pathFor("prefs"));
    EXPECT_TRUE(tw.logs().containsError("can't be created"));
}

TEST(AtomicFileTest, ReplacesWholeContentThroughOneSpare) {
    harness::TempFolder tmp;
    const fs::path f = tmp / "Main Scene.dat";
    ASSERT_TRUE(writeFileAtomic(f, "first version, rather long"));
    ::chmod(f.c_str(), 0640);
    // The length 9 counts "v2", the NUL and "binary" (2 + 1 + 6), so a write that stopped at the
    // NUL would show.
    ASSERT_TRUE(writeFileAtomic(f, std::string("v2\0binary", 9)));
    EXPECT_EQ(slurp(f), std::string("v2\0binary", 9));
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replacement keeps the old permissions";
    // Shorter, longer, empty: the spare is cut or grown to each, and stays the only other file.
    for (const std::string& next : {std::string("3"), std::string(5000, 'x'), std::string()}) {
        ASSERT_TRUE(writeFileAtomic(f, next));
        EXPECT_EQ(slurp(f), next);
        EXPECT_EQ(entries(tmp.path()), 2);
        EXPECT_TRUE(fs::exists(spareFor(f)));
    }
}

// A spare that is not a plain file of its own, or that another writer holds, is never written
// through: the save takes a temporary of its own and leaves the spare as it was.
TEST(AtomicFileTest, ASpareThatCantBeUsedIsLeftAlone) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing; each gets
        // its paths as arguments.
        void (*make)(const fs::path& spare, const fs::path& outside);
    };
    const Case cases[] = {
        {"a link to another file",
         [](const fs::path& spare, const fs::path& outside) {
             fs::create_symlink(outside, spare);
         }},
        {"a second name of another file",
         [](const fs::path& spare, const fs::path& outside) {
             fs::create_hard_link(outside, spare);
         }},
        {"a folder", [](const fs::path& spare, const fs::path&) { fs::create_directory(spare); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        harness::TempFolder tmp;
        const fs::path f = tmp / "Pool Party.dat";
        const fs::path outside = tmp / "elsewhere";
        spit(outside, "keep me");
        ASSERT_TRUE(writeFileAtomic(f, "old"));
        // Clears the spare's name so that make() can put its obstacle there; removing a name that
        // doesn't exist is no error.
        fs::remove(spareFor(f));
        c.make(spareFor(f), outside);
        ASSERT_TRUE(writeFileAtomic(f, "new"));
        EXPECT_EQ(slurp(f), "new");
        EXPECT_EQ(slurp(outside), "keep me");
        // The three are the saved file, "elsewhere" and the obstacle at the spare's name.
        EXPECT_EQ(entries(tmp.path()), 3) << "no temporary is left";
    }
    {
        SCOPED_TRACE("held by another writer");
        harness::TempFolder tmp;
        const fs::path f = tmp / "Pool Party.dat";
        // The first save renames its spare into place; the second leaves the first as spare.
        ASSERT_TRUE(writeFileAtomic(f, "first"));
        ASSERT_TRUE(writeFileAtomic(f, "old"));
        const int held = ::open(spareFor(f).c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(held, 0);
        // A flock lock belongs to the open file description, so a separate open of the spare
        // conflicts with it even inside this one process. That lets the test play both writers.
        ASSERT_EQ(::flock(held, LOCK_EX), 0);
        const auto before = slurp(spareFor(f));
        ASSERT_TRUE(writeFileAtomic(f, "new"));
        EXPECT_EQ(slurp(f), "new");
        EXPECT_EQ(slurp(spareFor(f)), before);
        EXPECT_EQ(entries(tmp.path()), 2);
        ::close(held);
    }
}

TEST(AtomicFileTest, OnlyTheTemporariesOfWritersNoLongerRunningAreRemoved) {
    harness::TempFolder tmp;
    const fs::path f = tmp / "Pool Party.dat";
    ASSERT_TRUE(writeFileAtomic(f, "record"));
    const pid_t gone = ::fork();
    // The child leaves through _exit so that it runs none of the exit handlers or stream flushes
    // inherited from the test process. Waiting for it below reaps it, so its process id no longer
    // names even a zombie.
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const auto temp = [&](const std::string& name) {
        std::ofstream(tmp / name) << "partial";
        return tmp / name;
    };
    // The number after "tmp-" is the writer's process id. This file alone has both the right file
    // name and a writer that has ended; those below each miss one condition or have no number at
    // all.
    const fs::path dead = temp(".Pool Party.dat.tmp-" + std::to_string(gone) + "-0");
    const fs::path mine = temp(".Pool Party.dat.tmp-" + std::to_string(::getpid()) + "-3");
    const fs::path parent = temp(".Pool Party.dat.tmp-" + std::to_string(::getppid()) + "-1");
    const fs::path other = temp(".Main Scene.dat.tmp-" + std::to_string(gone) + "-0");
    const fs::path odd = temp(".Pool Party.dat.tmp-nobody");
    EXPECT_EQ(removeStaleTemporaries(f), 1);
    EXPECT_FALSE(fs::exists(dead));
    for (const fs::path& kept : {mine, parent, other, odd, f})
        EXPECT_TRUE(fs::exists(kept)) << kept;
}

TEST(AtomicFileTest, AFailedWriteLeavesTheOldFileAndSaysWhich) {
    harness::TestWorld tw;
    harness::TempFolder tmp;
    EXPECT_FALSE(writeFileAtomic(tmp / "missing" / "x.dat", "data"));
    EXPECT_TRUE(tw.logs().containsError("x.dat"));
    // Renaming over a folder fails after the temporary was written: it must not linger.
    fs::create_directory(tmp / "taken");
    // With content inside, the folder can't be replaced as an empty one might be, and the content
    // shows whether it was touched.
    spit(tmp / "taken" / "inside", "keep");
    EXPECT_FALSE(writeFileAtomic(tmp / "taken", "data"));
    EXPECT_EQ(slurp(tmp / "taken" / "inside"), "keep");
    // Only "taken" itself is counted, as entries() doesn't look inside it.
    EXPECT_EQ(entries(tmp.path()), 1);
}

TEST(AtomicFileTest, ReadGivesNothingForAMissingFileWithoutAnError) {
    harness::TestWorld tw;
    harness::TempFolder tmp;
    EXPECT_FALSE(readFile(tmp / "none"));
    EXPECT_TRUE(tw.logs().lines().empty());
    spit(tmp / "some", std::string("a\0b", 3));
    EXPECT_EQ(readFile(tmp / "some"), std::string("a\0b", 3));
}

TEST(AtomicFileTest, AFileThatCantBeParsedIsMovedAsideWithNumbers) {
    harness::TestWorld tw;
    harness::TempFolder tmp;
    const fs::path f = tmp / "record.dat";
    auto parseNumber = [](const std::string& s) -> std::optional<int> {
        // The empty string needs its own test: find_first_not_of finds nothing wrong in it, and
        // std::stoi would throw.
        if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        return std::stoi(s);
    };
    EXPECT_FALSE(readOrMoveAside(f, parseNumber)) << "missing";
    EXPECT_TRUE(tw.logs().lines().empty());

    spit(f, "42");
    EXPECT_EQ(readOrMoveAside(f, parseNumber), 42);
    EXPECT_TRUE(fs::exists(f));

    // Each round writes the file anew, since the round before moved it away. The second must pick
    // number 2 because number 1 is taken.
    for (int n = 1; n <= 2; ++n) {
        spit(f, "garbage " + std::to_string(n));
        EXPECT_FALSE(readOrMoveAside(f, parseNumber));
        EXPECT_FALSE(fs::exists(f));
        const fs::path aside = tmp / ("record.dat.corrupt-" + std::to_string(n));
        EXPECT_EQ(slurp(aside), "garbage " + std::to_string(n)) << "earlier copies are kept";
    }
    EXPECT_TRUE(tw.logs().containsError("record.dat"));
    EXPECT_EQ(tw.logs().count("moved aside"), 2);
}

TEST(StorageTest, PreferencesLiveInTheWorldsDataFolder) {
    harness::TestWorld tw;
    auto& storage = tw->module<Storage>();
    EXPECT_EQ(storage.folder().root(), tw.dataFolder());
    storage.preferences().setInt("coins", 7);
    // No save call comes between setInt and this check, so setting a value has to create the file
    // by itself.
    EXPECT_TRUE(fs::exists(tw.dataFolder() / Preferences::kFileName));

    harness::TempFolder other;
    storage.setFolder(DataFolder(other.path()));
    // The fallback of -1 differs from the stored 7, so it shows that the value did not carry over
    // to the new folder.
    EXPECT_EQ(storage.preferences().getInt("coins", -1), -1);
    storage.setFolder(DataFolder(tw.dataFolder()));
    // Going back must find the 7 again, so switching folders may neither lose nor overwrite what
    // the first one holds.
    EXPECT_EQ(storage.preferences().getInt("coins", -1), 7);
}
