/*
 * Checks that a fault inside a template surfaces when the scenes using it are validated. Each case
 * replaces the balloon template in a new copy of the content, validates the whole copy and expects
 * status 2 with a single problem line.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/app/ContentCopy.h"

namespace {

// The shipped content with the balloon template (used by "Sample Scene") replaced.
std::vector<std::string> problemsWithBalloon(const std::string& balloon, int& status) {
    apptest::ContentCopy content;
    content.write("templates/Balloon.json", balloon);
    apptest::Validation v = apptest::validate(content.path());
    status = v.status;
    return v.problems;
}

TEST(Validate, ABrokenTemplateIsAProblemOfTheSceneThatUsesIt) {
    struct Case {
        const char* name;
        const char* balloon;
        const char* said;
    };
    // The last row's template has itself as a child, so expanding it has no natural end;
    // validation must notice the loop to return at all.
    const Case cases[] = {
        {"a setting of the wrong type",
         R"({"name": "Balloon", "components": [{"type": "SpriteRenderer", "sortingOrder": "top"}]})",
         "field \"components[0].sortingOrder\""},
        {"a missing clip",
         R"({"name": "Balloon", "components": [{"type": "SimpleAnimation", "clip": "nope"}]})",
         "\"nope\""},
        {"an unknown component", R"({"name": "Balloon", "components": [{"type": "Nothing"}]})",
         "unknown component type \"Nothing\""},
        {"a template inside itself",
         R"({"name": "Balloon", "children": [{"template": "Balloon"}]})",
         "template \"Balloon\" includes itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        const auto problems = problemsWithBalloon(c.balloon, status);
        EXPECT_EQ(status, 2) << "the scenes are not valid";
        // One fault must give one line. Stopping here on any other count also protects the index
        // in the checks below.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find("Balloon.json"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.said), std::string::npos) << problems[0];
    }
}

} // namespace
