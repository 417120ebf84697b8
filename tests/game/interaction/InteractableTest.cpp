/*
 * These tests pin down where an Interactable ends up when it is let go, mostly by putting it
 * somewhere and calling InteractedWith directly. A listed area that the item touches comes before
 * one below it, ground catches it when no area does, and otherwise it goes back to its start
 * place. A point counts as taken when it has a child, so the transform hierarchy is the shared
 * record of who sits where. Parent and sorting order change at the drop itself, while slides,
 * falls and the area's announcement need time, so many tests check once right after the drop and
 * again some time later.
 */
#include <string>
#include <vector>

#include "tests/game/GameFixture.h"

using namespace parktest;
using park::Interactable;
using park::PlacingObjectData;

namespace {

// Writes down the points its area announces.
class PlacedLog final : public Behaviour {
    ENGINE_COMPONENT(PlacedLog, Behaviour)

    std::vector<std::string> heard;
    // Points are recorded by name, made of the area's name and the point's index, such as
    // ShelfPoint1.
    void placed(Transform& point) { heard.push_back(point.object().name()); }
};

struct InteractableTest : GameTest {
    // Any child makes a point count as taken, so an empty object parented to it is enough; no
    // second item is needed.
    void take(PlacingObjectData& a, int point) {
        tw.object("Taken", a.arrayOfPoints[static_cast<std::size_t>(point)].get());
    }
    Transform* parentOf(const Interactable& it) const { return it.transform().parent(); }
    Transform* point(PlacingObjectData& a, int k) const {
        return a.arrayOfPoints[static_cast<std::size_t>(k)].get();
    }
    // Runs the landing at once, without a finger and without the delay that follows a real
    // release.
    void dropAt(Interactable& it, vec2 where) {
        it.transform().setPosition(vec3(where, 0.0f));
        it.InteractedWith();
    }
};

} // namespace

TEST_F(InteractableTest, TheNearestFreePointIsChosenAndThePointItSitsOnComesFirst) {
    PlacingObjectData& shelf = area("Shelf", {0, 3}, {4, 1}, 3); // points at x = -1, 0, 1
    Interactable& cup = item("Cup", {0, -3});
    allow(cup, {&shelf});
    tw.frame();

    struct Case {
        const char* name;
        vec2 at;
        std::vector<int> taken;
        int sitsOn; // -1: at the scene's root
        int expected;
    };
    // At x = 0.9 the nearest point is index 2 at x = 1; once that is taken, index 1 at x = 0 is
    // next. At -0.5, indices 0 and 1 are equally far and the lower one wins. In the last case the
    // cup is right on index 0 but is a child of index 2, and the parent decides.
    const Case cases[] = {
        {"nearest free", {0.9f, 3}, {}, -1, 2},
        {"a tie goes to the lower index", {-0.5f, 3}, {}, -1, 0},
        {"taken points are passed over", {0.9f, 3}, {2}, -1, 1},
        {"a taken first point", {-1, 3}, {0}, -1, 1},
        {"every point taken", {0, 3}, {0, 1, 2}, -1, -1},
        {"the point it sits on beats a nearer free one", {-1, 3}, {}, 2, 2},
    };
    for (const Case& c : cases) {
        for (int k : c.taken)
            take(shelf, k);
        // The parent is set before the world position, so the cup is at the case's place whichever
        // point it hangs from.
        cup.transform().setParent(c.sitsOn >= 0 ? point(shelf, c.sitsOn) : nullptr);
        cup.transform().setPosition(vec3(c.at, 0.0f));
        EXPECT_EQ(cup.FindNearestAvailableChildPointInArea(0), c.expected) << c.name;
        // The cup is detached first, because the loop below destroys whatever still hangs from a
        // point.
        cup.transform().setParent(nullptr);
        for (int k = 0; k < 3; ++k)
            while (point(shelf, k)->childCount() > 0)
                tw->destroyNow(point(shelf, k)->child(0)->object());
    }
    // The argument is an index into the item's own list of areas. That list has one entry, so
    // index 1 is out of range and must give -1.
    EXPECT_EQ(cup.FindNearestAvailableChildPointInArea(1), -1); // no such area
}

