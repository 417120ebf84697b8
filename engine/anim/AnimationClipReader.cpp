/*
 * Turns JSON text into an immutable AnimationClip and saves what it can from a faulty one: text
 * that doesn't parse or isn't an object gives no clip, while a bad track, key or event is logged
 * and left out by itself. A Reader handles one text. It reads the header first, because the name
 * goes into the fault messages and the length bounds the times, then the tracks and events, and at
 * the end moves the finished clip out.
 */
#include "engine/anim/AnimationClipReader.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {
namespace {

using nlohmann::json;

using Fields = std::array<std::string_view, 5>;
constexpr Fields kClipFields = {"name", "length", "loop", "tracks", "events"};
// The array has five places, so the unused ones here and in the two lists below are empty views;
// checkFields therefore tests for an empty key before searching.
constexpr Fields kTrackFields = {"path", "property", "keys"};
constexpr Fields kKeyFields = {"time", "value", "interpolation"};
constexpr Fields kEventFields = {"time", "method", "argument"};

// Matches against toString, so the spelling in files and in messages stays the same. A new
// property has to be added to this list before a file can use it.
std::optional<TrackProperty> propertyNamed(std::string_view name) {
    for (TrackProperty p :
         {TrackProperty::Position, TrackProperty::Rotation, TrackProperty::Scale,
          TrackProperty::Active, TrackProperty::Sprite, TrackProperty::SortingOrder})
        if (name == toString(p)) return p;
    return std::nullopt;
}

// The properties that can blend between keys; readKey makes keys of the others step.
bool isNumeric(TrackProperty p) {
    return p == TrackProperty::Position || p == TrackProperty::Rotation ||
           p == TrackProperty::Scale;
}

// Reads one clip, logging every fault with the clip's name and source.
class Reader {
public:
    explicit Reader(std::string_view source) { clip_.source = std::string(source); }

