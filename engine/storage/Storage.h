#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"

namespace engine {

// The world's access to what is kept between runs: the data folder of this run and the
// preferences in it, opened the first time they are asked for.
class Storage final : public WorldModule {
public:
    explicit Storage(World& world);

    const DataFolder& folder() const { return folder_; }
    // Later preferences come from the new folder; the open store is closed.
    void setFolder(DataFolder folder);

    Preferences& preferences();

private:
    DataFolder folder_;
    std::unique_ptr<Preferences> preferences_;
};

} // namespace engine
