/*
 * Plays small JSON clips on a four-object hierarchy and checks what they leave behind: positions,
 * angles, sprites, sorting orders, active flags and event calls. The fixture builds the tree,
 * registers the event methods and loads the clips; a test then adds the animator, moves the
 * world's clock on and compares. FakeRenderer and Listener are the probes, one holding what the
 * tracks wrote, the other the events in call order. Clips and event methods are in place before an
 * animator is enabled, because enabling it starts its default state.
 */
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SimpleAnimation.h"
#include "engine/core/Renderable.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {

// Stands in for a sprite renderer: counts what the animation writes.
class FakeRenderer final : public Component, public Renderable {
    ENGINE_COMPONENT(FakeRenderer, Component)

    std::string sprite = "none";
    std::string layer = "Default";
    int order = 0;
    // Counts calls, not changes of value, so a track that wrote the same name again on each frame
    // would show up here.
    int spriteWrites = 0;

    const std::string& sortingLayer() const override { return layer; }
    void setSortingLayer(std::string_view l) override { layer = std::string(l); }
    int sortingOrder() const override { return order; }
    void setSortingOrder(int o) override { order = o; }
    bool hasSprite() const override { return true; }
    void setSpriteByName(std::string_view name) override {
        sprite = std::string(name);
        ++spriteWrites;
    }
};

// Receives animation events; each note carries the object's x when it was called.
class Listener final : public Behaviour {
    ENGINE_COMPONENT(Listener, Behaviour)

    std::vector<std::string> heard;

    // The methods differ in what they take: nothing, a whole number, a float or text. The
    // parameter type decides how the clip's JSON argument is read, so 2 reaches Mid as a float.
    void Begin() { note("Begin"); }
    void End() { note("End"); }
    void Step(int n) { note(fmt::format("Step {}", n)); }
    void Mid(float f) { note(fmt::format("Mid {}", f)); }
    void Say(const std::string& s) { note("Say " + s); }
    void Vanish() {
        // The note has to come first: destroyNow takes the object and this listener with it, so no
        // member may be touched after the call.
        note("Vanish");
        world().destroyNow(object());
    }
    void note(const std::string& what) {
        heard.push_back(fmt::format("{} x={:.2f}", what, transform().localPosition().x));
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // Cuts the position off each note, "Step 1 x=6.00" giving "Step 1". A note without " x="
        // would be kept whole, since substr then runs to the end.
        for (const auto& h : heard)
            out.push_back(h.substr(0, h.find(" x=")));
        return out;
    }
};

// Shares the event name Say with Listener, so that one event has to reach two component types.
class Echo final : public Component {
    ENGINE_COMPONENT(Echo, Component)
    int says = 0;
    void Say(const std::string&) { ++says; }
};

// At time t the object is at x = 10t and Arm is turned by 90t degrees, so 0.25 s gives 2.5 and
// 22.5. End at 1 s and the next pass's Begin at 0 fall on the same instant; End is expected first.
constexpr const char* kWalk = R"({ "name": "Walk", "length": 1, "loop": true,
    "tracks": [
        { "property": "position",
          "keys": [ { "time": 0, "value": [0, 0, 0] }, { "time": 1, "value": [10, 0, 0] } ] },
        { "path": "Arm", "property": "rotation",
          "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 90 } ] } ],
    "events": [ { "time": 0, "method": "Begin" }, { "time": 0.5, "method": "Step", "argument": 1 },
                { "time": 1, "method": "End" } ] })";

// Does not loop. All its tracks change at 0.25 s without blending; scale has to ask for that with
// "step", or it would slide from 1 to 2. The second half changes no value but still has the End
// event to reach.
constexpr const char* kWave = R"({ "name": "Wave", "length": 0.5,
    "tracks": [
        { "path": "Arm/Hand", "property": "sprite",
          "keys": [ { "time": 0, "value": "open" }, { "time": 0.25, "value": "closed" } ] },
        { "path": "Arm/Hand", "property": "sortingOrder",
          "keys": [ { "time": 0, "value": 1 }, { "time": 0.25, "value": 5 } ] },
        { "path": "Arm/Flag", "property": "active",
          "keys": [ { "time": 0, "value": true }, { "time": 0.25, "value": false } ] },
        { "property": "scale",
          "keys": [ { "time": 0, "value": [1, 1], "interpolation": "step" },
                    { "time": 0.25, "value": [2, 2] } ] } ],
    "events": [ { "time": 0.25, "method": "Say", "argument": "hi" },
                { "time": 0.5, "method": "End" } ] })";

