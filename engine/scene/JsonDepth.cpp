/*
 * Scans the text once with a counter and no recursion, skipping strings and comments, and stops at
 * the first bracket past the limit.
 */
#include "engine/scene/JsonDepth.h"

namespace engine {

bool jsonNestedDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // A backslash is skipped together with the character after it, so an escaped quote
            // does not end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            // Scene files may carry comments.
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const std::size_t end = text.find("*/", i + 2);
            // An unclosed comment swallows the rest, so no further bracket can count.
            if (end == std::string_view::npos) return false;
            i = end + 1;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" returns true at the third bracket and "[[]]" never does.
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace engine
