// A child let loose on the park square: thousands of random taps and drags all over the screen,
// taps on the panel button, and fingers that go for a character, an item or a cloth and put it
// somewhere. After every drop has settled, every item must still exist and be somewhere it may
// be: on a placement point of its own (never two on one point), inside an area without points,
// on a floor, in a hand, or back at its start place; only plates and glasses may be gone, into
// the bin. Every character stands in the panel or is in the scene on a seat or a floor; and the
// dresses and shoes in play, worn or lying about, are the ones the scene began with. The same on
// small fixture scenes: a shelf with no floor below it, where an item going home to a full shelf
// stays on its start point; and a small cast with a panel, a bench, clothes, shoes and a snack.

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "tests/game/scenario/SoakPlay.h"

namespace {

using namespace engine;
using soak::Place;
using soak::SoakRun;
using soak::SoakStats;
using soak::Tally;

void expectNoErrors(const log::Capture& logs) {
    for (const log::Line& line : logs.lines())
        EXPECT_NE(line.level, log::Level::Error) << line.text;
}

TEST(MainSceneSoak, RandomTapsAndDragsLoseNothing) {
    log::Capture logs;
    SoakRun run;
    ASSERT_TRUE(run.start());
    ASSERT_GE(run.items().size(), 12u);

    const SoakStats stats = soak::play(run, soak::length(2000), 7);
    ASSERT_FALSE(::testing::Test::HasFailure());

    // The log heard the game (its drop diagnostics), and nothing the scene asks for was missing
    // or refused along the way.
    ASSERT_GT(logs.count("Object is dragged inside an area"), 0);
    expectNoErrors(logs);

    std::printf("soak: %d actions on %zu items and %zu characters, %ld frames; %s\n",
                soak::length(2000), run.items().size(), run.characters().size(), run.frameCount(),
                soak::summary(stats).c_str());

    // With a cast, the play reached it: the panel opened, characters sat down and stood about,
    // clothes or shoes changed hands.
    if (!run.characters().empty()) {
        EXPECT_GT(stats.openChecks, 0) << "the panel button opens the panel";
        for (const Place place : {Place::Panel, Place::Seated, Place::Standing})
            EXPECT_GT(stats.tally[std::size_t(place)], 0)
                << "no character was ever found " << soak::kPlaceNames[std::size_t(place)];
        EXPECT_GT(stats.changesOfClothes, 0) << "no cloth or shoe pair ever changed hands";
    }
}

TEST(FullShelfSoak, AnItemGoingHomeToAFullShelfWithNoFloorBelowStaysOnItsStartPoint) {
    log::Capture logs;
    SoakRun run(PARKPLAY_TEST_FIXTURES "/soak");
    ASSERT_TRUE(run.start("Full Shelf"));
    run.allowSharedStartPoints();
    ASSERT_EQ(run.items().size(), 3u);

    // The cup to the lawn, the ball onto the cup's point, the cup let go of above the empty
    // left: its home is taken, the shelf full, nothing below.
    run.drag(run.screenPointOf("Shelf/Top/Point[0]/Cup"), run.camera()->worldToScreen({3, -2, 0}),
             10);
    ASSERT_TRUE(run.settle());
    ASSERT_NE(run.find("Cup"), nullptr) << "on the lawn";
    run.drag(run.screenPointOf("Ball"), run.screenPointOf("Shelf/Top/Point[0]"), 10);
    ASSERT_TRUE(run.settle());
    ASSERT_NE(run.find("Shelf/Top/Point[0]/Ball"), nullptr);
    run.drag(run.screenPointOf("Cup"), run.camera()->worldToScreen({-8, 3, 0}), 10);
    ASSERT_TRUE(run.settle());
    EXPECT_NE(run.find("Shelf/Top/Point[0]/Cup"), nullptr) << "back on its start point";
    Tally now{};
    EXPECT_EQ(run.problems(now), "");

    const SoakStats stats = soak::play(run, soak::length(500), 11);
    ASSERT_FALSE(::testing::Test::HasFailure());
    expectNoErrors(logs);
    std::printf("soak on a full shelf: %d actions; %s\n", soak::length(500),
                soak::summary(stats).c_str());
}

// The small cast: the checks hold through a child's play, and the play reaches everything the
// checks are about (the panel opens, characters sit, stand and go back, hands hold the snack,
// clothes and shoes change hands).
TEST(DressUpSoak, RandomPlayWithTheCastLosesNoCharacterAndNoVariant) {
    log::Capture logs;
    SoakRun run(PARKPLAY_TEST_FIXTURES "/soak");
    ASSERT_TRUE(run.start("Dress Up"));
    ASSERT_EQ(run.characters().size(), 3u);
    ASSERT_EQ(run.wearables().size(), 3u);
    ASSERT_NE(run.bar(), nullptr);
    Tally now{};
    ASSERT_EQ(run.problems(now), "") << "as the scene begins";
    ASSERT_EQ(now[std::size_t(Place::Panel)], 3);

    const SoakStats stats = soak::play(run, soak::length(2000), 5);
    ASSERT_FALSE(::testing::Test::HasFailure());
    expectNoErrors(logs);
    std::printf("soak on the small cast: %d actions, %ld frames; %s\n", soak::length(2000),
                run.frameCount(), soak::summary(stats).c_str());

    EXPECT_GT(stats.openChecks, 0) << "the panel button opens the panel";
    for (const Place place : {Place::Panel, Place::Seated, Place::Standing, Place::Hand})
        EXPECT_GT(stats.tally[std::size_t(place)], 0)
            << "no character or snack was ever found " << soak::kPlaceNames[std::size_t(place)];
    EXPECT_GT(stats.changesOfClothes, 0) << "no cloth or shoe pair ever changed hands";
}

// The checks themselves: each case breaks one thing the soak looks for, on the small cast as
// it begins, and the checks must name it.
TEST(DressUpSoak, TheChecksNameWhatIsWrong) {
    const std::string ava = "Main Camera/Character Panel/Point[0]/Ava";
    const std::string zoe = "Main Camera/Character Panel/Point[1]/Zoe";
    struct Case {
        const char* what;
        std::function<void(SoakRun&)> breakIt;
        const char* named;
    };
    auto character = [](SoakRun& run, const std::string& path) {
        return run.find(path)->getComponent<park::CharacterManager>();
    };
    const std::vector<Case> cases = {
        {"a swap that copies a variant",
         [](SoakRun& run) {
             run.find("Dress")->getComponent<park::ClothAttacherObjects>()->currentIndexHolding = 0;
         },
         "the dresses of \"FemaleCharacter\" in play were {0, 1, 2}, now {0, 0, 1}"},
        {"a dress shown that is not worn",
         [&](SoakRun& run) { run.find(ava + "/SpriteMeshes/Dress 1")->setActive(true); },
         "Ava wears dress 0 but Dress 1 is shown"},
        {"a character destroyed",
         [](SoakRun& run) {
             run.world().destroyNow(run.find("Main Camera/Character Panel/Point[2]/Ben"));
         },
         "Ben is gone"},
        {"a character in the scene that thinks it is in the panel",
         [&](SoakRun& run) { run.find(zoe)->transform().setParent(nullptr, true); },
         "Zoe is out of the panel but isInCharacterBar is true"},
        {"a character left in the air",
         [&](SoakRun& run) {
             park::CharacterManager* c = character(run, zoe);
             c->transform().setParent(nullptr, true);
             c->transform().setPosition({0, 3, 0});
             c->isInCharacterBar = false;
             c->isAllowToDrag = true;
             c->ChangeMySortingOrderAccordingToPlace(0, "Default");
         },
         "Zoe hangs in the air at (0.00, 3.00)"},
        {"a body part of a panel character on the scene's layer",
         [&](SoakRun& run) {
             run.find(ava + "/SpriteMeshes/Body")
                 ->getComponent<Renderer>()
                 ->setSortingLayer("Default");
         },
         "Ava is in the panel but its Body is drawn on \"Default\""},
        {"two characters on one point of a panel with room",
         [&](SoakRun& run) {
             run.find(zoe)->transform().setParent(
                 &run.find("Main Camera/Character Panel/Point[0]")->transform(), false);
         },
         "2 characters share the standing point"},
        {"a character in the scene that cannot be picked up",
         [&](SoakRun& run) {
             park::CharacterManager* c = character(run, zoe);
             c->transform().setParent(nullptr, true);
             c->transform().setPosition({0, -2.5f, 0});
             c->isInCharacterBar = false;
             c->ChangeMySortingOrderAccordingToPlace(0, "Default");
             c->isAllowToDrag = false;
         },
         "Zoe is in the scene but cannot be dragged"},
        {"a panel whose button stopped answering",
         [](SoakRun& run) {
             run.find("Canvas/Character Button")->getComponent<ui::Button>()->interactable = false;
         },
         "the panel button does not answer"},
        {"a character on a seat that does not sit",
         [&](SoakRun& run) {
             park::CharacterManager* c = character(run, zoe);
             c->transform().setParent(&run.find("Bench/Seat/Point[0]")->transform(), false);
             c->transform().setLocalPosition({0, 0, 0});
             c->isInCharacterBar = false;
             c->isAllowToDrag = true;
             c->ChangeMySortingOrderAccordingToPlace(0, "Default");
             c->getComponent<Animator>()->play("Idle");
         },
         "Zoe sits on Bench/Seat/Point[0] playing \"Idle\", not \"Seated\""},
        {"two overlapping characters drawn the wrong way round",
         [&](SoakRun& run) {
             int order = 0;
             for (const auto& [path, y] : {std::pair{ava, -2.6f}, std::pair{zoe, -2.5f}}) {
                 park::CharacterManager* c = character(run, path);
                 c->transform().setParent(nullptr, true);
                 c->transform().setPosition({0, y, 0});
                 c->transform().setLocalScale(vec3(0.8f));
                 c->isInCharacterBar = false;
                 c->isAllowToDrag = true;
                 c->ChangeMySortingOrderAccordingToPlace(order, "Default");
                 order += 500;
             }
         },
         "Ava stands lower than Zoe but is not drawn in front"},
        {"a view left half-way down",
         [](SoakRun& run) {
             run.camera()->transform().setPosition({0, -1, -10});
         },
         "the view stands at y -1.00 with the panel closed, not at 0.00"},
        {"a snack held in a hidden hand",
         [&](SoakRun& run) {
             Transform& hand =
                 run.find(ava + "/Hip/Spine/LeftArm_1/LeftArm_3/LeftHand")->transform();
             run.find("Snack")->transform().setParent(hand.child(0), false);
             hand.object().setActive(false);
         },
         "Snack is held in a hidden hand"},
        {"a pair of shoes behind the panel's bar",
         [](SoakRun& run) {
             run.find("Sandals")->transform().setPosition({3, -6.6f, 0});
         },
         "Sandals lies behind the panel's bar at (3.00, -6.60)"},
        {"a snack in the air",
         [](SoakRun& run) {
             run.find("Snack")->transform().setPosition({0, 3, 0});
         },
         "Snack hangs in the air at (0.00, 3.00)"},
        {"a pair of shoes that looks like another",
         [](SoakRun& run) {
             run.find("Sandals/Left Shoe")
                 ->getComponent<SpriteRenderer>()
                 ->setSpriteByName("shoe0_item");
         },
         "Sandals stands for shoe pair 1 but its Left Shoe shows \"shoe0_item\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SoakRun run(PARKPLAY_TEST_FIXTURES "/soak");
        ASSERT_TRUE(run.start("Dress Up"));
        c.breakIt(run);
        Tally now{};
        const std::string found = run.problems(now);
        EXPECT_NE(found.find(c.named), std::string::npos) << found;
    }
}

} // namespace
