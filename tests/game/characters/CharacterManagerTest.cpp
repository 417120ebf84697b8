/*
 * Covers a character apart from dragging: what it reads from its rig at start, changing dresses
 * and shoes, the hand sorting events of its clips, and the scene contract that names missing
 * pieces. The start-up tests set the rig up first and then run a frame, since the lookup happens
 * there. The contract tests run no frame and check the scene as it was built.
 */
#include <string>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/scene/SceneContract.h"
#include "tests/game/characters/CharactersFixture.h"

using namespace parktest;
using park::CharacterManager;

namespace {

struct CharacterTest : CharactersTest {
    // Reads each object's own switch, so a parent that is off does not change the result.
    static std::vector<bool> active(const std::vector<SceneObject*>& objects) {
        std::vector<bool> out;
        for (const SceneObject* o : objects)
            out.push_back(o->activeSelf());
        return out;
    }
};

} // namespace

// ---- start-up -------------------------------------------------------------------------------

TEST_F(CharacterTest, ACharacterKeepsItsAuthoredScaleAndPositionAndIsAnItem) {
    CharacterFigure boy =
        character("Boy", {3, 4}, {.scale = {0.1f, 0.1f, 1}, .originalScale = {0.7f, 0.7f, 1}});
    tw.frame();
    EXPECT_EQ(boy->originalScale, vec3(0.7f, 0.7f, 1)) << "not its scale in the closed panel";
    // The character stands at (3, 4), yet the stored position stays at its authored zero: the
    // start does not overwrite it with the current place.
    EXPECT_EQ(boy->originalPosition, vec3(0.0f));
    EXPECT_EQ(boy.root->layer(), Layers::find("InteractableObject"));
}

TEST_F(CharacterTest, AtStartItFindsItsHandsByTheArmNamesAndItsDropAreas) {
    // With autoGetParts the fixture leaves the hand slots empty, so whatever they hold after the
    // frame was found by name.
    CharacterFigure boy = character("Boy", {0, 0}, {.autoGetParts = true});
    EXPECT_EQ(boy->arrayOfHands[0].get(), nullptr);
    // An inactive arm is passed over; a later active one wins.
    SceneObject& meshes = boy.transform().find("SpriteMeshes")->object();
    SceneObject& hidden = tw.object("LeftArm_3", &meshes.transform());
    tw.object("Glove", &hidden.transform());
    hidden.setActive(false);
    // A second active arm of the same name after the rig's own. The search runs on to the end, so
    // its child Mitten replaces the rig's right hand.
    SceneObject& spare = tw.object("RightArm_3", &meshes.transform());
    SceneObject& mitten = tw.object("Mitten", &spare.transform());
    // Leaves the left hand's area as the one on an active object, which is why a single body part
    // is expected.
    boy.rightHand->object().setActive(false);
    tw.frame();

    EXPECT_EQ(boy->arrayOfHands[0].get(), boy.leftHand);
    EXPECT_EQ(boy->arrayOfHands[1].get(), &mitten.transform());
    ASSERT_EQ(boy->arrayOfBodyParts.size(), 1u) << "only areas on active objects";
    EXPECT_EQ(&boy->arrayOfBodyParts[0]->object(), &boy.leftHand->object());
}

