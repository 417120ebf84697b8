/*
 * Fake touches are fed into the game world one frame at a time, and what park::MainScript
 * announces is compared, in order, with lists of expected strings. A listener component subscribes
 * while it is enabled and writes each announcement down, so a test reads one log instead of
 * watching three events. The events and the published half height are static: they outlast a
 * destroyed dispatcher, and a test that overwrites the height has to put it back. The depth order
 * cases run without a scene, on that static height alone.
 */
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/input/UiPointer.h"
#include "tests/game/GameFixture.h"

using namespace parktest;

namespace {

// Writes down every scene-wide touch notification it hears.
class TouchLog final : public Behaviour {
    ENGINE_COMPONENT(TouchLog, Behaviour)

    std::vector<std::string> heard;

    // Whole floats print without a decimal point, so a touch at (100, 200, 0) is logged as "begin
    // 100 200 0", the form the expected lists use.
    void begin(vec3 p) { heard.push_back(fmt::format("begin {} {} {}", p.x, p.y, p.z)); }
    void moved() { heard.push_back("moved"); }
    void ended() { heard.push_back("ended"); }

    void onEnable() override {
        park::MainScript::OnMouseDown.add(this, &TouchLog::begin);
        park::MainScript::OnMouseMoved.add(this, &TouchLog::moved);
        park::MainScript::OnMouseEnded.add(this, &TouchLog::ended);
    }
    // Each removal names the same object and method as its add in onEnable. If one were left out,
    // a disabled listener would still write to the log.
    void onDisable() override {
        park::MainScript::OnMouseDown.remove(this, &TouchLog::begin);
        park::MainScript::OnMouseMoved.remove(this, &TouchLog::moved);
        park::MainScript::OnMouseEnded.remove(this, &TouchLog::ended);
    }
};

struct MainScriptTest : GameTest {
    // Built after the GameTest base, so the world exists by then, and before the test body, so the
    // first touch is already heard.
    TouchLog& log = tw.object("Listener").addComponent<TouchLog>();
    using Heard = std::vector<std::string>;
};

} // namespace

TEST_F(MainScriptTest, HalfTheBackgroundHeightIsPublishedWhenEnabled) {
    EXPECT_FLOAT_EQ(park::MainScript::maxHeightFromCenter, 5.4f);
    EXPECT_EQ(park::MainScript::instance.get(), mainScript);

    background->getComponent<SpriteRenderer>()->setSpriteByName("Background10");
    // Turning the script off and on makes it publish again, this time from the new sprite: 5.0 in
    // place of 5.4.
    mainScript->setEnabled(false);
    mainScript->setEnabled(true);
    EXPECT_FLOAT_EQ(park::MainScript::maxHeightFromCenter, 5.0f);

    // Kept after the dispatcher is gone, for the scene that follows.
    tw->destroyNow(mainScript->object());
    EXPECT_FLOAT_EQ(park::MainScript::maxHeightFromCenter, 5.0f);
}

TEST_F(MainScriptTest, TheFirstFingerAloneIsReportedByPhase) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the scripts capture nothing; the world comes
        // in as the argument.
        void (*script)(harness::TestWorld&);
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"tap",
         [](harness::TestWorld& w) {
             w.touchDown(0, {100, 200});
             w.frame();
             w.touchUp(0);
             w.frame();
         },
         {"begin 100 200 0", "ended"}},
        {"still finger sends no moves",
         [](harness::TestWorld& w) {
             w.touchDown(0, {100, 200});
             w.frames(5);
             // A move to the point where the finger already is must not count. Only the step from
             // x 100 to 150 gives "moved", and the resting frames after it add nothing.
             w.touchMove(0, {100, 200});
             w.frame();
             w.touchMove(0, {150, 200});
             w.frame();
             w.frames(3);
             w.touchUp(0);
             w.frame();
         },
         {"begin 100 200 0", "moved", "ended"}},
        {"second finger ignored",
         [](harness::TestWorld& w) {
             w.touchDown(0, {100, 200});
             w.frame();
             w.touchDown(1, {500, 500});
             w.frame();
             w.touchMove(1, {600, 500});
             w.frame();
             w.touchUp(1);
             w.frames(2);
             w.touchUp(0);
             w.frame();
         },
         {"begin 100 200 0", "ended"}},
        {"cancel is no end",
         [](harness::TestWorld& w) {
             w.touchDown(0, {100, 200});
             w.frame();
             w.touchCancel(0);
             w.frames(2);
         },
         {"begin 100 200 0"}},
    };
    for (const Case& c : cases) {
        // The cases share one log, so lines left by the case before would fail the comparison.
        log.heard.clear();
        c.script(tw);
        EXPECT_EQ(log.heard, c.expected) << c.name;
    }
}

