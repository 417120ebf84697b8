#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Session.h"
#include "engine/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The shipped content with the balloon template (used by "Sample Scene") replaced.
std::vector<std::string> problemsWithBalloon(const std::string& balloon, int& status) {
    engine::harness::TempFolder content;
    const fs::path from = PARKPLAY_SOURCE_CONTENT;
    for (const char* part :
         {"build.json", "sprites.json", "sounds.json", "scenes", "templates", "clips"})
        if (fs::exists(from / part))
            fs::copy(from / part, content.path() / part, fs::copy_options::recursive);
    std::ofstream(content.path() / "templates" / "Balloon.json") << balloon;

    engine::harness::TempFolder data;
    park::app::Options options;
    options.headless = true;
    options.content = content.path().string();
    options.dataDir = data.path().string();
    options.logLevel = "error";
    park::app::Session session(options);
    status = session.validate();
    return session.validationProblems();
}

TEST(Validate, ABrokenTemplateIsAProblemOfTheSceneThatUsesIt) {
    struct Case {
        const char* name;
        const char* balloon;
        const char* said;
    };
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
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        EXPECT_NE(problems[0].find("Balloon.json"), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.said), std::string::npos) << problems[0];
    }
}

} // namespace
