#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class DataFolder;

// Whole numbers kept by text key between runs, in one small SQLite database in the data
// folder. Every write is its own transaction, flushed to disk before it returns, so a value
// set is a value kept, whatever happens to the process next.
//
// A database that can't be read or is damaged is moved aside (renamed "….corrupt-<n>", with an
// error in the log) and a fresh one is started; if even that fails, this run keeps its values
// in memory. An intact database that may only be read is read and left where it is (an error
// in the log, once); this run's changes to it are kept in memory. Either way the game goes on.
// Main thread only.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.sqlite";

    explicit Preferences(const DataFolder& folder);
    // `readOnly` opens the file as one that may only be read is opened (tools, tests).
    explicit Preferences(std::filesystem::path file, bool readOnly = false);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int getInt(std::string_view key, int defaultValue = 0) const;
    // False (and an error in the log) when the value could not be kept.
    bool setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    bool deleteKey(std::string_view key);
    // Every key and value, by key (for state dumps).
    std::vector<std::pair<std::string, int>> all() const;
    bool deleteAll();

    const std::filesystem::path& file() const;
    // False when the database could not be opened at all and values last only for this run.
    bool isPersistent() const;
    // True when the file could only be read: its values are there, changes last for this run.
    bool isReadOnly() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