TEST_F(InteractableTest, LandingOnAPointSlidesThereAndTheAreaAnnouncesIt) {
    PlacingObjectData& shelf = area("Shelf", {3, 2}, {3, 1}, 2); // points at x = 2.5, 3.5
    shelf.sortingOrderOfPlacingObject = 30;
    auto& placed = tw.object("Log").addComponent<PlacedLog>();
    shelf.OnObjectPlaced.add(&placed, &PlacedLog::placed);
    Interactable& cup = item("Cup", {-4, -2}, 5);
    SceneObject& handle = at("Handle", {-4, -2}, &cup.transform());
    // One above the cup's 5. Landing moves the whole item to the area's order and keeps that
    // difference, so 5 and 6 become 30 and 31.
    handle.addComponent<SpriteRenderer>().setSortingOrder(6);
    cup.transform().setLocalScale({0.5f, 0.5f, 1});
    allow(cup, {&shelf});
    tw.frame();

    // Point 1 at x = 3.5 is 0.2 away sideways and point 0 at x = 2.5 is 0.8 away, so point 1 is
    // the nearest.
    dropAt(cup, {3.3f, 2.2f});
    EXPECT_EQ(parentOf(cup), point(shelf, 1));
    EXPECT_EQ(cup.transform().localScale(), vec3(1.0f));
    EXPECT_EQ(order(cup.object()), 30);
    EXPECT_EQ(order(handle), 31);
    EXPECT_EQ(layer(cup.object()), "Default");
    EXPECT_EQ(cup.lastInteractedWithObject.get(), &shelf.object());
    // The area announces the item when the slide ends, not at the drop: nothing has been heard
    // yet, although the cup already has its new parent.
    EXPECT_TRUE(placed.heard.empty());
    tw.seconds(0.3);
    EXPECT_NEAR(pos(cup.object()).x, 3.5f, 1e-4f);
    EXPECT_NEAR(pos(cup.object()).y, 2.0f, 1e-4f);
    EXPECT_EQ(placed.heard, std::vector<std::string>{"ShelfPoint1"});
}

TEST_F(InteractableTest, APointThatMovesDuringTheSlideStillGetsTheItemExactlyOnIt) {
    // A hand that sways while the snack slides into it.
    PlacingObjectData& hand = area("Hand", {3, 2}, {2, 2}, 1);
    Interactable& snack = item("Snack", {-4, -2});
    allow(snack, {&hand});
    tw.frame();

    dropAt(snack, {3.1f, 2.1f});
    ASSERT_EQ(parentOf(snack), point(hand, 0));
    tw.seconds(0.1);
    // The point moves in mid-slide by (0.4, 0.3). A slide aimed at the world position noted at the
    // drop would end 0.5 away from it.
    hand.transform().setPosition({3.4f, 2.3f, 0});
    tw.seconds(0.3);
    EXPECT_EQ(parentOf(snack), point(hand, 0));
    EXPECT_NEAR(glm::distance(pos(snack.object()), pos(point(hand, 0)->object())), 0.0f, 1e-4f);
}

TEST_F(InteractableTest, TheNearTestComesBeforeTheDownwardTest) {
    PlacingObjectData& table = area("Table", {0, -3}, {6, 1}, 1);
    PlacingObjectData& tray = area("Tray", {0, 0}, {2, 1}, 1);
    Interactable& cup = item("Cup", {-6, 0});
    // The table is listed first, so the tray cannot win by its place in the list; it wins because
    // the cup touches it.
    allow(cup, {&table, &tray});
    tw.frame();

    dropAt(cup, {0.2f, 0.1f}); // touches the tray, the table lies below
    EXPECT_EQ(parentOf(cup), point(tray, 0));

    // The tray is full now: the next item goes down to the table, at its own scale.
    Interactable& mug = item("Mug", {-6, 0}, 0, nullptr, {0.8f, 0.8f, 1});
    allow(mug, {&table, &tray});
    tw.frame();
    // The same drop point as the cup's. The tray is still touched, but its only point is taken, so
    // the search has to go on downwards instead of sending the mug home.
    dropAt(mug, {0.2f, 0.1f});
    EXPECT_EQ(parentOf(mug), point(table, 0));
    EXPECT_NEAR(mug.transform().localScale().x, 0.8f, 1e-5f);
    // The cup landed by touching and the mug by the look downwards; the two messages confirm that
    // both ways were used.
    EXPECT_TRUE(tw.logs().contains("Object is dragged inside an area"));
    EXPECT_TRUE(tw.logs().contains("We raycasted and get an area with points or nor.."));
}

