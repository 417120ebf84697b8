#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace engine::sdl {

// A painted frame: RGBA, 8 bits a channel, rows from the top.
struct Picture {
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;
        bool operator==(const Rgba&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba at(int x, int yFromTop) const {
        return pixels[static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    // In the runtime's screen pixels: origin at the bottom left, y up.
    Rgba atScreen(int x, int y) const { return at(x, height - 1 - y); }
};

// The world's last frame painted off screen by the window's painter (a software renderer: no
// video driver needed), `width` × `height` pixels; the game's screen is fitted in with black
// bars when its shape differs. None (logged) when SDL cannot make the picture.
std::optional<Picture> paintPicture(const World& world, int width, int height);

// The same, saved as a PNG; false (logged) on failure.
bool saveScreenshot(const World& world, const std::string& path, int width, int height);

} // namespace engine::sdl
