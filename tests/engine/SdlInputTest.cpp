/*
 * Turns hand-made SDL events into the engine's input events and checks fingers, positions and the
 * back key. Events go into an SdlInputSource through handle together with the view they belong to,
 * and come out through poll as a list, which the tests compare as short texts. The source
 * remembers what is held between calls, so the order of events matters and each table case starts
 * with a new source. The last test hands a source to the Input module and reads the pointer after
 * a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/sdl/SdlInputSource.h"
#include "engine/testing/TestWorld.h"

using namespace engine;
using engine::sdl::GameView;
using engine::sdl::SdlInputSource;
using K = InputEvent::Kind;

namespace {

// A 1920 × 1080 drawable (a 960 × 540 window on a dense display) showing a 3:2 game view:
// 1620 × 1080 pixels from x 150. Window point (p) → drawable (2p) → screen (2p.x − 150,
// 1080 − 2p.y).
GameView view() {
    GameView v = GameView::fit(1920, 1080, 1.5f);
    v.pixelsPerPoint = 2.0f;
    return v;
}

SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union, so the type decides whether the motion or the button member is filled.
    // For motion the button argument is ignored; callers pass it only to reach the device after
    // it.
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// x and y run from 0 to 1 over the whole drawable, bars included, with y down: x 0.25 is drawable
// pixel 480 and screen 330, and y 0.25 is screen 810.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

std::string text(const InputEvent& e) {
    // Indexed by the numeric value of the event's kind, so the texts must stay in the order of
    // that enum.
    const char* kinds[] = {"down", "move", "up", "cancel", "back down", "back up"};
    std::string s = kinds[static_cast<int>(e.kind)];
    if (!e.isBackKey())
        s += " " + std::to_string(e.fingerId) + " (" +
             std::to_string(static_cast<int>(e.position.x)) + ", " +
             std::to_string(static_cast<int>(e.position.y)) + ")";
    return s;
}

std::vector<std::string> feed(SdlInputSource& source, const std::vector<SDL_Event>& events) {
    for (const SDL_Event& e : events)
        source.handle(e, view());
    std::vector<InputEvent> out;
    // Polling takes out what the events queued, while the held fingers stay known to the source
    // for a later call.
    source.poll(out);
    std::vector<std::string> texts;
    for (const InputEvent& e : out)
        texts.push_back(text(e));
    return texts;
}

} // namespace

TEST(SdlInputTest, WindowEventsBecomeFingersAndTheBackKey) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> events;
        std::vector<std::string> want;
    };
    // Worked through the view: window point (400, 100) is drawable (800, 200), which is screen
    // (650, 880). In the touch case id 1001 becomes finger 1 and 2002 finger 2; after 1001 lifts,
    // 3003 gets number 1. Id 4004 never went down, so its motion gives nothing, as does motion
    // with no button held.
    const Case cases[] = {
        {"the left button is finger 0, moving only while held",
         {mouse(SDL_MOUSEMOTION, 10, 10), mouse(SDL_MOUSEBUTTONDOWN, 400, 100),
          mouse(SDL_MOUSEMOTION, 450, 120), mouse(SDL_MOUSEBUTTONDOWN, 450, 120, SDL_BUTTON_RIGHT),
          mouse(SDL_MOUSEBUTTONUP, 500, 140), mouse(SDL_MOUSEMOTION, 520, 140)},
         {"down 0 (650, 880)", "move 0 (750, 840)", "up 0 (850, 800)"}},
        {"mouse events made up from touches are ignored",
         {mouse(SDL_MOUSEBUTTONDOWN, 400, 100, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouse(SDL_MOUSEMOTION, 450, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          mouse(SDL_MOUSEBUTTONUP, 450, 120, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
         {}},
        {"touches are fingers from 1, a lifted one's number taken again",
         {finger(SDL_FINGERDOWN, 1001, 0.5f, 0.5f), finger(SDL_FINGERDOWN, 2002, 0.25f, 0.0f),
          finger(SDL_FINGERMOTION, 1001, 0.5f, 0.25f), finger(SDL_FINGERUP, 1001, 0.5f, 0.25f),
          finger(SDL_FINGERDOWN, 3003, 1.0f, 1.0f), finger(SDL_FINGERMOTION, 4004, 0, 0),
          finger(SDL_FINGERUP, 2002, 0.25f, 0.0f)},
         {"down 1 (810, 540)", "down 2 (330, 1080)", "move 1 (810, 810)", "up 1 (810, 810)",
          "down 1 (1770, 0)", "up 2 (330, 1080)"}},
        {"Escape and the back key, key repeats ignored",
         {key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, 1),
          key(SDL_KEYUP, SDL_SCANCODE_ESCAPE), key(SDL_KEYDOWN, SDL_SCANCODE_A),
          key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), key(SDL_KEYUP, SDL_SCANCODE_AC_BACK)},
         {"back down", "back up", "back down", "back up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SdlInputSource source;
        EXPECT_EQ(feed(source, c.events), c.want);
    }
}

TEST(SdlInputTest, CancellingLetsGoOfEveryFingerAndTheBackKey) {
    SdlInputSource source;
    // The result is dropped on purpose: the polling inside feed removes the down events, so the
    // next poll shows only what cancelling adds.
    feed(source, {mouse(SDL_MOUSEBUTTONDOWN, 400, 100), finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f),
                  key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE)});
    EXPECT_TRUE(source.anyDown());
    source.cancelAll();
    std::vector<InputEvent> out;
    source.poll(out);
    std::vector<std::string> texts;
    for (const InputEvent& e : out)
        texts.push_back(text(e));
    // Each cancel carries the finger's last known position, the mouse first, then the touch, then
    // the key.
    EXPECT_EQ(texts,
              (std::vector<std::string>{"cancel 0 (650, 880)", "cancel 1 (810, 540)", "back up"}));
    EXPECT_FALSE(source.anyDown());
    // A later up of the cancelled ones is nothing.
    EXPECT_TRUE(
        feed(source, {mouse(SDL_MOUSEBUTTONUP, 1, 1), finger(SDL_FINGERUP, 7, 0, 0)}).empty());
}

TEST(SdlInputTest, TheInputModuleSeesTheWindowsPointer) {
    harness::TestWorld tw;
    auto owned = std::make_unique<SdlInputSource>();
    // The reference is taken before the pointer is moved away. Moving a unique_ptr does not move
    // the object, so events can still be fed to it while the module holds it.
    SdlInputSource& source = *owned;
    tw->module<Input>().setSource(std::move(owned));
    source.handle(mouse(SDL_MOUSEBUTTONDOWN, 400, 100), view());
    // The module's pointer state is read after a frame, which is what brings the queued event into
    // it.
    tw.frame();
    EXPECT_TRUE(Input::pointerPressed());
    EXPECT_EQ(Input::pointerPosition(), vec2(650, 880));
    source.handle(mouse(SDL_MOUSEBUTTONUP, 400, 100), view());
    tw.frame();
    EXPECT_TRUE(Input::pointerReleased());
}
