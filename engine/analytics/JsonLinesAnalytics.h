#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/analytics/AnalyticsService.h"

namespace engine {
class DataFolder;
}

namespace engine::analytics {

// Appends every event as one JSON object per line ({"frame", "name", "parameters"}) to
// analytics.jsonl in the data folder. Events wait in memory until flushed (and are flushed
// when this goes away); a flush is one appending write, so a line is never split between two
// writers, though it is not forced to disk: losing the last events to a power cut is
// acceptable for analytics. A run's first line starts on a line of its own, whatever an earlier
// run left at the end of the file.
class JsonLinesAnalytics final : public AnalyticsService {
public:
    static constexpr const char* kFileName = "analytics.jsonl";
    // Queued events are kept across failed flushes up to this many, then the oldest go.
    static constexpr std::size_t kMaxPending = 10000;

    explicit JsonLinesAnalytics(const DataFolder& folder);
    explicit JsonLinesAnalytics(std::filesystem::path file);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void sendCustomEvent(const std::string& name, const Parameters& parameters) override;
    void flush() override;

    const std::filesystem::path& file() const { return file_; }
    std::size_t pending() const { return pending_.size(); }

    // Texts are kept byte for byte; bytes that are not UTF-8 (which JSON can't hold) become
    // U+FFFD.
    static std::string jsonLine(const AnalyticsEvent& event);

private:
    std::filesystem::path file_;
    std::vector<std::string> pending_;
    bool tornLine_ = false;
    bool endChecked_ = false; // whether this run has looked at how the file ends
};

} // namespace engine::analytics
