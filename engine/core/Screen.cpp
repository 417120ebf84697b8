/*
 * Keeps one process-wide screen size, which setSize replaces and a statics reset puts back to the
 * defaults.
 */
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

Size& currentSize() {
    static Size s;
    return s;
}

// Registers during static initialization; the comma operator drops the void result and leaves true
// to store.
[[maybe_unused]] const bool registered =
    (statics::onReset("Screen", [] { currentSize() = Size{}; }), true);

} // namespace

int Screen::width() {
    return currentSize().w;
}
int Screen::height() {
    return currentSize().h;
}

// A refused pair changes neither value: (800, 0) leaves the old width too.
void Screen::setSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        log::error("screen size {}x{} refused", width, height);
        return;
    }
    currentSize() = Size{width, height};
}

} // namespace engine
