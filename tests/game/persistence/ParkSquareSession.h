#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/core/World.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempFolder.h"
#include "game/persistence/MyLevelData.h"
#include "game/persistence/StateSaverAndLoader.h"

namespace parktest {

// The park square as authored, run headless in a data folder of its own, which holds the
// scene's record before the scene starts when one is given.
struct ParkSquareSession {
    static constexpr const char* kScene = "Main Scene";

    engine::harness::TempFolder data;
    std::unique_ptr<park::app::Session> session;

    explicit ParkSquareSession(const std::optional<std::string>& record = std::nullopt) {
        if (record) engine::writeFileAtomic(recordFile(), *record);
        auto options =
            park::app::Options::quietHeadless(PARKPLAY_SOURCE_CONTENT, data.path().string());
        session = std::make_unique<park::app::Session>(options);
        started = session->ready() && session->start(kScene);
    }

    std::filesystem::path recordFile() const {
        return data / park::MyLevelData::fileNameFor(kScene);
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i)
            session->frame();
    }
    // Past the start and the restore a second later.
    void settle() { frames(90); }

    // The scene's own saver (looked up in this world, whichever session made the last one).
    park::StateSaverAndLoader* saver() {
        auto all = session->world().findObjectsOfType<park::StateSaverAndLoader>();
        return all.size() == 1 ? all.front() : nullptr;
    }

    bool started = false;
};

} // namespace parktest