// The list only says which areas are allowed. Which of several touched areas wins depends on the
// order in which the physics query returns them.
TEST_F(InteractableTest, OfTwoFreeAreasTouchingTheItemTheQuerysFirstTakesItWhateverTheList) {
    PlacingObjectData& left = area("Left", {0, 0}, {2, 2}, 2);
    PlacingObjectData& right = area("Right", {0.5f, 0}, {2, 2}, 2);
    Interactable& cup = item("Cup", {-6, 3});
    Interactable& mug = item("Mug", {-6, 3});
    tw.frame();
    // The point lies inside both areas and is 0.25 from each centre, so distance cannot decide
    // between them.
    const vec2 drop{0.25f, 0};
    for (Interactable* it : {&cup, &mug}) {
        SCOPED_TRACE(it->object().name());
        // The first drop area the landing test's own query reports at the drop point, listed
        // last by the item.
        PlacingObjectData* first = nullptr;
        // The query is asked for its order instead of assuming one. Colliders without a
        // PlacingObjectData, such as that of the cup already landed, are passed over.
        for (Collider* c : Physics::overlapCircle(drop, 0.25f))
            if ((first = c->getComponent<PlacingObjectData>())) break;
        ASSERT_NE(first, nullptr);
        allow(*it, {first == &left ? &right : &left, first});
        dropAt(*it, drop);
        ASSERT_NE(parentOf(*it), nullptr);
        // The item hangs from a point and the point from the area, so the area is two levels up.
        EXPECT_EQ(parentOf(*it)->parent(), &first->transform());
    }
}

TEST_F(InteractableTest, AreasThatAreFullOrDisabledAreSkipped) {
    PlacingObjectData& full = area("Full", {0, 0}, {2, 2}, 1);
    PlacingObjectData& off = area("Off", {0, 0}, {2, 2}, 1);
    ground("Floor", {0, -4}, {20, 1});
    Interactable& ball = item("Ball", {-6, 3});
    allow(ball, {&full, &off});
    tw.frame();
    // Two different reasons to be skipped, both at the drop point: one area has no free point, the
    // other is switched off. The ball must then fall as if neither were there.
    take(full, 0);
    off.setEnabled(false);

    dropAt(ball, {0, 0});
    EXPECT_EQ(parentOf(ball), nullptr);
    tw.seconds(0.6); // falls to the floor below
    EXPECT_NEAR(pos(ball.object()).y, -4.0f, 1e-4f);
    // The order is 100 times the half height minus y: 5.4 gives the 540, and y = -4 adds 400.
    EXPECT_EQ(order(ball.object()), 540 + 400);
}

TEST_F(InteractableTest, AnAreaNotListedIsNotGroundEvenWhenTaggedSo) {
    PlacingObjectData& stage = area("Stage", {0, 0}, {4, 2}, 1);
    // The tag alone would make it ground. An area the item does not list must not catch it that
    // way, or items would come to rest on places that are not meant for them.
    stage.object().setTag("Ground");
    Interactable& ball = item("Ball", {-6, 3});
    tw.frame();
    dropAt(ball, {0, 0});
    EXPECT_EQ(pos(ball.object()), vec3(-6, 3, 0)); // nothing usable: home
}

