/*
 * Holds the non-template helpers of the field readers: it gives words for asset kinds, parses hex
 * colours into a vec4 and joins names into one list for error texts.
 */
#include "engine/core/FieldTraits.h"

#include <cctype>

namespace engine {

const char* assetKindName(AssetKind kind) {
    switch (kind) {
    case AssetKind::None:
        return "asset";
    case AssetKind::Sprite:
        return "sprite";
    case AssetKind::AnimationClip:
        return "animation clip";
    case AssetKind::AudioClip:
        return "sound";
    case AssetKind::Template:
        return "template";
    case AssetKind::Font:
        return "font";
    }
    return "asset";
}

namespace detail {

// `out` is written only on success. "#ff8000" gives 1, 128/255 and 0, and alpha keeps its starting
// 1.
bool readHexColor(const std::string& text, vec4& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        // Both characters are checked first because std::stoi would accept a sign or a space and
        // throw where no digit follows.
        if (!std::isxdigit(static_cast<unsigned char>(text[i])) ||
            !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return false;
        c[k] = static_cast<float>(std::stoi(text.substr(i, 2), nullptr, 16)) / 255.0f;
    }
    out = vec4(c[0], c[1], c[2], c[3]);
    return true;
}

std::string joinNames(const std::vector<std::string_view>& names) {
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i) out += ", ";
        out += names[i];
    }
    return out;
}

} // namespace detail
} // namespace engine
