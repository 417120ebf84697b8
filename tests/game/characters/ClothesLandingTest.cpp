/*
 * Checks where a cloth or a pair of shoes ends up when it is not let go on a character: in an area
 * it touches or one found below, on a floor, back home, or where it was dropped. The tests call
 * dropAt or GoToGround and then let time pass, because slides, falls and scale changes take
 * several frames. A touched area treats a cloth differently from one found further down, and two
 * tests run both ways side by side. The later tests check what the components need on scenes
 * loaded from text, and a drop over the open character panel.
 */
#include <string>
#include <vector>

#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "tests/game/characters/ClothesFixture.h"

using namespace parktest;
using park::ClothAttacherObjects;
using park::Interactable;
using park::PlacingObjectData;
using park::ShoeAttacher;
using park::Unfolded;

namespace {

struct ClothesLandingTest : ClothesTest {
    // Hanging a plain object under a point is enough for the area to count it as taken.
    void take(PlacingObjectData& a, int point) {
        tw.object("Taken", a.arrayOfPoints[static_cast<std::size_t>(point)].get());
    }
    static Transform* point(PlacingObjectData& a, int k) {
        return a.arrayOfPoints[static_cast<std::size_t>(k)].get();
    }
    static Transform* parentOf(const Interactable& it) { return it.transform().parent(); }
};

} // namespace

// Both drops end on the bin's point, but only the touching one sets off the bin's sound and its
// reset. The cloth dropped from 3 above stays there at full scale.
TEST_F(ClothesLandingTest, AnAreaThatUsesItemsUpTakesAClothOnlyByTheNearTest) {
    struct Case {
        const char* name;
        vec2 drop;
        bool near;
    };
    for (const Case c : {Case{"touching", {0, 0}, true}, Case{"straight above", {0, 3}, false}}) {
        SCOPED_TRACE(c.name);
        PlacingObjectData& bin = area("Bin", {0, 0}, {2, 1}, 1);
        bin.isTouchedObjectReset = true;
        bin.arrayOfObjectPlacedSounds = {"place"};
        SceneObject& shelf = at("Shelf", {-4, 2});
        ClothAttacherObjects& dress = cloth("Dress", {-3, 2}, 1, &shelf.transform());
        allow(dress, {&bin});
        tw.frame();
        audio().clear();

        dropAt(dress, c.drop);
        EXPECT_EQ(parentOf(dress), point(bin, 0));
        EXPECT_EQ(played("Sounds/Effects"),
                  c.near ? std::vector<std::string>{"place"} : std::vector<std::string>{});
        // The reset runs in stages: after 0.15 s the cloth is shrinking, after 0.3 s it is back at
        // its start below a fifth of its size, and 1.1 s later it is full size again.
        tw.seconds(0.15);
        if (c.near) {
            EXPECT_LT(dress.transform().localScale().x, 0.9f); // shrinking
        } else {
            EXPECT_EQ(dress.transform().localScale(), vec3(1.0f));
        }
        tw.seconds(0.15);
        if (c.near) {
            // Gone from the bin, back at its start place, growing from nothing.
            EXPECT_EQ(parentOf(dress), nullptr);
            // The cloth returns to the world position it started from, but at the root and not
            // under the shelf.
            EXPECT_NEAR(glm::distance(pos(dress.object()), vec3(-3, 2, 0)), 0.0f, 1e-4f);
            EXPECT_LT(dress.transform().localScale().x, 0.2f);
            tw.seconds(1.1);
            EXPECT_NEAR(dress.transform().localScale().x, 1.0f, 1e-5f);
        } else {
            EXPECT_EQ(parentOf(dress), point(bin, 0));
            EXPECT_NEAR(glm::distance(pos(dress.object()), vec3(0, 0, 0)), 0.0f, 1e-4f);
        }
        EXPECT_EQ(dress.lastInteractedWithObject.get(), nullptr);
        for (SceneObject* o : {&bin.object(), &shelf, &dress.object()})
            tw->destroyNow(o);
    }
}