TEST_F(InteractableTest, AnItemLetGoOnGroundStaysThereWithTheOrderOfItsHeight) {
    // The fixture's background is already in use, so the script is switched off and on again to
    // take the half height from the new picture.
    background->getComponent<SpriteRenderer>()->setSpriteByName("Background10");
    mainScript->setEnabled(false);
    mainScript->setEnabled(true); // half height 5
    ground("Floor", {0, 0}, {20, 2});
    Interactable& ball = item("Ball", {-6, 3}, 2);
    // The ball gets a sound of its own so that the silence checked below means something: landing
    // on ground plays none even when there is one.
    ball.arrayOfObjectPlacedSounds = {"own"};
    SceneObject& stripe = at("Stripe", {-6, 3}, &ball.transform());
    stripe.addComponent<SpriteRenderer>().setSortingOrder(4);
    tw.frame();

    dropAt(ball, {1, 0});
    EXPECT_EQ(order(ball.object()), 500);
    // The stripe was two above the ball, 4 against 2, and stays two above it at the new order.
    EXPECT_EQ(order(stripe), 502);
    EXPECT_NEAR(ball.transform().localScale().x, 0.4f, 1e-5f);
    tw.seconds(0.6);
    EXPECT_EQ(pos(ball.object()), vec3(1, 0, 0)); // no tween
    EXPECT_TRUE(played().empty());                // no sound

    struct Case {
        float h, y;
        int expected;
    };
    // The order is (h - y) * 100 with the fraction cut off: 5 + 0.999 gives 599.9 and so 599, not
    // 600. At the top edge, y = h, it is 0, and it grows downwards, so lower items are drawn in
    // front.
    for (const Case c : {Case{5.4f, -2.345f, 774}, Case{5.0f, 5.0f, 0}, Case{5.0f, -0.999f, 599}}) {
        park::MainScript::maxHeightFromCenter = c.h;
        ball.transform().setPosition({1, c.y, 0});
        ball.ChangeMySortingOrderAccordingToWorld();
        EXPECT_EQ(order(ball.object()), c.expected) << c.h << " " << c.y;
    }
}

TEST_F(InteractableTest, WithNothingBelowTheItemGoesHomeAtOnce) {
    SceneObject& shelf = at("Shelf", {-3, 2});
    // Home is more than a position: parent, local position, scale and sorting order all differ
    // from plain defaults here, so a value that is not restored shows up.
    Interactable& cup = item("Cup", {-3.5f, 2.5f}, 12, &shelf.transform(), {0.6f, 0.6f, 1});
    tw.frame();
    const vec3 home = cup.transform().localPosition();

    // As if dragged: off the shelf, bigger, on the drag layer, no longer draggable.
    cup.transform().setParent(nullptr);
    // Each of these changes must be undone by going home. If isAllowToDrag stayed false, the item
    // could not be picked up again.
    cup.ChangeMySortingOrderAccordingToPlace(900, "Drag_Layer");
    cup.transform().setLocalScale({1, 1, 1});
    cup.isAllowToDrag = false;
    dropAt(cup, {6, 3});
    EXPECT_EQ(parentOf(cup), &shelf.transform());
    EXPECT_EQ(cup.transform().localPosition(), home);
    EXPECT_NEAR(cup.transform().localScale().x, 0.6f, 1e-5f);
    EXPECT_EQ(order(cup.object()), 12);
    EXPECT_EQ(layer(cup.object()), "Default");
    EXPECT_TRUE(cup.isAllowToDrag);
}

TEST_F(InteractableTest, GoingHomeNeverSharesAStartPointThatWasTakenMeanwhile) {
    ground("Floor", {0, -4}, {20, 1});
    PlacingObjectData& shelf = area("Shelf", {-3, 2}, {3, 1}, 2);
    Transform& p0 = *shelf.transform().child(0);
    Transform& p1 = *shelf.transform().child(1);
    Interactable& cup = item("Cup", {-3.5f, 2}, 0, &p0);
    Interactable& mug = item("Mug", {-3, 6});
    Interactable& jar = item("Jar", {-2, 6});
    tw.frame();
    cup.transform().setParent(nullptr);
    // Only the parent makes the point taken; the mug's own position does not matter here.
    mug.transform().setParent(&p0); // the mug took the cup's point while the cup was away
    cup.ResetMe();
    EXPECT_EQ(parentOf(cup), &p1) << "the nearest free point of its place";

    cup.transform().setParent(nullptr);
    jar.transform().setParent(&p1); // now the shelf is full
    // Back above the shelf, so the floor lies under it when no point is left.
    cup.transform().setPosition({-3.5f, 2, 0});
    cup.ResetMe();
    settle();
    EXPECT_EQ(parentOf(cup), nullptr) << "a full place: the floor below";
    EXPECT_NEAR(cup.transform().position().y, -4.0f, 1e-3f);
}

