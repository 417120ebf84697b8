/*
 * Covers the replay script language at two levels. Parsing is checked on bare strings: a good
 * script gives commands and no error, a bad one gives an error with a line number counted from 1
 * and a message. Playing is checked on a headless Session: ReplayRunner takes the parsed script
 * and an optional Trace, and returns 0 for a finished replay, 1 for a failed expectation and 2
 * when output cannot be written. Scripts that play are parsed first and must carry no error.
 * Temporary folders hold the data and trace of a session, so the cases share no files.
 */
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/Options.h"
#include "app/ReplayRunner.h"
#include "app/ReplayScript.h"
#include "app/Session.h"
#include "app/Trace.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/device/Device.h"
#include "engine/testing/TempFolder.h"

using park::app::ReplayScript;
using park::app::Target;
using namespace std::string_literals;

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
ad close
screenshot shot.png
dump middle.json
expect position "Cup" 3 0 tolerance 0.05
expect parent "Cup" none
expect field "Cup" "Interactable" "isAllowToDrag" true
expect event "Game Play" "Scene" " Main Scene "
)");
    // The streamed text is evaluated only when the check fails, so the error is dereferenced only
    // when there is one.
    ASSERT_FALSE(s.error) << s.error->text();
    ASSERT_EQ(s.commands.size(), 23u);
    EXPECT_EQ(s.commands[3].texts[0], "Main Scene");
    const auto& move = s.commands[8];
    EXPECT_EQ(move.target.kind, Target::Kind::World);
    EXPECT_FLOAT_EQ(move.target.y, -2.0f);
    EXPECT_DOUBLE_EQ(*move.over, 0.25);
    // "finger 1 down" is stored under the verb "down" with the finger kept beside it; there is no
    // verb "finger".
    EXPECT_EQ(s.commands[10].verb, "down");
    EXPECT_EQ(s.commands[10].finger, 1);
    EXPECT_EQ(s.commands[10].target.path, "Shelf/Point[1]");
    const auto& drag = s.commands[14];
    EXPECT_EQ(drag.target.path, "Cup");
    // A drag has two ends: what stands before "to" goes into target, what follows it into target2.
    EXPECT_EQ(drag.target2.kind, Target::Kind::World);
    EXPECT_EQ(s.commands[16].verb, "ad");
    EXPECT_EQ(s.commands[19].form, "position");
    // Quoted words keep their blanks, here one at each end. The words are counted after the form
    // "event", so "Game Play" is 0, "Scene" is 1 and this one is 2.
    EXPECT_EQ(s.commands[22].words[2], " Main Scene ");
    EXPECT_EQ(s.commands[22].line, 24);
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
        {"ad skip\n", 1, "the only thing to do with an ad is \"close\""},
        {"ad close now\n", 1, "unexpected \"now\""},
    };
    for (const auto& c : cases) {
        const auto s = ReplayScript::parse(c.script);
        // Has to stop the test on failure, because the next two checks dereference the error.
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
    // A setting that a script leaves out is expected at its default: 1920 by 1080, 60 frames a
    // second, seed 12345 and online. The last row gives no seed and so expects 12345.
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
        // These scripts hold nothing but settings, so the number of leading settings equals the
        // number of commands.
        EXPECT_EQ(script.settings, script.commands.size());
        ASSERT_NE(script.setting("start"), nullptr);
        EXPECT_EQ(script.setting("start")->texts[0], "Full Shelf");

        // Declared before the session so that it is destroyed after it; the data folder exists for
        // as long as the session may use it.
        engine::harness::TempFolder data;
        park::app::Options options;
        options.headless = true;
        options.content = PARKPLAY_TEST_FIXTURES "/soak";
        options.dataDir = data.path().string();
        options.logLevel = "error";
        park::app::Session session(options);
        ASSERT_TRUE(session.ready());
        // No trace is passed, which the runner accepts here because the script has no "dump" or
        // "screenshot".
        ASSERT_EQ(park::app::ReplayRunner(session, script, nullptr).run(), 0);
        EXPECT_EQ(session.world().scene().name(), "Full Shelf");
        EXPECT_EQ(engine::Screen::width(), c.width);
        EXPECT_EQ(engine::Screen::height(), c.height);
        EXPECT_FLOAT_EQ(session.frameTime(), 1.0f / static_cast<float>(c.fps));
        EXPECT_EQ(session.world().module<engine::Device>().isNetworkReachable(), !c.offline);
        // Seeded before the scene started, and nothing drew since.
        const float next = engine::Random::value();
        // The run's next number was taken first, since seeding again discards the generator's
        // state. The two draws match only if the run left the generator exactly where this seed
        // puts it.
        engine::Random::seed(c.seed);
        EXPECT_EQ(next, engine::Random::value());
    }
}

// The line reported is that of the late setting, not of the command before it. An "expect", a
// "down" or a "dump" is enough to end the settings, though none of them is a wait for frames.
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

