/*
 * Stores integers by text key in SQLite and steps down when the file fails it: the file itself, a
 * memory copy of one that can't be written, a fresh file after a damaged one is moved aside, and
 * last an empty memory database. Calls on one key go through Impl::run, which steps a prepared
 * statement and may replace the whole database before trying once more. The same replacement steps
 * serve opening and later use, and persistent and readOnly record where they ended. Statements
 * belong to one connection, so each replacement finalizes them and prepares new ones.
 */
#include "engine/storage/Preferences.h"

#include <climits>
#include <string>
#include <system_error>

#include <sqlite3.h>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/DataFolder.h"

namespace engine {
namespace {

// Long enough for another process to finish a write, short enough not to freeze the game.
constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS preferences("
    "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";

// SQLite keeps a write-ahead log and its index beside the database (or a rollback journal);
// they belong to that database and must move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

// Extended result codes carry the primary code in their low byte: SQLITE_CORRUPT_VTAB is 267, and
// 267 & 0xff is 11, SQLITE_CORRUPT. Without the mask such variants would match nothing here.
bool isDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file is there but this process may only read it.
bool isReadOnlyCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM;
}

bool isBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::filesystem::path withSuffix(std::filesystem::path p, const char* suffix) {
    p += suffix;
    return p;
}

// Binds and steps a cached statement, and leaves it ready for the next use.
class Use {
public:
    explicit Use(sqlite3_stmt* s) : s_(s) {}
    // The reset ends the statement's read or write, so that it holds no lock between calls;
    // clearing the bindings frees the copied key.
    ~Use() {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    bool bindKey(std::string_view key) {
        // SQLite takes the length as an int, so a longer key is refused before the cast could
        // overflow.
        if (key.size() > static_cast<std::size_t>(INT_MAX)) return false;
        // The length is passed because a string_view need not end in NUL, and SQLITE_TRANSIENT
        // makes SQLite take its own copy of the bytes.
        return sqlite3_bind_text(s_, 1, key.data(), static_cast<int>(key.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    }
    void bindValue(int value) { sqlite3_bind_int64(s_, 2, value); }
    int step() { return sqlite3_step(s_); }
    sqlite3_int64 column() const { return sqlite3_column_int64(s_, 0); }

private:
    sqlite3_stmt* s_;
};

} // namespace

// Once an opening or replacement has finished, either db is open with every statement prepared, or
// db and all statements are null. Callers rely on this by testing a statement for null before
// using it.
struct Preferences::Impl {
    // The order must match kSql in setUp, which is indexed by these values; kStatements is the
    // count.
    enum Statement { Get, Set, Has, Delete, DeleteAll, kStatements };

    std::filesystem::path file;
    sqlite3* db = nullptr;
    sqlite3_stmt* statements[kStatements] = {};
    bool persistent = false;
    bool readOnly = false; // the file is read, and this run's changes are kept in memory

    Impl(std::filesystem::path f, bool onlyRead) : file(std::move(f)) { open(onlyRead); }
    ~Impl() { close(); }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    // Statements go first, because sqlite3_close refuses to close a connection that still has
    // some. Null handles are harmless to both calls, so closing twice is fine.
    void close() {
        for (auto*& s : statements) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        sqlite3_close(db);
        db = nullptr;
    }

    // The message is copied before the close because its text belongs to the connection. A failed
    // open usually still leaves a handle to ask and to close; with none, the code's general text
    // is used.
    int fail(int rc, std::string& why) {
        why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        close();
        return rc;
    }

    // Expects db to be null, since the open overwrites it. Every failure path closes the
    // connection again, so the caller can go straight on to the next fallback.
    int tryOpen(const std::string& name, std::string& why) {
        int rc =
            sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, why);
        // SQLite quietly opens a file it may not write for reading only.
        if (sqlite3_db_readonly(db, "main") == 1) {
            close();
            why = "the file may not be written";
            return SQLITE_READONLY;
        }
        return setUp(why);
    }

    // The file as it is, copied into memory: nothing is written to it, this run's changes stay
    // in memory.
    int tryOpenCopy(std::string& why) {
        int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        if (rc != SQLITE_OK) return fail(rc, why);
        rc = checkIntact(why);
        if (rc != SQLITE_OK) return rc;
        return copyIntoMemory(why);
    }

    // Replaces the open connection with an in-memory copy of its database.
    int copyIntoMemory(std::string& why) {
        // The cached statements belong to the connection about to become the source, which could
        // not be closed while they exist.
        for (auto*& s : statements) {
            sqlite3_finalize(s);
            s = nullptr;
        }
        sqlite3* source = db;
        db = nullptr;
        int rc = sqlite3_open(":memory:", &db);
        if (rc == SQLITE_OK) {
            sqlite3_backup* copy = sqlite3_backup_init(db, "main", source, "main");
            // A step of -1 copies all remaining pages at once and reports SQLITE_DONE, which is
            // turned into SQLITE_OK below. The backup must be finished before the source is
            // closed.
            rc = copy ? sqlite3_backup_step(copy, -1) : sqlite3_errcode(db);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
            sqlite3_backup_finish(copy);
            if (rc != SQLITE_OK) why = sqlite3_errstr(rc);
        }
        sqlite3_close(source);
        if (rc != SQLITE_OK) {
            close();
            return rc;
        }
        return setUp(why);
    }

    // Order matters: the busy timeout comes before the first statement that may meet another
    // program's lock, and the table must exist before statements naming it can be prepared.
    int setUp(std::string& why) {
        int rc = SQLITE_OK;
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // With a write-ahead log and full sync, each commit is on disk when it returns.
        for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL", kCreate}) {
            rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            if (rc != SQLITE_OK) return fail(rc, why);
        }
        rc = checkIntact(why);
        if (rc != SQLITE_OK) return rc;
        static constexpr const char* kSql[kStatements] = {
            "SELECT value FROM preferences WHERE key = ?1",
            ("INSERT INTO preferences(key, value) VALUES(?1, ?2) "
             "ON CONFLICT(key) DO UPDATE SET value = excluded.value"),
            "SELECT 1 FROM preferences WHERE key = ?1",
            "DELETE FROM preferences WHERE key = ?1",
            "DELETE FROM preferences",
        };
        for (int i = 0; i < kStatements; ++i) {
            rc = sqlite3_prepare_v3(db, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements[i],
                                    nullptr);
            if (rc != SQLITE_OK) return fail(rc, why);
        }
        return SQLITE_OK;
    }

