/*
 * Drives the character bar with simulated touches and button clicks and checks where the bar, the
 * view and the characters end up. Most tests add a bar with standing points, place characters by a
 * layout string, open the panel, then press, move and lift one finger. Time has to be advanced
 * between steps, since opening, closing and making room are gradual. While the panel slides or the
 * bar is dragged it holds the touch claim, which keeps the view from panning. The final tests
 * check what the scene contract reports about a panel.
 */
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "game/input/CameraController.h"
#include "game/input/TouchClaim.h"
#include "tests/game/characters/CharactersFixture.h"

using namespace parktest;
using park::CameraController;
using park::CharacterBarController;
using park::CharacterManager;
using park::Interactable;
using park::ItemMover;
using park::TouchClaim;

namespace {

// Counts an item's touch-end notifications: raised only when its own drop logic runs.
class DropWatch final : public Behaviour {
    ENGINE_COMPONENT(DropWatch, Behaviour)

    int ends = 0;
    // Stays at 0 when the bar takes the character in itself, which is how a test tells that route
    // from an ordinary drop.
    void end() { ++ends; }
    void watch(Interactable& item) { item.OnTouchEnded.add(this, &DropWatch::end); }
};

// The bar rides on the camera with its top edge at the background's lower edge: 2 high, so at
// y -6.4 under a view centred on 0 (half height 5.4). Opening moves the view down to -2 and the
// bar up by as much on the camera, so it stays where it is in the world, at the bottom of the
// view.
struct CharacterBarTest : CharactersTest, BarKit {
    // The lower edge of the view is at -5.4 and half the bar's height is 1, which gives -6.4. Once
    // open, the view is at -2 and the bar at -4.4 on it, which is -6.4 in the world again.
    static constexpr float kClosedY = -6.4f; // on the camera
    static constexpr float kOpenY = -4.4f;
    static constexpr float kBarY = -6.4f; // in the world

    // The camera and the world come from CharactersTest, so it must stay the first base: bases are
    // initialised in declaration order.
    CharacterBarTest() : BarKit(tw, *camera) {}

    // The bar's own builders, not the rigged characters' of CharacterKit.
    using BarKit::character;
    using BarKit::panel;

    float cameraY() const { return camera->transform().position().y; }
    // Local to the camera, unlike cameraY(), so it changes during a slide even though the bar's
    // place in the world does not.
    float barY() const { return panel->transform().localPosition().y; }
    float buttonY() const { return button->transform().localPosition().y; }
    vec2 pointAt(int k) const { return vec2(points[k]->position()); }

    // Starts the scene (the panel closes itself) and opens the panel with its button.
    void startOpen() {
        // The panel first closes itself, and its button ignores clicks while a slide runs. The
        // first 0.9 s lets that closing finish, the second lets the opening finish.
        tw.frame();
        tw.seconds(0.9);
        button->click();
        tw.seconds(0.9);
        // A failed ASSERT leaves only this helper; the calling test goes on with a panel that is
        // not open.
        ASSERT_TRUE(panel->isCharacterPanelOpen);
    }
    void press(vec2 at) {
        tw.touchDown(0, px(at));
        tw.frame();
    }
    // In small moves, and a last tremble where it stops: the bar may hear a move before the
    // mover has carried the item there.
    void moveTo(vec2 from, vec2 to, int steps = 4) {
        // With 4 steps the finger stops at 1/4, 1/2, 3/4 and the whole way, with a frame at each,
        // so that the mover and the bar both follow the path.
        for (int i = 1; i <= steps; ++i) {
            tw.touchMove(0, px(from + (to - from) * (static_cast<float>(i) / steps)));
            tw.frame();
        }
        tw.touchMove(0, px(to + vec2(0.01f, 0.0f)));
        tw.frame();
    }
    void lift() {
        tw.touchUp(0);
        tw.frame();
    }
    // One character per letter of `layout` on the points, "." for a free point.
    std::vector<CharacterManager*> stand(const std::string& layout) {
        // The letter becomes the object's name and its position the point's index: "A.B." puts A
        // on point 0 and B on point 2. The letter F is special, as it gets the female tag. Free
        // points add no entry, so indices in the result are not point indices.
        std::vector<CharacterManager*> out;
        for (std::size_t k = 0; k < layout.size(); ++k)
            if (layout[k] != '.')
                out.push_back(&character(std::string(1, layout[k]), static_cast<int>(k),
                                         layout[k] == 'F' ? "FemaleCharacter" : "Character"));
        return out;
    }
    static bool handsShown(const CharacterManager& c) {
        return c.arrayOfHands[0]->object().activeSelf() || c.arrayOfHands[1]->object().activeSelf();
    }
};

} // namespace

