#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/scene/Content.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneContract.h"
#include "engine/testing/TempFolder.h"
#include "tests/game/GameFixture.h"
#include "tests/game/kits/ContractKit.h"

namespace parktest {

// The pretend-play scene in miniature, with a content folder of its own for the templates the
// effect objects make (a thread), and the scene contracts of objects built here.
struct EffectsTest : GameTest {
    EffectsTest() : savedRoot_(Content::root()) {
        // Templates name engine types too.
        registerEngineTypes();
        Content::setRoot(content_.path());
        std::filesystem::create_directories(content_ / "templates");
    }
    ~EffectsTest() override { Content::setRoot(savedRoot_); }

    void writeTemplate(const std::string& name, const std::string& json) {
        std::ofstream(content_ / "templates" / (name + ".json")) << json;
    }

    // A thread of three points, the middle one hanging below, drawn at order 2.
    void writeThread(const std::string& name = "Thread") {
        writeTemplate(name, R"({ "name": ")" + name + R"(",
            "components": [
                { "type": "ThreadRenderer",
                  "arrayOfThreadPoints": ["@/)" +
                                name + R"(/Start", "@/)" + name + R"(/Middle", "@/)" + name +
                                R"(/End"] },
                { "type": "LineRenderer", "sortingOrder": 2 } ],
            "children": [ { "name": "Start" }, { "name": "Middle", "position": [0, -1, 0] },
                          { "name": "End" } ] })");
    }

private:
    harness::TempFolder content_;
    std::filesystem::path savedRoot_;
};

} // namespace parktest
