/*
 * Runs the roller coaster by its buttons: choosing a level, Start, Stop and a Start during a ride.
 * Start locks the level buttons and sends the boarding line forward for about 2 s; the train then
 * runs from its first pose, and 1.5 s later the music starts and Stop can be pressed. Stop undoes
 * this and brings the line home. The chosen level is a static value shared by the buttons, so the
 * tests read it from the class. Further tests cover the scene contract, the character panel and
 * the hold on the queue.
 */
#include <string>
#include <vector>

#include "engine/scene/SceneContract.h"
#include "tests/game/characters/CharactersFixture.h"
#include "tests/game/rides/CoasterFixture.h"

using namespace parktest;
using park::RollerCoasterController;

namespace {

// Where the line stands after a Start, as the queue's local position; at home it is at zero.
constexpr vec3 kLineForward{2.35f, -4.01f, 0.0f};

bool near(vec3 a, vec3 b) {
    return glm::length(a - b) < 1e-4f;
}

struct CoasterRunTest : CoasterTest {
    // Start pressed and the line arrived: the coaster runs, Stop not pressable yet.
    void startAndArrive() {
        press("Start");
        tw.seconds(2.0);
    }
    bool humPlaying() {
        // Without a voice for "hum" the pointer is null, which counts as not playing.
        const auto* v = lastVoiceOf("hum");
        return v && audio().isVoicePlaying(v->id);
    }
};

} // namespace

TEST_F(CoasterTest, TheLevelButtonsStepThroughThreeLevelsAndOnlyClickAtTheEnds) {
    // The level stays within 0 to 2. The first step, left at 0, and the fourth, right at 2, press
    // against an end: the level stays, yet the click is counted.
    const struct {
        const char* button;
        int level;
    } steps[] = {{"left", 0}, {"right", 1}, {"right", 2}, {"right", 2},
                 {"left", 1}, {"left", 0},  {"left", 0},  {"right", 1}};
    int presses = 0;
    for (const auto& s : steps) {
        SCOPED_TRACE(std::string(s.button) + " to " + std::to_string(s.level));
        press(s.button);
        ++presses;
        EXPECT_EQ(RollerCoasterController::i, s.level);
        EXPECT_EQ(shownLevel(), s.level);
        EXPECT_EQ(audio().countPlays("click"), presses);
    }
}

TEST_F(CoasterTest, AButtonComingBackStartsAtTheFirstLevel) {
    press("right");
    press("right");
    ASSERT_EQ(RollerCoasterController::i, 2);
    // Switching the meter off and on enables its buttons anew, and that sets the shared level back
    // from 2 to 0.
    meter->setActive(false);
    meter->setActive(true);
    EXPECT_EQ(RollerCoasterController::i, 0);
}

TEST_F(CoasterRunTest, StartLocksTheLevelsMovesTheLineThenRunsTheCoasterFromItsFirstPose) {
    press("right");
    press("Start");
    // One click for right and one for Start. The press on right below must leave both the count
    // and the level as they are.
    EXPECT_EQ(audio().countPlays("click"), 2);
    EXPECT_FALSE(collider("right").enabled());
    EXPECT_FALSE(collider("left").enabled());
    press("right"); // nothing to press on any more
    EXPECT_EQ(RollerCoasterController::i, 1);
    EXPECT_EQ(audio().countPlays("click"), 2);

    // The line is still on its way at 1.8 s and there at 2 s. Until then the cars stay hidden and
    // the animators off, so the train can't leave before its riders have come.
    tw.seconds(1.8);
    EXPECT_FALSE(near(queue->transform().localPosition(), kLineForward));
    for (int k = 0; k < 3; ++k) {
        EXPECT_FALSE(cars(k).activeSelf());
        EXPECT_FALSE(animator(k).enabled());
    }
    tw.seconds(0.2);
    EXPECT_TRUE(near(queue->transform().localPosition(), kLineForward));
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(cars(k).activeSelf());
        EXPECT_TRUE(animator(k).enabled());
        // Close to 0 means that the clip has only just begun; an animator started with the press
        // would be 2 s into it.
        EXPECT_LT(animator(k).normalizedTime(), 0.02f);
    }
    // Only the chosen level's coaster is on show.
    EXPECT_EQ(shownLevel(), 1);

    // Stop becomes pressable, and the music starts, 1.5 s after the line arrived.
    tw.seconds(1.3);
    // At 1.3 s after the arrival Stop is still locked, so this press must do nothing and the train
    // runs on. The 0.2 s that follow reach the 1.5 s mark.
    press("Stop");
    EXPECT_TRUE(animator(1).enabled());
    EXPECT_EQ(audio().countPlays("hum"), 0);
    tw.seconds(0.2);
    EXPECT_TRUE(collider("Stop").enabled());
    EXPECT_TRUE(humPlaying());
    tw.seconds(1.0);
    EXPECT_GT(animator(1).normalizedTime(), 0.2f);
    EXPECT_TRUE(humPlaying()) << "the ride music loops";
}

