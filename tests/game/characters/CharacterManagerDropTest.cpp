/*
 * Builds small scenes of seats, areas and floors, lets go of a character over them and checks
 * where it ends up: its parent, place, scale, sorting, hands and panel flag. Some tests play the
 * whole gesture with drag() and then wait 0.12 s for the release; the others call dropAt, which
 * stores the start of the drag in a static of ItemMover and runs InteractedWith directly. Either
 * way the scene gets a frame before the drop. A new parent is there at once, while slides and
 * falls need time to pass, so their end is checked after tw.seconds.
 */
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "tests/game/characters/CharactersFixture.h"

using namespace parktest;
using park::CharacterManager;
using park::ItemMover;
using park::PlacingObjectData;

namespace {

// Writes down the points its seat announces.
class SeatLog final : public Behaviour {
    ENGINE_COMPONENT(SeatLog, Behaviour)

    std::vector<std::string> heard;
    // Keeps names in the order of the calls, so a list that is still empty shows that nothing has
    // been announced yet.
    void placed(Transform& point) { heard.push_back(point.object().name()); }
};

struct CharacterDropTest : CharactersTest {
    // Counts from 0; k must be below the number of points the area was built with.
    Transform* point(PlacingObjectData& a, int k) const {
        return a.arrayOfPoints[static_cast<std::size_t>(k)].get();
    }
    // A point counts as taken when something hangs below it, so a bare child object is enough to
    // fill the seat.
    void take(PlacingObjectData& a, int k) { tw.object("Taken", point(a, k)); }
    static void allow(const CharacterFigure& f, std::initializer_list<PlacingObjectData*> areas) {
        MoverKit::allow(*f.cm, areas);
    }
    // What the release routine does, without a finger: the drag began at `from`.
    void dropAt(const CharacterFigure& f, vec2 where, vec2 from) {
        // The value is static and would otherwise still hold the start of an earlier drag. A drop
        // that fails reads it to decide where the character goes back to.
        ItemMover::previousPosition = vec3(from, 0.0f);
        // Unparented before the drop, so a parent found afterwards can be put down to the drop
        // itself.
        f.transform().setParent(nullptr, true);
        f.transform().setPosition(vec3(where, 0.0f));
        f.cm->InteractedWith();
    }
    static bool handsShown(const CharacterFigure& f) {
        return f.leftHand->object().activeSelf() && f.rightHand->object().activeSelf();
    }
};

} // namespace

TEST_F(CharacterDropTest, ADraggedCharacterSitsOnTheNearestFreeSeatAndSlidesOntoIt) {
    PlacingObjectData& bench = area("Bench", {3, -1}, {3, 1}, 2); // seats at x = 2.5, 3.5
    bench.sortingOrderOfPlacingObject = 40;
    bench.clipToPlay = "Seated";
    bench.arrayOfObjectPlacedSounds = {"place"};
    auto& log = tw.object("Log").addComponent<SeatLog>();
    bench.OnObjectPlaced.add(&log, &SeatLog::placed);
    Figure girl = character(
        "Girl", {-4, -2}, {.tag = "FemaleCharacter", .order = 5, .originalScale = {0.8f, 0.8f, 1}});
    allow(girl, {&bench});
    // Hidden beforehand, so that handsShown below can pass just because the drop switched them on.
    girl.leftHand->object().setActive(false);
    girl.rightHand->object().setActive(false);
    tw.frame();

    // At x = 3.3 the seat at 3.5 is 0.2 away and the one at 2.5 is 0.8 away, so point 1 has to
    // win.
    drag({-4, -2}, {3.3f, -0.9f});
    // Long enough for the drop, yet short enough that the slide is still running; the empty log
    // below depends on that.
    tw.seconds(0.12); // the release routine drops it
    EXPECT_EQ(girl.transform().parent(), point(bench, 1));
    EXPECT_EQ(girl.transform().localScale(), vec3(0.8f, 0.8f, 1));
    EXPECT_EQ(girl.lowest(), 40);
    // Built with order 5, the right arm starts at 9, four above the lowest part. Moving the lowest
    // part to 40 takes the arm to 44.
    EXPECT_EQ(girl.rightArm->sortingOrder(), 44) << "the parts keep their offsets";
    EXPECT_EQ(girl.layer(), "Default");
    EXPECT_EQ(girl.animator->currentState(), "Seated");
    EXPECT_EQ(girl->lastInteractedWithObject.get(), &bench.object());
    EXPECT_FALSE(girl->isInCharacterBar);
    EXPECT_TRUE(handsShown(girl));
    EXPECT_EQ(played(), (std::vector<std::string>{"place"}));
    EXPECT_TRUE(log.heard.empty()) << "announced when the slide ends";
    tw.seconds(0.3);
    EXPECT_NEAR(pos(*girl.root).x, 3.5f, 1e-4f);
    EXPECT_NEAR(pos(*girl.root).y, -1.0f, 1e-4f);
    EXPECT_EQ(log.heard, std::vector<std::string>{"BenchPoint1"});
    EXPECT_TRUE(tw.logs().contains("Object is dragged inside an area"));
}