// The clip goes to different animators: a touching drop plays it on the figure carrying the point,
// a drop from above on the cloth itself. Both have a Wiggle state, so a clip sent to the wrong one
// shows.
TEST_F(ClothesLandingTest, ThePlacesClipPlaysOnWhatCarriesThePointByTheNearTest) {
    // A hand-like place: the point belongs to a figure with its own animator.
    SceneObject& figure = at("Figure", {0, -1});
    animator(figure, {"Idle", "Wiggle"});
    SceneObject& holder = at("Holder", {0, 0}, &figure.transform());
    holder.addComponent<BoxCollider>().setSize({2, 1});
    at("HolderPoint", {0, 0}, &holder.transform());
    auto& hand = inactive<PlacingObjectData>(holder, [](PlacingObjectData& a) {
        a.isAutoGet = true;
        a.clipToPlay = "Wiggle";
    });
    ClothAttacherObjects& dress = cloth("Dress", {-5, 3}, 1);
    animator(dress.object(), {"Idle", "Wiggle"});
    allow(dress, {&hand});
    tw.frame();
    auto& figureAnimator = *figure.getComponent<Animator>();
    auto& ownAnimator = *dress.getComponent<Animator>();
    // Kept for comparison, so the test need not know which state an animator starts in.
    const std::string figureBefore = figureAnimator.currentState();

    dropAt(dress, {0, 3}); // found below
    EXPECT_EQ(ownAnimator.currentState(), "Wiggle");
    EXPECT_EQ(figureAnimator.currentState(), figureBefore);

    // Back to Idle, so that the check after the second drop can tell whether the clip played on
    // the cloth again.
    ownAnimator.play("Idle");
    // dropAt leaves the parent alone, so the cloth is put back at the root by hand.
    dress.transform().setParent(nullptr, true);
    dropAt(dress, {0, 0.1f}); // touching
    EXPECT_EQ(figureAnimator.currentState(), "Wiggle");
    EXPECT_EQ(ownAnimator.currentState(), "Idle");
}

TEST_F(ClothesLandingTest, AClothLandsInADisabledAreaAndByTheNearRuleKeepsItsOwnScale) {
    PlacingObjectData& box = area("Box", {0, 0}, {2, 1}, 1);
    PlacingObjectData& basket = area("Basket", {5, 0}, {2, 1});
    basket.sortingOrderOfPlacingObject = 33;
    ClothAttacherObjects& dress = cloth("Dress", {-5, 3}, 1, nullptr);
    dress.transform().setLocalScale({0.7f, 0.7f, 1});
    ClothAttacherObjects& scarf = cloth("Scarf", {-5, 3}, 2);
    tw.frame();
    // Authored after creation, as a scene sets an item's own scale.
    dress.originalScale = {0.7f, 0.7f, 1};
    allow(dress, {&box});
    allow(scarf, {&basket});
    // Switching the area component off does not stop a cloth from landing: it still gets the box's
    // point.
    box.setEnabled(false);

    // The drop lies within the 2 by 1 box, so the near rule applies and the cloth keeps its own
    // 0.7 instead of going to 1.
    dropAt(dress, {0.1f, 0});
    EXPECT_EQ(parentOf(dress), point(box, 0));
    EXPECT_NEAR(dress.transform().localScale().x, 0.7f, 1e-5f);

    dropAt(scarf, {5.2f, 0.1f}); // an area without points: it lies inside, as dropped
    EXPECT_EQ(parentOf(scarf), &basket.transform());
    EXPECT_EQ(order(scarf.object()), 33);
    // Leaves time for a slide, which must not happen: without a point the cloth keeps its offset
    // of (0.2, 0.1) from the basket.
    tw.seconds(0.6);
    EXPECT_NEAR(pos(scarf.object()).x, 5.2f, 1e-4f);
    EXPECT_NEAR(pos(scarf.object()).y, 0.1f, 1e-4f);
}

