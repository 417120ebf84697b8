#include "engine/core/Screen.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

constexpr int kDefaultWidth = 1920;
constexpr int kDefaultHeight = 1080;

struct Size {
    int w = kDefaultWidth;
    int h = kDefaultHeight;
};

Size& size() {
    static Size s;
    return s;
}

[[maybe_unused]] const bool registered = (statics::onReset("Screen", [] { size() = Size{}; }), true);

} // namespace

int Screen::width() { return size().w; }
int Screen::height() { return size().h; }

void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::error("screen size {}x{} refused", width, height);
        return;
    }
    size() = Size{width, height};
}

} // namespace engine
