/*
 * Checks a store of integer preferences kept in a database file, mostly by writing through one
 * store, closing it and opening another over the same folder. The tests cover plain values and
 * defaults, awkward keys, broken files that are moved aside, files that can only be read, and a
 * place where no file can be made. They watch the world's log beside the values, because a store
 * that falls back or starts afresh must say so.
 */
#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/testing/TempFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    fs::path dbFile() const { return tmp.path() / Preferences::kFileName; }
    DataFolder folder() const { return DataFolder(tmp.path()); }
    // Sorted because directory iteration has no set order, and tests compare the whole list.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(tmp.path()))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    harness::TestWorld tw;
    harness::TempFolder tmp;
};

// The temporary stream closes at the end of the statement, so the bytes are in the file before a
// store opens it.
void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

} // namespace

TEST_F(PreferencesTest, ValuesWrittenAreReadByANewStoreOverTheSameFolder) {
    {
        // The inner scope destroys this store before the next one opens, so the later reads come
        // from the file and not from this object.
        Preferences prefs(folder());
        EXPECT_TRUE(prefs.isPersistent());
        EXPECT_TRUE(prefs.setInt("coins", 120));
        EXPECT_TRUE(prefs.setInt("coins", 125)); // replaces
        // The two ends of the int range would show any narrowing on the way to the file and back.
        EXPECT_TRUE(prefs.setInt("min", INT_MIN));
        EXPECT_TRUE(prefs.setInt("max", INT_MAX));
        EXPECT_TRUE(prefs.setInt("zero", 0));
    }
    Preferences again(folder());
    EXPECT_EQ(again.getInt("coins"), 125);
    EXPECT_EQ(again.getInt("min"), INT_MIN);
    EXPECT_EQ(again.getInt("max"), INT_MAX);
    EXPECT_EQ(again.getInt("zero", 9), 0) << "a stored 0 is not the default";
    EXPECT_TRUE(again.hasKey("zero"));
    EXPECT_EQ(again.file(), dbFile());
}

TEST_F(PreferencesTest, AMissingKeyReadsTheDefault) {
    Preferences prefs(folder());
    EXPECT_EQ(prefs.getInt("never"), 0);
    EXPECT_EQ(prefs.getInt("never", -3), -3);
    EXPECT_FALSE(prefs.hasKey("never"));
    // Falling back to the default is normal use, so it must leave no line in the log.
    EXPECT_TRUE(tw.logs().lines().empty());
}

TEST_F(PreferencesTest, DeletingForgetsKeysForGood) {
    {
        Preferences prefs(folder());
        prefs.setInt("a", 1);
        prefs.setInt("b", 2);
        prefs.setInt("c", 3);
        EXPECT_TRUE(prefs.deleteKey("a"));
        // Deleting a key that was never stored counts as success.
        EXPECT_TRUE(prefs.deleteKey("absent"));
        EXPECT_FALSE(prefs.hasKey("a"));
        EXPECT_EQ(prefs.getInt("a", -1), -1);
    }
    // A new store proves that the deletion reached the file, and that the neighbouring key "b"
    // outlived it.
    Preferences again(folder());
    EXPECT_FALSE(again.hasKey("a"));
    EXPECT_EQ(again.getInt("b"), 2);
    EXPECT_TRUE(again.deleteAll());
    EXPECT_FALSE(again.hasKey("b"));
    EXPECT_FALSE(again.hasKey("c"));
}

TEST_F(PreferencesTest, KeysAreDataNeverSql) {
    // Each key must be its own entry, whatever it contains.
    const std::vector<std::string> keys = {
        "x' OR '1'='1",
        "'); DROP TABLE preferences; --",
        "\"quoted\"",
        " padded ",
        "padded",
        std::string("nul\0inside", 10),
        std::string("nul"),
        "",
        "Karussell \xc3\xa4",
        "%_*?",
    };
    {
        Preferences prefs(folder());
        // Values start at 1 because getInt gives 0 for a missing key: the first key holds 1, so a
        // lost entry cannot pass as a stored one.
        for (std::size_t i = 0; i < keys.size(); ++i)
            ASSERT_TRUE(prefs.setInt(keys[i], static_cast<int>(i) + 1));
    }
    Preferences again(folder());
    for (std::size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(again.getInt(keys[i]), static_cast<int>(i) + 1) << i;
    // Neither key was stored. "x" only begins the first key and "%" the last, so a lookup that cut
    // keys short or matched patterns would find them.
    EXPECT_FALSE(again.hasKey("x"));
    EXPECT_FALSE(again.hasKey("%"));
}

TEST_F(PreferencesTest, ACorruptDatabaseIsMovedAsideAndAFreshOneWorks) {
    const std::string garbage(4096, '\x5a');
    spit(dbFile(), garbage);
    {
        Preferences prefs(folder());
        EXPECT_TRUE(prefs.isPersistent());
        // These errors are expected from opening alone, before any value is read or written.
        EXPECT_TRUE(tw.logs().containsError(dbFile().string()));
        EXPECT_TRUE(tw.logs().containsError("moved aside"));
        EXPECT_EQ(prefs.getInt("coins", 5), 5);
        EXPECT_TRUE(prefs.setInt("coins", 6));
    }
    // The full listing also shows that no other file stays behind once the store is closed.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"preferences.sqlite", "preferences.sqlite.corrupt-1"}));
    std::ifstream aside(tmp.path() / "preferences.sqlite.corrupt-1", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), garbage)
        << "the broken file is kept as it was";
    // Clears the errors of the first opening, so the empty log below speaks for the second one
    // only.
    tw.logs().clear();
    Preferences again(folder());
    EXPECT_EQ(again.getInt("coins"), 6);
    EXPECT_TRUE(tw.logs().lines().empty()) << "the fresh database is healthy";
}

