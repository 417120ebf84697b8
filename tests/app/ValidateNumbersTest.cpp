/*
 * Puts a number that JSON grammar allows but a double cannot hold into one content file after
 * another and runs the validation over each result. Every round works on a new copy of the
 * content, so one bad file cannot hide another. Validation has to return a failing status and name
 * the file instead of letting an exception out.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/app/ContentCopy.h"

namespace {

// `validate` over a copy of the shipped content with one file replaced by `text`.
int validateWith(const std::string& file, const std::string& text,
                 std::vector<std::string>& problems) {
    apptest::ContentCopy content;
    content.write(file, text);
    apptest::Validation v = apptest::validate(content.path());
    problems = std::move(v.problems);
    return v.status;
}

} // namespace

TEST(ValidateNumbers, ANumberTooLargeForADoubleIsAProblemNotACrash) {
    // A double ends near 1.8e308, so 1e999 overflows while it is being read, before any field is
    // looked at.
    const std::pair<const char*, const char*> files[] = {
        {"scenes/Main Scene.json", R"({"objects": [{"name": "A", "position": [1e999, 0]}]})"},
        {"build.json", R"({"scenes": ["Main Scene"], "start": "Main Scene", "x": -1e999})"},
        {"templates/Balloon.json", R"({"name": "Balloon", "scale": 1e999})"},
        {"sprites.json", R"({"sprites": [{"name": "Dot", "width": 1e999}]})"},
        {"sounds.json", R"({"clips": [{"name": "Pop", "length": 1e999}]})"},
        {"clips/ItemIdle.json", R"({"name": "ItemIdle", "length": 1e999})"},
    };
    for (const auto& [file, text] : files) {
        SCOPED_TRACE(file);
        std::vector<std::string> problems;
        engine::log::Capture logs;
        int status = 0;
        ASSERT_NO_THROW(status = validateWith(file, text, problems));
        EXPECT_NE(status, 0);
        // The complaint may come through the log or the problem list, so both are searched; one
        // single line must hold the file name and the reason.
        std::vector<std::string> said = logs.texts();
        said.insert(said.end(), problems.begin(), problems.end());
        EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const std::string& line) {
            return line.find(file) != std::string::npos &&
                   line.find("not valid JSON") != std::string::npos;
        })) << ::testing::PrintToString(said);
    }
}
