/*
 * Owns the SDL window, its renderer and the painter, and links them to input, ads and the world.
 * The constructor builds them in order of dependence and stops at the first failure; a null
 * renderer_ then makes the per-frame methods return early. `layout` computes view_, which
 * pumpEvents uses to place presses and `present` uses to paint, so it has to run again after a
 * resize or a change of camera for both to agree.
 */
#include "engine/platform/sdl/Window.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/sdl/Painter.h"
#include "engine/platform/sdl/SdlInputSource.h"
#include "engine/render/Camera.h"

namespace engine::sdl {
namespace {

constexpr int kMinWidth = 320;
constexpr int kMinHeight = 180;
// Frames are spaced to about this rate rather than spinning: some drivers report vsync and
// do not wait (a virtual display's software renderer among them).
constexpr double kFallbackFps = 60.0;

// The window's size, shrunk (same shape) to fit the display's usable area.
void fitToDisplay(int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    // The 1.0 keeps a window that fits from growing, and 0.95 leaves a margin. 1920x1080 on a
    // usable 1366x728 scales by about 0.640, to 1229x691.
    const double scale = std::min(
        {1.0, 0.95 * usable.w / static_cast<double>(w), 0.95 * usable.h / static_cast<double>(h)});
    // The minimum wins over both the shape and the fit.
    w = std::max(kMinWidth, static_cast<int>(w * scale));
    h = std::max(kMinHeight, static_cast<int>(h * scale));
}

} // namespace

bool Window::displayAvailable() {
#if defined(__linux__)
    // Nothing to show on: not asked for a driver, and neither an X nor a Wayland display is
    // named (probing would print the display libraries' complaints).
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY"))
        return false;
#endif
    // SDL counts starts of a subsystem, so this start and the quit below leave the video of an
    // already open window running.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Read before the quit, while the driver is current. The two drivers refused below start
    // without trouble but show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool shows =
        driver && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return shows;
}

Window::Window(const WindowOptions& options) {
    // Touches are read as touches; no made-up mouse events from them, nor touches from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log::error("window: no video ({})", SDL_GetError());
        return;
    }
    // Set only once SDL has started, so that the destructor quits exactly what was started.
    video_ = true;
    int w = std::max(options.width, kMinWidth);
    int h = std::max(options.height, kMinHeight);
    fitToDisplay(w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, flags);
    // Filled in even when starting in full screen, so the first switch back has a size and a
    // centred place to return to.
    windowed_ = {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                 w, h};
    if (!window_) {
        log::error("window: cannot open a {}x{} window ({})", w, h, SDL_GetError());
        return;
    }
    SDL_SetWindowMinimumSize(window_, kMinWidth, kMinHeight);
    // SDL reads this hint when a texture is created, so it is set before the painter exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // No vsync is asked of the fallback; the wait in `present` paces it.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        log::error("window: no renderer ({})", SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        log::info("window: {}x{}, {} renderer{}", w, h, info.name, vsync_ ? ", vsync" : "");
    }
    painter_ = std::make_unique<Painter>(renderer_);
    // Needs the renderer, and gives view_ a value before the first event or frame.
    layout();
}

// Undoes the constructor in reverse. Each step is guarded because construction may have stopped at
// any of them.
Window::~Window() {
    painter_.reset(); // its textures belong to the renderer
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::attachInput(Input& input) {
    auto source = std::make_unique<SdlInputSource>();
    // The raw pointer is taken before the move, which leaves `source` empty.
    input_ = source.get();
    input.setSource(std::move(source));
}

// Returns true for an event the game must not see, whether or not it counted as a press on the ad.
bool Window::handleAdPress(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        // Other buttons, and mouse events SDL makes from touches, are swallowed without a press,
        // so one tap cannot count twice.
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
            ads_.press(view_.windowToScreen(
                           {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}),
                       view_);
        return true;
    case SDL_FINGERDOWN:
        // SDL gives finger positions as fractions of the window and mouse positions in window
        // units, hence the two conversions.
        ads_.press(view_.normalizedToScreen({e.tfinger.x, e.tfinger.y}), view_);
        return true;
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        // Moves and releases are kept back as well, since the game never saw the press they belong
        // to.
        return true;
    default:
        return false;
    }
}