TEST_F(CharacterTest, TheWornDressIsTakenFromTheActiveDresses) {
    struct Case {
        const char* name;
        std::vector<int> active;
        int authored;
        int expected;
    };
    // In the first case dresses 0 and 2 are both on and 0 is authored; the scan goes on past 0 and
    // ends with 2. With none on, nothing overwrites the authored 1.
    const Case cases[] = {
        {"the last active one wins", {0, 2}, 0, 2},
        {"one active", {1}, 0, 1},
        {"none active keeps the authored number", {}, 1, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A dress of -1 builds the figure with none on, so the loop below alone decides which are
        // active.
        CharacterFigure f = character("Girl" + std::to_string(n++), {0, 0}, {.dress = -1});
        for (int i : c.active)
            f.dresses[static_cast<std::size_t>(i)]->setActive(true);
        f->currentDressNumber = c.authored;
        tw.frame();
        EXPECT_EQ(f->currentDressNumber, c.expected);
    }
}

// ---- dresses and shoes ----------------------------------------------------------------------

TEST_F(CharacterTest, ChangingDressOrShoesWearsThatOneAloneAndLeavesTheNumbersToTheCaller) {
    CharacterFigure girl = character("Girl", {0, 0}, {.dress = 0, .shoe = 0});
    tw.frame();
    girl->ChangeMyDressTo(2);
    EXPECT_EQ(active(girl.dresses), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(girl->currentDressNumber, 0);
    // The two shoes of a pair sit at the same index of two arrays, so both must switch together.
    girl->ChangeMyShoesTo(1);
    EXPECT_EQ(active(girl.shoes1), (std::vector<bool>{false, true}));
    EXPECT_EQ(active(girl.shoes2), (std::vector<bool>{false, true}));
    EXPECT_EQ(girl->currentShoeNumber, 0);
}

TEST_F(CharacterTest, AShoeArrayLongerThanTheFirstKeepsItsExtraShoesAsTheyAre) {
    CharacterFigure girl = character("Girl", {0, 0});
    SceneObject& extra = tw.object("Extra", girl.root->transform().find("SpriteMeshes"));
    // Becomes index 2 of the second array while the first has just 0 and 1. The change goes by the
    // length of the first array and so never reaches it.
    girl->arrayOfShoes2.emplace_back(&extra);
    tw.frame();
    girl->ChangeMyShoesTo(1);
    EXPECT_TRUE(extra.activeSelf());
    EXPECT_TRUE(girl.shoes2[1]->activeSelf());
}

TEST_F(CharacterTest, AnIndexOutsideTheArraysIsLoggedAndChangesNothing) {
    CharacterFigure girl = character("Girl", {0, 0}, {.dress = 1, .shoe = 1});
    tw.frame();
    struct Case {
        const char* name;
        void (CharacterManager::*change)(int);
        int index;
    };
    // The figure has three dresses and two pairs of shoes, so 3 and 2 are the first indexes past
    // the end.
    const Case cases[] = {
        {"dress below", &CharacterManager::ChangeMyDressTo, -1},
        {"dress past the end", &CharacterManager::ChangeMyDressTo, 3},
        {"shoes below", &CharacterManager::ChangeMyShoesTo, -1},
        {"shoes past the end", &CharacterManager::ChangeMyShoesTo, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so an error left by the previous one cannot pass for this one's.
        tw.logs().clear();
        (girl.cm->*c.change)(c.index);
        EXPECT_EQ(active(girl.dresses), (std::vector<bool>{false, true, false}));
        EXPECT_EQ(active(girl.shoes1), (std::vector<bool>{false, true}));
        EXPECT_EQ(active(girl.shoes2), (std::vector<bool>{false, true}));
        EXPECT_TRUE(tw.logs().containsError("CharacterManager on \"Girl\""));
    }
}

// ---- hand sorting ---------------------------------------------------------------------------

TEST_F(CharacterTest, OnlyTheFirstHandSortingEventAfterAResetTakesEffect) {
    CharacterFigure boy = character("Boy", {0, 0}, {.order = 10}); // parts 10 .. 14
    tw.frame();
    boy->ChangeLeftHandSorting(1);
    // The highest part is at 14, so one above it is 15.
    EXPECT_EQ(boy.leftArm->sortingOrder(), 15) << "in front of the whole character";
    boy->ChangeRightHandSorting(0);
    EXPECT_EQ(boy.rightArm->sortingOrder(), 14) << "ignored until the reset";
    boy->ResetMyAnimatorEventValues();
    boy->ChangeRightHandSorting(0);
    // The left arm has moved up to 15, which leaves the body at 11 as the lowest part; one below
    // it is 10.
    EXPECT_EQ(boy.rightArm->sortingOrder(), 10) << "behind the rest (the body, at 11)";
    boy->ResetMyAnimatorEventValues();
    boy->ChangeLeftHandSorting(7); // anything but 1 means behind
    // The right arm at 10 is now the lowest, so the left one goes to 9.
    EXPECT_EQ(boy.leftArm->sortingOrder(), 9);
}

TEST_F(CharacterTest, TheCharactersClipsCallTheHandSortingEvents) {
    AnimationClipLibrary::loadString(R"({"name": "Reach", "length": 1, "loop": false, "events": [
        {"time": 0.1, "method": "ChangeLeftHandSorting", "argument": 1},
        {"time": 0.2, "method": "ChangeRightHandSorting", "argument": 1},
        {"time": 0.5, "method": "ResetMyAnimatorEventValues"},
        {"time": 0.6, "method": "ChangeRightHandSorting", "argument": 0}]})",
                                     "reach.json");
    CharacterFigure boy = character("Boy", {0, 0}, {.order = 10, .clips = {"Reach"}});
    // Stops after the events at 0.1 and 0.2. The first one took effect, so the second must leave
    // the right arm at 14.
    tw.seconds(0.3);
    EXPECT_EQ(boy.leftArm->sortingOrder(), 15);
    EXPECT_EQ(boy.rightArm->sortingOrder(), 14);
    // Now at 0.8, past the reset at 0.5 and the event at 0.6, which is therefore obeyed.
    tw.seconds(0.5);
    EXPECT_EQ(boy.rightArm->sortingOrder(), 10);
    EXPECT_FALSE(tw.logs().containsError("Reach"));
}