struct AnimatorTest : ::testing::Test {
    // Declared first because the references below are initialised from it in order, each child
    // needing its parent's transform. The same order makes the world the last of these members to
    // be destroyed.
    harness::TestWorld tw;
    SceneObject& hero = tw.object("Hero");
    SceneObject& arm = tw.object("Arm", &hero.transform());
    SceneObject& hand = tw.object("Hand", &arm.transform());
    SceneObject& flag = tw.object("Flag", &arm.transform());
    // Sits on Hand, the target of Wave's sprite and order tracks. Arm stays without a renderer,
    // which the Broken clip relies on.
    FakeRenderer& renderer = hand.addComponent<FakeRenderer>();
    Listener& listener = hero.addComponent<Listener>();

    AnimatorTest() {
        // The names are the ones the clips use. Say is registered for both Listener and Echo, and
        // neither registration may replace the other.
        AnimationEvents::add<Listener>("Begin", &Listener::Begin);
        AnimationEvents::add<Listener>("End", &Listener::End);
        AnimationEvents::add<Listener>("Step", &Listener::Step);
        AnimationEvents::add<Listener>("Mid", &Listener::Mid);
        AnimationEvents::add<Listener>("Say", &Listener::Say);
        AnimationEvents::add<Listener>("Vanish", &Listener::Vanish);
        AnimationEvents::add<Echo>("Say", &Echo::Say);
        AnimationClipLibrary::loadString(kWalk, "walk.json");
        AnimationClipLibrary::loadString(kWave, "wave.json");
    }

    // Added to the inactive object so that its clips are set before it is first enabled.
    Animator& makeAnimator(std::vector<std::string> clips = {"Walk", "Wave", "Ghost"}) {
        hero.setActive(false);
        Animator& a = hero.addComponent<Animator>();
        a.setClips(std::move(clips));
        hero.setActive(true);
        return a;
    }
    float x() const { return hero.transform().localPosition().x; }
    float armTurn() const { return arm.transform().localEulerAngles().z; }
};

} // namespace

TEST_F(AnimatorTest, TheDefaultStatePlaysWhenEnabledAndLoops) {
    Animator& a = makeAnimator();
    // The first name is the default state. Ghost stays in the list although no clip of that name
    // is loaded.
    EXPECT_EQ(a.clips(), (std::vector<std::string>{"Walk", "Wave", "Ghost"}));
    EXPECT_EQ(a.currentState(), "Walk");
    tw.seconds(0.25);
    EXPECT_NEAR(x(), 2.5f, 1e-3f);
    EXPECT_NEAR(armTurn(), 22.5f, 1e-2f);
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4f);
    // 1.25 s in all, which is 0.25 s into the second pass, so the same pose is expected again.
    tw.seconds(1.0);
    EXPECT_NEAR(x(), 2.5f, 1e-3f) << "wrapped to the start";
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4f);
    EXPECT_TRUE(a.isPlaying());
}

// Disabling the animator or deactivating its object both freeze the pose where it is.
class AnimatorFreezeTest : public AnimatorTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnimatorFreezeTest, FrozenMidClipItKeepsItsPoseAndResumesFromThere) {
    Animator& a = makeAnimator();
    const bool byObject = GetParam();
    auto setOn = [&](bool on) {
        if (byObject)
            hero.setActive(on);
        else
            a.setEnabled(on);
    };
    tw.seconds(0.25);
    setOn(false);
    // If time still ran while off, the clip would reach 0.75 and x would be 7.5.
    tw.seconds(0.5);
    EXPECT_NEAR(x(), 2.5f, 1e-3f);
    EXPECT_NEAR(a.normalizedTime(), 0.25f, 1e-4f);
    EXPECT_EQ(a.currentState(), "Walk");
    setOn(true);
    EXPECT_EQ(a.currentState(), "Walk") << "not back to the default state from its start";
    tw.seconds(0.25);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    // A single Begin shows that resuming at 0.25 does not run the start again.
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Begin", "Step 1"}));
}

// Names the runs by what is switched off: false is the animator, true its object.
INSTANTIATE_TEST_SUITE_P(Ways, AnimatorFreezeTest, ::testing::Values(false, true),
                         [](const auto& c) { return c.param ? "Object" : "Animator"; });

