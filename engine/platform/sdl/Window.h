#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/sdl/AdLayer.h"
#include "engine/platform/sdl/GameView.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class Input;
class World;
} // namespace engine

namespace engine::sdl {

class Painter;
class SdlInputSource;

struct WindowOptions {
    // Scaled down, keeping its shape, when the display is smaller.
    int width = 1920;
    int height = 1080;
    bool fullscreen = false;
    std::string title = "parkplay";
};

// The game's window: resizable, F11 toggles full screen, presents in step with the display.
// The game view keeps the main camera's fixed aspect inside it with black bars on the other
// sides (or fills it when the camera follows the screen's shape); the runtime's screen is that
// view, so engine::Screen follows it. While the ad layer shows, presses go to it, not the game.
class Window {
public:
    // Whether a window can be shown here: SDL's video starts on a driver that displays.
    static bool displayAvailable();

    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    bool isOpen() const { return renderer_ != nullptr; }

    // Gives `input` this window's mouse, touches and back key. The input module owns the
    // source; it must live as long as events are pumped.
    void attachInput(Input& input);
    // Handles every waiting event; false once the window is closed.
    bool pumpEvents();
    // Places the game view for the current main camera and sets the screen size to it.
    void layout();
    // Paints the world's last frame and the ad layer, and shows them.
    void present(const World& world);

    void toggleFullscreen();
    bool fullscreen() const;
    const GameView& gameView() const { return view_; }
    AdLayer& ads() { return ads_; }
    Painter* painter() { return painter_.get(); }

private:
    bool handleAdPress(const SDL_Event& event);

    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    std::unique_ptr<Painter> painter_;
    SdlInputSource* input_ = nullptr;
    GameView view_;
    AdLayer ads_;
    bool adShown_ = false;
    std::uint64_t lastPresent_ = 0;
    // Where the window was, and how big, before it went full screen: leaving full screen
    // puts it back there.
    struct Placement {
        int x = 0, y = 0, width = 0, height = 0;
    } windowed_;
};

} // namespace engine::sdl