// The shelf is 3 wide at x 3, so a drop at x 3.2 is above it. Its one point is taken, and the
// search goes on to the floor.
TEST_F(ClothesLandingTest, AFullAreaBelowIsSkippedAndThePairFallsToTheFloor) {
    PlacingObjectData& shelf = area("Shelf", {3, 0}, {3, 1}, 1);
    take(shelf, 0);
    ground("Floor", {0, -4}, {20, 1});
    ShoeAttacher& pair = shoes("Pair", {-5, 3}, 1);
    allow(pair, {&shelf});
    tw.frame();

    dropAt(pair, {3.2f, 2});
    EXPECT_EQ(parentOf(pair), nullptr);
    // It falls from where it was let go, all the way down.
    float last = 2.0f;
    // Checked frame by frame, since the end position alone would not reveal a jump: from the drop
    // height 2, y may not rise, nor pass below the floor's -4.
    for (int i = 0; i < 36; ++i) {
        tw.frame();
        const float y = pos(pair.object()).y;
        EXPECT_LE(y, last);
        EXPECT_GE(y, -4.0f);
        last = y;
    }
    EXPECT_EQ(pos(pair.object()), vec3(3.2f, -4, 0));
    // The order follows height as 540 - 100 * y, so lower things are drawn in front: at y -4 it is
    // 540 + 400 = 940.
    EXPECT_EQ(order(pair.transform().child(0)->object()), 940);
}

TEST_F(ClothesLandingTest, WithNothingFoundAClothGoesHomeAndAPairStaysWhereItWasLetGo) {
    SceneObject& rack = at("Rack", {-4, 2});
    ClothAttacherObjects& dress = cloth("Dress", {-3, 2}, 1, &rack.transform());
    ShoeAttacher& pair = shoes("Pair", {-5, -2}, 1);
    tw.frame();
    auto* left = pair.transform().child(0)->object().getComponent<SpriteRenderer>();
    left->setSortingLayer("Drag_Layer"); // as it is held

    dropAt(dress, {5, 3});
    // Read with no time passed: the cloth is home at once, at world (-3, 2), which is (1, 0) from
    // the rack at (-4, 2).
    EXPECT_EQ(parentOf(dress), &rack.transform());
    EXPECT_EQ(dress.transform().localPosition(), vec3(1, 0, 0));

    dropAt(pair, {5, 3});
    // A second passes to show that the pair stays put and does not start to fall late.
    tw.seconds(1.0);
    EXPECT_EQ(parentOf(pair), nullptr);
    EXPECT_EQ(pos(pair.object()), vec3(5, 3, 0));
    // Out of the drag layer, drawn by its height like anything lying about.
    EXPECT_EQ(left->sortingLayer(), "Default");
    EXPECT_EQ(left->sortingOrder(), 540 - 300);
}

