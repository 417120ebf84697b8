#include <gtest/gtest.h>

#include "app/ReplayScript.h"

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
