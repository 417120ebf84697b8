#include <cmath>
#include <string>

#include "game/input/ItemMover.h"
#include "game/input/MainScript.h"
#include "game/rides/Slide.h"
#include "game/rides/Slide2.h"
#include "tests/game/rides/PropsFixture.h"

using namespace parktest;
using park::PlacingObjectData;

namespace {

constexpr int kOrderOnSlide = 40;

struct SlideTest : PropsTest {
    // The top of a slide at (-4, 2), one seat, characters seated there drawn at order 40.
    template <class S>
    PlacingObjectData& slideTop() {
        PlacingObjectData& top = area("Slide Top", {-4, 2}, {2, 2}, 1);
        top.isManualMode = true;
        top.sortingOrderOfPlacingObject = kOrderOnSlide;
        top.object().addComponent<S>();
        return top;
    }
    // Dragged from the ground onto the slide's top; seated there a moment later.
    Figure seatOnSlide(PlacingObjectData& top) {
        Figure girl = character("Girl", {2, -2}, riderLook());
        MoverKit::allow(*girl.cm, {&top});
        tw.frame();
        drag({2, -2}, {-4, 2});
        tw.seconds(0.12 + 0.25 + 0.05); // dropped, then the short slide onto the seat
        return girl;
    }
    int lines(std::string_view text) {
        int n = 0;
        for (const auto& l : tw.logs().lines())
            n += l.text == text;
        return n;
    }
    static bool finite(vec3 v) { return std::isfinite(v.x + v.y + v.z); }

    // Seated on the slide's top, the character goes down to `footX` from the seat, 3 lower,
    // then idles at full size at the scene root, in the scene's layer, drawn at `order`.
    void slideDown(PlacingObjectData& top, float footX, int order) {
        Transform& seat = *top.arrayOfPoints[0];
        Figure girl = seatOnSlide(top);
        EXPECT_EQ(lines("done"), 1);
        ASSERT_EQ(girl.transform().parent(), &seat);
        EXPECT_EQ(girl.lowest(), kOrderOnSlide);
        // Drawn in another layer on the way down (as a net's drop area draws what it holds).
        for (Renderer* part : girl->parts(true))
            part->setSortingLayer("Character_Layer");

        tw.seconds(0.7); // half way down, still on the slide
        EXPECT_EQ(girl.transform().parent(), &seat);
        EXPECT_NE(girl.animator->currentState(), "CharacterIdle");

        tw.seconds(0.85);
        EXPECT_EQ(girl.transform().parent(), nullptr);
        const vec3 foot = girl.transform().position();
        EXPECT_NEAR(foot.x, -4.0f + footX, 1e-4f);
        EXPECT_NEAR(foot.y, -1.0f, 1e-4f);
        EXPECT_EQ(girl.animator->currentState(), "CharacterIdle");
        EXPECT_EQ(girl.lowest(), order);
        EXPECT_EQ(girl.rightArm->sortingOrder(), order + 4) << "parts keep their offsets";
        for (Renderer* part : girl->parts(true))
            EXPECT_EQ(part->sortingLayer(), "Default") << part->object().path();

        tw.seconds(0.55);
        EXPECT_EQ(girl.transform().localScale(), vec3(1.0f));
        // Its hands can still take what is handed to them.
        EXPECT_TRUE(finite(girl.leftHand->inverseTransformPoint(vec3(1, 1, 0))));
        EXPECT_EQ(lines("done"), 1);
    }
};

} // namespace

TEST_F(SlideTest, TheRightGoingSlideLetsTheCharacterGoSortedByItsHeight) {
    slideDown(slideTop<park::Slide>(), 3.8f, park::MainScript::depthOrderOf(-1.0f));
}

TEST_F(SlideTest, TheLeftGoingSlideLetsTheCharacterGoInTheOrderItHadOnTheSlide) {
    slideDown(slideTop<park::Slide2>(), -3.8f, kOrderOnSlide);
}

TEST_F(SlideTest, AfterTheSlideTheCharacterIsDraggedAgain) {
    PlacingObjectData& top = slideTop<park::Slide>();
    Figure girl = seatOnSlide(top);
    tw.seconds(2.1);
    ASSERT_EQ(girl.transform().parent(), nullptr);
    tw.touchDown(0, px({-0.2f, -0.5f}));
    tw.frame();
    tw.touchMove(0, px({4, 0}));
    tw.frame();
    EXPECT_EQ(park::ItemMover::selectedItem.get(), girl.root);
    EXPECT_EQ(girl.layer(), "Drag_Layer");
    EXPECT_GT(pos(*girl.root).x, 3.0f);
    tw.touchUp(0);
    tw.seconds(0.5);
}

TEST_F(SlideTest, ACharacterTakenOffMidwayIsNotSentOnByTheSlide) {
    PlacingObjectData& top = slideTop<park::Slide2>();
    Figure girl = seatOnSlide(top);
    tw.seconds(0.5);
    const vec3 at = pos(*girl.root);
    tw.touchDown(0, px({at.x, at.y + 0.5f}));
    tw.frame();
    tw.touchMove(0, px({4, 0}));
    tw.frame();
    ASSERT_EQ(park::ItemMover::selectedItem.get(), girl.root);
    tw.seconds(1.5); // held past the end of the slide
    EXPECT_NE(girl.animator->currentState(), "CharacterIdle");
    EXPECT_EQ(girl.layer(), "Drag_Layer");
    tw.touchUp(0);
    tw.seconds(0.5);
}

TEST_F(SlideTest, TheSlideFollowsItsAreaOnlyWhileEnabled) {
    PlacingObjectData& top = slideTop<park::Slide>();
    top.object().getComponent<park::Slide>()->setEnabled(false);
    Figure girl = seatOnSlide(top);
    tw.seconds(2.0);
    EXPECT_EQ(lines("done"), 0);
    EXPECT_EQ(girl.transform().parent(), top.arrayOfPoints[0].get());
}