TEST_F(CharacterTest, AMissingUpperArmIsLoggedAndTheOtherArmStillWorks) {
    CharacterFigure boy = character("Boy", {0, 0}, {.order = 10});
    tw.frame();
    tw->destroyNow(boy.leftArm->object());
    boy->ChangeLeftHandSorting(1);
    EXPECT_TRUE(tw.logs().containsError("no sprite mesh \"SpriteMeshes/LeftArm_2\""));
    boy->ResetMyAnimatorEventValues();
    boy->ChangeRightHandSorting(1);
    // The arm itself is the highest part, at 14, and it still moves one up.
    EXPECT_EQ(boy.rightArm->sortingOrder(), 15);
}

// ---- scene contract -------------------------------------------------------------------------

TEST_F(CharacterTest, TheSceneContractNamesWhatTheCharacterCodeLooksFor) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas can capture nothing and are handed the world as
        // a parameter.
        void (*breakIt)(CharacterFigure&, harness::TestWorld&);
        const char* issue; // nullptr: none
    };
    const Case cases[] = {
        {"as rigged", [](CharacterFigure&, harness::TestWorld&) {}, nullptr},
        {"no right upper arm",
         [](CharacterFigure& f, harness::TestWorld& w) { w->destroyNow(f.rightArm->object()); },
         "a sprite mesh \"SpriteMeshes/RightArm_2\""},
        {"an empty hand slot",
         [](CharacterFigure& f, harness::TestWorld&) { f->arrayOfHands[1] = {}; },
         "\"arrayOfHands[1]\" set"},
        {"a hand without its point",
         [](CharacterFigure& f, harness::TestWorld& w) {
             w->destroyNow(f.leftHand->child(0)->object());
         },
         "the point a held item hangs at"},
        {"hands by name without the arms",
         [](CharacterFigure& f, harness::TestWorld& w) {
             // With this flag the hands are found by arm name, so the contract asks for the arms,
             // and one of them is then removed.
             f->AutoGetParts = true;
             w->destroyNow(f.transform().find("Hip/Spine/LeftArm_1/LeftArm_3")->object());
         },
         "\"LeftArm_3\" with its hand"},
        {"a shoe without its other shoe",
         [](CharacterFigure& f, harness::TestWorld&) { f->arrayOfShoes2.pop_back(); },
         "arrayOfShoes2 at least as long as arrayOfShoes1"},
        {"a dress number past the dresses",
         [](CharacterFigure& f, harness::TestWorld&) { f->currentDressNumber = 3; },
         "currentDressNumber within arrayOfDress"},
        {"a shoe number past the shoes",
         [](CharacterFigure& f, harness::TestWorld&) { f->currentShoeNumber = -1; },
         "currentShoeNumber within the shoe arrays"},
        {"no animator",
         [](CharacterFigure& f, harness::TestWorld& w) { w->destroyNow(*f.animator); },
         "a Animator on it"},
    };
    // Without a panel each case would report a second issue, the one expected in the last test,
    // and the count of one would fail.
    park::CharacterBarController& bar = panel({0, -4.5f}, 1);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CharacterFigure f = character("Boy" + std::to_string(n++), {0, 0});
        c.breakIt(f, tw);
        std::vector<std::string> issues;
        // The bar's own needs are the panel's tests' business.
        for (const auto& i : checkContracts("Park", {f.root, &bar.object()}))
            if (i.text().find("CharacterBarController") == std::string::npos)
                issues.push_back(i.text());
        if (!c.issue) {
            EXPECT_EQ(issues, std::vector<std::string>{});
        } else {
            // Exactly one issue, so a single break must not set off complaints about other parts
            // of the rig.
            ASSERT_EQ(issues.size(), 1u) << (issues.empty() ? "" : issues[0]);
            EXPECT_NE(issues[0].find(c.issue), std::string::npos) << issues[0];
        }
        // Destroyed so that the broken figures do not pile up in the world while the later cases
        // run.
        tw->destroyNow(*f.root);
    }
}

TEST_F(CharacterTest, WithoutAPanelInTheSceneTheContractSaysSo) {
    CharacterFigure f = character("Boy", {0, 0});
    std::vector<std::string> issues;
    for (const auto& i : checkContracts("Park", {f.root}))
        issues.push_back(i.text());
    // Compares the whole list and the full text, so this also shows that the rig itself has no
    // issue of its own.
    EXPECT_EQ(issues, (std::vector<std::string>{
                          "scene \"Park\": needs a CharacterBarController (looked up by "
                          "CharacterManager)"}));
}
