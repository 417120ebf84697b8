/*
 * Builds a world on reset statics and its own folder, then steps it with scripted input.
 */
#include "engine/testing/TestWorld.h"

#include <cmath>

#include "engine/core/Statics.h"
#include "engine/input/Input.h"
#include "engine/storage/DataFolder.h"

namespace engine::harness {

TestWorld::TestWorld() {
    log::setConsoleQuiet(true);
    statics::resetAll();
    // Must precede the world: Storage reads the current folder when constructed.
    DataFolder::setCurrent(dataFolder_.path());
    world_ = std::make_unique<World>();
}

TestWorld::~TestWorld() {
    world_.reset();
    statics::resetAll();
}

void TestWorld::seconds(double seconds) {
    // Rounded, so 0.5 s at 1/60 gives 30 frames despite float error.
    const auto n = static_cast<int>(std::llround(seconds / static_cast<double>(dt_)));
    frames(n);
}

ScriptedInput& TestWorld::input() {
    Input& in = world_->module<Input>();
    // If another source was set meanwhile, input_ no longer feeds the module, so a new one is
    // installed.
    if (!input_ || in.source() != input_) {
        auto source = std::make_unique<ScriptedInput>();
        input_ = source.get();
        in.setSource(std::move(source));
    }
    return *input_;
}

} // namespace engine::harness
