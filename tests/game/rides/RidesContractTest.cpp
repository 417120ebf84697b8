/*
 * Builds a Ferris wheel scene, breaks one thing in it and checks which needs the contract then
 * reports. Messages are filtered down to the wheel's own types, so both their number and one
 * telling phrase can be tested.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "tests/game/rides/FerrisWheelFixture.h"

using namespace parktest;
using V = std::vector<std::string>;

namespace {

// The needs of the ride types named, as `validate` sees the test's scene.
V needsOf(World& world, std::initializer_list<const char*> types) {
    std::vector<SceneObject*> roots;
    for (const auto& r : world.scene().roots())
        roots.push_back(r.get());
    V out;
    // A type counts as named when its name is followed by " needs", a comma or a closing bracket,
    // which also covers messages that list several types.
    for (const LoadIssue& i : checkContracts("Test", roots))
        for (const char* type : types)
            if (i.message.find(std::string(type) + " needs") != std::string::npos ||
                i.message.find(std::string(type) + ",") != std::string::npos ||
                i.message.find(std::string(type) + ")") != std::string::npos) {
                out.push_back(i.message);
                // A message naming two of the types is taken once; without this the counts below
                // would be too high.
                break;
            }
    return out;
}

} // namespace

TEST(RidesContracts, TheFerrisWheelNamesWhatItNeedsOfItsScene) {
    struct Case {
        const char* name;
        std::function<void(FerrisWheelScene&)> change;
        std::size_t expected;
        const char* mention;
    };
    // The scene as built already has one need, the missing panel, and the other counts include it:
    // a lost locker gives 1 + 2 = 3, the other two changes 1 + 1 = 2.
    const Case cases[] = {
        {"the scene as built, without a character panel", [](FerrisWheelScene&) {}, 1,
         "CharacterBarController"},
        {"a cabin without its locker", [](FerrisWheelScene& w) { w.tw->destroyNow(w.cabins[3]); },
         3, "a cabin's locker"},
        {"a Start without the wheel's animator",
         [](FerrisWheelScene& w) {
             w.tw->find("Start")->getComponent<park::FerrisWheelControl>()->pirateBoat = nullptr;
         },
         2, "\"pirateBoat\""},
        {"no back-to-boarding button by its name",
         [](FerrisWheelScene& w) { w.backButton->setName("Back Button"); }, 2, "BackButton (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, so that one change can't add to the next count.
        FerrisWheelScene w;
        c.change(w);
        const V needs =
            needsOf(w.tw.world(), {"FerrisWheelControl", "GoBackHalfView", "RotateWheel"});
        EXPECT_EQ(needs.size(), c.expected) << ::testing::PrintToString(needs);
        bool mentioned = false;
        for (const auto& n : needs)
            mentioned = mentioned || n.find(c.mention) != std::string::npos;
        EXPECT_TRUE(mentioned) << ::testing::PrintToString(needs);
    }
}
