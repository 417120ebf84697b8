/*
 * Validates the shipped content as it stands, then copies of it in which one thing in "Main Scene"
 * has been broken. A case edits the scene as a JSON document through objectAt and componentOf,
 * BrokenContent writes the result into its copy, and problemsOf returns the problem lines. The
 * untouched content must give none, so a line found in a broken copy comes from the edit.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/app/ContentCopy.h"

namespace {

using Json = nlohmann::json;

// The object at a path of names in a scene document.
Json& objectAt(Json& doc, const std::vector<std::string>& names) {
    // Goes down one level per name: `list` is the level being searched and moves to the children
    // of the object just found. For {"Cupboard", "Left Door"} the top level gives the cupboard,
    // whose children give the door. At least one name is needed, as the result is dereferenced at
    // the end.
    Json* list = &doc.at("objects");
    Json* found = nullptr;
    for (const auto& name : names) {
        found = nullptr;
        for (auto& o : *list)
            if (o.value("name", "") == name) found = &o;
        if (!found) throw std::runtime_error("no object " + name);
        if (found->contains("children")) list = &found->at("children");
    }
    return *found;
}

// Returns the first component of the type by reference into the document, so an erase on the
// result changes the scene that is written out. A missing component throws, which fails the test
// instead of leaving the scene unbroken.
Json& componentOf(Json& object, const std::string& type) {
    for (auto& c : object.at("components"))
        if (c["type"] == type) return c;
    throw std::runtime_error("no component " + type);
}

// The shipped content, with "Main Scene" changed as an author might break it.
class BrokenContent {
public:
    explicit BrokenContent(const std::function<void(Json&)>& breakScene) {
        std::ifstream in(content_ / "scenes" / "Main Scene.json");
        // Reads the copy's own scene file. The arguments mean no callback, exceptions on bad JSON,
        // and comments in the file ignored.
        Json doc = Json::parse(in, nullptr, true, true);
        breakScene(doc);
        content_.write("scenes/Main Scene.json", doc.dump(2));
    }
    std::string path() const { return content_.path(); }

private:
    // The edited files belong to this member, so the object has to stay alive while its path is
    // validated.
    apptest::ContentCopy content_;
};

std::vector<std::string> problemsOf(const std::string& content, int* status = nullptr) {
    apptest::Validation v = apptest::validate(content);
    if (status) *status = v.status;
    return v.problems;
}

// The baseline for the cases below: no lines and status 0 on the unedited source content.
TEST(Validate, TheShippedScenesKeepEveryContract) {
    int status = -1;
    EXPECT_EQ(problemsOf(PARKPLAY_SOURCE_CONTENT, &status), std::vector<std::string>{});
    EXPECT_EQ(status, 0);
}

struct BrokenContract {
    const char* name;
    std::function<void(Json&)> breakScene;
    std::vector<std::string> said; // texts the one problem line must hold
};

TEST(Validate, ABrokenContractIsOneLineNamingSceneObjectAndNeed) {
    const BrokenContract cases[] = {
        // Taken off rather than renamed: the character panel rides on the camera's object.
        {"the camera taken off its object",
         [](Json& doc) {
             auto& components = objectAt(doc, {"Main Camera"}).at("components");
             for (auto it = components.begin(); it != components.end(); ++it)
                 if ((*it)["type"] == "Camera") {
                     // Erasing invalidates the iterator, so the loop has to be left at once.
                     components.erase(it);
                     break;
                 }
         },
         {"scene \"Main Scene\"", "needs an enabled Camera on an object named \"Main Camera\"",
          "CameraController", "ItemMover", "LockerObject"}},
        {"the chest's closed lid removed",
         [](Json& doc) {
             Json& chest = objectAt(doc, {"Toy Chest"});
             auto& children = chest.at("children");
             for (auto it = children.begin(); it != children.end(); ++it)
                 if ((*it)["name"] == "Closed") {
                     children.erase(it);
                     break;
                 }
             // Both the child and this setting are taken away, yet the one expected line speaks of
             // the setting alone.
             componentOf(chest, "LockerObject").erase("CloseStateImage");
         },
         {"scene \"Main Scene\": object \"Toy Chest\"",
          "LockerObject needs its setting \"CloseStateImage\" set"}},
        {"a cupboard door without its collider",
         [](Json& doc) {
             auto& components = objectAt(doc, {"Cupboard", "Left Door"}).at("components");
             for (auto it = components.begin(); it != components.end(); ++it)
                 if ((*it)["type"] == "BoxCollider") {
                     components.erase(it);
                     break;
                 }
         },
         {"object \"Cupboard/Left Door\"", "LockerObject needs a Collider on it or below it"}},
        {"the sound players' source unset",
         [](Json& doc) {
             componentOf(objectAt(doc, {"Sounds"}), "SoundManager").erase("loopSource");
         },
         {"object \"Sounds\"", "SoundManager needs its setting \"loopSource\" set"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BrokenContent content(c.breakScene);
        int status = -1;
        const auto problems = problemsOf(content.path(), &status);
        EXPECT_EQ(status, 2);
        // A single line even when several components suffer: the missing camera is needed by
        // three, and all three names must stand in the same message.
        ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
        for (const auto& text : c.said)
            EXPECT_NE(problems[0].find(text), std::string::npos) << problems[0];
    }
}

} // namespace
