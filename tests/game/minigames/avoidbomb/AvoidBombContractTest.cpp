/*
 * Checks that the scene contracts of BallJump, Platforms and BombTrigger report a badly set up
 * track. Each case builds a new AvoidBombTrack, damages one thing in it, runs checkContracts()
 * over the whole scene through needs(), and compares the issues by number, order and a piece of
 * their text.
 */
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/SceneContract.h"
#include "tests/game/minigames/avoidbomb/AvoidBombFixture.h"

using namespace parktest;

namespace {

// The needs of the game's own types that are not met (other types' are not looked at).
std::vector<std::string> needs(AvoidBombTrack& t) {
    std::vector<SceneObject*> roots;
    for (const auto& root : t.tw->scene().roots())
        roots.push_back(root.get());
    // Each entry is "object: message", in the order reported. The type is looked for in the
    // message alone, so the track object that happens to be called "Platforms" does not match by
    // its name.
    std::vector<std::string> out;
    for (const LoadIssue& i : checkContracts("Test", roots))
        for (const char* type : {"BallJump", "Platforms", "BombTrigger"})
            if (i.message.find(type) != std::string::npos) {
                out.push_back(i.object + ": " + i.message);
                // An issue that names two of the types is listed once.
                break;
            }
    return out;
}

} // namespace

TEST(AvoidBombContracts, EachTypeNamesWhatItNeedsOfItsScene) {
    struct Case {
        const char* name;
        std::function<void(AvoidBombTrack&)> change;
        std::vector<std::string> expected; // a piece of each issue, in order
    };
    const Case cases[] = {
        {"the track as the scene has it", [](AvoidBombTrack&) {}, {}},
        {"a bomb that pushes instead of a trigger",
         [](AvoidBombTrack& t) {
             t.addBomb({30.0f, 0.0f}).getComponent<BoxCollider>()->setTrigger(false);
         },
         {"Bomb: BombTrigger needs its collider to be a trigger"}},
        {"a ball under another name",
         [](AvoidBombTrack& t) { t.ball->setName("Ball"); },
         {"Controller: BallJump needs its \"ball\" named \"ball\""}},
        {"a camera without the bar",
         [](AvoidBombTrack& t) {
             // The fill's parent is the bar's holder, the camera's child 0. Twelve platforms share
             // this camera, yet one issue is expected.
             t.tw->destroyNow(&t.bar->object().transform().parent()->object());
         },
         {"Main Camera: Platforms needs 1 child (the progress bar's holder as child 0)"}},
        {"a canvas holding only one button",
         [](AvoidBombTrack& t) {
             // Child 2 goes first, because removing child 1 would move the later one down and
             // leave no child 2. The lost "Double Jump" is also in the controller's jumpBtns,
             // hence an issue about that setting as well.
             t.tw->destroyNow(&t.canvas->transform().child(2)->object());
             t.tw->destroyNow(&t.canvas->transform().child(1)->object());
         },
         {"Canvas: Platforms needs 2 children (the two jump buttons first)",
          "Controller: BallJump needs its setting \"jumpBtns\" set",
          "Canvas: BallJump needs 2 children (the two jump buttons first)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AvoidBombTrack t;
        // A correct bomb in every case, so that the undamaged track covers BombTrigger too.
        t.addBomb({29.5f, 1.0f});
        c.change(t);
        const std::vector<std::string> got = needs(t);
        // The sizes must agree before the loop below indexes `expected`.
        ASSERT_EQ(got.size(), c.expected.size()) << fmt::format("{}", fmt::join(got, "\n"));
        for (std::size_t k = 0; k < got.size(); ++k)
            EXPECT_NE(got[k].find(c.expected[k]), std::string::npos) << got[k];
    }
}