    // An intact database answers with the single row "ok"; other text is the first problem found
    // and counts as corruption. On failure the connection is closed, so callers only return the
    // code.
    int checkIntact(std::string& why) {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc != SQLITE_OK) return fail(rc, why);
        rc = sqlite3_step(check);
        std::string verdict;
        if (rc == SQLITE_ROW)
            if (const unsigned char* t = sqlite3_column_text(check, 0))
                verdict = reinterpret_cast<const char*>(t);
        // Finalized before fail, which closes the connection and could not do so with this
        // statement open.
        sqlite3_finalize(check);
        if (rc != SQLITE_ROW) return fail(rc, why);
        if (verdict != "ok") {
            why = "integrity check: " + verdict;
            close();
            return SQLITE_CORRUPT;
        }
        return SQLITE_OK;
    }

    void open(bool onlyRead) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        std::string why;
        // Asking only to read skips the writing attempt and enters the branch below as if SQLite
        // had refused to write. A file that does not exist is then not created, and the run goes
        // to memory.
        int rc = onlyRead ? SQLITE_READONLY : tryOpen(file.string(), why);
        if (rc == SQLITE_OK) {
            persistent = true;
            return;
        }
        // The code alone is not enough: SQLITE_CANTOPEN also comes back when the path is a folder
        // or its parent is missing, and then there is nothing to copy.
        if (isReadOnlyCode(rc) && std::filesystem::is_regular_file(file, ec)) {
            // Intact but not ours to write: keep the player's values, moving nothing.
            std::string copyWhy;
            rc = tryOpenCopy(copyWhy);
            if (rc == SQLITE_OK) {
                reportReadOnly(why.empty() ? "opened for reading" : why);
                return;
            }
            // Only damage found while copying falls through to the move below; after other
            // failures the file stays where it is.
            if (!isDamage(rc)) {
                openInMemory(copyWhy);
                return;
            }
            why = copyWhy;
        }
        if (isBusy(rc)) {
            // Held by another program: it is not ours to move aside.
            openInMemory(why);
            return;
        }
        if (std::filesystem::exists(file, ec) && moveAsideWithCompanions(why)) {
            rc = tryOpen(file.string(), why);
            if (rc == SQLITE_OK) {
                persistent = true;
                return;
            }
        }
        openInMemory(why);
    }

