/*
 * Spoils one part of a complete hammer-hit stall at a time and checks that the contract messages
 * mention it. Each case makes its own stall, whose constructor already runs a frame, then applies
 * the change, runs one more frame and collects the messages. The unspoiled stall must give none.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "tests/game/minigames/hammerhit/HammerHitFixture.h"

using namespace parktest;
using V = std::vector<std::string>;

namespace {

// Keeps only messages that name one of the stall's three types, so complaints about other parts of
// the scene do not count.
V needsOf(World& world) {
    std::vector<SceneObject*> roots;
    for (const auto& r : world.scene().roots())
        roots.push_back(r.get());
    V out;
    for (const LoadIssue& i : checkContracts("Hammer Hit", roots))
        for (const char* type : {"HammerHit", "Trigger", "BarCheck"})
            if (i.message.find(type) != std::string::npos) {
                out.push_back(i.message);
                // A message that names two of the types is still added only once.
                break;
            }
    return out;
}

// The empty body makes the fixture a concrete type, so a case can create it as a local variable.
struct Contracts : HammerHitTest {
    void TestBody() override {}
};

} // namespace

TEST(HammerHitContracts, TheStallNamesWhatItsCodeReaches) {
    struct Case {
        const char* name;
        std::function<void(Contracts&)> change;
        const char* mention; // none: the scene is whole
    };
    const Case cases[] = {
        {"the stall as built", [](Contracts&) {}, nullptr},
        {"a face without its sad look", [](Contracts& s) { s.faceTrigger->sad.clear(); },
         "\"sad\""},
        {"a bomb without its explosion", [](Contracts& s) { s.tw->destroyNow(s.explosion); },
         "explosion"},
        {"a bomb that hides no back button", [](Contracts& s) { s.bombTrigger->backBtn = nullptr; },
         "\"backBtn\""},
        {"a target under another name", [](Contracts& s) { s.bomb->setName("bomb"); },
         "\"happy\" or \"Bomb\""},
        {"a spawner with one target", [](Contracts& s) { s.tw->destroyNow(s.bomb); },
         "two targets"},
        {"a target that cannot be tapped",
         [](Contracts& s) { s.tw->destroyNow(s.face->getComponent<CircleCollider>()); },
         "collider"},
        {"a score bar under another name", [](Contracts& s) { s.bar->object().setName("Bar"); },
         "\"barbg\""},
        {"a bar without its confetti", [](Contracts& s) { s.bar->PS = nullptr; }, "\"PS\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Contracts s;
        c.change(s);
        s.tw.frame();
        const V needs = needsOf(s.tw.world());
        if (!c.mention) {
            EXPECT_TRUE(needs.empty()) << ::testing::PrintToString(needs);
            continue;
        }
        ASSERT_FALSE(needs.empty());
        bool mentioned = false;
        // One fault may bring several messages, so it is enough that one of them holds the
        // expected words.
        for (const auto& n : needs)
            mentioned = mentioned || n.find(c.mention) != std::string::npos;
        EXPECT_TRUE(mentioned) << ::testing::PrintToString(needs);
    }
}
