#pragma once

#include <string>

namespace engine {

// A sound by name: the file a backend plays and, when known, how long it lasts.
struct AudioClip {
    // How long a clip of unknown length counts as playing when the backend cannot tell (the
    // recording backend): long enough for a typical effect, short enough to end.
    static constexpr float kUnknownLength = 1.0f;

    std::string name;
    std::string file;     // relative to the content folder
    float length = -1.0f; // seconds; negative when unknown

    bool lengthKnown() const { return length >= 0.0f; }
    float playLength() const { return lengthKnown() ? length : kUnknownLength; }
};

} // namespace engine