TEST_F(PreferencesTest, ADatabaseDamagedInsideIsCaughtAtOpening) {
    {
        // Enough keys to make the file grow well past the part that is overwritten below.
        Preferences prefs(folder());
        for (int i = 0; i < 400; ++i)
            prefs.setInt("key number " + std::to_string(i), i);
    }
    // Keep the header (so it still looks like a database) and scribble over the pages.
    {
        // Opening for both reading and writing keeps the existing content; writing alone would
        // empty the file.
        std::fstream f(dbFile(), std::ios::in | std::ios::out | std::ios::binary);
        // Leaves the first 4196 bytes as they were; the 6000 bytes of junk then cover offsets 4196
        // to 10195.
        f.seekp(4096 + 100);
        const std::string junk(6000, '\xff');
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    }
    Preferences prefs(folder());
    EXPECT_TRUE(tw.logs().containsError("moved aside"));
    // The old values are gone with the file that was moved aside, so the default comes back.
    EXPECT_EQ(prefs.getInt("key number 3", -1), -1);
    EXPECT_TRUE(prefs.setInt("after", 1));
    EXPECT_EQ(prefs.getInt("after"), 1);
}

TEST_F(PreferencesTest, AnUnreadableDatabaseIsMovedAsideToo) {
    fs::create_directory(dbFile()); // not a file at all
    Preferences prefs(folder());
    EXPECT_TRUE(prefs.isPersistent());
    EXPECT_TRUE(tw.logs().containsError("moved aside"));
    EXPECT_TRUE(prefs.setInt("coins", 1));
    // The += joins the suffix to the file name itself, where / would look for an entry inside the
    // directory.
    EXPECT_TRUE(fs::is_directory(fs::path(dbFile()) += ".corrupt-1"));
}

TEST_F(PreferencesTest, ADatabaseThatCanOnlyBeReadKeepsItsValuesAndIsLeftInPlace) {
    {
        Preferences prefs(folder());
        ASSERT_TRUE(prefs.setInt("coins", 120));
    }
    // Reads the whole file anew at each call, to compare its content before and after a store has
    // used it.
    const auto bytes = [&] {
        std::ifstream in(dbFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    // Permissions do not bind root; asking for read-only opens it as a read-only file is.
    std::vector<bool> byPermissions{false};
    // The pass that relies on file permissions is added for ordinary users only; the other one
    // runs for everybody.
    if (::geteuid() != 0) byPermissions.push_back(true);
    for (const bool permissions : byPermissions) {
        SCOPED_TRACE(permissions ? "read-only file" : "opened read-only");
        tw.logs().clear();
        if (permissions) fs::permissions(dbFile(), fs::perms::owner_read | fs::perms::group_read);
        {
            // In the permissions pass the flag is false, so the store has to find out by itself
            // that the file cannot be written.
            Preferences prefs(dbFile(), !permissions);
            EXPECT_TRUE(prefs.isReadOnly());
            EXPECT_FALSE(prefs.isPersistent());
            EXPECT_EQ(prefs.getInt("coins"), 120) << "the player's values are read";
            // Changes hold for this store's lifetime only: coins reads 7 here, while the store
            // opened afterwards reads 120 again.
            EXPECT_TRUE(prefs.setInt("coins", 7)) << "the game goes on";
            EXPECT_TRUE(prefs.setInt("gems", 2));
            EXPECT_EQ(prefs.getInt("coins"), 7);
            EXPECT_EQ(prefs.getInt("gems"), 2);
            EXPECT_TRUE(prefs.deleteKey("gems"));
        }
        // Two sets and one delete were made above, yet the message may appear once.
        EXPECT_EQ(tw.logs().count("can only be read"), 1) << "said once, not at every write";
        EXPECT_FALSE(tw.logs().containsError("moved aside"));
        // Gives write access back, so that the later store can be persistent and the next pass
        // starts from a writable file.
        fs::permissions(dbFile(), fs::perms::owner_read | fs::perms::owner_write);
        for (const auto& n : names())
            EXPECT_EQ(n.find("corrupt"), std::string::npos) << n;
        EXPECT_EQ(bytes(), before) << "nothing is written to the file";
        Preferences later(folder());
        EXPECT_TRUE(later.isPersistent());
        EXPECT_EQ(later.getInt("coins"), 120);
    }
}

TEST_F(PreferencesTest, WithNowhereToWriteValuesLastForTheRun) {
    // A regular file stands where a folder is needed, so "file/sub" cannot be created, whatever
    // rights the user has.
    spit(tmp.path() / "file", "in the way");
    Preferences prefs(tmp.path() / "file" / "sub" / Preferences::kFileName);
    EXPECT_FALSE(prefs.isPersistent());
    EXPECT_TRUE(tw.logs().containsError("keeps them in memory"));
    EXPECT_TRUE(prefs.setInt("coins", 3));
    EXPECT_EQ(prefs.getInt("coins"), 3);
}
