#include <cstdint>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/ReplayRunner.h"
#include "app/ReplayScript.h"
#include "app/Session.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/testing/TempFolder.h"

using park::app::ReplayScript;
using park::app::Target;

TEST(ReplayScriptTest, ReadsEveryCommandAndTarget) {
    const auto s = ReplayScript::parse(R"(# a tour
screen 1280 720
fps 30
seed 7
start "Main Scene"
offline
wait 0.5
frames 3
down 100 200
move world 1.5 -2 over 0.25
up
finger 1 down "Shelf/Point[1]"
finger 1 move 10 10
finger 1 up
tap "Cup"   # the cup on the shelf
drag "Cup" to world 3 0 over 1
key back
screenshot shot.png
dump state.json
expect position "Cup" 3 0 tolerance 0.05
expect parent "Cup" none
expect field "Cup" "Interactable" "isAllowToDrag" true
expect event "Game Play" "Scene" " Main Scene "
)");
    ASSERT_FALSE(s.error) << s.error->text();
    ASSERT_EQ(s.commands.size(), 22u);
    EXPECT_EQ(s.commands[3].texts[0], "Main Scene");
    const auto& move = s.commands[8];
    EXPECT_EQ(move.target.kind, Target::Kind::World);
    EXPECT_FLOAT_EQ(move.target.y, -2.0f);
    EXPECT_DOUBLE_EQ(*move.over, 0.25);
    EXPECT_EQ(s.commands[10].verb, "down");
    EXPECT_EQ(s.commands[10].finger, 1);
    EXPECT_EQ(s.commands[10].target.path, "Shelf/Point[1]");
    const auto& drag = s.commands[14];
    EXPECT_EQ(drag.target.path, "Cup");
    EXPECT_EQ(drag.target2.kind, Target::Kind::World);
    EXPECT_EQ(s.commands[18].form, "position");
    EXPECT_EQ(s.commands[21].words[2], " Main Scene ");
    EXPECT_EQ(s.commands[21].line, 23);
}

TEST(ReplayScriptTest, AnUnusableLineIsNamed) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"wait 1\njump 3\n", 2, "unknown command \"jump\""},
        {"frames 2\nwait soon\n", 2, "is not a number"},
        {"start \"Main Scene\nwait 1\n", 1, "a quote is not closed"},
        {"wait 1\nscreen 800 600\n", 2, "must come before the first frame"},
        {"\n\nexpect colour \"A\"\n", 3, "unknown expectation"},
        {"expect position \"A\" 1\n", 1, "takes \"Path\" X Y"},
        {"drag 1 2 3 4\n", 1, "expected \"to\""},
        {"tap 1 2 3\n", 1, "unexpected \"3\""},
        {"screenshot ../x.png\n", 1, "not a plain file name"},
        {"frames -1\n", 1, "whole number"},
    };
    for (const auto& c : cases) {
        const auto s = ReplayScript::parse(c.script);
        ASSERT_TRUE(s.error) << c.script;
        EXPECT_EQ(s.error->line, c.line) << c.script;
        EXPECT_NE(s.error->message.find(c.message), std::string::npos) << s.error->text();
    }
}

// The settings at the top in any order: each is carried out before the scene starts, and the
// scene named by "start" is the one that runs.
TEST(ReplayScriptTest, TheSettingsAtTheTopComeInAnyOrder) {
    struct Case {
        const char* script;
        int width, height, fps;
        std::uint64_t seed;
        bool offline;
    };
    const Case cases[] = {
        {"seed 3\nstart \"Full Shelf\"\n", 1920, 1080, 60, 3, false},
        {"start \"Full Shelf\"\nseed 3\n", 1920, 1080, 60, 3, false},
        {"screen 1280 720\nseed 4\noffline\nstart \"Full Shelf\"\n", 1280, 720, 60, 4, true},
        {"offline\nfps 30\nstart \"Full Shelf\"\nscreen 800 600\nseed 9\n", 800, 600, 30, 9, true},
        {"online\nstart \"Full Shelf\"\nfps 50\n", 1920, 1080, 50, 12345, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto script = ReplayScript::parse(c.script);
        ASSERT_FALSE(script.error) << script.error->text();
        EXPECT_EQ(script.settings, script.commands.size());
        ASSERT_NE(script.setting("start"), nullptr);
        EXPECT_EQ(script.setting("start")->texts[0], "Full Shelf");

        engine::harness::TempFolder data;
        park::app::Options options;
        options.headless = true;
        options.content = PARKPLAY_TEST_FIXTURES "/soak";
        options.dataDir = data.path().string();
        options.logLevel = "error";
        park::app::Session session(options);
        ASSERT_TRUE(session.ready());
        ASSERT_EQ(park::app::ReplayRunner(session, script, nullptr).run(), 0);
        EXPECT_EQ(session.world().scene().name(), "Full Shelf");
        EXPECT_EQ(engine::Screen::width(), c.width);
        EXPECT_EQ(engine::Screen::height(), c.height);
        EXPECT_FLOAT_EQ(session.frameTime(), 1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(session.world().module<engine::Device>().isNetworkReachable(), !c.offline);
        // Seeded before the scene started, and nothing drew since.
        const float next = engine::Random::value();
        engine::Random::seed(c.seed);
        EXPECT_EQ(next, engine::Random::value());
    }
}

TEST(ReplayScriptTest, AStartAfterOtherCommandsIsRefused) {
    struct Case {
        const char* script;
        int line;
    };
    const Case cases[] = {
        {"seed 1\nexpect scene \"A\"\nstart \"A\"\n", 3},
        {"down 1 1\nscreen 800 600\n", 2},
        {"dump a.json\nfps 30\n", 2},
    };
    for (const Case& c : cases) {
        const auto s = ReplayScript::parse(c.script);
        ASSERT_TRUE(s.error) << c.script;
        EXPECT_EQ(s.error->line, c.line) << c.script;
        EXPECT_NE(s.error->message.find("must come before the first frame"), std::string::npos)
            << s.error->text();
    }
}
