#pragma once

#include <cstdint>
#include <memory>

#include "engine/ads/AdJournal.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/MainThreadQueue.h"

namespace engine::ads {

// What a simulated SDK works with: the game's main-thread queue, the journal it records into,
// the overlay its full-screen ads appear on, and the frame it starts at.
struct SimulationContext {
    std::shared_ptr<MainThreadQueue> mainThread = std::make_shared<MainThreadQueue>();
    std::shared_ptr<AdJournal> journal = std::make_shared<AdJournal>();
    std::shared_ptr<AdOverlay> overlay = std::make_shared<AdOverlay>();
    std::uint64_t frame = 0;
};

} // namespace engine::ads
