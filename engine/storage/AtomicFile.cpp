#include "engine/storage/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string errnoText(int e) {
    return std::generic_category().message(e);
}

// ".<name><suffix>": the hidden names kept beside a file. (Built by appending: gcc 12 warns
// wrongly about `"." + name` when optimising.)
std::string hidden(const std::filesystem::path& name, std::string_view suffix) {
    std::string out = ".";
    out += name.string();
    out += suffix;
    return out;
}

std::filesystem::path folderOf(const std::filesystem::path& path) {
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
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
    return folder / hidden(name, ".tmp-" + std::to_string(::getpid()) + "-" +
                                     std::to_string(counter.fetch_add(1)));
}

// A plain file with one name, which can be written over in place without touching anything
// else.
bool isLoneFile(const struct stat& st) {
    return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// The spare beside `path`: the file the next version is written into before it is swapped in.
// After the swap it holds the version before, so its blocks are already there for the next
// save, whose flush then writes data only. Open and locked for this writer, and checked to be
// the file that has the spare's name; -1 when another writer holds it or it can't be used.
int openSpare(const std::filesystem::path& spare) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(spare.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return -1;
        }
        // Another writer may have swapped it in while this one waited for the lock.
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::lstat(spare.c_str(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
            if (isLoneFile(held)) return fd;
            ::close(fd);
            return -1;
        }
        ::close(fd);
    }
    return -1;
}

// A temporary of this writer's own, when the spare can't be had.
int openTemporary(const std::filesystem::path& folder, const std::filesystem::path& name,
                  std::filesystem::path& tmp) {
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        tmp = temporaryFor(folder, name);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    return fd;
}

bool writeAllAt(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, left, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

std::filesystem::path spareFor(const std::filesystem::path& path) {
    return folderOf(path) / hidden(path.filename(), ".spare");
}

bool writeFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path folder = folderOf(path);
    std::filesystem::path tmp = spareFor(path);
    int fd = openSpare(tmp);
    const bool spare = fd >= 0;
    if (!spare) fd = openTemporary(folder, path.filename(), tmp);
    if (fd < 0) {
        log::error("file \"{}\" can't be written: {}", path.string(), errnoText(errno));
        return false;
    }
    // The replacement keeps the permissions of the file it replaces.
    struct stat old {};
    const bool replacing = ::lstat(path.c_str(), &old) == 0;
    struct stat mine {};
    const bool known = ::fstat(fd, &mine) == 0;
    if (replacing && S_ISREG(old.st_mode) &&
        (!known || (mine.st_mode & 07777) != (old.st_mode & 07777)))
        ::fchmod(fd, old.st_mode & 07777);

    const char* failed = nullptr;
    int failedErrno = 0;
    auto fail = [&](const char* what) {
        if (failed) return;
        failed = what;
        failedErrno = errno;
    };
    if (!writeAllAt(fd, bytes)) fail("writing");
    // A spare longer than the new version is cut to it (and only then: the flush of a file
    // whose size is kept has no metadata to write).
    else if (spare && (!known || mine.st_size > static_cast<off_t>(bytes.size())) &&
             ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        fail("writing");
    // The data and the size are what the rename must find on disk; the rest of the new file's
    // metadata (its times) may follow later.
    else if (::fdatasync(fd) != 0)
        fail("flushing");
    // Swapped with the old file when there is one, so that the old becomes the next spare; a
    // folder, a link or a file system that can't swap gets a plain rename.
    if (!failed) {
        const bool swapped =
            spare && replacing && S_ISREG(old.st_mode) &&
            ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) == 0;
        if (!swapped && ::rename(tmp.c_str(), path.c_str()) != 0) fail("renaming");
    }
    if (failed) {
        ::close(fd);
        ::unlink(tmp.c_str());
        log::error("file \"{}\" can't be written ({}): {}", path.string(), failed,
                   errnoText(failedErrno));
        return false;
    }
    // Closed only now: its lock keeps other writers off the spare until it is in place. Its
    // data is on disk already.
    ::close(fd);
    if (!syncFolder(folder)) {
        log::error("file \"{}\" was replaced but its folder can't be flushed: {}", path.string(),
                   errnoText(errno));
        return false;
    }
    return true;
}

int removeStaleTemporaries(const std::filesystem::path& path) {
    const std::filesystem::path folder = folderOf(path);
    const std::string prefix = hidden(path.filename(), ".tmp-");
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
