/*
 * Opens the preferences on first request; switching folders destroys that store, so references
 * handed out earlier must not be kept.
 */
#include "engine/storage/Storage.h"

namespace engine {

Storage::Storage(World& world) : WorldModule(world), folder_(DataFolder::current()) {
}

void Storage::setFolder(DataFolder folder) {
    preferences_.reset();
    folder_ = std::move(folder);
}

Preferences& Storage::preferences() {
    if (!preferences_) preferences_ = std::make_unique<Preferences>(folder_);
    return *preferences_;
}

} // namespace engine