TEST_F(CharacterBarTest, OpeningAndClosingSlideBarButtonAndViewByTheBarsHeight) {
    addBar(3);
    CharacterManager& a = character("A", 0);
    auto& seat = inactive<park::PlacingObjectData>(a.object(), [](auto&) {});
    tw.frame();
    EXPECT_NEAR(barY(), kClosedY, 1e-4f);
    tw.seconds(0.9);
    // Closed: hidden, small, not draggable.
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    EXPECT_NEAR(a.transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_FALSE(a.isAllowToDrag);
    EXPECT_FALSE(TouchClaim::claimed());

    button->click();
    // The object is shown and touches are claimed within the click itself, before any frame has
    // run.
    EXPECT_TRUE(panel->object().activeSelf());
    EXPECT_FALSE(button->interactable);
    EXPECT_TRUE(TouchClaim::claimed());
    tw.seconds(0.4);
    // Strictly between the two ends after 0.4 s, which proves a gradual slide and not a jump.
    EXPECT_LT(cameraY(), -0.1f);
    EXPECT_GT(cameraY(), -1.99f);
    // In the middle of the slide too, bar and view must move in step, or the bar would visibly
    // drift.
    EXPECT_NEAR(panel->transform().position().y, kBarY, 1e-3f);
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    EXPECT_FALSE(a.isAllowToDrag);
    button->click(); // busy: not interactable, ignored
    // Together with the 0.4 s before, this makes the usual 0.9 s. Had the ignored click restarted
    // or reversed the slide, the view would not be at -2 now.
    tw.seconds(0.5);
    EXPECT_NEAR(cameraY(), -2.0f, 1e-4f);
    EXPECT_NEAR(barY(), kOpenY, 1e-4f);
    EXPECT_NEAR(buttonY(), kButtonShown, 1e-3f);
    EXPECT_TRUE(panel->isCharacterPanelOpen);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(TouchClaim::claimed());
    EXPECT_NEAR(a.transform().localScale().x, 0.7f, 1e-4f);
    EXPECT_TRUE(a.isAllowToDrag);
    EXPECT_FALSE(handsShown(a));
    EXPECT_FALSE(seat.enabled());

    button->click();
    EXPECT_FALSE(a.isAllowToDrag); // from the first moment of closing
    // The open flag lags behind on purpose of the slide: dragging ends at once, but the panel
    // counts as open until it has fully closed.
    EXPECT_TRUE(panel->isCharacterPanelOpen);
    tw.seconds(0.9);
    EXPECT_NEAR(cameraY(), 0.0f, 1e-4f);
    EXPECT_NEAR(barY(), kClosedY, 1e-4f);
    EXPECT_NEAR(buttonY(), kButtonHidden, 1e-3f);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    EXPECT_NEAR(a.transform().localScale().x, 0.1f, 1e-4f);
}

TEST_F(CharacterBarTest, TheRealButtonTogglesThePanel) {
    addBar(2);
    tw.frame();
    tw.seconds(0.9);
    // Taps by screen position, measured from the centre of a 1920 by 1080 screen. The button moves
    // with the panel, so the second tap has to aim at its shown height, not at the hidden one.
    auto tapButton = [&](float canvasY) {
        tw.touchDown(0, vec2(960.0f + kButtonX, 540.0f + canvasY));
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    };
    tapButton(kButtonHidden);
    tw.seconds(0.9);
    EXPECT_TRUE(panel->isCharacterPanelOpen);
    tapButton(kButtonShown);
    tw.seconds(0.9);
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    EXPECT_FALSE(panel->object().activeSelf());
}

TEST_F(CharacterBarTest, TheViewCannotBePannedWhileThePanelSlides) {
    addBar(2);
    camera->object().addComponent<CameraController>();
    tw.frame();
    tw.seconds(0.9);
    button->click();
    tw.frame();
    // A swipe across the scene during the slide, whose release would free the pan.
    press({5, 2});
    // Six steps, the last tremble and the release each take a frame, so the whole swipe fits
    // inside the slide.
    moveTo({5, 2}, {1, 2}, 6);
    lift();
    tw.seconds(0.15);
    // The finger has been lifted, yet the claim is still held: it belongs to the slide and must
    // not be dropped by an unrelated release.
    EXPECT_TRUE(TouchClaim::claimed());
    EXPECT_NEAR(camera->transform().position().x, 0.0f, 1e-4f);
    tw.seconds(0.8);
    EXPECT_FALSE(TouchClaim::claimed());
    EXPECT_NEAR(camera->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(cameraY(), -2.0f, 1e-4f);
}

TEST_F(CharacterBarTest, AClosingAskedForWhileThePanelOpensTakesOver) {
    addBar(2);
    CharacterManager& a = character("A", 0);
    tw.frame();
    tw.seconds(0.9);
    button->click();
    tw.seconds(0.3);
    // Called directly because the button takes no clicks while the panel slides. The closing has
    // to undo a half-finished opening, including the claim, the button's state and the characters'
    // scale.
    panel->ClosePanel(); // a ride starting, a save
    tw.seconds(1.0);
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_FALSE(a.isAllowToDrag);
    EXPECT_NEAR(cameraY(), 0.0f, 1e-4f);
    EXPECT_NEAR(a.transform().localScale().x, 0.1f, 1e-4f);
    EXPECT_TRUE(button->interactable);
    EXPECT_FALSE(TouchClaim::claimed());
    // The next press opens it again.
    button->click();
    tw.seconds(0.9);
    EXPECT_TRUE(panel->isCharacterPanelOpen);
}

TEST_F(CharacterBarTest, AtStartThePanelTakesItsPointsAndScalesAndLayersItsCharacters) {
    addBar(3, "Bar20", [](CharacterBarController& c) {
        // The points are emptied so that the panel has to collect them from its own children, in
        // order.
        c.arrayOfStandingPoints.clear();
        c.isAutoGetStandingPoints = true;
        c.MakeScalingUpFactor_CharacterScale = true;
        c.CharacterScalingUpFactor = 0.6f;
    });
    CharacterManager& a = character("A", 1);
    tw.frame();
    ASSERT_EQ(panel->arrayOfStandingPoints.size(), 3u);
    EXPECT_EQ(panel->arrayOfStandingPoints[1].get(), points[1]);
    // The factor applies to x and y only; z stays 1. It replaces the character's own scale, which
    // is why the opened panel later shows 0.6.
    EXPECT_EQ(a.originalScale, vec3(0.6f, 0.6f, 1.0f));
    EXPECT_EQ(layer(panel->object()), "Character_Layer");
    EXPECT_EQ(layer(a.object()), "Character_Layer");
    tw.seconds(0.9);
    button->click();
    tw.seconds(0.9);
    EXPECT_NEAR(a.transform().localScale().x, 0.6f, 1e-4f);
}

struct ScrollCase {
    const char* name;
    bool scrollingOff;
    float travel;
    float expectedX;
};
struct BarScrollTest : CharacterBarTest, ::testing::WithParamInterface<ScrollCase> {};

// The bar may move by half of what it is wider than the view: (30 - 18) / 2 = 6 either way. A
// travel of 3 is followed in full, while 8 stops at 6. With scrolling off, the bar is only as wide
// as the view, so the same sum leaves 0.
TEST_P(BarScrollTest, AWideBarScrollsUnderTheFingerWithinItsLimits) {
    const ScrollCase& c = GetParam();
    // A view 18 wide (half width 9) over a bar 30 wide.
    Screen::setSize(1800, 1080);
    addBar(1, "Bar30", [&](CharacterBarController& b) { b.isScrollingOff = c.scrollingOff; });
    startOpen();
    EXPECT_NEAR(panel->myBarRenderer->bounds().size().x, c.scrollingOff ? 18.0f : 30.0f, 1e-3f);
    // Half a unit above the bar's centre, at -5.9, which is still below its top edge at -5.4.
    const vec2 from{0.0f, kBarY + 0.5f};
    press(from);
    moveTo(from, from + vec2(c.travel, 0.0f), 8);
    EXPECT_NEAR(panel->transform().localPosition().x, c.expectedX, 0.02f);
    EXPECT_TRUE(TouchClaim::claimed());
    // Off the bar it no longer follows.
    moveTo(from + vec2(c.travel, 0.0f), vec2(0.0f, 2.0f));
    EXPECT_NEAR(panel->transform().localPosition().x, c.expectedX, 0.02f);
    lift();
    // The claim outlasts the finger's leaving the bar and ends only with the release.
    EXPECT_FALSE(TouchClaim::claimed());
    EXPECT_NEAR(cameraY(), -2.0f, 1e-4f);
    EXPECT_NEAR(camera->transform().position().x, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarScrollTest,
                         ::testing::Values(ScrollCase{"follows", false, 3.0f, 3.0f},
                                           ScrollCase{"rightLimit", false, 8.0f, 6.0f},
                                           ScrollCase{"leftLimit", false, -8.0f, -6.0f},
                                           ScrollCase{"scrollingOff", true, 5.0f, 0.0f}),
                         [](const auto& p) { return std::string(p.param.name); });

// "A.B." near 2 as a test name.
static std::string caseName(std::string layout, int near) {
    // Test names may hold only letters, digits and underscores, so "ACB." near 2 becomes
    // "ACB__near2".
    for (char& ch : layout)
        if (ch == '.') ch = '_';
    return layout + "_near" + std::to_string(near);
}

struct RoomCase {
    const char* layout; // C is the one dragged
    int near;
    const char* whileHeld;
    const char* afterRelease;
};
struct BarRoomTest : CharacterBarTest, ::testing::WithParamInterface<RoomCase> {};

TEST_P(BarRoomTest, ACharacterHeldOverTheBarMakesRoomAtTheNearestPoint) {
    const RoomCase& c = GetParam();
    addBar(4);
    std::vector<CharacterManager*> cast = stand(c.layout);
    startOpen();
    const std::string layout = c.layout;
    // The dragged character's own point is where the press has to land, for example point 1 for
    // "ACB.".
    const vec2 start = pointAt(static_cast<int>(layout.find('C')));
    // Slightly off the point, so that the nearest one has to be worked out and no exact hit is
    // needed.
    const vec2 target = pointAt(c.near) + vec2(0.1f, 0.2f);
    press(start);
    ASSERT_NE(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(ItemMover::selectedItem->name(), "C");
    moveTo(start, target);
    tw.seconds(0.3); // the room-making slides
    // The held character is no longer on any point, so its letter is missing from the row until it
    // is released.
    EXPECT_EQ(row(), c.whileHeld);
    for (const Transform* p : points) {
        if (p->childCount() > 0) {
            // Characters that moved over must have arrived at the centre of their new point, not
            // merely have been given a new parent.
            EXPECT_NEAR(p->child(0)->localPosition().x, 0.0f, 1e-4f);
        }
    }
    lift();
    tw.seconds(0.5);
    EXPECT_EQ(row(), c.afterRelease);
    // Two characters on one point could go unnoticed in the row, so each point in use is checked
    // for exactly one child.
    for (const CharacterManager* m : cast)
        EXPECT_EQ(m->transform().parent()->childCount(), 1) << m->object().name();
}

// The gap is filled from the left. In "ACB." near 2, points 1 and 3 are both free beside B, and B
// goes to 1. In "AC.B" near 3, B passes the closer free point 2 and also goes to 1, which leaves 2
// empty after the release.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarRoomTest,
    ::testing::Values(RoomCase{"ACB.", 2, "AB..", "ABC."},  // B moves to the free point 1
                      RoomCase{"ACB.", 0, ".AB.", "CAB."},  // A moves to the free point 1
                      RoomCase{"ACB.", 1, "A.B.", "ACB."},  // the point is free already
                      RoomCase{"ABC.", 0, ".AB.", "CAB."},  // the whole row moves right
                      RoomCase{"AC.B", 3, "AB..", "AB.C"}), // B moves on into the first free
    [](const auto& p) { return caseName(p.param.layout, p.param.near); });

struct StandCase {
    const char* layout;
    int near;
    int expected;
};
struct BarStandTest : CharacterBarTest, ::testing::WithParamInterface<StandCase> {};

TEST_P(BarStandTest, AReleasedCharacterStandsOnTheNearestFreePoint) {
    const StandCase& c = GetParam();
    // The bar gets one point per character of the layout, so "AB" makes a bar with no free point.
    addBar(static_cast<int>(std::string(c.layout).size()));
    stand(c.layout);
    CharacterManager& d = character("Dora", -1, "Character", {4, 1});
    startOpen();
    press({4, 1});
    // Stopping 0.2 to the left settles ties: for "A.B." near 2, point 1 is then closer than the
    // equally spaced point 3.
    moveTo({4, 1}, pointAt(c.near) + vec2(-0.2f, 0.0f));
    lift();
    EXPECT_EQ(d.transform().parent(), points[c.expected]);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BarStandTest,
    ::testing::Values(StandCase{"A..", 2, 2}, StandCase{"A..", 0, 1}, StandCase{"A.B.", 2, 1},
                      StandCase{"AB", 1, 0}), // all taken: with the character on point 0
    [](const auto& p) { return caseName(p.param.layout, p.param.near); });

TEST_F(CharacterBarTest, TheNearestPointCountsTakenPointsAsFarAndPrefersTheFirstOnTies) {
    addBar(4);
    stand("A.B.");
    tw.frame();
    // Only the position of the transform passed in matters, so an empty object can stand in for a
    // character.
    SceneObject& probe = tw.object("Probe");
    const struct {
        int at;
        int expected;
    } cases[] = {
        {2, 1}, // free 1 and 3 are as near
        {0, 1}, // the nearest free point, not its own taken one
        {3, 3},
    };
    for (const auto& c : cases) {
        probe.transform().setPosition(points[c.at]->position());
        EXPECT_EQ(panel->FindTheNearestChild_WithoutParent(probe.transform()), c.expected)
            << "at point " << c.at;
    }
    character("C", 1);
    character("D", 3);
    probe.transform().setPosition(points[3]->position());
    // With no free point the answer is 0, a valid index that looks like any other, even though the
    // probe is at point 3. A caller cannot tell from it that the bar is full.
    EXPECT_EQ(panel->FindTheNearestChild_WithoutParent(probe.transform()), 0) << "all taken";
}

TEST_F(CharacterBarTest, ACharacterTakenInIsSmallInTheBarWithItsHandsEmptiedAndHidden) {
    addBar(3);
    stand("A..");
    CharacterManager& d = character("Dora", -1, "Character", {4, 1});
    d.isAllowToChangeAnimation = false;
    Animator& anim = MoverKit::animator(d.object(), {"Idle", "Wiggle"});
    auto& seat = inactive<park::PlacingObjectData>(d.object(), [](auto&) {});
    DropWatch& watch = d.object().addComponent<DropWatch>();
    watch.watch(d);
    Interactable& cup = item("Cup", {6, 2}, 3);
    // Variants it does not wear, hidden, in the park's layer: one may be swapped on in the bar.
    SceneObject& boots = tw.object("Boots", &d.transform());
    boots.addComponent<SpriteRenderer>().setSpriteByName("Box");
    SceneObject& dress = tw.object("Dress", &d.transform());
    dress.addComponent<SpriteMesh>().setSpriteByName("Box");
    boots.setActive(false);
    dress.setActive(false);
    startOpen();
    // The cup is moved into the hand after the panel has opened and is placed at the hand's point,
    // so the bar has to empty a hand that really holds something.
    cup.transform().setParent(d.arrayOfHands[0]->child(0), false);
    cup.transform().setLocalPosition(vec3(0.0f));
    anim.play("Wiggle");

    press({4, 1});
    moveTo({4, 1}, pointAt(2) + vec2(0.3f, 0.1f));
    lift();
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_EQ(d.transform().parent(), points[2]);
    // Compared exactly, as the character is snapped into place in the frame of the release.
    EXPECT_EQ(d.transform().localPosition(), vec3(0.0f));
    EXPECT_EQ(d.transform().localScale(), vec3(0.7f, 0.7f, 1.0f));
    EXPECT_TRUE(d.isInCharacterBar);
    EXPECT_EQ(layer(d.object()), "Character_Layer");
    // Hidden variants must change layer as well; otherwise one put on later inside the bar would
    // be drawn in the park's layer.
    EXPECT_EQ(layer(boots), "Character_Layer");
    EXPECT_EQ(dress.getComponent<SpriteMesh>()->sortingLayer(), "Character_Layer");
    EXPECT_EQ(anim.currentState(), "Idle");
    EXPECT_FALSE(handsShown(d));
    EXPECT_FALSE(seat.enabled());
    // The cup leaves the hand without a parent and returns to (6, 2), where it was created, in its
    // former layer, so it does not vanish with the closing panel.
    EXPECT_EQ(cup.transform().parent(), nullptr);
    EXPECT_NEAR(pos(cup.object()).x, 6.0f, 1e-4f);
    EXPECT_NEAR(pos(cup.object()).y, 2.0f, 1e-4f);
    EXPECT_EQ(layer(cup.object()), "Default");

    // The release routine finds nothing to drop: the character's own drop logic never runs.
    tw.seconds(0.5);
    EXPECT_EQ(watch.ends, 0);
    EXPECT_EQ(d.transform().parent(), points[2]);
    EXPECT_FALSE(TouchClaim::claimed());
}

struct TakeCase {
    const char* name;
    const char* tag; // "" for a plain item
    float releaseY;
    bool taken;
};
struct BarTakeTest : CharacterBarTest, ::testing::WithParamInterface<TakeCase> {};

TEST_P(BarTakeTest, OnlyCharactersReleasedOverTheBarAreTakenIn) {
    const TakeCase& c = GetParam();
    addBar(3);
    // The tag decides what is built: without one there is a plain item, which must be refused even
    // when released in the right place.
    Interactable& it = *c.tag == '\0'
                           ? item("Cup", {4, 1})
                           : static_cast<Interactable&>(character("Dora", -1, c.tag, {4, 1}));
    startOpen();
    press({4, 1});
    moveTo({4, 1}, {0.0f, c.releaseY});
    lift();
    tw.seconds(0.5);
    // The release is at x 0, over the middle one of three points, so being taken in means having
    // exactly that parent.
    EXPECT_EQ(it.transform().parent() == points[1], c.taken);
}

// The bar reaches from -7.4 to -5.4. The last case lets go at -6.4 + 1.5 = -4.9, just above the
// top edge, and must leave the character in the park.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarTakeTest,
    ::testing::Values(TakeCase{"boyOverTheBar", "Character", CharacterBarTest::kBarY, true},
                      TakeCase{"girlOverTheBar", "FemaleCharacter", CharacterBarTest::kBarY, true},
                      TakeCase{"plainItemOverTheBar", "", CharacterBarTest::kBarY, false},
                      TakeCase{"boyAboveTheBar", "Character", CharacterBarTest::kBarY + 1.5f,
                               false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(CharacterBarTest, AGirlHeldOverTheBarMakesNoRoomButIsTakenIn) {
    addBar(4);
    stand("AFB.");
    startOpen();
    press(pointAt(1));
    moveTo(pointAt(1), pointAt(2) + vec2(-0.1f, 0.1f));
    // The same wait that lets the row shift in BarRoomTest; here B has to stay on point 2.
    tw.seconds(0.3);
    EXPECT_EQ(row(), "A.B.");
    lift();
    // Her old point 1 is the nearest free one, since she is released 0.1 to the left of point 2.
    EXPECT_EQ(row(), "AFB.");
}

TEST_F(CharacterBarTest, ThePanelButtonPressedWhileACharacterIsHeldOverTheBarTakesItThenCloses) {
    addBar(3);
    stand("A..");
    CharacterManager& d = character("Dora", -1, "Character", {4, 1});
    startOpen();
    press({4, 1});
    moveTo({4, 1}, pointAt(1) + vec2(0.2f, 0.0f));
    button->click();
    // The click itself takes the held character in, with the finger still down. The later lift
    // must then find nothing selected and leave the character on its point.
    EXPECT_EQ(d.transform().parent(), points[1]);
    EXPECT_EQ(ItemMover::selectedItem.get(), nullptr);
    EXPECT_FALSE(d.isAllowToDrag);
    lift();
    tw.seconds(0.9);
    EXPECT_FALSE(panel->isCharacterPanelOpen);
    EXPECT_FALSE(panel->object().activeSelf());
    EXPECT_EQ(d.transform().parent(), points[1]);
    EXPECT_NEAR(d.transform().localScale().x, 0.1f, 1e-4f);
}

// The contract's lines that name the panel, for a scene of `roots`.
static std::vector<std::string> panelNeeds(const std::vector<SceneObject*>& roots) {
    // Keeps only the messages that mention the panel's class, so that other gaps in a small test
    // scene do not count.
    std::vector<std::string> lines;
    for (const auto& issue : checkContracts("Park", roots))
        if (issue.text().find("CharacterBarController") != std::string::npos)
            lines.push_back(issue.text());
    return lines;
}

TEST_F(CharacterBarTest, TheContractNamesTheButtonTheStandingPointsAndTheCamera) {
    SceneObject& bar = tw.object("Bar");
    bar.addComponent<CharacterBarController>();
    // The bar is passed as a root of its own beside the camera, which is what brings up the
    // message about its place in the hierarchy.
    const std::vector<std::string> lines = panelNeeds({&camera->object(), &bar});
    auto mentions = [&](const std::string& what) {
        for (const std::string& l : lines)
            if (l.find(what) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(mentions("SpriteRenderer")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(mentions("characterPanelTransform")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(mentions("standing points")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(mentions("under the main camera")) << ::testing::PrintToString(lines);
}

TEST_F(CharacterBarTest, TheFixturesPanelMeetsItsContract) {
    addBar(2);
    character("A", 0);
    std::vector<SceneObject*> roots;
    for (const auto& root : tw->scene().roots())
        roots.push_back(root.get());
    // Comparing with an empty list, not just testing for emptiness, prints the unexpected messages
    // when it fails.
    EXPECT_EQ(panelNeeds(roots), std::vector<std::string>{});
}
