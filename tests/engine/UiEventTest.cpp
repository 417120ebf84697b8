/*
 * Checks how touches travel through the UI: a press is raycast to the topmost image, led up to a
 * button, and turned into a selection and, on release, a click. UiScene sets up a canvas with one
 * button and a listener that writes its name into a shared list, so a test reads that list to
 * learn who was called and in what order. Touches take effect when a frame runs, which is why each
 * press, move or release is followed by one. A separate table test asks the raycast directly,
 * without touches.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "PointerFakes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

using namespace engine;
using namespace engine::ui;
using namespace enginetest;

namespace {

// Stands in for game code that listens to a button. The heard list must be set before a hearing
// method runs, and event and other as well before hearAndRemoveOther.
class ClickListener final : public Behaviour {
    ENGINE_COMPONENT(ClickListener, Behaviour)
    std::vector<std::string>* heard = nullptr;
    ClickEvent* event = nullptr;
    ClickListener* other = nullptr;

    void hear() { heard->push_back(name()); }
    void hearAndRemoveOther() {
        hear();
        // Runs while the event is still calling its listeners, so it tests a change to the list in
        // the middle of a click.
        event->remove(other, &ClickListener::hear);
    }
    void fail() { throw std::runtime_error("listener broke"); }
};

// A 1920 × 1080 screen and canvas (canvas units are pixels, the centre is (960, 540)) with a
// button of 200 × 100 in the middle.
struct UiScene {
    harness::TestWorld tw;
    SceneObject& canvas = tw.object("Canvas");
    SceneObject& play = tw.object("Play", &canvas.transform());
    // Declared before the listener, and built in that order. Its initialiser uses the comma
    // operator to add the canvas, then the rect and image, and the button component last.
    Button& button;
    std::vector<std::string> heard;
    ClickListener& listener;

    static constexpr vec2 kOnButton{960, 540};
    // The button covers x from 860 to 1060 and y from 490 to 590, so this point is clear of it.
    static constexpr vec2 kOffButton{300, 300};

    UiScene()
        : button((canvas.addComponent<Canvas>(), element(play, {0, 0}, {200, 100}),
                  play.addComponent<Button>())),
          listener(tw.object("Listener").addComponent<ClickListener>()) {
        listener.heard = &heard;
        button.clicked.add(&listener, &ClickListener::hear);
    }

    SceneObject& element(SceneObject& o, vec2 position, vec2 size) {
        // A new rect is anchored at its parent's centre, so a position of (0, 0) means the middle
        // of the parent.
        o.transform().setLocalPosition({position, 0});
        o.addComponent<UiRect>().size = size;
        o.addComponent<Image>();
        return o;
    }
    // Without a parent the image goes under the canvas as its last child, which puts it on top of
    // what is already there.
    SceneObject& image(const char* name, vec2 position, vec2 size, SceneObject* parent = nullptr) {
        return element(tw.object(name, &(parent ? *parent : canvas).transform()), position, size);
    }
    // The press and the release get a frame each, so the event system sees them as two separate
    // steps.
    void tap(vec2 at) {
        tw.touchDown(0, at);
        tw.frame();
        tw.touchUp(0);
        tw.frame();
    }
    // Looked up on each call and not stored, so it is the event system of the world that is
    // current at that time.
    static EventSystem& events() { return EventSystem::current(); }
};

// Inherits the scene, so tests use its members directly, while UiRaycastTest can still build
// scenes of its own.
struct UiEventTest : ::testing::Test, UiScene {};

} // namespace

TEST_F(UiEventTest, APressAndReleaseOverTheButtonClicksItOnceAndSelectsIt) {
    tw.touchDown(0, kOnButton);
    tw.touchDown(1, kOffButton);
    tw.frame();
    // Asked without a finger, the answer is true as soon as one finger is over the UI, although
    // finger 1 is not.
    EXPECT_TRUE(EventSystem::isPointerOverUi());
    EXPECT_TRUE(EventSystem::isPointerOverUi(0));
    EXPECT_FALSE(EventSystem::isPointerOverUi(1));
    EXPECT_FALSE(EventSystem::isPointerOverUi(9)) << "no such finger";
    EXPECT_EQ(events().pressedButton(), &button);
    EXPECT_EQ(events().selected(), &play);
    EXPECT_TRUE(heard.empty()) << "a press alone is no click";

    tw.touchUp(0);
    tw.frame();
    EXPECT_EQ(heard, std::vector<std::string>{"Listener"});
    EXPECT_EQ(events().selected(), &play) << "the selection outlives the click";
    // The released finger still counts during the frame of its release, so one more frame is
    // needed before the pointer is gone.
    tw.frame();
    EXPECT_FALSE(EventSystem::isPointerOverUi()) << "no finger down";
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(UiEventTest, OnlyAPressAndAReleaseBothOverTheButtonClick) {
    struct Case {
        const char* what;
        vec2 press;
        std::vector<vec2> moves;
        bool cancel;
        // Where the finger was last seen, which is independent of the click: a cancelled touch is
        // still over the UI but clicks nothing.
        bool overUiAtRelease;
        int clicks;
    };
    const Case cases[] = {
        {"released elsewhere", kOnButton, {kOffButton}, false, false, 0},
        {"dragged off and back", kOnButton, {kOffButton, kOnButton + vec2(90, 40)}, false, true, 1},
        {"pressed elsewhere, released on it", kOffButton, {kOnButton}, false, true, 0},
        {"cancelled on it", kOnButton, {}, true, true, 0},
        {"released just past its edge", kOnButton, {{1060, 540}}, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.clear();
        tw.touchDown(0, c.press);
        tw.frame();
        EXPECT_EQ(EventSystem::isPointerOverUi(), c.press == kOnButton);
        for (vec2 m : c.moves) {
            tw.touchMove(0, m);
            tw.frame();
        }
        if (c.cancel)
            tw.touchCancel(0);
        else
            tw.touchUp(0);
        tw.frame();
        EXPECT_EQ(EventSystem::isPointerOverUi(), c.overUiAtRelease);
        EXPECT_EQ(static_cast<int>(heard.size()), c.clicks);
        // Lets the finished touch disappear, so that the next case starts with no finger down.
        tw.frame();
    }
}

TEST_F(UiEventTest, AButtonThatCannotBeClickedIsNeitherClickedNorSelected) {
    struct Case {
        const char* what;
        // Runs between press and release, to show that the button is checked again at the release
        // and not only when pressed.
        void (*whilePressed)(Button&);
        void (*beforePress)(Button&);
    };
    const Case cases[] = {
        {"not interactable", nullptr, [](Button& b) { b.interactable = false; }},
        {"made not interactable while pressed", [](Button& b) { b.interactable = false; }, nullptr},
        {"disabled", nullptr, [](Button& b) { b.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one button, so the previous case's change has to be undone first.
        button.interactable = true;
        button.setEnabled(true);
        heard.clear();
        if (c.beforePress) c.beforePress(button);
        tw.touchDown(0, kOnButton);
        tw.frame();
        EXPECT_TRUE(EventSystem::isPointerOverUi()) << "its image still catches the touch";
        if (c.beforePress) {
            // The case before the disabled one presses a working button, so here the press must
            // also clear a selection that already exists.
            EXPECT_EQ(events().selected(), nullptr);
        }
        if (c.whilePressed) c.whilePressed(button);
        tw.touchUp(0);
        tw.frame();
        EXPECT_TRUE(heard.empty());
    }
    button.interactable = false;
    button.click();
    EXPECT_TRUE(heard.empty()) << "nor in code";
}

TEST_F(UiEventTest, APressOnNoSelectableElementClearsTheSelection) {
    image("Panel", {-500, 0}, {300, 300});
    tap(kOnButton);
    ASSERT_EQ(events().selected(), &play);
    // The panel is centred 500 units left of the middle, at x = 460, and spans 310 to 610, clear
    // of both other test points.
    tap({460, 540}); // the panel: an image, not a button
    EXPECT_EQ(events().selected(), nullptr);
    tap(kOnButton);
    // This point has no UI under it at all, and such a press clears the selection just as one on
    // the panel does.
    tap(kOffButton);
    EXPECT_EQ(events().selected(), nullptr);

    events().setSelected(&button);
    EXPECT_EQ(events().selected(), &play);
    button.interactable = false;
    // Selecting a button that cannot be used does not keep the old selection but clears it.
    events().setSelected(&button);
    EXPECT_EQ(events().selected(), nullptr);
}

TEST_F(UiEventTest, WhatIsOnTopCatchesThePress) {
    // A label inside the button leads to it; a sibling drawn over it blocks it.
    image("Label", {0, 0}, {50, 50}, &play);
    // The label has no button of its own, so the press goes up from it to the parent that has one.
    tap(kOnButton);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(events().selected(), &play);

    // Added after the button under the same canvas, so it is drawn later and lies above it. It has
    // no button among its ancestors, hence no click and no selection.
    SceneObject& cover = image("Cover", {0, 0}, {500, 500});
    tap(kOnButton);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(events().selected(), nullptr);

    cover.getComponent<Image>()->raycastTarget = false;
    tap(kOnButton);
    EXPECT_EQ(heard.size(), 2u) << "an image that catches no touches lets them through";
}

TEST(UiRaycastTest, TheTopmostRaycastTargetIsTheLastDrawnUnderThePoint) {
    struct Case {
        const char* what;
        // Adds to a fresh scene that already holds the button "Play" at the tested point, so
        // "Play" is the answer when nothing added lies above it or can be hit.
        void (*build)(UiScene&);
        const char* expected; // at (960, 540); none when null
    };
    const Case cases[] = {
        {"a later sibling is on top",
         [](UiScene& t) {
             t.image("Back", {0, 0}, {300, 300});
             t.image("Front", {0, 0}, {300, 300});
         },
         "Front"},
        {"a child is on top of its parent",
         [](UiScene& t) {
             SceneObject& p = t.image("Parent", {0, 0}, {300, 300});
             t.image("Child", {0, 0}, {10, 10}, &p);
         },
         "Child"},
        {"a text is no target by default",
         [](UiScene& t) {
             SceneObject& label = t.tw.object("Caption", &t.canvas.transform());
             label.addComponent<UiRect>();
             label.addComponent<Text>();
         },
         "Play"},
        {"a higher canvas sort order wins over hierarchy",
         [](UiScene& t) {
             // The other canvas comes later in the hierarchy and would win on equal orders; 2
             // against 1 has to outweigh that.
             t.canvas.getComponent<Canvas>()->sortOrder = 2;
             SceneObject& low = t.tw.object("LowCanvas");
             low.addComponent<Canvas>().sortOrder = 1;
             t.image("Low", {0, 0}, {300, 300}, &low);
         },
         "Play"},
        {"equal sort orders: the later canvas",
         [](UiScene& t) {
             SceneObject& other = t.tw.object("OtherCanvas");
             other.addComponent<Canvas>();
             t.image("Other", {0, 0}, {300, 300}, &other);
         },
         "Other"},
        {"a nested canvas with a higher order is on top of its parent canvas",
         [](UiScene& t) {
             SceneObject& popup = t.tw.object("Popup", &t.canvas.transform());
             popup.addComponent<Canvas>().sortOrder = 3;
             t.image("Dialog", {0, 0}, {300, 300}, &popup);
             // Moved before the button, so by hierarchy alone the dialog would lie beneath it.
             // Only the sort order of the nested canvas can put it on top.
             popup.transform().setAsFirstSibling();
         },
         "Dialog"},
        {"disabled and inactive images are passed over",
         [](UiScene& t) {
             t.image("Off", {0, 0}, {300, 300}).getComponent<Image>()->setEnabled(false);
             t.image("Gone", {0, 0}, {300, 300}).setActive(false);
         },
         "Play"},
        {"a disabled canvas catches nothing",
         [](UiScene& t) { t.canvas.getComponent<Canvas>()->setEnabled(false); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UiScene t;
        c.build(t);
        UiGraphic* hit = t.events().raycast(UiScene::kOnButton);
        EXPECT_EQ(hit ? hit->name() : std::string("none"), c.expected ? c.expected : "none");
    }
}

TEST_F(UiEventTest, ListenersRemovedDuringAClickAreNotCalledAndRemoveAllClearsThem) {
    auto& remover = tw.object("Remover").addComponent<ClickListener>();
    auto& victim = tw.object("Victim").addComponent<ClickListener>();
    remover.heard = victim.heard = &heard;
    remover.event = &button.clicked;
    remover.other = &victim;
    button.clicked.add(&remover, &ClickListener::hearAndRemoveOther);
    button.clicked.add(&victim, &ClickListener::hear);
    tap(kOnButton);
    // Listeners are called in the order they were added. The victim comes after the remover and is
    // gone before its turn.
    EXPECT_EQ(heard, (std::vector<std::string>{"Listener", "Remover"}));
    heard.clear();
    // The remover now removes a listener that is no longer there, which must not disturb the
    // click.
    tap(kOnButton);
    EXPECT_EQ(heard, (std::vector<std::string>{"Listener", "Remover"}));

    button.clicked.removeAll();
    heard.clear();
    tap(kOnButton);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(button.clicked.hasHandlers());
}

TEST_F(UiEventTest, AFailingListenerIsLoggedWithTheButton) {
    button.clicked.removeAll();
    button.clicked.add(&listener, &ClickListener::fail);
    tap(kOnButton);
    // The message names the component type, the object's path and the exception's own text, so a
    // failure can be traced to one button.
    EXPECT_TRUE(tw.logs().containsError("click listener of Button on \"Canvas/Play\" failed: "
                                        "listener broke"));
}

TEST_F(UiEventTest, AFailingListenerDoesNotKeepTheClickFromTheOthers) {
    button.clicked.removeAll();
    button.clicked.add(&listener, &ClickListener::fail);
    // The same component is added twice with different methods, and the failing one comes first,
    // so an exception that escaped would stop the second call.
    button.clicked.add(&listener, &ClickListener::hear);
    tap(kOnButton);
    EXPECT_EQ(heard, std::vector<std::string>{"Listener"});
    EXPECT_EQ(tw.logs().count("listener broke"), 1);
}

TEST_F(UiEventTest, CollidersUnderTheUiStillHearThePointer) {
    // The hook log is shared outside this fixture, so entries left by another test have to go
    // first.
    hookLog().clear();
    wirePointerFakes(tw);
    SceneObject& ground = tw.object("Ground");
    // Colliders are placed in world units, so the pixel position is divided by the pixels per unit
    // to put the box right under the button.
    addBox(ground, kOnButton / kPixelsPerUnit);
    ground.addComponent<HookRecorder>();
    tap(kOnButton);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(hookLog(),
              (std::vector<std::string>{"Ground.press", "Ground.click", "Ground.release"}));
}