TEST_F(CoasterRunTest, StopHaltsAndHidesTheCoasterFreesTheLevelsAndBringsTheLineBack) {
    startAndArrive();
    // Longer than the 1.5 s that Stop stays locked after the arrival; an earlier press would have
    // no effect.
    tw.seconds(2.0);
    const vec3 at = coasters[0]->transform().position();
    press("Stop");
    EXPECT_FALSE(humPlaying());
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FALSE(cars(k).activeSelf());
        EXPECT_FALSE(animator(k).enabled());
    }
    EXPECT_FALSE(collider("Stop").enabled());
    EXPECT_TRUE(collider("right").enabled());
    EXPECT_TRUE(collider("left").enabled());
    tw.seconds(2.0);
    EXPECT_TRUE(near(queue->transform().localPosition(), vec3(0.0f)));
    EXPECT_TRUE(near(coasters[0]->transform().position(), at)); // frozen where it stopped
    // One step right from level 0 shows level 1, so the freed buttons work again and Stop left the
    // level alone.
    press("right");
    EXPECT_EQ(shownLevel(), 1);
}

TEST_F(CoasterRunTest, StartingAgainRunsTheCoasterFromItsFirstPoseAgain) {
    startAndArrive();
    tw.seconds(3.0);
    // The train must be well away from its first pose, or finding it near x = 0 after the second
    // Start would prove nothing.
    ASSERT_GT(coasters[0]->transform().position().x, 2.0f);
    // Pressed without a Stop before it, so the second Start has to take a running train back.
    press("Start");
    tw.seconds(2.0);
    EXPECT_LT(coasters[0]->transform().position().x, 0.1f);
    EXPECT_LT(animator(0).normalizedTime(), 0.02f);
    tw.seconds(1.5);
    EXPECT_TRUE(humPlaying());
    EXPECT_TRUE(collider("Stop").enabled());
}

// Start again while riding keeps Stop pressable; a Stop then, on the line's way or just after
// it arrived, must not be undone by that Start.
TEST_F(CoasterRunTest, AStopDuringASecondStartStaysStopped) {
    // Counted from the second Start: at 1 s the line is still moving, at 2.5 s it has arrived but
    // the step due at 3.5 s is still to come. The second round begins from what the first Stop
    // left, with the line at home.
    for (double stopAfter : {1.0, 2.5}) {
        SCOPED_TRACE(stopAfter);
        startAndArrive();
        tw.seconds(2.0);
        press("Start");
        tw.seconds(stopAfter);
        press("Stop");
        // Takes the time since the second Start to 5 s or 6.5 s, past the 3.5 s at which its last
        // step would have switched Stop and the music on.
        tw.seconds(4.0);
        EXPECT_FALSE(humPlaying());
        EXPECT_FALSE(collider("Stop").enabled());
        EXPECT_TRUE(collider("right").enabled());
        EXPECT_TRUE(near(queue->transform().localPosition(), vec3(0.0f)));
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(k);
            EXPECT_FALSE(cars(k).activeSelf());
            EXPECT_FALSE(animator(k).enabled());
        }
    }
}

