#pragma once

namespace engine {

// Makes this folder's component types known to scene files.
void registerAudioTypes();

} // namespace engine