TEST_F(AnimatorTest, ResetToFirstPoseWritesTheAuthoredStartAndPlaysAgain) {
    Animator& a = makeAnimator();
    tw.seconds(0.6);
    // The pose is written during the call, so the checks below need no frame in between.
    a.resetToFirstPose();
    EXPECT_EQ(x(), 0.0f);
    EXPECT_NEAR(armTurn(), 0.0f, 1e-4f);
    EXPECT_EQ(a.normalizedTime(), 0.0f);
    // Drops the events of the first 0.6 s, leaving the list to show just what the pass after the
    // reset fires.
    listener.heard.clear();
    tw.frame();
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Begin"})) << "a new pass";

    // A clip that has played out is also rewound: its step tracks go back to their first keys and
    // it counts as playing again.
    a.play("Wave");
    tw.seconds(0.5);
    EXPECT_EQ(renderer.sprite, "closed");
    EXPECT_FALSE(a.isPlaying());
    a.resetToFirstPose();
    EXPECT_EQ(renderer.sprite, "open");
    EXPECT_EQ(renderer.order, 1);
    EXPECT_TRUE(flag.activeSelf());
    EXPECT_EQ(hero.transform().localScale(), vec3(1, 1, 1));
    EXPECT_TRUE(a.isPlaying());
}

// 2.75 s of a 1 s loop in frames of different lengths: events at 0, 0.5 and 1 fire once per
// pass, in time order, even when one frame spans several loops.
class AnimatorEventTest : public AnimatorTest, public ::testing::WithParamInterface<int> {};

TEST_P(AnimatorEventTest, EachEventFiresOncePerPassHoweverLongTheFrames) {
    const int frames = GetParam();
    makeAnimator();
    // The total stays 2.75 s, from 165 frames of 1/60 s to one frame holding it all. Two full
    // passes give three events each and the third, cut at 0.75, gives Begin and Step 1: eight in
    // all.
    tw.setFrameTime(2.75f / static_cast<float>(frames));
    tw.frames(frames);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Begin", "Step 1", "End", "Begin",
                                                          "Step 1", "End", "Begin", "Step 1"}));
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, AnimatorEventTest, ::testing::Values(165, 11, 5, 2, 1));

TEST_F(AnimatorTest, KeyframesAreWrittenBeforeTheFramesEvents) {
    makeAnimator();
    // The second frame runs from 0.3 to 0.6 s and contains the event at 0.5. The listener reads x
    // = 6.00, the pose at the frame's end, not 5.00, the pose at the event's own time.
    tw.setFrameTime(0.3f);
    tw.frames(2);
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(listener.heard[1], "Step 1 x=6.00");
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopFiresItsEventsOnceAndHoldsItsLastPose) {
    Animator& a = makeAnimator();
    a.play("Wave");
    // One frame four times as long as the clip: both events must still fire, and the time is held
    // at the clip's end.
    tw.setFrameTime(2.0f);
    tw.frame();
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Say hi", "End"}));
    EXPECT_EQ(renderer.sprite, "closed");
    EXPECT_EQ(renderer.order, 5);
    EXPECT_FALSE(flag.activeSelf());
    EXPECT_EQ(hero.transform().localScale(), vec3(2, 2, 1)) << "z is not animated";
    EXPECT_FALSE(a.isPlaying());
    EXPECT_EQ(a.normalizedTime(), 1.0f);

    // Once it is done, the clip leaves its objects to other code.
    renderer.setSpriteByName("other");
    tw.frames(3);
    EXPECT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(renderer.sprite, "other");
}

TEST_F(AnimatorTest, StepTracksWriteOnlyWhenTheirKeyChanges) {
    Animator& a = makeAnimator();
    a.play("Wave");
    tw.seconds(0.2);
    EXPECT_EQ(renderer.sprite, "open");
    EXPECT_EQ(renderer.order, 1);
    EXPECT_TRUE(flag.activeSelf());
    // "open" was due on all twelve frames of those 0.2 s, yet it was written once.
    EXPECT_EQ(renderer.spriteWrites, 1);
    tw.seconds(0.1);
    EXPECT_EQ(renderer.sprite, "closed");
    EXPECT_EQ(renderer.order, 5);
    EXPECT_FALSE(flag.activeSelf());
    EXPECT_EQ(renderer.spriteWrites, 2);
}