bool Window::pumpEvents() {
    if (!isOpen()) return false;
    bool open = true;
    SDL_Event e;
    // The queue is drained even after a close request. In the switch, `continue` ends with the
    // event, while `break` passes it on to the ads and the input.
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            open = false;
            continue;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
            // The release of a held key or finger may go to another window, so held presses are
            // dropped here.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && input_) input_->cancelAll();
            continue;
        case SDL_KEYDOWN:
            // Key repeats are left out, or holding F11 would flip the mode over and over.
            if (e.key.keysym.scancode == SDL_SCANCODE_F11 && e.key.repeat == 0) {
                toggleFullscreen();
                continue;
            }
            break;
        default:
            break;
        }
        // Asked anew for each event, because a press handled earlier in this loop can change it.
        // The input is cancelled only on the change from hidden to shown.
        const bool adShowing = ads_.showing();
        if (adShowing && !adShown_ && input_) input_->cancelAll(); // the game loses its fingers
        adShown_ = adShowing;
        if (adShowing && handleAdPress(e)) continue;
        if (input_) input_->handle(e, view_);
    }
    return open;
}

void Window::layout() {
    if (!isOpen()) return;
    int w = 0, h = 0, points = 0, unused = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_GetWindowSize(window_, &points, &unused);
    // Left at zero unless the camera's aspect is fixed. A free camera takes its aspect from the
    // screen, which is set from this view, so passing it on would hold the old shape after a
    // resize.
    float aspect = 0.0f;
    if (World::exists())
        if (const Camera* cam = Camera::main(); cam && cam->hasFixedAspect())
            aspect = cam->aspect();
    view_ = GameView::fit(w, h, aspect);
    // Pixels per window unit: an output 2560 wide in a window 1280 wide gives 2.
    view_.pixelsPerPoint = points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.0f;
    // An empty view leaves the last screen size in place, so code that divides by it keeps
    // working.
    if (!view_.empty() && (Screen::width() != view_.width || Screen::height() != view_.height))
        Screen::setSize(view_.width, view_.height);
}

void Window::present(const World& world) {
    if (!isOpen()) return;
    // Clears the whole output, which gives the black bars around the view.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    painter_->paint(world, view_);
    ads_.draw(renderer_, painter_->texts(), view_);
    // Zero means nothing has been shown yet, so the first frame does not wait.
    if (lastPresent_ != 0) {
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - lastPresent_) /
                             static_cast<double>(SDL_GetPerformanceFrequency());
        // Painting is already counted in `spent`. After 10 ms about 6.7 ms remain, cut to a delay
        // of 6; a rest of 1 ms or less is not slept.
        const double rest = 1.0 / kFallbackFps - spent;
        if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
    }
    SDL_RenderPresent(renderer_);
    // Taken after the present, so time blocked on the display is not counted as the next frame's
    // work.
    lastPresent_ = SDL_GetPerformanceCounter();
}

void Window::toggleFullscreen() {
    if (!window_) return;
    if (!fullscreen()) {
        // Saved before the switch, after which SDL would report the full screen's place and size.
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0)
            log::info("window: full screen");
        return;
    }
    if (SDL_SetWindowFullscreen(window_, 0) != 0) return;
    // Some systems leave the window at the full screen's size when it goes back; it returns
    // to the size and place it had, so the picture is the one it was.
    SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
    // Comes after the size: a stored centred position is worked out from the size the window has
    // at that moment.
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    log::info("window: back to {}x{}", windowed_.width, windowed_.height);
}

bool Window::fullscreen() const {
    // The desktop full screen flag includes this bit, so one test covers both kinds.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

} // namespace engine::sdl