// The exception to the rule that a start point is not shared: with no free point in the place and
// no ground under it, the cup has nowhere else to go, so it returns to its own point beside the
// mug.
TEST_F(InteractableTest, AFullPlaceWithNoFloorBelowKeepsTheItemOnItsStartPoint) {
    // The lawn covers x from 6 to 10 and the shelf lies around x = -3, so a fall from the shelf
    // finds nothing.
    ground("Lawn", {8, -4}, {4, 1}); // off to the side: nothing below the shelf
    PlacingObjectData& shelf = area("Shelf", {-3, 2}, {3, 1}, 2);
    Transform& p0 = *shelf.transform().child(0);
    Transform& p1 = *shelf.transform().child(1);
    Interactable& cup = item("Cup", {-3.5f, 2}, 0, &p0);
    Interactable& mug = item("Mug", {-3, 6});
    Interactable& jar = item("Jar", {-2, 6});
    tw.frame();
    const vec3 home = cup.transform().localPosition();
    cup.transform().setParent(nullptr);
    mug.transform().setParent(&p0);
    jar.transform().setParent(&p1);

    dropAt(cup, {-8, 3}); // nothing below: home, which is taken, in a full place
    settle();
    EXPECT_EQ(parentOf(cup), &p0);
    EXPECT_EQ(cup.transform().localPosition(), home);
    EXPECT_EQ(layer(cup.object()), "Default");
    EXPECT_EQ(parentOf(mug), &p0) << "the one that took the point keeps it";
}

TEST_F(InteractableTest, WithoutTheDownwardLookTheItemFallsToTheNearestGroundOrGoesHome) {
    // The farther ground is created first, so the nearer one must win by distance and not by the
    // order of creation.
    ground("Far", {0, -5}, {20, 1});
    ground("Near", {0, -2}, {20, 1});
    PlacingObjectData& box = area("Box", {0, -1}, {2, 1}, 1);
    Interactable& ball = item("Ball", {-6, 4});
    allow(ball, {&box});
    // This turns off only the search for areas below; the fall to the ground still works.
    ball.isCheckDownwards = false;
    tw.frame();

    dropAt(ball, {0, 1}); // the box below is not looked for
    EXPECT_EQ(parentOf(ball), nullptr);
    tw.seconds(0.6);
    // The ball comes to rest at the height of the ground's centre, y = -2, not on its top edge at
    // -1.5.
    EXPECT_NEAR(pos(ball.object()).y, -2.0f, 1e-4f);
    EXPECT_EQ(order(ball.object()), 540 + 200);

    // Both grounds end at x = 10, so nothing lies below this point.
    dropAt(ball, {30, 1}); // no ground at all below: home
    EXPECT_EQ(pos(ball.object()), vec3(-6, 4, 0));
}

TEST_F(InteractableTest, ThePlacesSoundComesBeforeTheItemsOwn) {
    PlacingObjectData& loud = area("Loud", {-3, 0}, {2, 1}, 1);
    loud.arrayOfObjectPlacedSounds = {"place"};
    PlacingObjectData& quiet = area("Quiet", {3, 0}, {2, 1}, 1);
    Interactable& a = item("A", {-6, 4});
    Interactable& b = item("B", {6, 4});
    for (Interactable* it : {&a, &b}) {
        it->arrayOfObjectPlacedSounds = {"own"};
        allow(*it, {&loud, &quiet});
    }
    tw.frame();

    // Each item has a sound of its own and may use both areas, so only the place differs. The loud
    // place's clip is played instead of the item's, not along with it.
    dropAt(a, {-3, 0});
    EXPECT_EQ(played("Sounds/Effects"), std::vector<std::string>{"place"});
    dropAt(b, {3, 0});
    // The list keeps everything played so far, so the first sound is still in it.
    EXPECT_EQ(played("Sounds/Effects"), (std::vector<std::string>{"place", "own"}));
}

