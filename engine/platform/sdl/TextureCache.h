#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

// The pictures of one renderer, loaded from PNG on first use and kept. A picture that is
// missing, broken or larger than the manifest's largest side (read from a PNG's header before
// decoding) is reported once, naming the file, and draws as a placeholder.
class TextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr; // none for a placeholder
        int width = 0;
        int height = 0;
        std::uint64_t lastUsed = 0; // the mark it was last asked for under
        bool placeholder() const { return texture == nullptr; }
    };

    // Images are relative to `folder`.
    TextureCache(SDL_Renderer* renderer, std::filesystem::path folder);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Entry& get(std::string_view image);
    std::size_t size() const { return entries_.size(); }
    // The pictures held, by file name inside the art folder.
    std::vector<std::string> images() const;

    // A new mark: pictures asked for from now on are used under it.
    std::uint64_t mark() { return ++mark_; }
    // Lets go of the pictures not asked for since `since` was made; they load again when
    // asked for.
    void releaseUnusedSince(std::uint64_t since);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };

    Entry load(const std::string& image) const;

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> entries_;
    std::uint64_t mark_ = 0;
};

} // namespace engine::sdl
