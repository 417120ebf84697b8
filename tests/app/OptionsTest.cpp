/*
 * Checks how the command line is parsed: which values are refused, where the validate command may
 * stand and how replay and timed runs differ. The tests go through parse, which builds an argv
 * from plain strings and silences the parser's output.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Options.h"

using park::app::ParsedOptions;

namespace {

ParsedOptions parse(std::vector<std::string> args) {
    // argv[0] is the program's name by convention, so the real arguments start at index 1.
    args.insert(args.begin(), "parkplay");
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not grow or change after this
    // loop.
    for (auto& a : args)
        argv.push_back(a.data());
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    ParsedOptions parsed = park::app::parseOptions(static_cast<int>(argv.size()), argv.data());
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return parsed;
}

// An existing file, as --replay needs one.
const std::string kScript = PARKPLAY_TEST_FIXTURES "/../scenarios/sample.replay";

} // namespace

TEST(OptionsTest, ValuesThatCannotApplyAreRefused) {
    // Covers values that are not finite numbers, lie out of range or are not numbers at all, then
    // --replay with --seconds in both orders, empty values and a window size. 3601 is refused here
    // while 3600 is accepted in the last test, which pins the upper limit from both sides.
    const std::vector<std::vector<std::string>> refused = {
        {"--headless", "--seconds", "nan"},
        {"--headless", "--seconds", "inf"},
        {"--headless", "--seconds", "1e300"},
        {"--headless", "--seconds", "3601"},
        {"--headless", "--seconds", "0"},
        {"--headless", "--seconds", "-1"},
        {"--headless", "--seconds", "soon"},
        {"--headless", "--replay", kScript, "--seconds", "1"},
        {"--headless", "--seconds", "1", "--replay", kScript},
        {"--data-dir", ""},
        {"--trace", ""},
        {"--content", ""},
        {"--screenshot", ""},
        {"--scene", ""},
        {"--replay", ""},
        {"--window", "10x10"},
    };
    for (const auto& args : refused) {
        // Names the failing argument list in the message, as the cases share the same two checks.
        SCOPED_TRACE(testing::PrintToString(args));
        const ParsedOptions p = parse(args);
        EXPECT_FALSE(p.options);
        EXPECT_EQ(p.exitStatus, 2);
    }
}

TEST(OptionsTest, OptionsComeOnEitherSideOfValidate) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"validate", "--content", "here", "--log-level", "error"},
          std::vector<std::string>{"--content", "here", "validate", "--log-level", "error"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const ParsedOptions p = parse(args);
        // ASSERT leaves the test at once, since the lines below dereference options.
        ASSERT_TRUE(p.options);
        EXPECT_TRUE(p.options->validate);
        EXPECT_EQ(p.options->content, "here");
        EXPECT_EQ(p.options->logLevel, "error");
    }
}

TEST(OptionsTest, AReplayTakesAScreenshotAndPlaysAsLongAsItSays) {
    const ParsedOptions replay =
        parse({"--headless", "--replay", kScript, "--screenshot", "last.png"});
    ASSERT_TRUE(replay.options);
    EXPECT_EQ(replay.options->screenshot, "last.png");
    // A replay leaves seconds unset, not zero, so its length comes from the script.
    EXPECT_FALSE(replay.options->seconds);
    const ParsedOptions timed = parse({"--headless", "--seconds", "3600"});
    ASSERT_TRUE(timed.options);
    EXPECT_DOUBLE_EQ(*timed.options->seconds, 3600.0);
}