TEST_F(AnimatorTest, PlaySwitchesStatesAndAnUnknownNameChangesNothing) {
    Animator& a = makeAnimator();
    tw.seconds(0.25);
    a.play("Wave");
    EXPECT_EQ(a.currentState(), "Wave");
    EXPECT_EQ(a.normalizedTime(), 0.0f);
    tw.seconds(0.1);
    // 0.1 s of a 0.5 s clip, so about 0.2. Asking for the playing state again must not take this
    // back to 0.
    const float t = a.normalizedTime();
    a.play("Wave");
    EXPECT_EQ(a.normalizedTime(), t) << "the playing state goes on";
    EXPECT_NEAR(x(), 2.5f, 1e-3f) << "Wave does not move the object";

    // Two ways to fail, each with its own message: Run is not in the animator's list, while Ghost
    // is listed but has no clip. Both leave Wave playing at the same time.
    a.play("Run");
    EXPECT_TRUE(tw.logs().containsError("animator on \"Hero\": no state \"Run\""));
    a.play("Ghost");
    EXPECT_TRUE(tw.logs().containsError("\"Ghost\" is not loaded"));
    EXPECT_EQ(a.currentState(), "Wave");
    EXPECT_EQ(a.normalizedTime(), t);

    // The second argument starts the state part way in. The frame after it adds 1/60 s at 10 units
    // a second, hence 5 + 10/60.
    a.play("Walk", 0.5f);
    tw.frame();
    EXPECT_NEAR(x(), 5.0f + 10.0f / 60.0f, 1e-3f);
    EXPECT_EQ(a.currentState(), "Walk");
}

TEST_F(AnimatorTest, SpeedScalesTheClipAndZeroFreezesIt) {
    Animator& a = makeAnimator();
    a.speed = 0.0f;
    tw.seconds(1.0);
    EXPECT_EQ(x(), 0.0f);
    EXPECT_EQ(a.normalizedTime(), 0.0f);
    // The event at 0 fires although the clip's time stands still, and does so once over the whole
    // second.
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Begin"})) << "only the start";
    hero.transform().setLocalPosition({7, 0, 0});
    tw.frame();
    EXPECT_EQ(x(), 7.0f) << "a frozen clip leaves its objects to other code";
    // 0.25 s at double speed is 0.5 s of the clip. The pose comes from the keys alone, so x
    // becomes 5 and the 7 set by hand is overwritten, not added to.
    a.speed = 2.0f;
    tw.seconds(0.25);
    EXPECT_NEAR(x(), 5.0f, 1e-3f);
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Begin", "Step 1"}));
}

TEST_F(AnimatorTest, EventArgumentsReachEveryComponentThatRegisteredTheMethod) {
    Listener& second = hero.addComponent<Listener>();
    Echo& echo = hero.addComponent<Echo>();
    AnimationClipLibrary::loadString(R"({ "name": "Talk", "length": 1, "loop": true, "events": [
        { "time": 0.1, "method": "Say", "argument": "hi" },
        { "time": 0.2, "method": "Step" },
        { "time": 0.3, "method": "Mid", "argument": 2 },
        { "time": 0.4, "method": "Step", "argument": "three" } ] })",
                                     "talk.json");
    // 1.5 s ends halfway through the second pass, beyond the last event at 0.4, so every event
    // comes up twice.
    makeAnimator({"Talk"});
    tw.seconds(1.5);
    // Step without an argument is called with 0. The Step whose argument is text is not called at
    // all, so it has no entry here.
    const std::vector<std::string> pass = {"Say hi", "Step 0", "Mid 2"};
    std::vector<std::string> twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    EXPECT_EQ(listener.names(), twice);
    EXPECT_EQ(second.names(), twice);
    EXPECT_EQ(echo.says, 2);
    // Two listeners and two passes meet the faulty argument, but it is reported once.
    EXPECT_EQ(tw.logs().count("takes a whole number, the event at 0.4 s gives text"), 1);
}

TEST_F(AnimatorTest, FaultsAreLoggedOnceAndTheRestOfTheClipPlays) {
    AnimationClipLibrary::loadString(R"({ "name": "Broken", "length": 1, "loop": true,
        "tracks": [
            { "property": "position",
              "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [10, 0] } ] },
            { "path": "Arm", "property": "colour", "keys": [ { "time": 0, "value": 1 } ] },
            { "path": "Missing", "property": "rotation", "keys": [ { "time": 0, "value": 5 } ] },
            { "path": "Arm", "property": "sprite", "keys": [ { "time": 0, "value": "a" } ] } ],
        "events": [ { "time": 0.5, "method": "Nobody" }, { "time": 0.5, "method": "Begin" } ] })",
                                     "broken.json");
    // Tracks are numbered from 0. An unknown property is found while loading; a missing object or
    // renderer can show only once the clip meets a hierarchy, so those two are checked after
    // playing.
    EXPECT_TRUE(tw.logs().containsError("\"Broken\" (broken.json): track 1 (path \"Arm\")"));
    hero.transform().setLocalPosition({0, 0, 4});
    makeAnimator({"Broken"});
    // Ends 0.6 into the third pass, giving x = 6. Begin at 0.5 shares its time with the
    // unregistered Nobody and must still fire in each of the three passes.
    tw.seconds(2.6);
    EXPECT_NEAR(x(), 6.0f, 1e-3f);
    EXPECT_EQ(hero.transform().localPosition().z, 4.0f) << "two-number keys leave z";
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Begin", "Begin", "Begin"}));
    EXPECT_EQ(tw.logs().count("track 2 (path \"Missing\"): no object at that path under "
                              "\"Hero\""),
              1);
    EXPECT_EQ(tw.logs().count("track 3 (path \"Arm\"): \"Hero/Arm\" has no renderer"), 1);
    EXPECT_EQ(tw.logs().count("calls \"Nobody\", which no component type registered"), 1);
}

