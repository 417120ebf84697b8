/*
 * Turns each event into its JSON line as it is sent and holds the lines in memory until a flush
 * appends them to the file in order. The flush tracks how many bytes got written, so after a
 * failure the lines already whole in the file leave the queue and the rest wait for the next
 * flush. A partial line at the end of the file is closed with a newline before more is added.
 */
#include "engine/analytics/JsonLinesAnalytics.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"

namespace engine::analytics {

JsonLinesAnalytics::JsonLinesAnalytics(const DataFolder& folder)
    : JsonLinesAnalytics(folder.pathFor(kFileName).value_or(folder.root() / kFileName)) {
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_(std::move(file)) {
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (!pending_.empty()) flush();
}

std::string JsonLinesAnalytics::jsonLine(const AnalyticsEvent& event) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : event.parameters)
        params[key] = value;
    nlohmann::json j = {{"frame", event.frame}, {"name", event.name}, {"parameters", params}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void JsonLinesAnalytics::sendCustomEvent(const std::string& name, const Parameters& parameters) {
    if (pending_.size() >= kMaxPending) pending_.erase(pending_.begin());
    pending_.push_back(jsonLine(AnalyticsEvent{currentFrame(), name, parameters}));
}

namespace {

// Whether the file ends inside a line (a run before this one stopped mid-write).
bool endsMidLine(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    char last = '\n';
    // An empty file, or one whose last byte can't be read, counts as ending cleanly.
    if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1)
        last = '\n';
    ::close(fd);
    return last != '\n';
}

} // namespace

void JsonLinesAnalytics::flush() {
    if (pending_.empty()) return;
    // One look is enough: after it, tornLine_ follows what this object's own writes leave behind.
    if (!endChecked_) {
        endChecked_ = true;
        if (endsMidLine(file_)) tornLine_ = true;
    }
    // A line torn by an earlier failed write is ended first, so that every later line reads.
    std::string bytes = tornLine_ ? "\n" : "";
    const std::size_t lead = bytes.size();
    for (const auto& line : pending_) {
        bytes += line;
        bytes += '\n';
    }
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        // The queue and tornLine_ stay as they are, so the next flush tries the same bytes again.
        log::error("analytics file \"{}\" can't be opened: {}", file_.string(),
                   std::generic_category().message(errno));
        return;
    }
    std::size_t done = 0;
    int writeErrno = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            writeErrno = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done == bytes.size()) {
        pending_.clear();
        tornLine_ = false;
        return;
    }
    log::error("analytics file \"{}\" can't be written: {}", file_.string(),
               std::generic_category().message(writeErrno));
    // Not even the leading newline got out, so tornLine_ must stay set.
    if (done < lead) return;
    // Lines written whole are done; the one cut short is sent again after a line end.
    std::size_t offset = lead;
    std::size_t whole = 0;
    // With no lead, lines of 10 and 20 bytes and 15 bytes written, the first ends at 11 and the
    // second would end at 32: one line is dropped from the queue, and 11 < 15 marks the file as
    // torn.
    while (whole < pending_.size() && offset + pending_[whole].size() + 1 <= done)
        offset += pending_[whole++].size() + 1;
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(whole));
    tornLine_ = offset < done;
}

} // namespace engine::analytics
