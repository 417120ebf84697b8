/*
 * Keeps a list of ad events in memory under one mutex, with a separate atomic frame number that is
 * stamped on each new record. Readers either work under the lock or take a copy, so they can run
 * while other threads add.
 */
#include "engine/ads/AdJournal.h"

#include <algorithm>
#include <ostream>

#include <nlohmann/json.hpp>

namespace engine::ads {

void AdJournal::add(Network network, AdKind kind, std::string id, std::string event,
                    std::string result) {
    // Built before locking to keep the lock short. Relaxed order is enough, as the frame is only a
    // stamp and guards no other data.
    AdRecord r{frame_.load(std::memory_order_relaxed),
               network,
               kind,
               std::move(id),
               std::move(event),
               std::move(result)};
    std::lock_guard lock(mutex_);
    records_.push_back(std::move(r));
}

std::vector<AdRecord> AdJournal::records() const {
    std::lock_guard lock(mutex_);
    // Copied while locked, so the caller's list is unaffected by later adds or a clear.
    return records_;
}

void AdJournal::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
}

int AdJournal::count(std::string_view event, std::optional<AdKind> kind,
                     std::optional<Network> network, std::optional<std::string_view> id) const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(std::count_if(records_.begin(), records_.end(), [&](const auto& r) {
        // An absent filter matches everything; with only the event given, all kinds, networks and
        // ids count.
        return r.event == event && (!kind || r.kind == *kind) &&
               (!network || r.network == *network) && (!id || r.id == *id);
    }));
}

std::vector<std::string> AdJournal::summary() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.reserve(records_.size());
    for (const auto& r : records_) {
        std::string line =
            std::string(networkName(r.network)) + " " + kindName(r.kind) + " " + r.event;
        if (!r.result.empty()) line += " " + r.result;
        out.push_back(std::move(line));
    }
    return out;
}

std::string AdJournal::jsonLine(const AdRecord& r) {
    nlohmann::json j = {{"frame", r.frame},         {"network", networkName(r.network)},
                        {"kind", kindName(r.kind)}, {"id", r.id},
                        {"event", r.event},         {"result", r.result}};
    // An indent of -1 keeps the object on one line, and invalid UTF-8 is replaced instead of
    // making dump throw.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void AdJournal::writeJsonLines(std::ostream& out) const {
    // Walks a copy, so a slow stream doesn't hold up threads that are adding.
    for (const auto& r : records())
        out << jsonLine(r) << '\n';
}

} // namespace engine::ads