TEST_F(InteractableTest, APlacedLoopPlaysOnThePlaceUntilTheItemIsPickedUp) {
    PlacingObjectData& swing = area("Swing", {0, 0}, {2, 1}, 1);
    // With the loop flag the placed sound goes to the area's own source and keeps running, instead
    // of playing once as an effect.
    swing.isLoopType = true;
    swing.arrayOfObjectPlacedSounds = {"placeLoop"};
    animator(swing.object(), {"Idle", "Spin"});
    Interactable& doll = item("Doll", {-6, 4});
    doll.animationToTrigger = "Spin";
    allow(doll, {&swing});
    tw.frame();
    ASSERT_TRUE(swing.myAudioSource);
    EXPECT_TRUE(swing.myCollider2D->isTrigger());

    dropAt(doll, {0.3f, 0.2f});
    EXPECT_TRUE(swing.myAudioSource->isPlaying());
    EXPECT_EQ(swing.myAudioSource->clip, "placeLoop");
    // The place animates instead of the slide: the doll sits on the point at once.
    EXPECT_EQ(doll.transform().localPosition(), vec3(0.0f));
    EXPECT_EQ(swing.getComponent<Animator>()->currentState(), "Spin");
    // Time passes to show that the sound keeps going with nobody touching the doll.
    tw.seconds(2);
    EXPECT_TRUE(swing.myAudioSource->isPlaying());

    // The doll sits on the area's only point, in the centre, so this press picks it up. The
    // pick-up alone must stop the loop, clear the clip and bring the place's animation back to
    // Idle; the finger has not been lifted yet.
    tw.touchDown(0, px({0, 0}));
    tw.frame();
    EXPECT_FALSE(swing.myAudioSource->isPlaying());
    EXPECT_TRUE(swing.myAudioSource->clip.empty());
    EXPECT_EQ(swing.getComponent<Animator>()->currentState(), "Idle");
}

TEST_F(InteractableTest, AnItsOwnLoopPlaysOnItsOwnSourceWhenThePlaceHasNoSounds) {
    PlacingObjectData& bed = area("Bed", {0, 0}, {2, 1});
    Interactable& radio = item("Radio", {-6, 4});
    radio.isLoopType = true;
    radio.ClipVolume = 0.25f;
    radio.arrayOfObjectPlacedSounds = {"ownLoop"};
    allow(radio, {&bed});
    tw.frame();
    ASSERT_TRUE(radio.myAudioSource);
    // The volume is set on the source at the start, before anything plays.
    EXPECT_FLOAT_EQ(radio.myAudioSource->volume(), 0.25f);

    // An area without points: the radio lies inside it; no placed sound for that.
    dropAt(radio, {0.3f, 0.2f});
    EXPECT_EQ(parentOf(radio), &bed.transform());
    EXPECT_FALSE(radio.myAudioSource->isPlaying());

    PlacingObjectData& shelf = area("Shelf", {0, 3}, {2, 1}, 1);
    allow(radio, {&shelf});
    tw.frame();
    // This area has a point but no sounds, so the radio's own loop is used, on the radio's own
    // source.
    dropAt(radio, {0, 3});
    EXPECT_TRUE(radio.myAudioSource->isPlaying());
    radio.StopLoopSound();
    EXPECT_FALSE(radio.myAudioSource->isPlaying());
}

