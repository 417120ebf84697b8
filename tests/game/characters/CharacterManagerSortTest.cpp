/*
 * Checks the sorting order that characters get when one of them lands on a floor. Each test fixes
 * MainScript::maxHeightFromCenter, a static that the depth depends on, and then uses standOnFloor
 * to land a character so that it is sorted at once. The order is 42 times the depth plus 10 times
 * the place in a walk over the nearby characters, and the tests take these two parts one after the
 * other.
 */
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "tests/game/characters/CharactersFixture.h"

using namespace parktest;
using park::CharacterManager;
using park::MainScript;

namespace {

struct CharacterSortTest : CharactersTest {
    // Dropped right on a floor: the character is sorted where it stands.
    void standOnFloor(const CharacterFigure& f, vec2 where) {
        // A small floor for this character alone, right where it stands, so no fall comes before
        // the sorting.
        ground("Floor" + f.root->name(), where, {0.3f, 0.2f});
        f.transform().setPosition(vec3(where, 0.0f));
        f.cm->InteractedWith();
    }
};

} // namespace

TEST_F(CharacterSortTest, TheDepthOrderOfAHeightCountsHundredthsCutTowardZero) {
    tw.frame();
    struct Case {
        const char* name;
        float maxHeight;
        float y;
        int depth;
    };
    // Each height is cut to whole hundredths before the subtraction, and the sign is dropped. 5.4
    // and -2.345 give 540 + 234 = 774. 5.555 and 1.239 give 555 - 123 = 432, where cutting the
    // difference 4.316 would give 431. -0.019 becomes -1, hence 501.
    const Case cases[] = {
        {"the middle of the background", 5.0f, 0.0f, 500},
        {"lower stands count more", 5.4f, -2.345f, 774},
        {"the top edge", 5.0f, 5.0f, 0},
        {"above the top edge counts up again", 5.0f, 6.0f, 100},
        {"just below zero is cut toward zero", 5.0f, -0.019f, 501},
        {"both heights are cut", 5.555f, 1.239f, 432},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainScript::maxHeightFromCenter = c.maxHeight;
        CharacterFigure f = character("Boy" + std::to_string(n++), {-8, 4}, {.order = 3});
        tw.frame();
        // n has already been raised, so the characters stand at x = -6, -3 and so on. Being 3
        // apart keeps them out of each other's circle.
        standOnFloor(f, {static_cast<float>(3 * n) - 9.0f, c.y});
        // Alone in its circle, it is the first of the walk.
        EXPECT_EQ(f.lowest(), 10 + 42 * c.depth);
        EXPECT_EQ(f.layer(), "Default");
        EXPECT_EQ(f.rightArm->sortingOrder(), 14 + 42 * c.depth) << "the parts keep their offsets";
    }
}

TEST_F(CharacterSortTest, ALandingReSortsTheFreeCharactersAroundItByHeight) {
    tw.frame();
    MainScript::maxHeightFromCenter = 5.0f;
    // The higher one is dropped; the lower one stands 1.5 away, a third 2.5 away, and all
    // their colliders reach into the circle around the dropped one.
    CharacterFigure high = character("High", {-8, 4});
    CharacterFigure low = character("Low", {std::sqrt(1.25f), -2});
    // Its collider is 4 wide and so reaches back to x = 0.5, inside the circle of 0.6. It is left
    // alone for its distance, not because the query misses it.
    CharacterFigure far = character("Far", {2.5f, -1}, {.order = 7, .collider = {4, 2}});
    CharacterFigure inPanel = character("InPanel", {-0.3f, -1}, {.order = 7});
    park::Interactable& cup = item("Cup", {0.3f, -1}, 7);
    tw.frame();
    inPanel->isInCharacterBar = true;

    standOnFloor(high, {0, -1});

    // The walk runs over the query's colliders from the last to the first.
    const auto found =
        Physics::overlapCircle({0, -1}, 0.6f, Layers::mask(Layers::find("InteractableObject")));
    std::vector<const SceneObject*> walk;
    for (auto it = found.rbegin(); it != found.rend(); ++it)
        if (&(*it)->object() == high.root || &(*it)->object() == low.root)
            walk.push_back(&(*it)->object());
    ASSERT_EQ(walk.size(), 2u);
    // The place counts from 1, and with two in the walk the other one has 3 minus it.
    const int kHigh = walk[0] == high.root ? 1 : 2;
    const int kLow = 3 - kHigh;
    EXPECT_EQ(high.lowest(), 42 * 600 + 10 * kHigh);
    EXPECT_EQ(low.lowest(), 42 * 700 + 10 * kLow);
    EXPECT_EQ(low.layer(), "Default");
    for (const CharacterFigure* f : {&far, &inPanel})
        EXPECT_EQ(f->lowest(), 7) << f->root->name() << " is left alone";
    EXPECT_EQ(order(cup.object()), 7) << "items are not characters";
}

TEST_F(CharacterSortTest, TwoCharactersAtOneHeightAreSeparatedByTheirPlaceInTheWalk) {
    tw.frame();
    MainScript::maxHeightFromCenter = 5.0f;
    CharacterFigure a = character("A", {-8, 4});
    CharacterFigure b = character("B", {0.5f, -1});
    tw.frame();
    standOnFloor(a, {0, -1});
    const int lowA = a.lowest();
    const int lowB = b.lowest();
    // Equal heights give equal depths of 600, so just the place differs: 25210 and 25220. Which
    // one gets which is up to the query. A figure's parts span five orders, so steps of 10 keep
    // the two from mixing.
    EXPECT_EQ(std::min(lowA, lowB), 42 * 600 + 10);
    EXPECT_EQ(std::max(lowA, lowB), 42 * 600 + 20);
}
