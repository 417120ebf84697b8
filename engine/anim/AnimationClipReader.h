#pragma once

#include <filesystem>
#include <string_view>

#include "engine/anim/AnimationClip.h"

namespace engine {

// Reads an animation clip from JSON (comments allowed):
//   { "name": "Wave", "length": 1.0, "loop": true,
//     "tracks": [ { "path": "Arm", "property": "rotation",
//                   "keys": [ { "time": 0, "value": 0 },
//                             { "time": 0.5, "value": 45, "interpolation": "step" } ] } ],
//     "events": [ { "time": 0.5, "method": "Wave", "argument": 3 } ] }
// Properties: position, rotation, scale, active, sprite, sortingOrder. Numeric keys blend
// linearly unless marked "step"; active, sprite and sortingOrder keys always step.
// Every fault is logged naming the source and the track or event; the faulty key, track or
// event is left out and the rest of the clip loads. Only text that is not a JSON object gives
// no clip at all.
class AnimationClipReader {
public:
    // `source` names the text in messages (a file name, or where the text came from).
    static ClipPtr read(std::string_view text, std::string_view source);
    static ClipPtr readFile(const std::filesystem::path& file);
};

} // namespace engine