TEST_F(InteractableTest, AResettingAreaShrinksTheItemAwayAndSendsItHome) {
    PlacingObjectData& bin = area("Bin", {2, 0}, {2, 1}, 1);
    bin.isTouchedObjectReset = true;
    Interactable& paper = item("Paper", {-5, 3}, 14);
    allow(paper, {&bin});
    tw.frame();

    // The checks below add up to a timeline from the drop: partly shrunk at 0.5 s, gone at 1.1 s,
    // still hidden on the point at 3.9 s and back home by 4.2 s.
    dropAt(paper, {2.3f, 0.2f});
    EXPECT_EQ(parentOf(paper), point(bin, 0));
    tw.seconds(0.5);
    EXPECT_NEAR(pos(paper.object()).x, 2.0f, 1e-4f); // slid in
    const float shrinking = paper.transform().localScale().x;
    EXPECT_GT(shrinking, 0.0f);
    EXPECT_LT(shrinking, 1.0f);
    tw.seconds(0.6);
    EXPECT_EQ(paper.transform().localScale().x, 0.0f);
    tw.seconds(2.8);
    // While it is hidden it stays a child of the point, so the point counts as taken until the
    // item goes home.
    EXPECT_EQ(parentOf(paper), point(bin, 0)); // hidden on the point
    EXPECT_EQ(paper.transform().localScale().x, 0.0f);
    tw.seconds(0.3);
    EXPECT_EQ(parentOf(paper), nullptr);
    EXPECT_EQ(pos(paper.object()), vec3(-5, 3, 0));
    EXPECT_EQ(paper.transform().localScale(), vec3(1.0f));
    EXPECT_EQ(order(paper.object()), 14);
    // Going home from the bin also clears the record of the last place, so the paper no longer
    // refers to it.
    EXPECT_EQ(paper.lastInteractedWithObject.get(), nullptr);
}

TEST_F(InteractableTest, ThePlacesClipPlaysOnTheItem) {
    PlacingObjectData& chair = area("Chair", {0, 0}, {2, 1}, 1);
    chair.clipToPlay = "Sit";
    Interactable& doll = item("Doll", {-6, 4});
    doll.animationToTrigger = "Wiggle"; // the place's clip wins
    // The doll's animator has both states, so either clip could play and the result shows which
    // one was chosen.
    animator(doll.object(), {"Idle", "Sit", "Wiggle"});
    allow(doll, {&chair});
    tw.frame();

    dropAt(doll, {0.2f, 0.1f});
    EXPECT_EQ(doll.getComponent<Animator>()->currentState(), "Sit");
}

TEST_F(InteractableTest, DroppedAboveAnAreaWithoutPointsTheItemSlidesDownIntoIt) {
    PlacingObjectData& basket = area("Basket", {0, -3}, {3, 1});
    basket.sortingOrderOfPlacingObject = 60;
    Interactable& apple = item("Apple", {-6, 4});
    apple.animationToTrigger = "Wiggle";
    animator(apple.object(), {"Idle", "Wiggle"});
    allow(apple, {&basket});
    tw.frame();

    // The basket is four units below and not touched, so the look downwards finds it. Having no
    // points, it becomes the parent itself.
    dropAt(apple, {0.5f, 1});
    EXPECT_EQ(parentOf(apple), &basket.transform());
    EXPECT_EQ(order(apple.object()), 60);
    EXPECT_EQ(apple.getComponent<Animator>()->currentState(), "Wiggle");
    tw.seconds(0.6);
    // Without a point to go to, the item keeps the x where it was let go and slides only down, to
    // the height of the area's centre.
    EXPECT_NEAR(pos(apple.object()).x, 0.5f, 1e-4f);
    EXPECT_NEAR(pos(apple.object()).y, -3.0f, 1e-4f);
}

TEST_F(InteractableTest, DraggedOntoAShelfThroughTheFingerItLandsThere) {
    PlacingObjectData& shelf = area("Shelf", {3, 1}, {2, 1}, 1);
    Interactable& cup = item("Cup", {-3, -1});
    allow(cup, {&shelf});
    // The only landing here that goes through press, move and release. It checks that the real
    // release ends in the same landing that the other tests call directly.
    drag({-3, -1}, {3.2f, 1.1f});
    EXPECT_EQ(parentOf(cup), nullptr); // still in the release delay
    settle();
    EXPECT_EQ(parentOf(cup), point(shelf, 0));
    EXPECT_NEAR(pos(cup.object()).x, 3.0f, 1e-4f);
}
