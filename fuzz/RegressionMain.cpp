#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "fuzz/Targets.h"

// fuzz_regressions <target> <file or folder>...: feeds every file (a folder's in name order) to
// the target's entry function, as the fuzzer would. A fault crashes (or, under the sanitizers,
// reports); exit status 1 for a bad call or when there is nothing to run.
int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_regressions <target> <file or folder>...\n");
        return 1;
    }
    const std::string_view name = argv[1];
    const auto* target =
        std::find_if(std::begin(park::fuzz::kTargets), std::end(park::fuzz::kTargets),
                     [&](const auto& t) { return t.name == name; });
    if (target == std::end(park::fuzz::kTargets)) {
        std::fprintf(stderr, "no fuzz target \"%s\"\n", argv[1]);
        return 1;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        if (!fs::is_directory(argv[i])) {
            inputs.emplace_back(argv[i]);
            continue;
        }
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(argv[i]))
            if (entry.is_regular_file()) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        inputs.insert(inputs.end(), files.begin(), files.end());
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 1;
    }
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "%s: cannot be read\n", input.c_str());
            return 1;
        }
        const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
        std::printf("%s %s\n", argv[1], input.filename().c_str());
        std::fflush(stdout);
        target->entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return 0;
}
