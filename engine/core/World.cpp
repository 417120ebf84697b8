/*
 * Holds the pointer to the current world and drives its frames. A step advances the clock, then
 * takes modules, hooks, delayed calls and routines through a fixed sequence of phases, with
 * physics run in equal steps from accumulated game time. Pending destroys wait until drawing is
 * done, and the graveyard is released last.
 */
#include "engine/core/World.h"

#include <algorithm>

namespace engine {
namespace {

World* gCurrent = nullptr;

} // namespace

World::World()
    : scene_(std::make_unique<Scene>()), kept_(std::make_unique<Scene>()),
      hidden_(std::make_unique<Scene>()) {
    if (gCurrent) log::error("a second world was created while one exists");
    gCurrent = this;
    scene_->name_ = "Untitled";
    kept_->name_ = "Kept";
    kept_->kept_ = true;
    log::setFrame(0);
}

World::~World() {
    // Tear down without calling game hooks: the game is gone.
    routines_.clear();
    calls_.clear();
    for (Scene* s : {scene_.get(), kept_.get(), hidden_.get()})
        while (!s->roots_.empty()) {
            // Taken off the list before it dies, so the list holds no half-destroyed root while
            // destructors run.
            auto last = std::move(s->roots_.back());
            s->roots_.pop_back();
        }
    graveyardObjects_.clear();
    graveyardComponents_.clear();
    modules_.clear();
    // A world created later may have taken over the pointer, which then stays.
    if (gCurrent == this) gCurrent = nullptr;
}

World& World::current() {
    if (!gCurrent) throw std::logic_error("no world exists");
    return *gCurrent;
}

bool World::exists() {
    return gCurrent != nullptr;
}

void World::step(float dt) {
    ++stepDepth_;
    clock_.frame += 1;
    log::setFrame(clock_.frame);
    clock_.unscaledDelta = dt;
    clock_.delta = dt * clock_.scale;
    clock_.now += clock_.delta;
    clock_.unscaledNow += dt;

    eachModule([&](WorldModule& m) { m.beginFrame(); });
    eachModule([&](WorldModule& m) { m.readInput(); });
    eachModule([&](WorldModule& m) { m.userInterface(); });
    runPendingStarts();
    runPhysics();
    eachModule([&](WorldModule& m) { m.pointerHooks(); });
    runHooks<&Component::onUpdate>(kListUpdate, "onUpdate");
    calls_.run(*this);
    routines_.run(clock_);
    eachModule([&](WorldModule& m) { m.advanceTweens(); });
    eachModule([&](WorldModule& m) { m.animate(); });
    runHooks<&Component::onAfterUpdate>(kListAfterUpdate, "onAfterUpdate");
    runHooks<&Component::onImmediateGui>(kListGui, "onImmediateGui");
    eachModule([&](WorldModule& m) { m.draw(); });
    runPendingDestroys();
    eachModule([&](WorldModule& m) { m.endFrame(); });
    --stepDepth_;
    releaseGraveyard();
}

// Game time left over is carried to the next frame: a delta of 0.05 runs two steps of 0.02 and
// keeps 0.01. The cap allows at most 16 steps a frame. During a step Time::delta() reads the fixed
// step, so the frame's own delta is put back for the phases that follow.
void World::runPhysics() {
    physicsAccumulator_ += clock_.delta;
    physicsAccumulator_ = std::min(physicsAccumulator_, double{Time::kMaxPhysicsPerFrame});
    const float frameDelta = clock_.delta;
    while (physicsAccumulator_ + Time::kTolerance >= Time::kPhysicsStep) {
        physicsAccumulator_ -= Time::kPhysicsStep;
        clock_.inPhysicsStep = true;
        clock_.delta = Time::kPhysicsStep;
        runHooks<&Component::onPhysicsStep>(kListPhysics, "onPhysicsStep");
        eachModule([&](WorldModule& m) { m.physicsStep(Time::kPhysicsStep); });
        clock_.inPhysicsStep = false;
        clock_.delta = frameDelta;
    }
}

} // namespace engine