// Lines that would pass whatever the game did, never end, or write over the trace: refused
// when the script is read, naming the line.
TEST(ReplayScriptTest, ChecksThatCannotFailAndPlaysThatCannotEndAreRefused) {
    struct Case {
        // A std::string rather than a char pointer because two rows contain a zero byte; the s
        // suffix on those literals keeps the text after it.
        std::string script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nexpect position \"A\" nan 0\n", 2, "x: \"nan\" is not a finite number"},
        {"expect position \"A\" 0 inf\n", 1, "is not a finite number"},
        {"expect position \"A\" 0 0 tolerance nan\n", 1, "the tolerance"},
        {"expect position \"A\" 0 0 tolerance infinity\n", 1, "the tolerance"},
        {"expect position \"A\" 0 0 tolerance -1\n", 1, "cannot be negative"},
        {"expect timescale -nan\n", 1, "the time scale"},
        {"expect field \"A\" \"B\" \"c\" nan\n", 1, "the value"},
        {"expect field \"A\" \"B\" \"c\" maybe\n", 1, "the value"},
        {"expect order \"A\" 1e20\n", 1, "not a whole number"},
        {"expect order \"A\" nan\n", 1, "the order"},
        {"expect pref \"Coins\" 2.5\n", 1, "not a whole number"},
        {"expect log \"shown\" 1.5\n", 1, "not a whole number"},
        {"expect log \"shown\" 1 2\n", 1, "takes \"text\" [N]"},
        {"wait 1e12\n", 1, "more than 3600 seconds"},
        {"wait 1e300\n", 1, "more than 3600 seconds"},
        {"frames 1000000000\n", 1, "more than 3600 seconds"},
        {"move 1 1 over 1e12\n", 1, "more than 3600 seconds"},
        {"finger 1 move 1 1 over 1e308\n", 1, "more than 3600 seconds"},
        {"drag 1 1 to 2 2 over 1e12\n", 1, "more than 3600 seconds"},
        {"wait 1800\nwait 1800\ntap 1 1\n", 3, "more than 3600 seconds"},
        {"fps 1000\nframes 3600001\n", 2, "more than 3600 seconds"},
        {"fps 1000000000\n", 1, "at most 1000"},
        {"tap 1e300 0\n", 1, "the screen x: 1e+300 is beyond"},
        {"down world 0 -1e39\n", 1, "the world y"},
        {"drag 0 0 to 2e9 0\n", 1, "the screen x"},
        {"screen 100000 100\n", 1, "at most 16384"},
        {"screenshot log.txt\n", 1, "a file of the trace itself"},
        {"dump \"scenes.txt\"\n", 1, "a file of the trace itself"},
        {"dump State.JSON\n", 1, "a file of the trace itself"},
        {"screenshot sounds.jsonl\n", 1, "a file of the trace itself"},
        {"dump \"a/b.json\"\n", 1, "not a plain file name"},
        {"dump \"a\\\\b.json\"\n", 1, "not a plain file name"},
        {"screenshot \"..\"\n", 1, "not a plain file name"},
        {"screenshot .hidden.png\n", 1, "not a plain file name"},
        {"screenshot \"a\0b.png\"\n"s, 1, "control character"},
        {"dump a\0.json\n"s, 1, "control character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const auto s = ReplayScript::parse(c.script);
        ASSERT_TRUE(s.error);
        EXPECT_EQ(s.error->line, c.line);
        EXPECT_NE(s.error->message.find(c.message), std::string::npos) << s.error->text();
    }
}

TEST(ReplayScriptTest, APlayUpToTheLimitIsRead) {
    // The limits themselves are allowed: 3600000 frames at 1000 a second make exactly 3600
    // seconds. Commands that take time of their own must fit as well; "wait 3599.9" leaves 0.1
    // seconds, 6 frames at the default rate, for the key. An expected position may be as large as
    // -1e300, while a point to touch may not go past 1e9 on either side of zero.
    const char* scripts[] = {
        "wait 3600\n",
        "fps 1000\nframes 3600000\n",
        "fps 1\nframes 3600\n",
        "wait 3599.9\nkey back\n",
        "drag 1 1 to 2 2 over 3599.95\n",
        "screen 16384 16384\nfps 1000\n",
        "expect position \"A\" -1e300 2 tolerance 0\nexpect order \"A\" -2147483648\n",
        "tap 1e9 -1e9\nmove world -1e9 1e9\n",
        "screenshot \"shot 1.png\"\ndump log.json\n",
    };
    for (const char* script : scripts) {
        const auto s = ReplayScript::parse(script);
        EXPECT_FALSE(s.error) << script << s.error->text();
    }
}

