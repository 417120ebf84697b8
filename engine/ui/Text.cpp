/*
 * Limits how much of a text is drawn, without splitting a UTF-8 character.
 */
#include "engine/ui/Text.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine::ui {

std::string_view Text::drawnText() const {
    std::string_view drawn(text);
    if (drawn.size() <= kMaxDrawnLength) return drawn;
    std::size_t end = kMaxDrawnLength;
    // text[end] is the first byte left out. A three-byte character at 4094 to 4096 moves end back
    // from 4096 to 4094.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u)
        --end; // not inside a character's bytes
    if (!reportedLength_ && isAttached()) {
        reportedLength_ = true;
        log::error("Text on \"{}\": {} bytes of text; only the first {} are drawn", object().path(),
                   text.size(), end);
    }
    return drawn.substr(0, end);
}

} // namespace engine::ui
