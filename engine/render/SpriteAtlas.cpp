/*
 * Loads sprite descriptions from a JSON manifest and keeps them by name. Text is parsed as a
 * whole, then each list entry is read into a Sprite by its own Entry, which logs problems and adds
 * them to the caller's list. A faulty entry is left out while the others still load. Sprites added
 * from code pass the same final check as those from a manifest. Changes to the stored set give the
 * atlas a new generation number.
 */
#include "engine/render/SpriteAtlas.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

// One counter serves all atlases, so two of them never hold the same number by chance. The first
// value handed out is 1.
std::uint64_t nextGeneration() {
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

bool isFiniteNumber(const json& j) {
    return j.is_number() && std::isfinite(j.get<double>());
}

// Reads an array of `n` finite numbers; empty when the value is not one.
std::vector<float> numbers(const json& j, std::size_t n) {
    // Callers ask for 2 or 4 numbers, so an empty result can only mean failure.
    if (!j.is_array() || j.size() != n) return {};
    std::vector<float> out;
    for (const auto& e : j) {
        if (!isFiniteNumber(e)) return {};
        out.push_back(e.get<float>());
    }
    return out;
}

// Collects the problems of one manifest entry.
class Entry {
public:
    Entry(std::string_view source, std::size_t index, std::vector<std::string>& errors)
        : source_(source), index_(index), errors_(errors) {}

    // Marks the entry as failed for good, as ok_ is never set back. The sprite is called by its
    // name once that is known, before that by its position in the list, counted from 0.
    void fail(std::string_view field, std::string_view problem) {
        const std::string who =
            name_.empty() ? fmt::format("sprite #{}", index_) : fmt::format("sprite \"{}\"", name_);
        std::string text =
            field.empty() ? fmt::format("{}: {}: {}", source_, who, problem)
                          : fmt::format("{}: {}: field \"{}\": {}", source_, who, field, problem);
        log::error(text);
        errors_.push_back(std::move(text));
        ok_ = false;
    }

    bool parse(const json& j, Sprite& s) {
        if (!j.is_object()) {
            fail("", "expected an object");
            return false;
        }
        // The name is picked out ahead of the other fields because the JSON object is walked in
        // key order, where "border" comes before "name". Messages about any field can then say
        // which sprite they mean.
        if (auto it = j.find("name"); it != j.end() && it->is_string())
            name_ = it->get<std::string>();
        // Reading goes on after a bad field, so one load reports all the problems of an entry.
        for (const auto& [key, value] : j.items())
            field(key, value, s);
        for (const char* required : {"name", "image", "size"})
            if (!j.contains(required)) fail(required, "missing");
        // Skipped after a failure, since a field that was refused still has its default, such as a
        // width of 0, and would be reported a second time. check() covers rules between fields,
        // such as border against size, which cannot be tested while the fields are still being
        // read. Its text already names the field, hence the empty first argument.
        if (ok_) {
            if (std::string problem = SpriteAtlas::check(s); !problem.empty()) fail("", problem);
        }
        return ok_;
    }

private:
    void field(const std::string& key, const json& v, Sprite& s) {
        if (key == "name") {
            if (!v.is_string() || v.get<std::string>().empty())
                fail(key, "expected a non-empty text");
            else
                s.name = v.get<std::string>();
        } else if (key == "image") {
            if (!v.is_string() || v.get<std::string>().empty())
                fail(key, "expected a non-empty file name");
            else
                s.image = v.get<std::string>();
        } else if (key == "size") {
            auto side = [](const json& e) {
                // Must be written as an integer, so 64.0 is refused. The limit is tested on the
                // wide type, before the value is narrowed to int.
                return e.is_number_integer() && e.get<long long>() > 0 &&
                       e.get<long long>() <= SpriteAtlas::kMaxSide;
            };
            if (!v.is_array() || v.size() != 2 || !side(v[0]) || !side(v[1])) {
                fail(key, fmt::format("expected [width, height] in whole pixels, each 1 to {}",
                                      SpriteAtlas::kMaxSide));
            } else {
                s.width = v[0].get<int>();
                s.height = v[1].get<int>();
            }
        } else if (key == "pivot") {
            auto p = numbers(v, 2);
            if (p.empty())
                fail(key, "expected [x, y] as fractions of the size");
            else
                s.pivot = {p[0], p[1]};
        } else if (key == "pixelsPerUnit") {
            if (!isFiniteNumber(v) || v.get<double>() < SpriteAtlas::kMinPixelsPerUnit)
                fail(key, fmt::format("expected a number of at least {}",
                                      SpriteAtlas::kMinPixelsPerUnit));
            else
                s.pixelsPerUnit = v.get<float>();
        } else if (key == "border") {
            auto b = numbers(v, 4);
            if (b.empty())
                fail(key, "expected [left, bottom, right, top] in pixels");
            else
                s.border = {b[0], b[1], b[2], b[3]};
        } else {
            // A misspelt optional field thus fails the entry instead of silently leaving the
            // default in place.
            fail(key, "unknown field");
        }
    }

    std::string_view source_;
    std::size_t index_;
    std::vector<std::string>& errors_;
    std::string name_;
    bool ok_ = true;
};

} // namespace

