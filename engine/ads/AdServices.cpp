#include "engine/ads/AdServices.h"

namespace engine::ads {
namespace {

SimulationContext contextAt(std::uint64_t frame) {
    SimulationContext c;
    c.frame = frame;
    c.journal->setFrame(frame);
    return c;
}

} // namespace

AdServices::AdServices(World& world)
    : WorldModule(world), context_(contextAt(world.clock().frame)),
      simulatedPrimary_(SimulatedPrimaryAds::create(context_)),
      simulatedSecondary_(SimulatedSecondaryAds::create(context_)), primary_(simulatedPrimary_),
      secondary_(simulatedSecondary_) {
}

// The SDKs go first: their worker threads stop before the queue they post to.
AdServices::~AdServices() {
    primary_.reset();
    secondary_.reset();
    simulatedPrimary_.reset();
    simulatedSecondary_.reset();
}

void AdServices::usePrimary(std::shared_ptr<PrimaryAdsSdk> sdk) {
    if (!sdk) return;
    simulatedPrimary_ = std::dynamic_pointer_cast<SimulatedPrimaryAds>(sdk);
    primary_ = std::move(sdk);
}

void AdServices::useSecondary(std::shared_ptr<SecondaryAdsSdk> sdk) {
    if (!sdk) return;
    simulatedSecondary_ = std::dynamic_pointer_cast<SimulatedSecondaryAds>(sdk);
    secondary_ = std::move(sdk);
}

void AdServices::appStateChanged(AppState state) {
    if (simulatedPrimary_) simulatedPrimary_->changeAppState(state);
}

void AdServices::waitForCallbacks() {
    if (simulatedPrimary_) simulatedPrimary_->waitIdle();
    if (simulatedSecondary_) simulatedSecondary_->waitIdle();
}

void AdServices::readInput() {
    const Clock& clock = world().clock();
    context_.journal->setFrame(clock.frame);
    // First what was handed over before this frame began, so that an action handed over by a
    // callback below waits for the next frame, as the SDK promises.
    context_.mainThread->drain();
    context_.overlay->advance(clock.unscaledDelta);
    if (simulatedPrimary_) simulatedPrimary_->advanceFrame(clock.frame);
    if (simulatedSecondary_) simulatedSecondary_->advanceFrame(clock.frame);
}

} // namespace engine::ads
