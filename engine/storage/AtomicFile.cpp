#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string errnoText(int e) {
    return std::generic_category().message(e);
}

bool writeAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Temporary names are hidden and unique per process and call, so that two writers of one
// file never share a temporary.
std::filesystem::path temporaryFor(const std::filesystem::path& folder,
                                   const std::filesystem::path& name) {
    static std::atomic<unsigned> counter{0};
    return folder / ("." + name.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                     std::to_string(counter.fetch_add(1)));
}

} // namespace

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::filesystem::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = temporaryFor(folder, path.filename());
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log::error("file \"{}\" can't be written: {}", path.string(), errnoText(errno));
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);

    const char* failed = nullptr;
    int failedErrno = 0;
    auto fail = [&](const char* what) {
        if (failed) return;
        failed = what;
        failedErrno = errno;
    };
    if (!writeAll(fd, bytes)) fail("writing");
    // The data and the size are what the rename must find on disk; the rest of the new file's
    // metadata (its times) may follow later.
    else if (::fdatasync(fd) != 0)
        fail("flushing");
    if (::close(fd) != 0) fail("closing");
    if (!failed && ::rename(tmp.c_str(), path.c_str()) != 0) fail("renaming");
    if (failed) {
        ::unlink(tmp.c_str());
        log::error("file \"{}\" can't be written ({}): {}", path.string(), failed,
                   errnoText(failedErrno));
        return false;
    }
    if (!syncFolder(folder)) {
        log::error("file \"{}\" was replaced but its folder can't be flushed: {}", path.string(),
                   errnoText(errno));
        return false;
    }
    return true;
}

int removeStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder =
        path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    const std::string prefix = "." + path.filename().string() + ".tmp-";
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        // ".<name>.tmp-<pid>-<n>": the writer's process id first.
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string::npos || dash == 0) continue;
        pid_t pid = 0;
        try {
            pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        } catch (const std::exception&) {
            continue;
        }
        if (pid <= 0 || pid == ::getpid()) continue;
        if (::kill(pid, 0) == 0 || errno != ESRCH) continue;
        if (::unlink(entry.path().c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<std::string> readFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            log::error("file \"{}\" can't be read: {}", path.string(), errnoText(errno));
        return std::nullopt;
    }
    std::string out;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            log::error("file \"{}\" can't be read: {}", path.string(), errnoText(errno));
            ::close(fd);
            return std::nullopt;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& path,
                                               std::string_view why) {
    constexpr int kMaxKept = 1000;
    for (int n = 1; n <= kMaxKept; ++n) {
        std::filesystem::path target = path;
        target += ".corrupt-" + std::to_string(n);
        // Never replaces an earlier copy, even if another process makes one meanwhile.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            log::error("file \"{}\" was moved aside to \"{}\": {}", path.string(),
                       target.filename().string(), why);
            return target;
        }
        if (errno == EEXIST) continue;
        if (errno == EINVAL) { // the file system can't refuse to replace: check first
            std::error_code ec;
            if (std::filesystem::exists(target, ec)) continue;
            if (::rename(path.c_str(), target.c_str()) == 0) {
                log::error("file \"{}\" was moved aside to \"{}\": {}", path.string(),
                           target.filename().string(), why);
                return target;
            }
        }
        break;
    }
    log::error("file \"{}\" can't be used ({}) and can't be moved aside: {}", path.string(), why,
               errnoText(errno));
    return std::nullopt;
}

} // namespace engine
