/*
 * Follows a button press on the colour-matching machine through to its blob, the fill bar and the
 * win, then checks the belts' random bowls and the scene's contract messages. The tests that press
 * for a blob call `StartGamePlay` first, since before it the colliders and the belts' animator are
 * off. The bowl tests seed `Random` and call `startCycle` directly, except one that lets a clip
 * event make the call. The contract test builds a separate scene for each case.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneContract.h"
#include "tests/engine/ExpectNear.h"
#include "tests/game/minigames/colourmatch/ColourMatchFixture.h"

using namespace parktest;
using enginetest::expectNear;

namespace {

bool colliderOn(const park::MachineTap& b) {
    return b.object().getComponent<Collider>()->enabled();
}

} // namespace

TEST_F(ColourMatchTest, TheStartPopupWaitsWithTheButtonsOffAndTheBeltsStill) {
    EXPECT_TRUE(popup->activeSelf());
    for (const park::MachineTap* b : buttons)
        EXPECT_FALSE(colliderOn(*b)) << b->name();
    // With its collider off the button must ignore this press. Looking only after half a second
    // gives a late blob time to show.
    press("Blue");
    tw.seconds(0.5);
    EXPECT_TRUE(blobsInPlay().empty());
    EXPECT_FALSE(beltsAnimator->enabled());

    ASSERT_TRUE(AnimationEvents::call(button("Blue").object(), "StartGamePlay"));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(beltsAnimator->enabled());
    EXPECT_TRUE(rollers->enabled());
    // Only the Blue button was told to start, yet all the buttons must become pressable.
    for (const park::MachineTap* b : buttons)
        EXPECT_TRUE(colliderOn(*b)) << b->name();
}

TEST_F(ColourMatchTest, EachButtonDropsItsOwnColourFromTheNozzle) {
    button("Blue").StartGamePlay();
    for (const std::string& colour : kColours) {
        SCOPED_TRACE(colour);
        park::MachineTap& b = button(colour);
        // The tilt shows below that a blob takes its rotation from the button, not from a default.
        b.transform().setRotation(quatFromEuler({0.0f, 0.0f, 15.0f}));
        // Plays add up over the whole loop, so each colour is compared with the count just before
        // its own press.
        const int clicks = audio().countPlays("button1");
        press(colour);
        const auto blobs = blobsInPlay();
        ASSERT_EQ(blobs.size(), 1u);
        EXPECT_EQ(blobs[0]->name(), colour + "(Clone)");
        EXPECT_TRUE(blobs[0]->activeInHierarchy());
        EXPECT_EQ(blobs[0]->transform().parent(), nullptr);
        EXPECT_NEAR(blobs[0]->transform().eulerAngles().z, 15.0f, 1e-3f);
        EXPECT_NEAR(pos(*blobs[0]).x, 96.45f, 1e-4f); // all from one point, falling
        EXPECT_LE(pos(*blobs[0]).y, 1.55f);
        EXPECT_EQ(audio().countPlays("button1") - clicks, 1);
        // Clearing this blob keeps the next colour's count at exactly one, and 0.4 s outlasts the
        // third of a second in which the buttons rest.
        tw->destroyNow(blobs[0]);
        tw.seconds(0.4);
    }
}

TEST_F(ColourMatchTest, AfterADropEveryButtonRestsForAThirdOfASecond) {
    button("Blue").StartGamePlay();
    press("Pink");
    press("Green"); // within the rest: nothing
    for (const park::MachineTap* b : buttons)
        EXPECT_FALSE(colliderOn(*b)) << b->name();
    // A direct call goes round the disabled collider, so the button's own code has to refuse it.
    // Orange has not been pressed yet, which shows that the rest is shared between buttons.
    button("Orange").onPress(); // even called directly
    ASSERT_EQ(blobsInPlay().size(), 1u);
    EXPECT_EQ(blobsInPlay()[0]->name(), "Pink(Clone)");
    EXPECT_EQ(audio().countPlays("button1"), 1);

    tw.seconds(0.35);
    for (const park::MachineTap* b : buttons)
        EXPECT_TRUE(colliderOn(*b)) << b->name();
    press("Green");
    // The Pink blob is still in play, so Green makes two.
    EXPECT_EQ(blobsInPlay().size(), 2u);
}

TEST_F(ColourMatchTest, OnceTheGameIsWonTheButtonsDropNothing) {
    button("Blue").StartGamePlay();
    // Showing the win object is enough to mark the game as won. The colliders stay on, as checked
    // at the end, so the refusal must come from the button's code.
    win->setActive(true);
    for (const std::string& colour : kColours)
        press(colour);
    EXPECT_TRUE(blobsInPlay().empty());
    EXPECT_EQ(audio().countPlays("button1"), 0);
    for (const park::MachineTap* b : buttons)
        EXPECT_TRUE(colliderOn(*b)) << b->name();
}

TEST_F(ColourMatchTest, ABlobFallsIntoTheBowlBelowAndOnlyItsColourFillsTheBar) {
    button("Blue").StartGamePlay();
    underNozzle[1]->object().setActive(true); // an orange bowl under the nozzle
    for (const char* wrong : {"Blue", "Pink", "Green"}) {
        press(wrong);
        tw.seconds(1.5);
    }
    EXPECT_EQ(fill->size.y, 0.0f);
    EXPECT_FALSE(fill->enabled());
    EXPECT_TRUE(blobsInPlay().empty()) << "blobs sink and go";

    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        press("Orange");
        tw.seconds(1.5);
        // Each orange blob adds 1.078 to the height: the third gives 3.234 and the fifth 5.39,
        // after which the win shows and 50 coins are paid.
        EXPECT_NEAR(fill->size.y, 1.078f * static_cast<float>(i), 1e-5f);
    }
    EXPECT_TRUE(win->activeSelf());
    EXPECT_EQ(coins(), 50);
    EXPECT_TRUE(blobsInPlay().empty());
}

TEST_F(ColourMatchTest, ABlobThatLandsOnNothingGoesAfterAWhile) {
    button("Blue").StartGamePlay();
    press("Green");
    ASSERT_EQ(blobsInPlay().size(), 1u);
    // The two waits bracket the lifetime: the blob is still there 0.2 s before its end and gone by
    // 0.1 s after it.
    tw.seconds(park::PaintBlob::kLifetime - 0.2);
    EXPECT_EQ(blobsInPlay().size(), 1u);
    tw.seconds(0.3);
    EXPECT_TRUE(blobsInPlay().empty());
}

TEST_F(ColourMatchTest, EveryCycleShowsOneBowlPerBeltAndEveryColourComesUp) {
    Random::seed(7);
    std::vector<std::set<std::string>> seen(4);
    for (int cycle = 0; cycle < 60; ++cycle) {
        bowls->startCycle();
        for (std::size_t b = 0; b < belts.size(); ++b) {
            std::vector<std::string> shown;
            for (int i = 0; i < belts[b]->transform().childCount(); ++i)
                if (belts[b]->transform().child(i)->object().activeSelf())
                    shown.push_back(belts[b]->transform().child(i)->object().name());
            // Stopping on a wrong count also keeps `shown[0]` from being read when no bowl is
            // active.
            ASSERT_EQ(shown.size(), 1u) << "belt " << b;
            seen[b].insert(shown[0]);
        }
    }
    for (const auto& colours : seen)
        EXPECT_EQ(colours.size(), 4u);
}

TEST_F(ColourMatchTest, TheSameSeedBringsTheSameBowls) {
    auto run = [&] {
        // Seeding inside the lambda gives both runs the same start. The second run begins with the
        // bowls the first one left, so equal strings also mean that old bowls do not sway the
        // draw.
        Random::seed(99);
        std::string order;
        for (int cycle = 0; cycle < 10; ++cycle) {
            bowls->startCycle();
            for (SceneObject* belt : belts)
                for (int i = 0; i < 4; ++i)
                    if (belt->transform().child(i)->object().activeSelf()) order += char('0' + i);
        }
        return order;
    };
    EXPECT_EQ(run(), run());
}

TEST_F(ColourMatchTest, TheBeltClipCallsStartCycleOnEachPass) {
    AnimationClipLibrary::loadString(R"({"name": "TestBowlsRide", "length": 1, "loop": true,
        "events": [{"time": 0.5, "method": "startCycle"}]})");
    beltsAnimator->setClips({"TestBowlsRide"});
    Random::seed(3);
    button("Blue").StartGamePlay();
    int changes = 0;
    std::string last;
    for (int f = 0; f < 60 * 3; ++f) {
        tw.frame();
        std::string now;
        for (SceneObject* belt : belts)
            for (int i = 0; i < 4; ++i)
                now += belt->transform().child(i)->object().activeSelf() ? '1' : '0';
        // The first frame differs from the empty `last` and counts as one change, so a total of
        // two needs at least one real change of bowls after it.
        if (now != last) ++changes;
        last = now;
    }
    EXPECT_GE(changes, 2);
    EXPECT_EQ(std::count(last.begin(), last.end(), '1'), 4);
}

TEST(ColourMatchContract, TheMachineAndTheBeltsNameEachAuthoringFault) {
    const struct {
        const char* fault;
        std::function<void(ColourMatchScene&)> spoil;
        const char* need;
    } cases[] = {
        {"none", [](ColourMatchScene&) {}, nullptr},
        {"a button named for no colour",
         [](ColourMatchScene& f) { f.button("Pink").object().setName("Purple"); },
         "a colour name (\"Blue\", \"Orange\", \"Pink\", \"Green\") and that blob set"},
        {"a colour without its blob",
         [](ColourMatchScene& f) { f.button("Green").green = nullptr; }, "and that blob set"},
        {"no win object", [](ColourMatchScene& f) { f.button("Blue").nextBtn = nullptr; },
         "its setting \"nextBtn\" set"},
        {"a button without a collider",
         [](ColourMatchScene& f) {
             f.tw->destroyNow(f.button("Orange").object().getComponent<Collider>());
         },
         "a collider to be pressed on"},
        {"a belt short of a colour",
         [](ColourMatchScene& f) { f.tw->destroyNow(f.belts[2]->transform().child(3)->object()); },
         "a bowl of each colour"},
        {"a belt unset", [](ColourMatchScene& f) { f.bowls->belt4 = nullptr; },
         "its setting \"belt4\" set"},
        {"no animator on the belts", [](ColourMatchScene& f) { f.tw->destroyNow(f.beltsAnimator); },
         "the animator that carries the bowls"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // A fresh scene for each case keeps one fault from showing up in the next.
        ColourMatchScene f;
        c.spoil(f);
        ColourMatchScene::expectFirstNeed(f.needsOf({"MachineTap", "GenerateBowls"}), c.need);
    }
}