TEST(CoasterContractTest, TheButtonsNameWhatTheyIndexInTheScene) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; they reach the
        // scene through the fixture passed in.
        void (*change)(CoasterTest&);
        const char* issue; // a part of an issue expected; none at all when empty
    } cases[] = {
        {"the coaster as built", [](CoasterTest&) {}, ""},
        {"a line without its queue", [](CoasterTest& t) { t.tw->destroyNow(t.queue); },
         "boarding line"},
        {"a Stop button without its collider",
         [](CoasterTest& t) { t.tw->destroyNow(&t.collider("Stop")); }, "a button's collider"},
        {"a Start with no coaster",
         [](CoasterTest& t) {
             auto* start = t.meter->transform()
                               .find("Start")
                               ->object()
                               .getComponent<RollerCoasterController>();
             // All three are cleared because the message expected names them together.
             start->ride1 = start->ride2 = start->ride3 = nullptr;
         },
         "\"ride1\", \"ride2\", \"ride3\""},
        {"a button of another name",
         [](CoasterTest& t) { t.meter->transform().find("left")->object().setName("back"); },
         "named \"right\", \"left\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A googletest fixture can't be created while TestBody is pure virtual, so this local type
        // gives it an empty one. That allows a new coaster scene for each case within one test.
        // SetUp is not run this way; the scene comes from the constructor.
        struct Case : CoasterTest {
            void TestBody() override {}
        } t;
        c.change(t);
        std::vector<SceneObject*> roots;
        for (const auto& r : t.tw->scene().roots())
            roots.push_back(&*r);
        std::string issues;
        // Needs of other types are left out, so the coaster as built can be expected to give no
        // text at all.
        for (const LoadIssue& i : checkContracts("Roller Coaster", roots))
            if (i.message.find("RollerCoasterController") != std::string::npos)
                issues += i.message + "\n";
        if (*c.issue == 0)
            EXPECT_EQ(issues, "");
        else
            EXPECT_NE(issues.find(c.issue), std::string::npos) << issues;
    }
}

TEST_F(CoasterTest, StartClosesTheCharacterPanel) {
    BarKit bar(tw, *camera);
    bar.addBar(2);
    tw.frame();
    bar.panel->OpenPanel();
    tw.seconds(1.5);
    ASSERT_TRUE(bar.panel->isCharacterPanelOpen);
    // Called on the component itself, so the result doesn't depend on a touch reaching the button
    // while the panel is open.
    meter->transform().find("Start")->object().getComponent<RollerCoasterController>()->onPress();
    tw.seconds(1.5);
    EXPECT_FALSE(bar.panel->isCharacterPanelOpen);
}

// While the train is out the queue is held: its riders can't be picked up and nobody can be
// put on a spot; Stop lets go of both.
TEST_F(CoasterRunTest, TheQueueIsHeldWhileATrainIsOut) {
    CharacterKit cast(tw);
    SceneObject& spot = tw.object("Spot 1", &queue->transform());
    auto& area = spot.addComponent<BoxCollider>();
    spot.addComponent<park::PlacingObjectData>();
    Transform& point = tw.object("Point", &spot.transform()).transform();
    CharacterLook look;
    // Puts the character under the spot's point and so under the queue, which makes her one of its
    // riders.
    look.parent = &point;
    CharacterFigure mia = cast.character("Mia", {0, 0}, look);
    mia.root->setActive(true);
    tw.frame();
    auto& body = *mia.root->getComponent<BoxCollider>();
    // She must be touchable beforehand, or finding her collider off after Start would not show
    // that the hold did it.
    ASSERT_TRUE(body.enabled());

    startAndArrive();
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(area.enabled());
    // Past the moment when Stop becomes pressable, so the hold is shown to outlast that step and
    // the press below takes effect.
    tw.seconds(3.0);
    EXPECT_FALSE(body.enabled()) << "held for the whole run";
    press("Stop");
    EXPECT_TRUE(body.enabled());
    EXPECT_TRUE(area.enabled());
}
