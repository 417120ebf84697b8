/*
 * Writes a run's trace folder. The log and scene files stay open and grow during the run, the log
 * through this object's registration as a log sink. The remaining files are written whole: JSON
 * documents on request, and the recorded services in `finish`, which is called once the run has
 * something to report.
 */
#include "app/Trace.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/World.h"

namespace park::app {

Trace::Trace(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    log_.open(folder_ / "log.txt", std::ios::trunc);
    scenes_.open(folder_ / "scenes.txt", std::ios::trunc);
    // An existing folder is no error, but both files must open. If not, the trace is not
    // registered as a sink, and callers see it through `ok()`.
    ok_ = !ec && log_ && scenes_;
    if (!ok_) {
        std::fprintf(stderr, "parkplay: cannot write the trace folder %s\n", folder_.c_str());
        return;
    }
    engine::log::addSink(this);
}

Trace::~Trace() {
    // The log holds a plain pointer to this object, so it must be withdrawn before the streams are
    // destroyed.
    if (ok_) engine::log::removeSink(this);
}

void Trace::write(const engine::log::Line& line) {
    log_ << line.frame << ' ' << (line.level == engine::log::Level::Error ? "error" : "info") << ' '
         << line.text << '\n';
    // Flushed line by line, so the lines before a crash are already in the file.
    log_.flush();
}

void Trace::sceneActivated(std::uint64_t frame, const std::string& name, int buildIndex) {
    scenes_ << frame << ' ' << name << ' ' << buildIndex << '\n';
    scenes_.flush();
}

void Trace::onSceneActivated(const std::string& name, int buildIndex) {
    // Frame 0 is used when no world exists yet to ask for its clock.
    sceneActivated(engine::World::exists() ? engine::World::current().clock().frame : 0, name,
                   buildIndex);
}

bool Trace::writeJson(const std::string& fileName, const engine::Json& doc) {
    std::ofstream out(folder_ / fileName, std::ios::trunc);
    out << doc.dump(2) << '\n';
    return static_cast<bool>(out);
}

bool Trace::writeLines(const std::string& fileName, const std::vector<engine::Json>& lines) {
    std::ofstream out(folder_ / fileName, std::ios::trunc);
    for (const auto& l : lines)
        out << l.dump() << '\n';
    return static_cast<bool>(out);
}

// Each file is replaced, and sounds.jsonl is written even without a recording audio backend, then
// empty.
void Trace::finish(engine::World& world, const std::vector<engine::Json>& analytics,
                   const std::vector<engine::Json>& device, const std::string& adsJsonLines) {
    writeLines("analytics.jsonl", analytics);
    writeLines("device.jsonl", device);
    std::ofstream(folder_ / "ads.jsonl", std::ios::trunc) << adsJsonLines;
    std::vector<engine::Json> sounds;
    if (auto* audio = world.findModule<engine::AudioSystem>())
        if (auto* rec = audio->recording()) {
            struct Entry {
                std::uint64_t frame;
                int order;
                engine::Json line;
            };
            std::vector<Entry> entries;
            int n = 0;
            for (const auto& v : rec->voices()) {
                const char* kind = v.oneShot ? "oneshot" : (v.loop ? "loop" : "play");
                entries.push_back({v.startFrame,
                                   n++,
                                   {{"frame", v.startFrame},
                                    {"event", "start"},
                                    {"source", v.sourcePath},
                                    {"clip", v.clip},
                                    {"kind", kind}}});
                // A voice still playing at the end has a start line but no stop line.
                if (v.stopped)
                    entries.push_back({v.stopFrame,
                                       n++,
                                       {{"frame", v.stopFrame},
                                        {"event", "stop"},
                                        {"source", v.sourcePath},
                                        {"clip", v.clip},
                                        {"kind", kind}}});
            }
            // Voices are listed one by one, so stops must be merged in by frame. If one voice
            // plays from frame 10 to 40 and the next starts at 25, the entries 10, 40, 25 become
            // 10, 25, 40. Within a frame the order of adding decides.
            std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
                return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
            });
            for (auto& e : entries)
                sounds.push_back(std::move(e.line));
        }
    writeLines("sounds.jsonl", sounds);
}

} // namespace park::app
