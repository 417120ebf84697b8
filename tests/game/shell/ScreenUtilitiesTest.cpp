#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimationEvents.h"
#include "engine/anim/SimpleAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Gui.h"
#include "engine/scene/EngineTypes.h"
#include "engine/scene/SceneContract.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/AspectRatio.h"
#include "game/shell/AspectRatioMiniGame.h"
#include "game/shell/CustumSpriteAnimation.h"
#include "game/shell/ScreenFader.h"
#include "game/shell/TextHint.h"
#include "tests/game/shell/ShellFixture.h"

using namespace parktest;
using park::CustumSpriteAnimation;
using park::ScreenFader;

namespace {

// Half a second a frame: thirty 1/60 s frames.
constexpr int kFramesPerStep = 30;

// A hint grows from nothing to full size in half a second.
constexpr const char* kHintClip = R"({ "name": "HintIn", "length": 0.5,
    "tracks": [ { "property": "scale",
                  "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.5, "value": [1, 1] } ] } ] })";

// Draws a plain square at the default depth, after the fader when made after it.
class OtherGui final : public engine::Behaviour {
    ENGINE_COMPONENT(OtherGui, engine::Behaviour)
    void onImmediateGui() override { engine::gui::drawTexture({0, 0, 10, 10}, ""); }
};

struct ScreenUtilitiesTest : ShellTest {
    // An image showing "X", animated through single-letter frames.
    CustumSpriteAnimation& animation(std::vector<std::string> frames, bool single, bool pingPong,
                                     bool loop, bool play = true) {
        SceneObject& o = tw.object("Frames");
        o.addComponent<ui::Image>().sprite = "X";
        return inactive<CustumSpriteAnimation>(o, [&](CustumSpriteAnimation& a) {
            a.spriteAnimation = std::move(frames);
            a.playSingleTime = single;
            a.pingPong = pingPong;
            a.loop = loop;
            a.playAnimation = play;
        });
    }

    // The frame shown in each of `steps` half seconds: runs of what the image showed, each
    // written once per half second it lasted (rounded, so a run a frame short still counts).
    // `at(k)` runs before the k-th half second.
    std::string shown(CustumSpriteAnimation& a, int steps,
                      const std::function<void(int)>& at = {}) {
        const ui::Image& image = *a.getComponent<ui::Image>();
        std::string frames;
        for (int k = 0; k < steps; ++k) {
            if (at) at(k);
            for (int f = 0; f < kFramesPerStep; ++f) {
                tw.frame();
                frames += image.sprite;
            }
        }
        std::string out;
        for (std::size_t i = 0; i < frames.size();) {
            std::size_t j = i;
            while (j < frames.size() && frames[j] == frames[i])
                ++j;
            const auto n =
                static_cast<std::size_t>(std::lround(static_cast<double>(j - i) / kFramesPerStep));
            out.append(n, frames[i]);
            i = j;
        }
        return out;
    }

    std::vector<std::string> needs(std::vector<SceneObject*> roots) {
        std::vector<std::string> out;
        for (const LoadIssue& i : checkContracts("Test", roots))
            out.push_back(i.message);
        return out;
    }
};

bool mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& l : lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

} // namespace

TEST_F(ScreenUtilitiesTest, FramesPlayOnceInALoopOrForwardAndBack) {
    struct Case {
        const char* name;
        std::vector<std::string> frames;
        bool single, pingPong, loop, play;
        const char* expected; // one letter per half second
    };
    const Case cases[] = {
        {"loop", {"A", "B", "C"}, false, false, true, true, "ABCABCABC"},
        // The last frame stays three steps at the turn; the backward B gives way to A at once.
        {"ping-pong", {"A", "B", "C", "D"}, false, true, false, true, "ABCDDDCABCDDDCA"},
        {"ping-pong of two", {"A", "B"}, false, true, false, true, "ABBABBA"},
        {"single time", {"A", "B", "C"}, true, false, false, true, "ABCCCC"},
        {"no way set plays once", {"A", "B", "C"}, false, false, false, true, "ABCCCC"},
        {"one frame in a loop", {"A"}, false, false, true, true, "AAAA"},
        {"one frame ping-pong", {"A"}, false, true, false, true, "AAAA"},
        {"not playing keeps the authored look", {"A", "B"}, false, false, true, false, "XXXX"},
        {"no frames", {}, false, true, false, true, "XXXX"},
    };
    for (const Case& c : cases) {
        CustumSpriteAnimation& a = animation(c.frames, c.single, c.pingPong, c.loop, c.play);
        const int steps = static_cast<int>(std::string(c.expected).size());
        EXPECT_EQ(shown(a, steps), c.expected) << c.name;
        tw->destroyNow(a.object());
    }
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(ScreenUtilitiesTest, StartingStoppingAndChangingTheFlagMidway) {
    enum Way { Single, PingPong, Loop };
    enum Action { Restart, StatusOff, StopRoutine, ClearFlag, Shorten };
    struct Case {
        const char* frames; // a letter a frame
        Way way;
        int atStep; // the action runs before this half second
        Action action;
        const char* expected;
        bool playingAfter;
        const char* name;
    };
    const Case cases[] = {
        {"ABC", Single, 4, Restart, "ABCCABCC", true, "a finished run plays again from A"},
        // A second routine beside the first would change frames twice as often.
        {"ABCD", Loop, 2, Restart, "ABABCDAB", true, "starting again replaces the frames"},
        {"ABCD", Loop, 2, StatusOff, "ABBBBB", false, "status false stops where it is"},
        {"ABCD", PingPong, 2, StopRoutine, "ABBBBB", true, "stopping keeps the flag"},
        // The flag is read before each frame: cleared, the next frame never comes.
        {"ABCD", Loop, 2, ClearFlag, "ABBBBB", false, "a cleared flag ends a loop"},
        // On the way back the flag is read before each wait: the frame waited for still comes.
        {"ABC", PingPong, 5, ClearFlag, "ABCCCBB", false, "a cleared flag ends the way back"},
        // Frames gone from the list are skipped; the next round plays what is left.
        {"ABCD", Loop, 2, Shorten, "ABBBAAA", true, "a list shortened mid-round"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> frames;
        for (const char* f = c.frames; *f; ++f)
            frames.emplace_back(1, *f);
        CustumSpriteAnimation& a =
            animation(frames, c.way == Single, c.way == PingPong, c.way == Loop);
        const auto act = [&](int k) {
            if (k != c.atStep) return;
            switch (c.action) {
            case Restart:
                a.AnimationStatus(true);
                break;
            case StatusOff:
                a.AnimationStatus(false);
                break;
            case StopRoutine:
                a.StopCoroutine_Custum();
                break;
            case ClearFlag:
                a.playAnimation = false;
                break;
            case Shorten:
                a.spriteAnimation = {"A"};
                break;
            }
        };
        const int steps = static_cast<int>(std::string(c.expected).size());
        EXPECT_EQ(shown(a, steps, act), c.expected) << c.name;
        EXPECT_EQ(a.playAnimation, c.playingAfter) << c.name;
        tw->destroyNow(a.object());
    }
}

TEST_F(ScreenUtilitiesTest, AuthoredEventsReachTheFramesAndTheHint) {
    CustumSpriteAnimation& a = animation({"A", "B", "C"}, false, false, true);
    bool stopped = false;
    EXPECT_EQ(shown(a, 3,
                    [&](int k) {
                        if (k == 1)
                            stopped = AnimationEvents::call(a.object(), "StopCoroutine_Custum");
                    }),
              "AAA");
    EXPECT_TRUE(stopped);
    EXPECT_TRUE(AnimationEvents::isRegistered("ShowText"));
}

TEST_F(ScreenUtilitiesTest, AuthoringTwoWaysAtOnceIsRefusedAndReported) {
    struct Case {
        const char* ways; // the settings written, as scene text
        bool refused;
    };
    const Case cases[] = {
        {R"("loop": true)", false},
        {R"("pingPong": true)", false},
        {R"("loop": true, "pingPong": true)", true},
        {R"("playSingleTime": true, "pingPong": true)", true},
        {R"("playSingleTime": true, "pingPong": true, "loop": true)", true},
    };
    registerEngineTypes();
    sprite("A", 8, 8);
    sprite("B", 8, 8);
    for (const Case& c : cases) {
        tw.logs().clear();
        SceneLoader loader(tw.world());
        const auto roots = loader.loadText(std::string(R"({"objects": [ { "name": "Frames",
            "components": [ { "type": "Image" },
                            { "type": "CustumSpriteAnimation", "spriteAnimation": ["A", "B"], )") +
                                               c.ways + R"( } ] } ]})",
                                           "frames.json", tw->stagingRoot());
        ASSERT_TRUE(loader.ok()) << loader.issues()[0].text();
        const auto& a = *roots[0]->getComponent<CustumSpriteAnimation>();
        EXPECT_EQ(tw.logs().containsError("Only One type Canbe Activated"), c.refused) << c.ways;
        if (c.refused) {
            EXPECT_FALSE(a.playSingleTime || a.pingPong || a.loop) << c.ways << ": all cleared";
        } else {
            EXPECT_TRUE(a.pingPong || a.loop) << c.ways << ": kept";
        }
        const auto lines = needs(roots);
        EXPECT_EQ(mentions(lines, "at most one of \"playSingleTime\", \"pingPong\" and \"loop\""),
                  c.refused)
            << c.ways;
        tw->destroyNow(*roots[0]);
    }
}

TEST_F(ScreenUtilitiesTest, AHintShowsItsTextAndPlaysItsClipFromTheStart) {
    AnimationClipLibrary::loadString(kHintClip, "hint.json");
    SceneObject& hint = tw.object("Hint");
    ui::Text& text = tw.object("Label", &hint.transform()).addComponent<ui::Text>();
    text.setEnabled(false);
    auto& clip = inactive<SimpleAnimation>(hint, [](SimpleAnimation& s) {
        s.clip = "HintIn";
        s.playOnEnable = false;
    });
    auto& th = hint.addComponent<park::TextHint>();
    th.myText = &text;
    tw.frames(2);
    EXPECT_FALSE(clip.isPlaying());

    th.ShowText("Drag the hat");
    EXPECT_TRUE(text.enabled());
    EXPECT_EQ(text.text, "Drag the hat");
    tw.seconds(0.5);
    EXPECT_FLOAT_EQ(hint.transform().localScale().x, 1.0f);

    th.ShowText("Tap the door");
    tw.frames(15);
    EXPECT_EQ(text.text, "Tap the door");
    EXPECT_NEAR(hint.transform().localScale().x, 0.5f, 0.02f) << "the clip began again";
    EXPECT_FALSE(tw.logs().containsError(""));
}

TEST_F(ScreenUtilitiesTest, TheFaderClearsAsTheSceneOpensAndCoversWhenTurned) {
    sprite("Black", 4, 4);
    SceneObject& o = tw.object("Fader");
    auto& fader = inactive<ScreenFader>(o, [](ScreenFader& f) { f.FadingTexture = "Black"; });
    EXPECT_EQ(ScreenFader::instance.get(), &fader);
    tw.object("Hud").addComponent<OtherGui>();

    // Opens covered; the default speed clears it in 1.25 s.
    tw.frame();
    EXPECT_NEAR(fader.opacity(), 1.0f - 0.8f / 60.0f, 1e-5f);
    tw.frames(73);
    EXPECT_GT(fader.opacity(), 0.0f);
    tw.frame();
    EXPECT_NEAR(fader.opacity(), 0.0f, 1e-5f);
    tw.frames(10);
    EXPECT_FLOAT_EQ(fader.opacity(), 0.0f) << "rests at clear";

    // A ride covers the screen: 0.64 after its 0.8 s wait, covered after 1.25 s.
    fader.sceneLoaded(1);
    EXPECT_EQ(fader.FadingDirection, 1);
    tw.seconds(0.8);
    EXPECT_NEAR(fader.opacity(), 0.64f, 1e-4f);
    tw.seconds(0.45);
    EXPECT_NEAR(fader.opacity(), 1.0f, 1e-5f);
    tw.frames(10);
    EXPECT_FLOAT_EQ(fader.opacity(), 1.0f) << "rests at covered";

    // Over the whole screen, tinted only in opacity, in front of the GUI drawn after it.
    const auto& items = tw->module<DrawList>().screenItems();
    ASSERT_EQ(items.size(), 2u);
    const DrawItem& cover = items.back();
    EXPECT_EQ(cover.sprite, "Black");
    EXPECT_EQ(cover.corner(0, 0), vec2(0, 0));
    EXPECT_EQ(cover.corner(0, 2), vec2(1920, 1080));
    EXPECT_EQ(cover.vertices[0].color, vec4(1, 1, 1, 1));
}

TEST_F(ScreenUtilitiesTest, AFixedAspectOnAWideScreenStillShowsAThreeByTwoView) {
    Screen::setSize(2000, 1000);
    SceneObject& mainCam = tw.object("Main Camera");
    mainCam.transform().setPosition({0, 0, -10});
    Camera& main = mainCam.addComponent<Camera>();
    SceneObject& gameCam = tw.object("Game Camera");
    Camera& game = gameCam.addComponent<Camera>();
    game.orthographicSize = 2.0f;
    tw.object("Screen").addComponent<park::AspectRatio>();
    inactive<park::AspectRatioMiniGame>(tw.object("Game"),
                                        [&](park::AspectRatioMiniGame& m) { m.cam = &game; });
    EXPECT_FLOAT_EQ(main.aspect(), 2.0f) << "the screen's, until the first frame";

    tw.frame();
    for (Camera* c : {&main, &game}) {
        EXPECT_FLOAT_EQ(c->aspect(), 1.5f);
        const vec2 size = c->viewRect().size();
        EXPECT_FLOAT_EQ(size.x / size.y, 1.5f);
        // Stretched: the view's corners are the screen's.
        const Camera::ViewRect view = c->viewRect();
        const vec2 corner = c->worldToScreen(vec3(view.max, 0.0f));
        EXPECT_NEAR(corner.x, 2000.0f, 0.01f);
        EXPECT_NEAR(corner.y, 1000.0f, 0.01f);
    }
    EXPECT_FLOAT_EQ(main.viewRect().size().y, 10.0f);
}

TEST_F(ScreenUtilitiesTest, EachUtilityNamesWhatItsSceneLacks) {
    struct Case {
        const char* name;
        std::function<void(SceneObject&)> build;
        std::vector<std::string> expected; // parts of the needs reported
    };
    const Case cases[] = {
        {"a 3:2 view without a main camera",
         [](SceneObject& o) { o.addComponent<park::AspectRatio>(); },
         {"Camera on an object named \"Main Camera\""}},
        {"a mini-game's 3:2 view without its camera",
         [](SceneObject& o) { o.addComponent<park::AspectRatioMiniGame>(); },
         {"its setting \"cam\" set"}},
        {"frames without an image or frames",
         [](SceneObject& o) { o.addComponent<CustumSpriteAnimation>(); },
         {"a UI image", "frames in \"spriteAnimation\""}},
        {"a hint without its text or its animation",
         [](SceneObject& o) { o.addComponent<park::TextHint>(); },
         {"its setting \"myText\" set", "SimpleAnimation"}},
        {"two faders, one without a texture",
         [](SceneObject& o) {
             o.addComponent<ScreenFader>().FadingTexture = "Black";
             o.addComponent<ScreenFader>();
         },
         {"one ScreenFader, not 2", "its setting \"FadingTexture\" set"}},
    };
    for (const Case& c : cases) {
        SceneObject& o = tw.object("Utility");
        o.setActive(false);
        c.build(o);
        const auto lines = needs({&o});
        EXPECT_EQ(lines.size(), c.expected.size()) << c.name;
        for (const auto& part : c.expected)
            EXPECT_TRUE(mentions(lines, part)) << c.name << ": " << part;
        tw->destroyNow(o);
    }
}