    ClipPtr read(std::string_view text) {
        json doc;
        try {
            // The flags after the null callback turn on exceptions, which the handler below relies
            // on, and let the file contain comments.
            doc = json::parse(text, nullptr, true, true);
        } catch (const json::exception& e) {
            log::error("animation clip ({}): not valid JSON: {}", clip_.source, e.what());
            return nullptr;
        }
        if (!doc.is_object()) {
            log::error("animation clip ({}): the file must hold one JSON object", clip_.source);
            return nullptr;
        }
        readHeader(doc);
        if (const auto it = doc.find("tracks"); it != doc.end()) {
            if (!it->is_array())
                fault("\"tracks\" must be a list");
            else
                for (std::size_t i = 0; i < it->size(); ++i)
                    readTrack((*it)[i], i);
        }
        if (const auto it = doc.find("events"); it != doc.end()) {
            if (!it->is_array())
                fault("\"events\" must be a list");
            else
                for (std::size_t i = 0; i < it->size(); ++i)
                    readEvent((*it)[i], i);
        }
        // A stable sort keeps events with the same time in the order the file lists them.
        std::stable_sort(
            clip_.events.begin(), clip_.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        // latestTime_ covers events as well as keys: keys up to 2 s and an event at 2.5 s give a
        // length of 2.5.
        if (!hasLength_) clip_.length = latestTime_;
        return std::make_shared<const AnimationClip>(std::move(clip_));
    }

private:
    // Prefixes the message with the clip's name and source, so the name must be settled before the
    // first call. The format string is checked against its arguments at compile time.
    template <class... Args>
    void fault(fmt::format_string<Args...> f, Args&&... args) {
        log::error("animation clip \"{}\" ({}): {}", clip_.name, clip_.source,
                   fmt::format(f, std::forward<Args>(args)...));
    }

    // An unknown field is only reported; the node that holds it is still read. `where` brings its
    // own separator and is empty for the clip itself.
    void checkFields(const json& node, const Fields& known, const std::string& where) {
        for (const auto& [key, value] : node.items())
            if (key.empty() || std::find(known.begin(), known.end(), key) == known.end())
                fault("{}unknown field \"{}\"", where, key);
    }

    void readHeader(const json& doc) {
        if (const auto it = doc.find("name");
            it != doc.end() && it->is_string() && !it->get<std::string>().empty()) {
            clip_.name = it->get<std::string>();
        } else {
            // The name is set before the fault is logged, so the message already shows it: source
            // "clips/run.json" gives "run".
            clip_.name = std::filesystem::path(clip_.source).stem().string();
            fault("needs a \"name\" (text); named after its source");
        }
        checkFields(doc, kClipFields, "");
        // A length of 0 is accepted and then admits only times of 0. A missing, negative or
        // non-numeric one leaves hasLength_ false, so times have no upper limit and the length is
        // worked out after reading.
        if (const auto it = doc.find("length");
            it != doc.end() && it->is_number() && it->get<double>() >= 0.0) {
            clip_.length = it->get<float>();
            hasLength_ = true;
        } else {
            fault("needs a \"length\" in seconds (a number, 0 or more); the last key's time "
                  "is used");
        }
        if (const auto it = doc.find("loop"); it != doc.end()) {
            if (it->is_boolean())
                clip_.loop = it->get<bool>();
            else
                fault("\"loop\" must be true or false");
        }
    }

    // A time within the clip, or none (with the fault logged against `where`).
    std::optional<float> readTime(const json& node, const std::string& where) {
        const auto it = node.find("time");
        if (it == node.end() || !it->is_number()) {
            fault("{}needs a \"time\" (a number of seconds)", where);
            return std::nullopt;
        }
        const float t = it->get<float>();
        // Both ends belong to the clip: with a length of 2, time 2 passes and 2.5 is refused.
        if (t < 0.0f || (hasLength_ && t > clip_.length)) {
            fault("{}time {} is outside the clip (0 to {} s)", where, t, clip_.length);
            return std::nullopt;
        }
        latestTime_ = std::max(latestTime_, t);
        return t;
    }

    void readTrack(const json& node, std::size_t index) {
        std::string path;
        // The path is picked up before any checks so that every message about this track can show
        // it; a path that isn't text is reported further down.
        if (node.is_object())
            if (const auto it = node.find("path"); it != node.end() && it->is_string())
                path = it->get<std::string>();
        const std::string trackName = fmt::format("track {} (path \"{}\")", index, path);
        const std::string where = trackName + ": ";
        if (!node.is_object()) {
            fault("{}must be an object; left out", where);
            return;
        }
        checkFields(node, kTrackFields, where);
        // A missing path is no fault: it stays empty, which means the animated object itself.
        if (const auto it = node.find("path"); it != node.end() && !it->is_string()) {
            fault("{}\"path\" must be text; left out", where);
            return;
        }
        AnimationTrack track;
        track.path = path;
        // The place in the file, not in clip_.tracks: if track 0 is left out, track 1 is stored
        // first but keeps index 1.
        track.index = index;
        const auto prop = node.find("property");
        if (prop == node.end() || !prop->is_string()) {
            fault("{}needs a \"property\"; left out", where);
            return;
        }
        const auto property = propertyNamed(prop->get<std::string>());
        if (!property) {
            fault("{}unknown property \"{}\" (position, rotation, scale, active, sprite, "
                  "sortingOrder); left out",
                  where, prop->get<std::string>());
            return;
        }
        track.property = *property;
        const auto keys = node.find("keys");
        if (keys == node.end() || !keys->is_array()) {
            fault("{}needs a list of \"keys\"; left out", where);
            return;
        }
        // Stays 0 until readValue accepts a position or scale value, then holds 2 or 3 for the
        // rest of the track.
        int arity = 0; // numbers per vector key, fixed by the track's first vector key
        for (std::size_t k = 0; k < keys->size(); ++k) {
            const std::string keyWhere = fmt::format("{} key {}: ", trackName, k);
            // A bad key is skipped by itself; readKey has already logged why.
            if (auto key = readKey((*keys)[k], track.property, arity, keyWhere))
                track.keys.push_back(std::move(*key));
        }
        // Keeps the promise that a stored track has at least one key, which valueAt needs because
        // it reads a key without checking.
        if (track.keys.empty()) {
            fault("{}has no usable keys; left out", where);
            return;
        }
        // Only two-number position or scale keys clear this; for the other properties arity is
        // still 0, so setsZ is true.
        track.setsZ = arity != 2;
        // keyIndexAt does a binary search and needs time order, while the file may list keys in
        // any order. Being stable, the sort leaves keys with equal times in file order, so the one
        // listed last takes effect.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        clip_.tracks.push_back(std::move(track));
    }

    // Gives no key as soon as the time, value or interpolation is unusable, having logged the
    // reason. `arity` is shared by the keys of one track and may be set here through readValue.
    std::optional<Keyframe> readKey(const json& node, TrackProperty property, int& arity,
                                    const std::string& where) {
        if (!node.is_object()) {
            fault("{}must be an object; left out", where);
            return std::nullopt;
        }
        checkFields(node, kKeyFields, where);
        Keyframe key;
        const auto time = readTime(node, where);
        if (!time) return std::nullopt;
        key.time = *time;
        const auto value = node.find("value");
        if (value == node.end()) {
            fault("{}needs a \"value\"; left out", where);
            return std::nullopt;
        }
        if (!readValue(*value, property, arity, key, where)) return std::nullopt;
        // Set before the interpolation is looked at, because "linear" changes nothing: a sprite
        // key marked "linear" is accepted and still steps.
        key.step = !isNumeric(property);
        if (const auto it = node.find("interpolation"); it != node.end()) {
            // An interpolation that isn't text becomes an empty string, which matches neither
            // mode, so the key is left out.
            const std::string mode = it->is_string() ? it->get<std::string>() : std::string();
            if (mode == "step") {
                key.step = true;
            } else if (mode != "linear") {
                fault("{}interpolation must be \"linear\" or \"step\"; left out", where);
                return std::nullopt;
            }
        }
        return key;
    }

    bool readValue(const json& v, TrackProperty property, int& arity, Keyframe& key,
                   const std::string& where) {
        // A value of the wrong kind breaks out to the shared message after the switch; accepted
        // values return directly.
        switch (property) {
        case TrackProperty::Active:
            if (!v.is_boolean()) break;
            key.value.x = v.get<bool>() ? 1.0f : 0.0f;
            return true;
        case TrackProperty::Sprite:
            if (!v.is_string()) break;
            key.sprite = v.get<std::string>();
            return true;
        case TrackProperty::SortingOrder:
            if (!v.is_number_integer()) break;
            key.value.x = static_cast<float>(v.get<int>());
            return true;
        case TrackProperty::Rotation:
            if (v.is_number()) {
                // A single number such as 90 becomes (0, 0, 90).
                key.value = {0.0f, 0.0f, v.get<float>()};
                return true;
            }
            // Unlike position and scale, rotation has no two-number form, so [x, y] is refused.
            if (!isVector(v, 3)) break;
            key.value = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
            return true;
        case TrackProperty::Position:
        case TrackProperty::Scale: {
            const int n = isVector(v, 3) ? 3 : isVector(v, 2) ? 2 : 0;
            if (n == 0) break;
            // If the track's first accepted value is [1, 2], a later [1, 2, 3] is left out,
            // because setsZ applies to the whole track and can't differ between keys.
            if (arity != 0 && n != arity) {
                fault("{}has {} numbers where the track's first key has {}; left out", where, n,
                      arity);
                return false;
            }
            arity = n;
            // For two numbers z is just filled with 0; the track's setsZ tells that it isn't meant
            // for the object.
            key.value = {v[0].get<float>(), v[1].get<float>(), n == 3 ? v[2].get<float>() : 0.0f};
            return true;
        }
        }
        fault("{}value {} is not a {}; left out", where, v.dump(), expected(property));
        return false;
    }

    // The exact size test is what allows callers to index the elements without checking again.
    static bool isVector(const json& v, std::size_t n) {
        return v.is_array() && v.size() == n &&
               std::all_of(v.begin(), v.end(), [](const json& x) { return x.is_number(); });
    }

    // The wording must follow what readValue accepts, since it completes the "is not a" message
    // there.
    static const char* expected(TrackProperty property) {
        switch (property) {
        case TrackProperty::Active:
            return "boolean";
        case TrackProperty::Sprite:
            return "sprite name";
        case TrackProperty::SortingOrder:
            return "whole number";
        case TrackProperty::Rotation:
            return "number of degrees or [x, y, z]";
        default:
            return "[x, y, z] or [x, y]";
        }
    }

    void readEvent(const json& node, std::size_t index) {
        std::string method;
        // Read ahead of the checks, like a track's path, so that messages can name the event; a
        // missing or non-text method stays empty and is refused below.
        if (node.is_object())
            if (const auto it = node.find("method"); it != node.end() && it->is_string())
                method = it->get<std::string>();
        const std::string where = fmt::format("event {} (\"{}\"): ", index, method);
        if (!node.is_object()) {
            fault("{}must be an object; left out", where);
            return;
        }
        checkFields(node, kEventFields, where);
        AnimationEvent event;
        const auto time = readTime(node, where);
        if (!time) return;
        event.time = *time;
        if (method.empty()) {
            fault("{}needs a \"method\" name; left out", where);
            return;
        }
        event.method = method;
        if (const auto it = node.find("argument"); it != node.end()) {
            // Whole numbers are also numbers, so they must be tested first: 3 is stored as an int
            // and 3.0 as a float. With no argument at all the variant stays std::monostate.
            if (it->is_number_integer())
                event.argument = it->get<int>();
            else if (it->is_number())
                event.argument = it->get<float>();
            else if (it->is_string())
                event.argument = it->get<std::string>();
            else {
                fault("{}the argument must be a whole number, a number or text; left out", where);
                return;
            }
        }
        clip_.events.push_back(std::move(event));
    }

    // Filled piece by piece, with the source set by the constructor; read moves it out, so it
    // can't be used for a second text.
    AnimationClip clip_;
    bool hasLength_ = false;
    float latestTime_ = 0.0f;
};

} // namespace

ClipPtr AnimationClipReader::read(std::string_view text, std::string_view source) {
    // A new Reader for each call keeps the length and latest time of one clip from affecting the
    // next.
    return Reader(source).read(text);
}

ClipPtr AnimationClipReader::readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("animation clip ({}): cannot be read", file.string());
        return nullptr;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The path serves as the source, so it appears in messages and its stem names a clip that has
    // no name.
    return read(text.str(), file.string());
}

} // namespace engine