TEST_F(CharacterDropTest, ASeatThatMovesDuringTheSlideStillEndsWithTheCharacterOnIt) {
    // A ride's queue walks on while a child seats someone on it.
    PlacingObjectData& queue = area("Queue", {3, -1}, {3, 1}, 2);
    Figure girl = character("Girl", {-4, -2}, {.tag = "FemaleCharacter"});
    allow(girl, {&queue});
    tw.frame();

    drag({-4, -2}, {3.3f, -0.9f});
    tw.seconds(0.12);
    ASSERT_EQ(girl.transform().parent(), point(queue, 1));
    // Moved while the slide is under way. The character is already a child of the seat, so the
    // slide has to aim at the seat's own origin and not at the world point where the seat was on
    // release.
    queue.transform().setPosition(queue.transform().position() + vec3(-2.0f, 0.5f, 0.0f));
    tw.seconds(0.3);
    EXPECT_NEAR(glm::length(girl.transform().localPosition()), 0.0f, 1e-4f);
    // The seat went from 3.5 to 3.5 - 2 = 1.5 and took the character with it.
    EXPECT_NEAR(pos(*girl.root).x, 1.5f, 1e-4f);
}

TEST_F(CharacterDropTest, OfTwoMatchingAreasTheFirstInTheOverlapOrderTakesTheCharacter) {
    PlacingObjectData& left = area("Left", {0, 0}, {2, 2}, 2);
    PlacingObjectData& right = area("Right", {0.5f, 0}, {2, 2}, 2);
    Figure boy = character("Boy", {-6, 3});
    tw.frame();
    // The nearest seat of either area is 0.25 away (0.5 in Left, 0 in Right), so distance cannot
    // settle which area wins.
    const vec2 drop{0.25f, 0};
    PlacingObjectData* first = nullptr;
    // Asks the physics query which area it returns first instead of assuming an order, as the
    // creation order need not match it.
    for (Collider* c : Physics::overlapCircle(drop, 0.15f))
        if ((first = c->getComponent<PlacingObjectData>())) break;
    ASSERT_NE(first, nullptr);
    // The expected area goes last in the list, so a choice made by list order would pick the other
    // one and fail the test.
    allow(boy, {first == &left ? &right : &left, first}); // listed last
    dropAt(boy, drop, {-6, 3});
    ASSERT_NE(boy.transform().parent(), nullptr);
    EXPECT_EQ(boy.transform().parent()->parent(), &first->transform());
    // Its nearest free point (x = -0.5, 0.5 for Left; 0, 1 for Right).
    EXPECT_EQ(boy.transform().parent(), first == &left ? point(left, 1) : point(right, 0));
}

TEST_F(CharacterDropTest, AreasItMayNotUseAreIgnoredButADisabledListedOneStillTakesIt) {
    PlacingObjectData& stranger = area("Stranger", {0, 0}, {2, 2}, 1);
    PlacingObjectData& bench = area("Bench", {0, 0}, {2, 2}, 1);
    Figure boy = character("Boy", {-6, 3});
    allow(boy, {&bench});
    tw.frame();
    // Both areas cover the drop point, and the one on the character's list is now disabled.
    // Landing on it shows that the list decides and the enabled flag does not.
    bench.setEnabled(false);
    dropAt(boy, {0, 0}, {-6, 3});
    EXPECT_EQ(boy.transform().parent(), point(bench, 0));
    (void)stranger;
}

