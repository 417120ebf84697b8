/*
 * Checks that a shadow appears under an item while it is held and goes away when it is let go. The
 * fixture sets out a floor, a cup and a shadow object, and the tests drive them with touches and
 * frames, as a player would. Each position is compared with underCup, which is worked out from the
 * cup's current picture, so the expected place moves along with the cup.
 */
#include "game/feedback/HeldItemShadow.h"
#include "tests/game/GameFixture.h"

using namespace parktest;
using park::HeldItemShadow;
using park::Interactable;

namespace {

// A cup on the floor and a shadow 2 × 1 waiting for something to be held.
struct HeldItemShadowTest : GameTest {
    SceneObject& floor = ground("Floor", {0, -4}, {20, 1});
    Interactable& cup = item("Cup", {-3, -3.5f}, 7);
    SceneObject& shadowObject = tw.object("Shadow");
    // The sprite is in place before the HeldItemShadow below is added, because members are
    // initialised in the order they are declared.
    SpriteRenderer& picture = [this]() -> SpriteRenderer& {
        auto& r = shadowObject.addComponent<SpriteRenderer>();
        r.setSpriteByName("Wide");
        return r;
    }();
    HeldItemShadow& shadow = shadowObject.addComponent<HeldItemShadow>();

    // The bottom centre of the cup's picture, where the shadow sits (plus its offset).
    vec2 underCup() const {
        // Uses the world bounds of the cup at the moment of the call, so its current position and
        // scale are both counted.
        const Bounds b = cup.getComponent<SpriteRenderer>()->bounds();
        return vec2(b.center().x, b.min.y) + shadow.offset;
    }
};

} // namespace

TEST_F(HeldItemShadowTest, FollowsTheHeldItemBelowItsPartsAndHidesOnceItIsLetGo) {
    tw.frame();
    EXPECT_FALSE(picture.enabled()) << "nothing held";

    tw.touchDown(0, px({-3, -3.5f}));
    tw.frame();
    ASSERT_EQ(park::ItemMover::selectedItem.get(), &cup.object());
    for (vec2 to : {vec2(1, 0), vec2(4, 2.5f)}) {
        tw.touchMove(0, px(to));
        tw.frame();
        EXPECT_TRUE(picture.enabled());
        const vec3 at = shadowObject.transform().position();
        EXPECT_NEAR(at.x, underCup().x, 1e-4f);
        EXPECT_NEAR(at.y, underCup().y, 1e-4f);
        EXPECT_EQ(picture.sortingLayer(), cup.getComponent<SpriteRenderer>()->sortingLayer());
        // The cup was made with order 7, so its shadow takes 7 - 1 = 6.
        EXPECT_EQ(picture.sortingOrder(), 6) << "just below the cup";
        const float cupWidth = cup.getComponent<SpriteRenderer>()->bounds().size().x;
        EXPECT_NEAR(picture.bounds().size().x, shadow.widthShare * cupWidth, 1e-4f);
    }

    tw.touchUp(0);
    tw.frame();
    tw.seconds(0.15); // the mover lets go 0.1 s after the finger
    EXPECT_FALSE(picture.enabled());
    // The cup has a single picture, so its lowest and highest order are equal. A shadow counted
    // among its parts would have pulled the lowest down.
    EXPECT_EQ(cup.GetLowesetSortingOrder(), cup.GetHighestSortingOrder())
        << "the shadow is not one of the cup's parts";
}

TEST_F(HeldItemShadowTest, ATouchThatTakesNothingShowsNoShadow) {
    tw.frame();
    // Far from the cup at (-3, -3.5), so the finger finds nothing to hold.
    tw.touchDown(0, px({6, 3}));
    tw.frame();
    tw.touchMove(0, px({5, 2}));
    tw.frame();
    EXPECT_FALSE(picture.enabled());
}
