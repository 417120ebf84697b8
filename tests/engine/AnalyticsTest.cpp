/*
 * Tests two analytics sinks, one that writes events to a file as JSON lines and one that keeps
 * them in memory, and the module that holds the sink in use. A sent event is stamped with the
 * world's frame number and waits in the sink; a flush, or for the file sink its destruction,
 * passes it on. The file outlives the sink that wrote it, so tests open it again with a new sink
 * to stand for a later run.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/analytics/Analytics.h"
#include "engine/analytics/JsonLinesAnalytics.h"
#include "engine/analytics/MemoryAnalytics.h"
#include "engine/storage/DataFolder.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using namespace engine::analytics;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that no line ending is translated. A last line without a newline still
// counts, as does an empty line in the middle, while a missing file gives an empty list.
std::vector<std::string> lines(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

} // namespace

TEST(AnalyticsTest, EventsAreAppendedAsJsonLinesWithTextsKeptByteForByte) {
    harness::TestWorld tw;
    const fs::path file = tw.dataFolder() / JsonLinesAnalytics::kFileName;
    {
        JsonLinesAnalytics sink(DataFolder(tw.dataFolder()));
        EXPECT_EQ(sink.file(), file);
        tw.frames(3);
        sink.sendCustomEvent("Coins", {{"UnlockItems", "  Hat"}});
        sink.sendCustomEvent("MiniGame", {{"GameCompleted", "Mini Game Burger Completed "}});
        EXPECT_FALSE(fs::exists(file)) << "events wait for a flush";
        sink.flush();
        tw.frame();
        // Quote, newline, tab and backslash all need escaping. A raw newline would split the event
        // in two and spoil the count of three lines below.
        sink.sendCustomEvent("Odd \"name\"\n", {{" key ", "tab\there"}, {"\xc3\xa4", "\\"}});
    } // flushed on the way out
    const auto got = lines(file);
    ASSERT_EQ(got.size(), 3u);
    // Compared as text, which fixes the field order and spacing as well; the other lines are
    // parsed and checked by value.
    EXPECT_EQ(got[0], R"({"frame":3,"name":"Coins","parameters":{"UnlockItems":"  Hat"}})");
    const auto second = nlohmann::json::parse(got[1]);
    EXPECT_EQ(second["parameters"]["GameCompleted"], "Mini Game Burger Completed ");
    const auto third = nlohmann::json::parse(got[2]);
    EXPECT_EQ(third["frame"], 4);
    EXPECT_EQ(third["name"], "Odd \"name\"\n");
    EXPECT_EQ(third["parameters"][" key "], "tab\there");
    EXPECT_EQ(third["parameters"]["\xc3\xa4"], "\\");

    // A later run appends.
    JsonLinesAnalytics again(file);
    again.sendCustomEvent("GamePlay", {{"SceneStart", "Park"}});
    again.flush();
    // Three lines from the first sink and one from this one.
    EXPECT_EQ(lines(file).size(), 4u);
}

TEST(AnalyticsTest, ARunStartsOnALineOfItsOwnAfterATornOne) {
    harness::TestWorld tw;
    const fs::path file = tw.dataFolder() / JsonLinesAnalytics::kFileName;
    // An earlier run stopped in the middle of a line.
    std::ofstream(file, std::ios::binary) << R"({"frame":1,"name":"Coins"})"
                                             "\n"
                                          << R"({"frame":2,"na)";
    {
        JsonLinesAnalytics sink(file);
        // Two flushes, because the newline that ends the torn line must go in only before the
        // first write.
        sink.sendCustomEvent("GamePlay", {{"SceneStart", "Park"}});
        sink.flush();
        sink.sendCustomEvent("GamePlay", {{"SceneStart", "Shop"}});
        sink.flush();
    }
    const auto got = lines(file);
    // One whole line, the torn one and two new ones.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[1], R"({"frame":2,"na)") << "the torn line is left as it was";
    EXPECT_EQ(nlohmann::json::parse(got[2])["parameters"]["SceneStart"], "Park");
    EXPECT_EQ(nlohmann::json::parse(got[3])["parameters"]["SceneStart"], "Shop");

    // A file that ends cleanly gains no empty line.
    JsonLinesAnalytics again(file);
    again.sendCustomEvent("GamePlay", {{"SceneStart", "Park"}});
    again.flush();
    // Four lines and one more. A needless newline would show up here as a sixth, empty line.
    EXPECT_EQ(lines(file).size(), 5u);
}

TEST(AnalyticsTest, BytesThatAreNotUtf8StillGiveAReadableLine) {
    // The byte ff never occurs in UTF-8, and c3 alone lacks the byte that must follow it. By
    // default nlohmann's dump() throws on such text.
    const std::string line =
        JsonLinesAnalytics::jsonLine(AnalyticsEvent{1, "bad \xff", {{"k", "\xc3"}}});
    const auto j = nlohmann::json::parse(line);
    // ef bf bd is U+FFFD, the replacement character, standing in for the one bad byte.
    EXPECT_EQ(j["name"], "bad \xef\xbf\xbd");
}

TEST(AnalyticsTest, AFileThatCantBeWrittenKeepsTheEventsAndSaysWhy) {
    harness::TestWorld tw;
    // A folder can't be opened for writing even by a privileged user, whereas removed file
    // permissions would not stop one.
    fs::create_directory(tw.dataFolder() / "blocked");
    JsonLinesAnalytics sink(tw.dataFolder() / "blocked"); // a folder, not a file
    sink.sendCustomEvent("Ads", {{"RewardedAdFail", "Reward Ad Fail"}});
    sink.flush();
    EXPECT_TRUE(tw.logs().containsError("blocked"));
    // The event stays pending after the failed flush, so it isn't lost.
    EXPECT_EQ(sink.pending(), 1u);
}

TEST(AnalyticsTest, TheMemoryServiceKeepsEventsAndFlushes) {
    harness::TestWorld tw;
    MemoryAnalytics memory;
    tw.frame();
    memory.sendCustomEvent("MiniGame", {{"GameCompleted", "x"}});
    memory.sendCustomEvent("MiniGame", {{"GameFailed", "y"}});
    EXPECT_EQ(memory.flushedCount(), 0u);
    memory.flush();
    // Flushing keeps the events readable: flushedCount() counts events, two here, and flushCalls()
    // counts calls, one.
    ASSERT_EQ(memory.events().size(), 2u);
    EXPECT_EQ(memory.events()[0].frame, 1u);
    EXPECT_EQ(memory.events()[1].name, "MiniGame");
    EXPECT_EQ(memory.events()[1].parameters, (Parameters{{"GameFailed", "y"}}));
    EXPECT_EQ(memory.flushedCount(), 2u);
    EXPECT_EQ(memory.flushCalls(), 1);
}

TEST(AnalyticsTest, TheWorldsServiceWritesIntoItsDataFolderUnlessReplaced) {
    harness::TestWorld tw;
    auto& analytics = tw->module<Analytics>();
    EXPECT_TRUE(analytics.service().settings().initializeOnStartup);
    // Turns the setting away from the true seen above, so that the check after the swap can tell a
    // carried value from that default.
    analytics.service().configure({false});
    analytics.service().sendCustomEvent("GamePlay", {{"SceneStart", "Park"}});
    analytics.service().flush();
    EXPECT_EQ(lines(tw.dataFolder() / JsonLinesAnalytics::kFileName).size(), 1u);

    MemoryAnalytics& memory = analytics.useMemory();
    EXPECT_FALSE(memory.settings().initializeOnStartup) << "the setting carries over";
    // The service is asked for again, since a reference taken before useMemory() would belong to
    // the replaced one.
    analytics.service().sendCustomEvent("GamePlay", {{"QuitedGame", "Park"}});
    EXPECT_EQ(memory.events().size(), 1u);
}
