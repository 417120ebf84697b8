/*
 * Presses the dress-up booth's arrows by touch and checks the variant shown, the kind's index, the
 * click and the log. Rows have to be in place before `open()`, whose frame starts the components
 * and puts each index at 5; presses count from there. Most checks loop over `kinds()`, whose
 * `current()` gives a reference to the index that all arrows of one kind share.
 */
#include <string>
#include <vector>

#include "tests/game/minigames/dressup/DressUpFixture.h"

using namespace parktest;
using V = std::vector<int>;

TEST_F(DressUpTest, EachKindStepsBothWaysAndStopsAtItsEndsWithAClickOnEveryPress) {
    build(8);
    open();
    for (std::size_t k = 0; k < kinds().size(); ++k) {
        SCOPED_TRACE(kinds()[k].name);
        const SceneObject& set = *rows[k].set;
        // The presses form one run, each starting where the last ended, so their order matters.
        // From 5, two rights reach 7 and a third stays there; seven lefts reach 0 and two more
        // stay.
        const struct {
            bool toRight;
            int shows;
            bool logged;
        } presses[] = {
            {true, 6, true},   {true, 7, true},  {true, 7, false}, // the last one: only the click
            {false, 6, true},  {false, 5, true}, {false, 4, true}, {false, 3, true},
            {false, 2, true},  {false, 1, true}, {false, 0, true}, {false, 0, false},
            {false, 0, false}, {true, 1, true}, // and back up from the first one
        };
        for (const auto& p : presses) {
            const int clicksBefore = clicks();
            // Only lines written after this point count for the press. A real step logs the new
            // index, and a press at an end logs nothing.
            const std::size_t logFrom = tw.logs().lines().size();
            p.toRight ? right(k) : left(k);
            EXPECT_EQ(shown(set), V{p.shows});
            EXPECT_EQ(kinds()[k].current(), p.shows);
            EXPECT_EQ(clicks(), clicksBefore + 1);
            EXPECT_EQ(infoSince(logFrom), p.logged
                                              ? std::vector<std::string>{std::to_string(p.shows)}
                                              : std::vector<std::string>{});
        }
    }
}

TEST_F(DressUpTest, KindsKeepTheirOwnIndexAndStepOnlyTheirOwnSet) {
    build(8);
    open();
    // From 5, two lefts bring clothes to 3 and one right brings hats to 6, while the untouched
    // kinds stay at 5.
    left(0);
    left(0);
    right(2);
    EXPECT_EQ(shown(*rows[0].set), V{3});
    EXPECT_EQ(shown(*rows[1].set), V{5});
    EXPECT_EQ(shown(*rows[2].set), V{6});
    EXPECT_EQ(shown(*rows[3].set), V{5});
    EXPECT_EQ(park::ButtonControl::current, 3);
    EXPECT_EQ(park::GlassesButtonControl::current, 5);
    EXPECT_EQ(park::HatsButtonControl::current, 6);
    EXPECT_EQ(park::ShoeButtonControl::current, 5);
}

TEST_F(DressUpTest, ASetOfSixStartsAtItsLastVariantSoOnlyLeftChangesItAtFirst) {
    build(6);
    open();
    for (std::size_t k = 0; k < kinds().size(); ++k) {
        SCOPED_TRACE(kinds()[k].name);
        right(k);
        EXPECT_EQ(shown(*rows[k].set), V{5});
        left(k);
        EXPECT_EQ(shown(*rows[k].set), V{4});
        right(k);
        EXPECT_EQ(shown(*rows[k].set), V{5});
    }
    // Three presses for each of four kinds, including the right press that changes nothing.
    EXPECT_EQ(clicks(), 12);
}

TEST_F(DressUpTest, EveryVisitStartsAgainAtVariantFiveWhateverTheLastOneLeft) {
    // What the last visit left in the class-wide indexes.
    for (const Kind& kind : kinds())
        kind.current() = 1;
    build(8);
    open();
    for (std::size_t k = 0; k < kinds().size(); ++k) {
        SCOPED_TRACE(kinds()[k].name);
        EXPECT_EQ(kinds()[k].current(), 5);
        left(k);
        EXPECT_EQ(shown(*rows[k].set), V{4});
    }
}

TEST_F(DressUpTest, BothWaysOfClickingPlayTheNamedClickOnceOnTheEffectSource) {
    build(8);
    open();
    for (std::size_t k = 0; k < kinds().size(); ++k) {
        SCOPED_TRACE(kinds()[k].name);
        const std::size_t before = audio().voices().size();
        right(k);
        ASSERT_EQ(audio().voices().size(), before + 1);
        const auto& voice = audio().voices().back();
        EXPECT_EQ(voice.clip, "click");
        EXPECT_EQ(voice.sourcePath, "Sounds/Effects");
        EXPECT_TRUE(voice.oneShot);
    }
}

TEST_F(DressUpTest, ASetShorterThanItsShownIndexStepsNothingAndSaysSo) {
    // Variants 0 to 2 exist but the starting index is 5, so none is authored as shown. Both
    // presses still click, log one error each and leave the index alone.
    rows.push_back(row(kinds()[0], 3, 0));
    open();
    right(0);
    left(0);
    EXPECT_EQ(shown(*rows[0].set), V{});
    EXPECT_EQ(park::ButtonControl::current, 5);
    EXPECT_EQ(clicks(), 2);
    int errors = 0;
    for (const auto& l : tw.logs().lines())
        errors += l.level == log::Level::Error && l.text.find("variant 5") != std::string::npos;
    EXPECT_EQ(errors, 2);
}