SpriteAtlas::SpriteAtlas() : generation_(nextGeneration()) {
}

// Must follow every change to sprites_, or a holder of the old number could not tell that the
// contents differ.
void SpriteAtlas::touch() {
    generation_ = nextGeneration();
}

// Returns the first problem found, or an empty string when there is none.
std::string SpriteAtlas::check(const Sprite& s) {
    if (s.name.empty()) return "field \"name\": expected a non-empty text";
    if (s.image.empty()) return "field \"image\": expected a non-empty file name";
    if (s.width <= 0 || s.height <= 0 || s.width > kMaxSide || s.height > kMaxSide)
        return fmt::format("field \"size\": expected each side 1 to {} pixels", kMaxSide);
    // The negated comparison also refuses NaN; infinity needs the second test.
    if (!(s.pixelsPerUnit >= kMinPixelsPerUnit) || !std::isfinite(s.pixelsPerUnit))
        return fmt::format("field \"pixelsPerUnit\": expected a number of at least {}",
                           kMinPixelsPerUnit);
    if (!std::isfinite(s.pivot.x) || !std::isfinite(s.pivot.y))
        return "field \"pivot\": expected finite numbers";
    const vec4 b = s.border;
    if (b.x < 0 || b.y < 0 || b.z < 0 || b.w < 0)
        return "field \"border\": borders cannot be negative";
    // Opposite borders may meet but not overlap: on a width of 64, left 40 and right 24 fit, left
    // 40 and right 30 do not.
    if (b.x + b.z > static_cast<float>(s.width) || b.y + b.w > static_cast<float>(s.height))
        return fmt::format("field \"border\": left + right must fit in {} and bottom + top in {}",
                           s.width, s.height);
    return "";
}

// Returns every problem found; a list that is not empty does not mean that nothing was loaded.
std::vector<std::string> SpriteAtlas::load(std::string_view text, std::string_view source) {
    std::vector<std::string> errors;
    auto fail = [&](std::string message) {
        log::error(message);
        errors.push_back(std::move(message));
    };
    json doc;
    try {
        // The last two arguments make the parser throw on bad input and accept comments in the
        // manifest.
        doc = json::parse(text.begin(), text.end(), nullptr, true, true);
    } catch (const json::exception& e) {
        fail(fmt::format("{}: not valid JSON: {}", source, e.what()));
        return errors;
    }
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        fail(fmt::format("{}: expected an object with a \"sprites\" list", source));
        return errors;
    }
    // An unknown field at the top is reported, but the sprites are still read.
    for (const auto& [key, value] : doc.items())
        if (key != "sprites") fail(fmt::format("{}: unknown field \"{}\"", source, key));

    const json& list = doc["sprites"];
    bool changed = false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Entry entry(source, i, errors);
        Sprite s;
        if (!entry.parse(list[i], s)) continue;
        // The first sprite of a name wins, whether the second comes from this manifest or a later
        // one.
        if (sprites_.contains(s.name)) {
            entry.fail("name", "a sprite of this name is already loaded");
            continue;
        }
        // The key is copied out first because the sprite, name included, is moved in the same
        // call.
        std::string name = s.name;
        sprites_.emplace(std::move(name), std::move(s));
        changed = true;
    }
    // One new generation for the whole load, and none if no sprite was added.
    if (changed) touch();
    return errors;
}

// A file that cannot be opened gives one message and leaves the atlas as it was.
std::vector<std::string> SpriteAtlas::loadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::string message = fmt::format("{}: cannot be read", path);
        log::error(message);
        return {message};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return load(text.str(), path);
}

// Returns an empty string on success. Like load(), it refuses a name already in use rather than
// replacing that sprite.
std::string SpriteAtlas::add(Sprite sprite) {
    std::string problem = check(sprite);
    if (problem.empty() && sprites_.contains(sprite.name))
        problem = "field \"name\": a sprite of this name is already loaded";
    if (!problem.empty()) {
        problem = fmt::format("sprite \"{}\": {}", sprite.name, problem);
        log::error(problem);
        return problem;
    }
    std::string name = sprite.name;
    sprites_.emplace(std::move(name), std::move(sprite));
    touch();
    return "";
}

// Pointers from find() dangle after this.
void SpriteAtlas::clear() {
    sprites_.clear();
    touch();
}

// The atlas keeps ownership of the sprite; an unknown name gives null.
const Sprite* SpriteAtlas::find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& [name, s] : sprites_)
        out.push_back(name);
    return out;
}

} // namespace engine