TEST_F(CharacterDropTest, AFullSeatIsSkippedAndTheCharacterFallsToTheFloorBelow) {
    PlacingObjectData& bench = area("Bench", {0, 0}, {2, 1}, 1);
    ground("Floor", {0, -3}, {20, 1});
    Figure boy = character("Boy", {-6, 3});
    allow(boy, {&bench});
    tw.frame();
    take(bench, 0);
    // dropAt skips the drag, so the drag layer is set by hand. While it is still there, the
    // character has not been sorted yet.
    boy.body->setSortingLayer("Drag_Layer");
    dropAt(boy, {0, 0}, {-6, 3});
    EXPECT_EQ(boy.transform().parent(), nullptr);
    EXPECT_EQ(boy.layer(), "Drag_Layer") << "sorted when it lands";
    tw.seconds(0.25);
    EXPECT_GT(pos(*boy.root).y, -3.0f);
    EXPECT_LT(pos(*boy.root).y, 0.0f) << "still falling";
    tw.seconds(0.3);
    // It comes to rest at the floor object's own height, -3, not on the top edge of the collider
    // at -2.5.
    EXPECT_NEAR(pos(*boy.root).y, -3.0f, 1e-4f);
    EXPECT_EQ(boy.layer(), "Default");
    // One depth step spans 42 orders, and 10 is the share of the first character in the sorting
    // walk, here the boy alone.
    EXPECT_EQ(boy.lowest(), 10 + 42 * CharacterManager::depthOrder(-3.0f));
}