TEST_F(MainScriptTest, ATouchBegunOnTheUiSendsNoBeginButItsMovesAndEnd) {
    SceneObject& canvas = tw.object("Canvas");
    canvas.addComponent<ui::Canvas>();
    SceneObject& button = tw.object("Button", &canvas.transform());
    button.addComponent<ui::UiRect>().size = {200, 100};
    button.addComponent<ui::Image>();
    auto& b = button.addComponent<ui::Button>();

    tw.touchDown(0, {960, 540});
    tw.frame();
    // The finger slides 340 pixels sideways, well clear of the 200 wide button, yet the begin
    // withheld at the press is not made up for later.
    tw.touchMove(0, {1300, 540});
    tw.frame();
    tw.touchUp(0);
    tw.frame();
    EXPECT_EQ(log.heard, (Heard{"moved", "ended"}));

    // A selected element claims the pointer too.
    ui::EventSystem::current().setSelected(&b);
    EXPECT_TRUE(park::pointerClaimedByUi());
    ui::EventSystem::current().setSelected(nullptr);
    EXPECT_FALSE(park::pointerClaimedByUi());
}

TEST_F(MainScriptTest, SubscribersStayAcrossDispatchersUntilTheyLeave) {
    // The listener stays subscribed while no dispatcher exists, so the second dispatcher reaches
    // it without a new add.
    tw->destroyNow(mainScript->object());
    tap({0, 0});
    EXPECT_TRUE(log.heard.empty()); // no dispatcher, no notifications

    inactive<park::MainScript>(
        tw.object("Main2"), [&](park::MainScript& m) { m.bgTransform = &background->transform(); });
    tap({0, 0});
    EXPECT_EQ(log.heard, (Heard{"begin 960 540 0", "ended"}));

    log.setEnabled(false);
    tap({0, 0});
    EXPECT_EQ(log.heard.size(), 2u);
}

TEST(DepthOrder, HundredthsOfTheStoredHeightsAreCutTowardZero) {
    struct Case {
        float half, y;
        int order;
    };
    // Both heights become whole hundredths before they are subtracted: -4.2 is cut to -419, and
    // 540 + 419 gives 959. The last case expects the size of the difference without its sign,
    // since 540 - 2147483647 is below zero.
    const Case cases[] = {
        {5.4f, -2.345f, 774}, // 540 - (-234)
        {5.4f, 5.4f, 0},      // the top edge
        {5.4f, -4.85f, 1024}, // held as -4.8499999: -484, not a float product's -485
        {5.4f, -4.2f, 959},   // held as -4.19999981
        {5.0f, -1.0f, 600},
        // Beyond any scene: its hundredths are held at the int range.
        {5.4f, 3e9f, 2147483647 - 540},
    };
    // The height is static and would leak into later tests, so it is saved here and restored after
    // the loop.
    const float kept = park::MainScript::maxHeightFromCenter;
    for (const Case& c : cases) {
        park::MainScript::maxHeightFromCenter = c.half;
        EXPECT_EQ(park::MainScript::depthOrderOf(c.y), c.order) << c.half << " " << c.y;
    }
    park::MainScript::maxHeightFromCenter = kept;
}