    void reportReadOnly(const std::string& why) {
        log::error(
            "preferences \"{}\" can only be read ({}); this run's changes are kept in memory",
            file.string(), why);
        persistent = false;
        readOnly = true;
    }

    // The file stopped taking writes while in use: go on with a copy of it in memory.
    bool toCopy(const std::string& why) {
        if (!persistent || !db) return false;
        std::string copyWhy;
        if (copyIntoMemory(copyWhy) == SQLITE_OK)
            reportReadOnly(why);
        else
            openInMemory(copyWhy);
        return true;
    }

    // Starts empty and expects db to be closed already. If this fails too, the statements stay
    // null, so reads give their defaults and writes return false.
    void openInMemory(const std::string& why) {
        log::error("preferences \"{}\" can't be opened ({}); this run keeps them in memory",
                   file.string(), why);
        persistent = false;
        std::string memoryWhy;
        if (tryOpen(":memory:", memoryWhy) != SQLITE_OK)
            log::error("preferences can't be kept at all: {}", memoryWhy);
    }

    bool moveAsideWithCompanions(const std::string& why) {
        // The connection must let go of the file before it is renamed. A clean close may also fold
        // in and delete the write-ahead log, which is why each companion is looked for first.
        close();
        auto aside = moveAside(file, "the preferences database can't be used: " + why);
        if (!aside) return false;
        std::error_code ec;
        for (const char* suffix : kCompanions) {
            const auto from = withSuffix(file, suffix);
            // The suffix goes after the new name, as in "preferences.sqlite.corrupt-1-wal",
            // because SQLite looks for the log under the database's full name. An error here is
            // ignored, as the main file has already moved.
            if (std::filesystem::exists(from, ec))
                std::filesystem::rename(from, withSuffix(*aside, suffix), ec);
        }
        return true;
    }

    // A database found damaged while in use: start afresh, as at opening.
    void recover(const std::string& why) {
        // A memory database has no file of its own to move; moving the one on disk would set aside
        // data that is not in use.
        if (!persistent) return;
        if (moveAsideWithCompanions(why)) {
            std::string reopenWhy;
            if (tryOpen(file.string(), reopenWhy) == SQLITE_OK) return;
            openInMemory(reopenWhy);
            return;
        }
        openInMemory(why);
    }

    std::string reportError(const char* what, std::string_view key, int rc) {
        std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        log::error("preferences \"{}\": {} \"{}\" failed: {}", file.string(), what, key, why);
        return why;
    }

    // Runs one statement on `key`; retries once on a fresh database if this one is damaged.
    template <class Bind, class Read>
    bool run(Statement which, const char* what, std::string_view key, Bind&& bind, Read&& read) {
        // The second pass runs on whatever replaced the database. If the file turns read-only
        // during setInt, the first step fails, toCopy switches to memory, and the second pass
        // stores the value there and returns true.
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (!statements[which]) return false;
            int rc = SQLITE_OK;
            std::string why;
            {
                // This scope must end before toCopy or recover runs: they finalize the statement,
                // and the destructor would otherwise reset a freed one. The error text is taken
                // inside it, before the reset.
                Use use(statements[which]);
                if (!use.bindKey(key)) {
                    reportError(what, key, SQLITE_TOOBIG);
                    return false;
                }
                bind(use);
                rc = use.step();
                if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
                    // Called while the statement still stands on its row, since column values are
                    // gone after the reset. SQLITE_DONE means no row: a key not found, or a
                    // finished write.
                    read(use, rc);
                    return true;
                }
                why = reportError(what, key, rc);
            }
            if (isReadOnlyCode(rc) && toCopy(why)) continue;
            if (!isDamage(rc)) return false;
            recover(why);
        }
        return false;
    }
};

