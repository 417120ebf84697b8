#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>

#include "engine/ads/AdJournal.h"
#include "engine/ads/AdOverlay.h"
#include "engine/ads/AdTypes.h"
#include "engine/ads/CallbackScheduler.h"
#include "engine/ads/SimulationContext.h"

namespace engine::ads {

// What the simulated SDKs share: the context they work in, the scheduler of their callbacks,
// and their settings, which the game's thread and a callback worker read under one lock.
// `Settings` has `throwOn` (a set of `Operation`), `thrownMessage` and `callbacksOffMainThread`.
template <class Settings, class Operation, Network kNetwork>
class SimulatedSdk {
public:
    Settings settings() const {
        std::lock_guard lock(mutex_);
        return settings_;
    }
    void setSettings(const Settings& settings) {
        {
            std::lock_guard lock(mutex_);
            settings_ = settings;
        }
        scheduler_.setOffMainThread(settings.callbacksOffMainThread);
    }
    template <class F>
    void editSettings(F&& edit) {
        Settings s = settings();
        edit(s);
        setSettings(s);
    }

    // A new frame (main thread): delivers what is due.
    void advanceFrame(std::uint64_t frame) { scheduler_.advance(frame); }
    // Waits until callbacks handed to the worker thread have run.
    void waitIdle() { scheduler_.waitIdle(); }

    AdJournal& journal() const { return *context_.journal; }
    AdOverlay& overlay() const { return *context_.overlay; }

protected:
    explicit SimulatedSdk(SimulationContext context)
        : context_(std::move(context)), scheduler_(context_.frame) {}
    ~SimulatedSdk() = default;
    SimulatedSdk(const SimulatedSdk&) = delete;
    SimulatedSdk& operator=(const SimulatedSdk&) = delete;

    // Throws as a failing SDK would when the settings say so, recording it first.
    void maybeThrow(Operation op, AdKind kind, const std::string& id) const {
        std::string message;
        {
            std::lock_guard lock(mutex_);
            if (!settings_.throwOn.contains(op)) return;
            message = settings_.thrownMessage;
        }
        record(kind, id, "threw", operationName(op));
        throw SdkException(message);
    }
    void record(AdKind kind, const std::string& id, std::string event,
                std::string result = {}) const {
        context_.journal->add(kNetwork, kind, id, std::move(event), std::move(result));
    }

    SimulationContext context_;
    CallbackScheduler scheduler_;
    mutable std::mutex mutex_;
    Settings settings_;
};

} // namespace engine::ads