TEST(ReplayScriptTest, AScriptFileIsReadUpToItsLimit) {
    engine::harness::TempFolder folder;
    const auto write = [&](const char* name, std::size_t bytes) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the path is handed to the reader. Binary mode keeps the size exactly as asked.
        std::ofstream(folder / name, std::ios::binary) << std::string(bytes, '#');
        return (folder / name).string();
    };
    std::string error;
    EXPECT_EQ(
        park::app::readReplayFile(write("full.replay", ReplayScript::kMaxBytes), error).size(),
        ReplayScript::kMaxBytes);
    EXPECT_EQ(error, "");
    // One byte over the limit of 1048576, which is 1024 times 1024.
    park::app::readReplayFile(write("over.replay", ReplayScript::kMaxBytes + 1), error);
    EXPECT_NE(error.find("larger than 1048576 bytes"), std::string::npos) << error;
    // A file that never ends is read no further than the limit.
    park::app::readReplayFile("/dev/zero", error);
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    park::app::readReplayFile((folder / "missing.replay").string(), error);
    // The same string served the earlier calls, so an exact match also shows that their text was
    // replaced and not added to.
    EXPECT_EQ(error, "cannot be read");
}

namespace {

// A session on the small soak content, for playing scripts that write files.
struct Played {
    // Members are destroyed in reverse order, so both folders outlive the session and the trace
    // that use them. Keep them declared first.
    engine::harness::TempFolder data;
    engine::harness::TempFolder traceFolder;
    std::unique_ptr<park::app::Session> session;
    std::unique_ptr<park::app::Trace> trace;

    // The trace gets a subfolder of its own, which leaves the top of traceFolder for files that do
    // not belong to the trace, such as the last frame.
    Played() {
        park::app::Options options;
        options.headless = true;
        options.content = PARKPLAY_TEST_FIXTURES "/soak";
        options.dataDir = data.path().string();
        options.logLevel = "error";
        session = std::make_unique<park::app::Session>(options);
        trace = std::make_unique<park::app::Trace>(traceFolder.path() / "trace");
    }
    std::filesystem::path operator/(const char* name) const {
        return traceFolder.path() / "trace" / name;
    }
    // Parses the text, plays it on the shared session and returns the runner's status. A parse
    // error is only an EXPECT because gtest's ASSERT cannot be used in a function that returns a
    // value. The script is declared before the runner and so outlives it.
    int run(const char* text, bool withTrace = true, const std::string& lastFrame = {}) {
        const auto script = ReplayScript::parse(text);
        EXPECT_FALSE(script.error) << script.error->text();
        park::app::ReplayRunner runner(*session, script, withTrace ? trace.get() : nullptr);
        // The path has to be given before run(), which is what writes the file.
        runner.setLastFrameFile(lastFrame);
        return runner.run();
    }
};

} // namespace

TEST(ReplayScriptTest, ScreenshotsAndDumpsAreWrittenOrTheReplayFails) {
    {
        // Without a trace folder they would go nowhere: the script is refused before it plays.
        Played p;
        testing::internal::CaptureStderr();
        EXPECT_EQ(p.run("frames 1\ndump a.json\n", false), 2);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("line 2: \"dump\" writes into "
                                                              "the trace folder"),
                  std::string::npos);
    }
    {
        Played p;
        EXPECT_EQ(p.run("frames 1\ndump a.json\nscreenshot a.png\n"), 0);
        EXPECT_TRUE(std::filesystem::exists(p / "a.json"));
        EXPECT_TRUE(std::filesystem::exists(p / "a.png"));
    }
    for (const char* script :
         {"frames 1\ndump taken\nframes 1\n", "frames 1\nscreenshot taken\nframes 1\n"}) {
        SCOPED_TRACE(script);
        Played p;
        // A folder with the output's name makes writing the file fail without touching
        // permissions.
        std::filesystem::create_directories(p / "taken");
        testing::internal::CaptureStderr();
        EXPECT_EQ(p.run(script), 2);
        // The text stops after "the " so that it fits the messages of both commands.
        EXPECT_NE(testing::internal::GetCapturedStderr().find("line 2: the "), std::string::npos);
        // The run's trace is still finished.
        EXPECT_TRUE(std::filesystem::exists(p / "state.json"));
    }
}

TEST(ReplayScriptTest, TheLastFrameIsSavedHoweverTheReplayEnds) {
    struct Case {
        const char* script;
        int status;
    };
    // The second script stops at its failed expectation with status 1, and the picture must still
    // be there afterwards.
    const Case cases[] = {
        {"frames 2\n", 0},
        {"frames 2\nexpect scene \"Nowhere\"\nframes 2\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Played p;
        const std::string last = (p.traceFolder / "last.png").string();
        testing::internal::CaptureStderr();
        EXPECT_EQ(p.run(c.script, false, last), c.status);
        // Ends the capture and drops the text. gtest allows one stderr capture at a time, so the
        // next round could not start its own without this.
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(std::filesystem::exists(last));
    }
    Played p;
    std::filesystem::create_directories(p.traceFolder / "taken.png");
    testing::internal::CaptureStderr();
    // The replay itself would pass, as the first case above shows; the picture that cannot be
    // saved turns its 0 into 2.
    EXPECT_EQ(p.run("frames 2\n", false, (p.traceFolder / "taken.png").string()), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be written"),
              std::string::npos);
}
