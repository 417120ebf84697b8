/*
 * Checks which contract messages the booth gives when one thing about it is wrong. Each case
 * builds a row through the fixture, spoils it and collects the messages without calling `open()`,
 * so it is the authored scene that is judged and not a running one. Both the number of messages
 * and their wording are compared.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "tests/game/minigames/dressup/DressUpFixture.h"

using namespace parktest;

namespace {

// Returns the messages of the whole scene unfiltered, so an unrelated complaint would also upset
// the counts below. The root pointers are only borrowed from the world and must not outlive it.
std::vector<std::string> needsOfScene(World& world) {
    std::vector<SceneObject*> roots;
    for (const auto& r : world.scene().roots())
        roots.push_back(r.get());
    std::vector<std::string> out;
    for (const LoadIssue& i : checkContracts("Dress Up", roots))
        out.push_back(i.message);
    return out;
}

} // namespace

TEST(DressUpContracts, EachKindNamesWhatItsArrowsNeedOfTheBooth) {
    struct Case {
        const char* name;
        std::function<void(DressUpTest&, DressUpTest::Row&)> change;
        std::size_t expected;
        const char* mention;
    };
    const Case cases[] = {
        {"the booth as built", [](DressUpTest&, DressUpTest::Row&) {}, 0, ""},
        {"six variants, the fewest a set may have",
         [](DressUpTest&, DressUpTest::Row& r) { r.set->transform().child(6)->setParent(nullptr); },
         0, ""},
        {"a set of five",
         [](DressUpTest&, DressUpTest::Row& r) {
             // Detaching a child moves the later ones down, so index 5 is taken again until five
             // remain. From seven variants that is two rounds.
             while (r.set->transform().childCount() > 5)
                 r.set->transform().child(5)->setParent(nullptr);
         },
         1, "needs 6 children (its variants), has 5"}, // said once, of the set
        {"variant 0 shown as well",
         [](DressUpTest&, DressUpTest::Row& r) {
             // Two messages are expected because both arrows use this set, unlike the short set
             // above, which is reported once.
             r.set->transform().child(0)->object().setActive(true);
         },
         2, "its variant 5 and no other"},
        {"no variant shown",
         [](DressUpTest&, DressUpTest::Row& r) {
             r.set->transform().child(5)->object().setActive(false);
         },
         2, "its variant 5 and no other"},
        {"an arrow not named after its way",
         [](DressUpTest&, DressUpTest::Row& r) { r.left->setName("Left"); }, 1, "named"},
        {"an arrow without a collider",
         [](DressUpTest& b, DressUpTest::Row& r) {
             b.tw->destroyNow(r.right->getComponent<Collider>());
         },
         1, "a collider"},
    };
    for (std::size_t k = 0; k < kinds().size(); ++k)
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(kinds()[k].name) + ": " + c.name);
            // The fixture is abstract until `TestBody` is defined. Deriving here lets each case
            // build its own booth by hand, with a new world.
            struct Booth : DressUpTest {
                void TestBody() override {}
            } booth;
            booth.rows.push_back(booth.row(kinds()[k], 7, 0));
            c.change(booth, booth.rows[0]);
            const auto needs = needsOfScene(booth.tw.world());
            EXPECT_EQ(needs.size(), c.expected) << ::testing::PrintToString(needs);
            for (const auto& n : needs)
                EXPECT_NE(n.find(c.mention), std::string::npos) << n;
        }
}

TEST(DressUpContracts, AnArrowWithoutItsSetOrTheScenesSoundsSaysSo) {
    struct Booth : DressUpTest {
        void TestBody() override {}
    } booth;
    booth.rows.push_back(booth.row(kinds()[3], 6, 0));
    // Only the left arrow loses its set. The right one stays whole, so the two messages expected
    // are one for this setting and one for the missing sounds.
    booth.rows[0].left->getComponent<park::ShoeButtonControl>()->Clothes = nullptr;
    booth.tw->destroyNow(booth.tw->find("Named Sounds"));
    const auto needs = needsOfScene(booth.tw.world());
    EXPECT_EQ(needs.size(), 2u) << ::testing::PrintToString(needs);
    bool setting = false, sounds = false;
    // The flags gather over all messages, so the order in which they arrive does not matter.
    for (const auto& n : needs) {
        setting = setting || n.find("\"Clothes\" set") != std::string::npos;
        sounds = sounds || n.find("Soundsss") != std::string::npos;
    }
    EXPECT_TRUE(setting);
    EXPECT_TRUE(sounds);
}