// When the folder can't be made, pathFor gives none; the plain path is used instead, so that Impl
// tries it and ends in memory rather than the constructor failing.
Preferences::Preferences(const DataFolder& folder)
    : Preferences(folder.pathFor(kFileName).value_or(folder.root() / kFileName)) {
}

Preferences::Preferences(std::filesystem::path file, bool readOnly)
    : impl_(std::make_unique<Impl>(std::move(file), readOnly)) {
}

// Defined here because unique_ptr needs the complete Impl to delete it.
Preferences::~Preferences() = default;

int Preferences::getInt(std::string_view key, int defaultValue) const {
    int out = defaultValue;
    impl_->run(
        Impl::Get, "reading", key, [](Use&) {},
        [&](Use& use, int rc) {
            if (rc != SQLITE_ROW) return;
            const sqlite3_int64 v = use.column();
            // The column holds 64 bits, so values outside int are clamped rather than wrapped:
            // 3000000000 is returned as 2147483647.
            out = v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v);
        });
    return out;
}

bool Preferences::setInt(std::string_view key, int value) {
    return impl_->run(
        Impl::Set, "writing", key, [&](Use& use) { use.bindValue(value); }, [](Use&, int) {});
}

// Prepares its own statement and does not go through run, so there is no retry on a replaced
// database. Values are clamped as in getInt.
std::vector<std::pair<std::string, int>> Preferences::all() const {
    std::vector<std::pair<std::string, int>> out;
    if (!impl_->db) return out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(impl_->db, "SELECT key, value FROM preferences ORDER BY key", -1, &stmt,
                           nullptr) != SQLITE_OK)
        return out;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // The pointer is valid only until the next step, so the key is copied into the list within
        // the same turn.
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
        out.emplace_back(k ? k : "", v > INT_MAX   ? INT_MAX
                                     : v < INT_MIN ? INT_MIN
                                                   : static_cast<int>(v));
    }
    sqlite3_finalize(stmt);
    return out;
}

// False both when the key is absent and when the read failed; only the log tells them apart.
bool Preferences::hasKey(std::string_view key) const {
    bool found = false;
    impl_->run(
        Impl::Has, "reading", key, [](Use&) {}, [&](Use&, int rc) { found = rc == SQLITE_ROW; });
    return found;
}

// Deleting an absent key succeeds too, since a DELETE that matches no row still ends in
// SQLITE_DONE.
bool Preferences::deleteKey(std::string_view key) {
    return impl_->run(
        Impl::Delete, "deleting", key, [](Use&) {}, [](Use&, int) {});
}

// Repeats the retry pattern of run, which can't be used here because it binds a key and this
// statement has no parameter.
bool Preferences::deleteAll() {
    Impl& i = *impl_;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!i.statements[Impl::DeleteAll]) return false;
        int rc = SQLITE_OK;
        std::string why;
        {
            Use use(i.statements[Impl::DeleteAll]);
            rc = use.step();
            if (rc == SQLITE_DONE) return true;
            why = i.reportError("deleting", "every key", rc);
        }
        if (isReadOnlyCode(rc) && i.toCopy(why)) continue;
        if (!isDamage(rc)) return false;
        i.recover(why);
    }
    return false;
}

const std::filesystem::path& Preferences::file() const {
    return impl_->file;
}

// Also false when working on a copy of a read-only file; isReadOnly tells that case from an empty
// memory database.
bool Preferences::isPersistent() const {
    return impl_->persistent;
}

bool Preferences::isReadOnly() const {
    return impl_->readOnly;
}

} // namespace engine
