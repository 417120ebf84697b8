// parkplay_artcheck MANIFEST SVG_DIR PNG_DIR: every sprite of the manifest has its SVG, and the
// PNG built from it is exactly the manifest's size, so that sizes and bounds known without the
// pictures match what the window draws. Lists every problem; exits 1 when there is one.
#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"

namespace fs = std::filesystem;

namespace {

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

// A PNG's size from its header chunk, which always comes first; none when it is not a PNG.
std::optional<PixelSize> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    for (int i = 0; i < 8; ++i)
        if (head[static_cast<std::size_t>(i)] != kSignature[i]) return std::nullopt;
    if (std::string(reinterpret_cast<const char*>(&head[12]), 4) != "IHDR") return std::nullopt;
    return PixelSize{bigEndian(&head[16]), bigEndian(&head[20])};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s MANIFEST SVG_DIR PNG_DIR\n", argv[0]);
        return 2;
    }
    const fs::path manifest = argv[1];
    const fs::path svgDir = argv[2];
    const fs::path pngDir = argv[3];

    std::vector<std::string> problems;
    engine::log::setConsoleQuiet(true); // the problems are listed below, once
    engine::SpriteAtlas atlas;
    if (!fs::exists(manifest))
        problems.push_back(manifest.string() + ": no such file");
    else
        for (const auto& p : atlas.loadFile(manifest.string()))
            problems.push_back(p);

    for (const std::string& name : atlas.names()) {
        const engine::Sprite& s = *atlas.find(name);
        const fs::path image = s.image;
        if (image.extension() != ".png") {
            problems.push_back("sprite \"" + name + "\": image \"" + s.image +
                               "\" is not a .png built from an SVG");
            continue;
        }
        fs::path svg = svgDir / image;
        svg.replace_extension(".svg");
        if (!fs::exists(svg)) {
            problems.push_back("sprite \"" + name + "\": no SVG " + svg.string());
            continue;
        }
        const fs::path png = pngDir / image;
        const auto size = pngSize(png);
        if (!size) {
            problems.push_back("sprite \"" + name + "\": " + png.string() +
                               " is missing or not a PNG (was the art built?)");
            continue;
        }
        if (size->width != static_cast<std::uint32_t>(s.width) ||
            size->height != static_cast<std::uint32_t>(s.height))
            problems.push_back("sprite \"" + name + "\": " + png.string() + " is " +
                               std::to_string(size->width) + "x" + std::to_string(size->height) +
                               " pixels, the manifest says " + std::to_string(s.width) + "x" +
                               std::to_string(s.height));
    }

    for (const auto& p : problems)
        std::fprintf(stderr, "art: %s\n", p.c_str());
    if (!problems.empty()) {
        std::fprintf(stderr, "art: %zu problem%s in %s\n", problems.size(),
                     problems.size() == 1 ? "" : "s", manifest.string().c_str());
        return 1;
    }
    std::printf("art: %zu sprites match their pictures\n", atlas.size());
    return 0;
}