TEST_F(AnimatorTest, AnEventThatDestroysTheObjectEndsTheFramesEvents) {
    AnimationClipLibrary::loadString(R"({ "name": "Poof", "length": 1, "events": [
        { "time": 0.1, "method": "Vanish" }, { "time": 0.1, "method": "Begin" },
        { "time": 0.2, "method": "End" } ] })",
                                     "poof.json");
    makeAnimator({"Poof"});
    // Vanish leaves hero and listener dangling, so neither may be read after the frames. The Ref
    // can still be asked whether its object lives.
    const Ref<SceneObject> watched(hero);
    // The first frame covers all three events. Vanish destroys the object, so Begin at the same
    // instant and End after it have no listener left to call.
    tw.setFrameTime(0.5f);
    tw.frames(2);
    EXPECT_FALSE(watched);
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(AnimatorTest, ASimpleAnimationPlaysOnEnableAndStopsWhereItIs) {
    hero.setActive(false);
    SimpleAnimation& s = hero.addComponent<SimpleAnimation>();
    s.clip = "Wave";
    hero.setActive(true);
    EXPECT_TRUE(s.isPlaying());
    tw.seconds(0.5);
    EXPECT_FALSE(s.isPlaying()) << "played out";
    EXPECT_EQ(renderer.sprite, "closed");
    EXPECT_EQ(listener.names(), (std::vector<std::string>{"Say hi", "End"}));

    // Playing again after the end starts from the first key, so the sprite goes back from "closed"
    // to "open".
    s.play();
    tw.frame();
    EXPECT_EQ(renderer.sprite, "open");
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    // Long enough to pass the key at 0.25 if the clip were still running.
    tw.seconds(0.5);
    EXPECT_EQ(renderer.sprite, "open") << "stopped where it was";

    // Unlike an Animator, which resumes where it was, this component starts its clip over when
    // enabled.
    s.setEnabled(false);
    s.setEnabled(true);
    tw.seconds(0.3);
    EXPECT_EQ(renderer.sprite, "closed") << "enabling plays it from the start";

    s.clip = "Nope";
    s.play();
    EXPECT_TRUE(tw.logs().containsError("simple animation on \"Hero\": the animation clip "
                                        "\"Nope\" is not loaded"));
}

TEST_F(AnimatorTest, AnObjectMovedOutFromUnderTheAnimatorIsNoLongerAnimated) {
    makeAnimator();
    tw.seconds(0.25);
    // The path "Arm" is relative to the animator's object, so as a root object this one is out of
    // its reach and keeps its 22.5 degrees.
    arm.transform().setParent(nullptr);
    tw.seconds(0.25);
    EXPECT_NEAR(armTurn(), 22.5f, 1e-2f);
    EXPECT_TRUE(tw.logs().containsError("track 1 (path \"Arm\"): no object at that path"));
    // A new object at the old path is picked up on the next frame. The clip ran on meanwhile, so
    // its time is 0.5 + 1/60 s, and 90 degrees times that is 46.5.
    SceneObject& replacement = tw.object("Arm", &hero.transform());
    tw.frame();
    EXPECT_NEAR(replacement.transform().localEulerAngles().z, 46.5f, 1e-2f);
}

TEST_F(AnimatorTest, ASortingOrderKeyBeyondTheOrdersIsHeldToThem) {
    AnimationClipLibrary::loadString(R"({ "name": "Tower", "length": 1,
        "tracks": [ { "path": "Arm/Hand", "property": "sortingOrder",
                      "keys": [ { "time": 0, "value": 2147483647 } ] } ]
        })",
                                     "tower.json");
    Animator& a = makeAnimator({"Tower"});
    // Tower is already running as the default state, so this call just goes on with it.
    a.play("Tower");
    tw.frame();
    // The key holds the largest 32-bit integer; it is held to the top of the 16-bit range instead
    // of wrapping round.
    EXPECT_EQ(renderer.order, 32767);
}
