#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/Session.h"
#include "engine/testing/TempFolder.h"

namespace apptest {

// A copy of the shipped content (without its art) in a folder of its own, for a test to break.
class ContentCopy {
public:
    ContentCopy() {
        namespace fs = std::filesystem;
        const fs::path from = PARKPLAY_SOURCE_CONTENT;
        for (const char* part :
             {"build.json", "sprites.json", "sounds.json", "scenes", "templates", "clips"})
            if (fs::exists(from / part))
                fs::copy(from / part, folder_ / part, fs::copy_options::recursive);
    }
    std::filesystem::path operator/(const std::filesystem::path& file) const {
        return folder_ / file;
    }
    void write(const std::filesystem::path& file, const std::string& text) const {
        std::ofstream(folder_ / file) << text;
    }
    std::string path() const { return folder_.path().string(); }

private:
    engine::harness::TempFolder folder_;
};

// `parkplay validate` over a content folder: its exit status and every problem, one line each.
struct Validation {
    int status = -1;
    std::vector<std::string> problems;
};

inline Validation validate(const std::string& content) {
    engine::harness::TempFolder data;
    auto options = park::app::Options::quietHeadless(content, data.path().string());
    park::app::Session session(options);
    Validation v;
    v.status = session.validate();
    v.problems = session.validationProblems();
    return v;
}

} // namespace apptest