// GoToGround looks both up and down, so an item may rise: from y 1 the floor at 5 is 4 away and
// the one at -4 is 5 away. A floor off to the side counts too, and the item keeps its own x.
TEST_F(ClothesLandingTest, GoingToGroundFallsToTheNearestFloorWhereverItLies) {
    struct Floor {
        vec2 at;
        bool active = true;
    };
    struct Case {
        const char* name;
        vec2 from;
        std::vector<Floor> floors;
        float expectedY;
    };
    // In the tie both floors are 2 away and the one made first wins. In the third case the floor
    // at -1 would be nearest, but it is inactive.
    const Case cases[] = {
        {"the nearer floor is above", {0, 1}, {{{0, -4}}, {{0, 5}}}, 5.0f},
        {"a tie goes to the first found", {0, 0}, {{{0, -2}}, {{0, 2}}}, -2.0f},
        {"an inactive floor is no floor", {0, 0}, {{{0, -1}, false}, {{3, -3}}}, -3.0f},
        {"no floor at all: it stays", {1, 2}, {}, 2.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SceneObject*> made;
        for (const Floor& f : c.floors) {
            made.push_back(&ground("Floor", f.at, {1, 1}));
            made.back()->setActive(f.active);
        }
        ClothAttacherObjects& dress = cloth("Dress", c.from, 1);
        ShoeAttacher& pair = shoes("Pair", c.from, 1);
        tw.frame();
        for (Interactable* it : std::vector<Interactable*>{&dress, &pair}) {
            // The lookup has to serve both kinds: a cloth has its renderer on itself, a pair on
            // its shoes.
            it->object().getComponentInChildren<SpriteRenderer>()->setSortingLayer("Drag_Layer");
        }
        dress.GoToGround();
        pair.GoToGround();
        tw.seconds(0.6);
        for (Interactable* it : std::vector<Interactable*>{&dress, &pair}) {
            EXPECT_NEAR(pos(it->object()).y, c.expectedY, 1e-4f) << it->object().name();
            EXPECT_NEAR(pos(it->object()).x, c.from.x, 1e-4f);
            auto* r = it->object().getComponentInChildren<SpriteRenderer>();
            EXPECT_EQ(r->sortingLayer(), "Default");
            // For y 5 this is 540 - 500 = 40, for y -3 it is 540 + 300 = 840.
            EXPECT_EQ(r->sortingOrder(), std::abs(540 - static_cast<int>(100 * c.expectedY)));
            made.push_back(&it->object());
        }
        // Floors must not outlive their case: the one at -2 from the tie would be nearer than the
        // -3 expected next.
        for (SceneObject* o : made)
            tw->destroyNow(o);
    }
}

// Unfolded acts on the area it shares an object with: once a cloth has slid to its point there, it
// changes to its open picture and its box is refitted.
TEST_F(ClothesLandingTest, AClothSlidOntoARackWithUnfoldedHangsOpen) {
    PlacingObjectData& rack = area("Rack", {0, 2}, {3, 1}, 2);
    auto& unfolded = rack.object().addComponent<Unfolded>();
    ClothAttacherObjects& dress = cloth("Dress", {-5, -3}, 2);
    ClothAttacherObjects& scarf = cloth("Scarf", {-5, -3}, 3);
    Interactable& cup = item("Cup", {5, -3});
    for (Interactable* it : std::vector<Interactable*>{&dress, &scarf, &cup})
        allow(*it, {&rack});
    tw.frame();

    dropAt(dress, {-0.4f, 2});
    EXPECT_EQ(picture(dress), folded(2)); // opens when it has slid there
    tw.seconds(0.3);
    EXPECT_EQ(picture(dress), open(2));
    // Open picture 2 is 170 px high, which makes the refitted box 1.7 high.
    EXPECT_NEAR(dress.getComponent<BoxCollider>()->size().y, 1.7f, 1e-5f);

    // Anything but a cloth is left as it is.
    dropAt(cup, {0.4f, 2});
    tw.seconds(0.3);
    EXPECT_EQ(parentOf(cup), point(rack, 1));
    EXPECT_EQ(picture(cup), "Box");

    // Taken off the rack, disabled: nothing opens.
    cup.transform().setParent(nullptr, true);
    unfolded.setEnabled(false);
    // Point 1 is free again now that the cup has left, so the scarf still lands there; only the
    // opening is missing.
    dropAt(scarf, {0.4f, 2});
    tw.seconds(0.3);
    EXPECT_EQ(parentOf(scarf), point(rack, 1));
    EXPECT_EQ(picture(scarf), folded(3));
}

namespace {

// Turns scene text into the contract messages it causes. The types are registered in the
// constructor because the loader creates components from the type names in the text.
struct ClothesContractTest : ClothesTest {
    ClothesContractTest() { engine::registerEngineTypes(); }
    // Loads the objects under the staging root, copies the messages out and destroys the objects
    // again, so that cases do not add up. Text that fails to load is reported separately from an
    // unmet contract.
    std::vector<std::string> problems(const std::string& objects) {
        SceneLoader loader(tw.world());
        auto roots =
            loader.loadText("{\"objects\": [" + objects + "]}", "rack.json", tw->stagingRoot());
        EXPECT_TRUE(loader.ok()) << (loader.ok() ? "" : loader.issues()[0].text());
        std::vector<std::string> out;
        for (const auto& i : checkContracts("Rack", roots))
            out.push_back(i.message);
        for (SceneObject* r : roots)
            tw->destroyNow(r);
        return out;
    }
};

} // namespace

TEST_F(ClothesContractTest, ClothsShoesAndRacksDeclareWhatTheyNeed) {
    // Two pictures of each kind make 1 the highest index allowed, so this cloth is complete.
    const std::string cloth = R"({"type": "ClothAttacherObjects",
        "arrayOfFoldedTextures": ["Folded0", "Folded1"],
        "arrayOfunFoldedTextures": ["Open0", "Open1"], "currentIndexHolding": 1})";
    const std::string pair = R"({"type": "ShoeAttacher", "arrayOfShoeTexture1": ["Shoe1_0"],
        "arrayOfShoeTexture2": ["Shoe2_0"]})";
    const std::string shoe = R"({"name": "S", "components": [{"type": "SpriteRenderer"}]})";
    struct Case {
        const char* name;
        std::string objects;
        std::vector<std::string> expected;
    };
    // With one picture only index 0 is in range, so holding 1 is a problem. With no pictures no
    // index fits, which is why that case expects two messages. A CircleCollider does not stand in
    // for the BoxCollider.
    const Case cases[] = {
        {"a complete cloth",
         R"({"name": "C", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider"}, )" +
             cloth + "]}",
         {}},
        {"a cloth without its picture or box",
         R"({"name": "C", "components": [{"type": "CircleCollider"}, )" + cloth + "]}",
         {"ClothAttacherObjects needs a SpriteRenderer on it (its folded and unfolded pictures)",
          "ClothAttacherObjects needs a BoxCollider on it (refitted to each picture)"}},
        {"a cloth holding a variant it has no picture for",
         R"({"name": "C", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider"},
             {"type": "ClothAttacherObjects", "arrayOfFoldedTextures": ["Folded0"],
              "arrayOfunFoldedTextures": ["Open0"], "currentIndexHolding": 1}]})",
         {"ClothAttacherObjects needs currentIndexHolding within its pictures"}},
        {"a cloth without pictures",
         R"({"name": "C", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider"},
             {"type": "ClothAttacherObjects"}]})",
         {"ClothAttacherObjects needs its folded and unfolded pictures set",
          "ClothAttacherObjects needs currentIndexHolding within its pictures"}},
        {"a complete pair",
         R"({"name": "P", "components": [{"type": "BoxCollider"}, )" + pair + "], \"children\": [" +
             shoe + ", " + shoe + "]}",
         {}},
        {"a pair with one shoe",
         R"({"name": "P", "components": [{"type": "BoxCollider"}, )" + pair + "], \"children\": [" +
             shoe + "]}",
         {"ShoeAttacher needs 2 children (its two shoes), has 1"}},
        {"a pair whose second shoe has no picture",
         R"({"name": "P", "components": [{"type": "BoxCollider"}, )" + pair +
             R"(], "children": [)" + shoe + R"(, {"name": "S2"}]})",
         {"ShoeAttacher needs a SpriteRenderer on it (a shoe's picture)"}},
        {"a rack without its area",
         R"({"name": "R", "components": [{"type": "Unfolded"}]})",
         {"Unfolded needs a PlacingObjectData on it (the area its cloths hang on)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto found = problems(c.objects);
        // The expected texts are searched as parts of the messages, in any order; comparing the
        // counts as well catches a message that no case names.
        EXPECT_EQ(found.size(), c.expected.size());
        for (const std::string& e : c.expected) {
            bool seen = false;
            for (const std::string& f : found)
                seen = seen || f.find(e) != std::string::npos;
            EXPECT_TRUE(seen) << e << "\n in: " << ::testing::PrintToString(found);
        }
    }
}

