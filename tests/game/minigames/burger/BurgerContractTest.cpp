/*
 * Breaks the burger stand in one way at a time and checks that the scene contract reports it. Each
 * case gets a new tray, changes one thing, collects the messages that concern the burger types and
 * puts the stand back. The unchanged stand comes first and has to give no message at all.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "tests/game/minigames/burger/BurgerFixture.h"

using namespace parktest;
using V = std::vector<std::string>;

namespace {

// The needs of the burger game's types that are not met, as `validate` sees the stand.
V needs(harness::TestWorld& tw) {
    // The contract check takes plain pointers, while the scene owns its roots; these are borrowed
    // for the length of the call.
    std::vector<SceneObject*> roots;
    for (const auto& r : tw->scene().roots())
        roots.push_back(r.get());
    V out;
    for (const LoadIssue& i : checkContracts("Test", roots))
        for (const char* type : {"BurgerDrag", "Generate", "ObjDestroyer", "DestroyObjects"})
            if (i.message.find(type) != std::string::npos) {
                out.push_back(i.message);
                // A message that names two of the types is still listed once.
                break;
            }
    return out;
}

// One line containing the text is enough; an empty list gives false.
bool mentions(const V& lines, const std::string& text) {
    for (const std::string& l : lines)
        if (l.find(text) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(BurgerTest, EachTypeNamesWhatItNeedsOfTheStand) {
    struct Case {
        const char* name;
        std::function<void(BurgerTest&)> change;
        const char* need; // nullptr: nothing missing
    };
    const Case cases[] = {
        {"the stand as scenes have it", [](BurgerTest&) {}, nullptr},
        {"a tray moved by physics", [](BurgerTest& t) { t.tray->addComponent<RigidBody>(); },
         "no RigidBody"},
        {"a bar whose fill does not grow",
         [](BurgerTest& t) { t.fill->drawMode = SpriteRenderer::DrawMode::Simple; },
         "drawn sliced or tiled"},
        {"a top bun that would not fail the game",
         [](BurgerTest& t) { t.templates[4]->setName("bun"); }, "named \"top\""},
        {"a template left in play", [](BurgerTest& t) { t.templates[2]->setActive(true); },
         "the template \"leaf\" inactive"},
        {"a pit that stops what falls",
         [](BurgerTest& t) { t.destroyer->getComponent<BoxCollider>()->setTrigger(false); },
         "a trigger"},
        {"no win panel", [](BurgerTest& t) { t.drag->winPanel = nullptr; }, "\"winPanel\" set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addTray();
        // Read before the change, since one case switches this template on.
        const bool leafWasActive = templates[2]->activeSelf();
        c.change(*this);
        const V found = needs(tw);
        if (c.need == nullptr)
            EXPECT_EQ(found, V{});
        else
            EXPECT_TRUE(mentions(found, c.need)) << ::testing::PrintToString(found);
        // Put the stand back for the next case.
        tw->destroyNow(tray);
        // Destroying the tray has already undone the added body and the cleared panel. The fill,
        // templates and pit outlive it and are restored by hand.
        fill->drawMode = SpriteRenderer::DrawMode::Sliced;
        templates[4]->setName("top");
        templates[2]->setActive(leafWasActive);
        destroyer->getComponent<BoxCollider>()->setTrigger(true);
    }
}
