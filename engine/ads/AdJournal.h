#pragma once

#include <atomic>
#include <cstdint>
#include <iosfwd>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/AdTypes.h"

namespace engine::ads {

// One thing that happened between the game and an ads SDK: a request, a show, a callback.
struct AdRecord {
    std::uint64_t frame = 0;
    Network network = Network::Primary;
    AdKind kind = AdKind::Sdk;
    std::string id; // the unit or placement
    std::string event;
    std::string result;
};

// Everything the simulated SDKs were asked and answered, in order; written from any thread.
class AdJournal {
public:
    // The frame stamped on what is recorded from now on.
    void setFrame(std::uint64_t frame) { frame_.store(frame, std::memory_order_relaxed); }

    void add(Network network, AdKind kind, std::string id, std::string event,
             std::string result = {});

    std::vector<AdRecord> records() const;
    void clear();
    // How many records have this event (and this kind, network and id when given).
    int count(std::string_view event, std::optional<AdKind> kind = std::nullopt,
              std::optional<Network> network = std::nullopt,
              std::optional<std::string_view> id = std::nullopt) const;
    // The events in order, as "<network> <kind> <event>[ <result>]", for compact checks.
    std::vector<std::string> summary() const;

    // One JSON object per line: frame, network, kind, id, event, result.
    static std::string jsonLine(const AdRecord& record);
    void writeJsonLines(std::ostream& out) const;

private:
    std::atomic<std::uint64_t> frame_{0};
    mutable std::mutex mutex_;
    std::vector<AdRecord> records_;
};

} // namespace engine::ads