namespace {

struct ShoesOverThePanelTest : ClothesTest, BarKit {
    // ClothesTest comes first among the bases, so tw and the camera exist by the time BarKit takes
    // references to them.
    ShoesOverThePanelTest() : BarKit(tw, *camera) {}
    using BarKit::panel;
};

} // namespace

// The bar is 20 wide around x 0, so it covers x 6 but not x 12. Over the bar the pair goes to the
// nearest floor, which here means up from -6.4 to -4.
TEST_F(ShoesOverThePanelTest, APairLetGoOverTheOpenBarFallsToTheFloorInsteadOfHidingBehindIt) {
    // The bar, 20 x 2, stays at world y -6.4 while open; the view moves down to -2.
    addBar(3);
    ground("Floor", {0, -4}, {30, 1});
    ShoeAttacher& pair = shoes("Pair", {6, -3}, 1);
    tw.frame();
    tw.seconds(0.9);
    button->click();
    tw.seconds(0.9);
    // The drops below only mean something with the bar open, so the test stops here if the click
    // did not open it.
    ASSERT_TRUE(panel->isCharacterPanelOpen);

    dropAt(pair, {6, -6.4f});
    tw.seconds(0.6);
    EXPECT_NEAR(pos(pair.object()).y, -4.0f, 1e-4f) << "on the floor, in sight";

    // Beside the bar, with nothing below, it stays where it was let go, as anywhere else.
    dropAt(pair, {12, -6.4f});
    tw.seconds(0.6);
    EXPECT_NEAR(pos(pair.object()).y, -6.4f, 1e-4f);
}