TEST_F(CharacterDropTest, OnTheFloorItIsSortedAtOnceAndAboveItItFallsFirst) {
    ground("Floor", {0, -2}, {20, 0.2f}); // its top edge at -1.9
    struct Case {
        const char* name;
        float dropY;
        bool falls;
    };
    // A drop at -1.78 is 0.12 above the edge at -1.9, so a circle of radius 0.15 around it still
    // touches the floor. It counts as standing and keeps its height, while the drop at 1 must fall
    // to -2.
    const Case cases[] = {
        {"on the floor", -2.0f, false},
        {"within the near circle of its edge", -1.78f, false},
        {"above it", 1.0f, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure boy = character("Boy" + std::to_string(n++), {-6, 3}, {.collider = {0.2f, 0.2f}});
        tw.frame();
        boy.body->setSortingLayer("Drag_Layer");
        dropAt(boy, {2, c.dropY}, {-6, 3});
        const float landY = c.falls ? -2.0f : c.dropY;
        if (c.falls) {
            EXPECT_EQ(boy.layer(), "Drag_Layer");
            tw.seconds(0.55);
        }
        EXPECT_NEAR(pos(*boy.root).y, landY, 1e-4f);
        EXPECT_EQ(boy.layer(), "Default");
        EXPECT_EQ(boy.lowest(), 10 + 42 * CharacterManager::depthOrder(landY));
        // The scale its height calls for, from the mover (0.4 at 0 up to 1 at -2).
        const float s = std::clamp(0.4f + 0.6f * (landY / -2.0f), 0.4f, 1.0f);
        // At -2 the expected scale is 1; at -1.78 it is 0.4 + 0.6 * 0.89 = 0.934.
        EXPECT_NEAR(boy.transform().localScale().x, s, 1e-4f);
        // The next boy lands at the same x. One left standing here could join its sorting walk and
        // change the order expected for it.
        tw->destroyNow(*boy.root);
    }
}

TEST_F(CharacterDropTest, AnAreaWithoutPointsHoldsItAndOneBelowItSlidesDownTo) {
    // No point count is given, so the area itself becomes the parent instead of one of its points.
    PlacingObjectData& rug = area("Rug", {0, -2}, {4, 1});
    rug.sortingOrderOfPlacingObject = 20;
    Figure near = character("Near", {-6, 3}, {.originalScale = {0.9f, 0.9f, 1}});
    Figure high = character("High", {-6, 3}, {.collider = {0.2f, 0.2f}});
    allow(near, {&rug});
    allow(high, {&rug});
    tw.frame();

    dropAt(near, {0.5f, -1.9f}, {-6, 3});
    EXPECT_EQ(near.transform().parent(), &rug.transform());
    EXPECT_EQ(near.transform().localScale(), vec3(0.9f, 0.9f, 1));
    EXPECT_EQ(near.lowest(), 20);
    EXPECT_EQ(near->lastInteractedWithObject.get(), &rug.object());
    // With no seat to slide to, the character stays exactly where it was let go.
    EXPECT_FALSE(tween::isTweening(*near.root));

    // Let go well above the rug but within its width (x from -2 to 2), so the rug is found by
    // looking straight down.
    dropAt(high, {1.5f, 2}, {-6, 3});
    EXPECT_EQ(high.transform().parent(), &rug.transform());
    EXPECT_TRUE(tw.logs().contains("We raycasted and get an area with points or nor.."));
    tw.seconds(0.55);
    // Without a seat to draw it sideways it keeps x = 1.5, and just the height changes to that of
    // the rug.
    EXPECT_NEAR(pos(*high.root).x, 1.5f, 1e-4f);
    EXPECT_NEAR(pos(*high.root).y, -2.0f, 1e-4f);
}

TEST_F(CharacterDropTest, WhileAnItemDrivesItsAnimationItOnlyStandsOnTheGround) {
    PlacingObjectData& bench = area("Bench", {0, -2}, {2, 1}, 1);
    ground("Floor", {0, -2}, {20, 1});
    Figure boy = character("Boy", {-6, 3});
    allow(boy, {&bench});
    tw.frame();
    // The drop point lies on both the bench and the floor, and the bench is on the list, so it is
    // this flag that keeps the character off the seat.
    boy->isAllowToChangeAnimation = false;
    dropAt(boy, {0, -2}, {-6, 3});
    EXPECT_EQ(boy.transform().parent(), nullptr) << "the bench is not looked at";
    EXPECT_EQ(boy.layer(), "Default");
    EXPECT_EQ(pos(*boy.root), vec3(0, -2, 0));
    EXPECT_TRUE(point(bench, 0)->childCount() == 0);
}

TEST_F(CharacterDropTest, EveryDropShowsTheHandsAndSwitchesOnItsOwnArea) {
    ground("Floor", {0, -2}, {20, 1});
    Figure boy = character("Boy", {-6, 3});
    auto& own = boy.root->addComponent<PlacingObjectData>();
    tw.frame();
    // The area, the hands and the layer are all put in the wrong state first, so the checks pass
    // because the drop sets them right. The layer matters later: characters to be sorted are
    // looked up on InteractableObject.
    own.setEnabled(false);
    boy.leftHand->object().setActive(false);
    boy.rightHand->object().setActive(false);
    boy.root->setLayer(Layers::kDefault);
    dropAt(boy, {0, -2}, {-6, 3});
    EXPECT_TRUE(handsShown(boy));
    EXPECT_TRUE(own.enabled());
    EXPECT_EQ(boy.root->layer(), Layers::find("InteractableObject"));
}

TEST_F(CharacterDropTest, DraggedFromThePanelAndDroppedOnNothingItGoesBackToAFreeStandingPoint) {
    // Point 0 is the one it came from, point 1 is taken: the nearest free point is 0.
    park::CharacterBarController& bar = panel({-4, -4.5f}, 2, 0.6f);
    Figure girl = character(
        "Girl", {0, 0}, {.tag = "FemaleCharacter", .order = 3, .parent = &standingPoint(bar, 0)});
    girl.transform().setLocalPosition(vec3(0.0f));
    Figure other = character("Other", {0, 0}, {.parent = &standingPoint(bar, 1)});
    other.transform().setLocalPosition(vec3(0.0f));
    for (const Figure* f : {&girl, &other})
        for (SpriteMesh* m : f->root->getComponentsInChildren<SpriteMesh>(true))
            m->setSortingLayer("Character_Layer");
    tw.frame();
    girl.leftHand->object().setActive(false);
    girl.rightHand->object().setActive(false);

    drag({-4, -4.5f}, {5, 3}); // nothing there, nothing below
    tw.seconds(0.12);
    // The drag took her off point 0, so it is free again by the time the drop fails.
    EXPECT_EQ(girl.transform().parent(), &standingPoint(bar, 0));
    EXPECT_EQ(girl.transform().localPosition(), vec3(0.0f));
    EXPECT_EQ(girl.transform().localScale(), vec3(0.6f, 0.6f, 1));
    EXPECT_TRUE(girl->isInCharacterBar);
    EXPECT_EQ(girl.layer(), "Character_Layer");
    EXPECT_EQ(girl.lowest(), 3) << "its start order";
    // A drop shows the hands and a return to the panel hides them, so the hiding has to come after
    // the showing.
    EXPECT_FALSE(girl.leftHand->object().activeSelf());
    EXPECT_FALSE(girl.rightHand->object().activeSelf());
    EXPECT_EQ(tw.logs().count("Resetting the Character Position."), 1);
}

TEST_F(CharacterDropTest, SentToThePanelByAFailedDropItsHeldItemsGoHomeFirst) {
    // Picked up on a front path as low as the panel's line, holding a snack: the failed drop
    // sends it to the panel, whose hidden hands must not take the snack out of play.
    park::CharacterBarController& bar = panel({-4, -6.5f}, 2, 0.6f);
    Figure boy = character("Boy", {0, -4});
    park::Interactable& snack = item("Snack", {3, -2}, 2);
    tw.frame();
    // Hung at the point under the hand, where a held item sits, so that hiding the hand would hide
    // the snack too.
    snack.transform().setParent(boy.rightHand->child(0));
    snack.transform().setLocalPosition(vec3(0.0f));
    boy->isInCharacterBar = false;

    dropAt(boy, {5, 3}, {0, -4}); // nothing there, nothing below
    ASSERT_TRUE(boy->isInCharacterBar);
    EXPECT_EQ(boy.transform().parent(), &standingPoint(bar, 1)) << "the nearer of the two";
    EXPECT_FALSE(boy.rightHand->object().activeSelf());
    EXPECT_EQ(snack.transform().parent(), nullptr) << "back at its start place";
    // Unlike activeSelf, this would be false if the snack still hung below the hidden hand. It
    // must therefore leave the hand before the hand is switched off.
    EXPECT_TRUE(snack.object().activeInHierarchy());
    EXPECT_NEAR(glm::distance(pos(snack.object()), vec3(3, -2, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(layer(snack.object()), "Default");
}

TEST_F(CharacterDropTest, DraggedInTheSceneAndDroppedOnNothingItSettlesBackWhereItWasPickedUp) {
    panel({-4, -4.5f}, 1, 0.6f);
    ground("Floor", {-3, -2}, {2, 1}); // only under the start place
    Figure boy = character("Boy", {-3, -2}, {.collider = {0.2f, 0.2f}});
    tw.frame();

    // The start is at -2, well above the panel's line at -4.5, so the failed drop leads back into
    // the scene and not into the panel. The floor spans x from -4 to -2 and catches it there.
    drag({-3, -2}, {5, 2});
    tw.seconds(0.12);
    EXPECT_EQ(boy.transform().parent(), nullptr);
    EXPECT_EQ(pos(*boy.root), vec3(-3, -2, 0));
    EXPECT_FALSE(boy->isInCharacterBar);
    EXPECT_EQ(boy.layer(), "Default");
    EXPECT_EQ(boy.lowest(), 10 + 42 * CharacterManager::depthOrder(-2.0f));
    // 0.6 is the value passed to panel above; the scale by height would be 1 at -2.
    EXPECT_EQ(boy.transform().localScale(), vec3(0.6f, 0.6f, 1)) << "the panel's play size";
    EXPECT_EQ(tw.logs().count("Resetting the Character Position."), 1);
}

TEST_F(CharacterDropTest, ASecondFailureInARowLeavesItAtTheStartAndTheNextDropTriesAgain) {
    panel({-4, -4.5f}, 1);
    Figure boy = character("Boy", {-3, 1}); // nothing anywhere
    tw.frame();
    boy.transform().setEulerAngles({0, 0, 30});
    dropAt(boy, {5, 2}, {-3, 1});
    EXPECT_EQ(pos(*boy.root), vec3(-3, 1, 0));
    EXPECT_NEAR(boy.transform().eulerAngles().z, 0.0f, 1e-3f) << "its start rotation";
    EXPECT_EQ(boy.transform().parent(), nullptr);
    // One line is for the drop itself and one for the try at the start place, which finds nothing
    // either. It must stop there, since a further try from the same place would fail in the same
    // way without end.
    EXPECT_EQ(tw.logs().count("Resetting the Character Position."), 2);
    dropAt(boy, {5, 2}, {-3, 1});
    // Two more lines mean that the stop from the first drop was lifted again; if it had stayed,
    // this drop would add fewer.
    EXPECT_EQ(tw.logs().count("Resetting the Character Position."), 4) << "settles once again";
}

TEST_F(CharacterDropTest, ASeatStraightBelowTakesItToo) {
    PlacingObjectData& bench = area("Bench", {0, -2}, {2, 1}, 1);
    Figure boy = character("Boy", {-6, 3}, {.originalScale = {0.9f, 0.9f, 1}});
    allow(boy, {&bench});
    tw.frame();
    // x = 0.2 is within the bench's width of -1 to 1, so looking straight down from y = 2 meets
    // it. The seat becomes the parent at once and the slide follows.
    dropAt(boy, {0.2f, 2}, {-6, 3});
    EXPECT_EQ(boy.transform().parent(), point(bench, 0));
    EXPECT_EQ(boy.transform().localScale(), vec3(0.9f, 0.9f, 1));
    tw.seconds(0.3);
    EXPECT_NEAR(pos(*boy.root).y, -2.0f, 1e-4f);
}

TEST_F(CharacterDropTest, WithNoFloorInReachItStaysWhereItWasLetGoButLeavesTheDragLayer) {
    ground("Deep", {0, -120}, {20, 1}); // below, but 100 or more away
    struct Case {
        const char* name;
        bool itemDrivesIt;
    };
    const Case cases[] = {{"after the downward test", false}, {"standing only", true}};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Figure boy = character("Boy" + std::to_string(n++), {-6, 3}, {.collider = {0.2f, 0.2f}});
        tw.frame();
        boy->isAllowToChangeAnimation = !c.itemDrivesIt;
        boy.body->setSortingLayer("Drag_Layer");
        dropAt(boy, {0, 2}, {-6, 3});
        // Gives a fall time to show; the position checked next must still be the drop point
        // exactly.
        tw.seconds(0.6);
        EXPECT_EQ(pos(*boy.root), vec3(0, 2, 0));
        EXPECT_EQ(boy.layer(), "Default");
        EXPECT_EQ(boy.lowest(), 10 + 42 * CharacterManager::depthOrder(2.0f));
        // A drop with nothing at all below is sent back, but this one is not: there is a floor,
        // merely too far down to fall to.
        EXPECT_EQ(tw.logs().count("Resetting the Character Position."), 0);
        tw->destroyNow(*boy.root);
    }
}

TEST_F(CharacterDropTest, APanelWithoutStandingPointsSendsAPanelDragBackToWhereItBegan) {
    panel({-4, -4.5f}, 0);
    Figure boy = character("Boy", {-4, -4.5f});
    tw.frame();
    // The drag begins on the panel's line, so the panel is tried first. With no point to offer, it
    // reports an error and the character goes back to the start, outside the panel.
    dropAt(boy, {5, 2}, {-4, -4.5f});
    EXPECT_EQ(boy.transform().parent(), nullptr);
    EXPECT_EQ(pos(*boy.root), vec3(-4, -4.5f, 0));
    EXPECT_FALSE(boy->isInCharacterBar);
    EXPECT_TRUE(tw.logs().containsError("the panel has no standing point"));
}
