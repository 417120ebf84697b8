/*
 * Keeps the audio clips in one process-wide map, keyed by name. loadFile reads a whole file and
 * hands its text to loadString, which parses it, checks entries one by one with readEntry and
 * stores the good ones through add. A faulty entry costs only itself, while text that does not
 * parse or holds no list adds nothing.
 */
#include "engine/audio/AudioClipLibrary.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

using nlohmann::json;

// A function-local static exists from its first use, whatever order the program's statics are set
// up in. std::less<> lets find take a string_view without building a string.
std::map<std::string, AudioClip, std::less<>>& clips() {
    static std::map<std::string, AudioClip, std::less<>> byName;
    return byName;
}

// The comma expression registers the reset during static initialisation and yields true merely to
// have a value to store.
[[maybe_unused]] const bool registered =
    (statics::onReset("AudioClipLibrary", [] { clips().clear(); }), true);

// May leave `clip` half filled when it returns false, so the caller must drop it.
bool readEntry(const json& e, AudioClip& clip) {
    if (!e.is_object()) return false;
    const auto name = e.find("name");
    const auto file = e.find("file");
    if (name == e.end() || !name->is_string() || name->get<std::string>().empty()) return false;
    if (file == e.end() || !file->is_string()) return false;
    clip.name = name->get<std::string>();
    clip.file = file->get<std::string>();
    // Without a "length" the clip keeps its default of -1, which means unknown.
    if (const auto length = e.find("length"); length != e.end()) {
        if (!length->is_number() || length->get<double>() < 0.0) return false;
        clip.length = length->get<float>();
    }
    // An unknown key fails the entry, so a misspelt "length" is reported rather than ignored.
    for (const auto& [key, value] : e.items())
        if (key != "name" && key != "file" && key != "length") return false;
    return true;
}

} // namespace

void AudioClipLibrary::add(AudioClip clip) {
    // The key is a separate copy, so the stored clip keeps its name too.
    std::string name = clip.name;
    clips()[std::move(name)] = std::move(clip);
}

int AudioClipLibrary::loadString(std::string_view text, std::string_view source) {
    json doc;
    try {
        // The arguments after the text mean no callback, exceptions on, and comments skipped.
        doc = json::parse(text, nullptr, true, true);
    } catch (const json::exception& e) {
        log::error("audio clips ({}): not valid JSON: {}", source, e.what());
        return 0;
    }
    const json* list = &doc;
    if (doc.is_object() && doc.contains("clips")) list = &doc["clips"];
    if (!list->is_array()) {
        log::error("audio clips ({}): expected a list of clips", source);
        return 0;
    }
    int added = 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        AudioClip clip;
        if (!readEntry((*list)[i], clip)) {
            log::error("audio clips ({}) entry {}: needs \"name\" and \"file\" (text) and at most "
                       "a \"length\" (seconds, 0 or more): {}; left out",
                       source, i, (*list)[i].dump());
            continue;
        }
        add(std::move(clip));
        ++added;
    }
    return added;
}

int AudioClipLibrary::loadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::error("audio clips ({}): cannot be read", file.string());
        return 0;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return loadString(text.str(), file.string());
}

// The pointer leads into the map: adding other names leaves it valid, adding the same name changes
// the clip behind it, and clear() or a reset ends it.
const AudioClip* AudioClipLibrary::find(std::string_view name) {
    const auto it = clips().find(name);
    return it == clips().end() ? nullptr : &it->second;
}

std::vector<std::string> AudioClipLibrary::names() {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips())
        out.push_back(name);
    return out;
}

void AudioClipLibrary::clear() {
    clips().clear();
}

} // namespace engine
