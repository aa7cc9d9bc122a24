// Replays inputs through a fuzz target: the target named first on the
// command line, over every file of the folders (or the files) named after
// it, in name order. A fault aborts the run (under the sanitizers, with
// their report); a refusal through the fatal path is a handled input.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "fuzz/replay_targets.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const ReplayTarget* target = nullptr;
    for (size_t i = 0; argc > 1 && i < kReplayTargetCount; ++i)
        if (std::strcmp(kReplayTargets[i].name, argv[1]) == 0) target = &kReplayTargets[i];
    if (!target) {
        std::fprintf(stderr, "usage: %s TARGET FILE_OR_FOLDER...; the targets:", argv[0]);
        for (size_t i = 0; i < kReplayTargetCount; ++i) std::fprintf(stderr, " %s", kReplayTargets[i].name);
        std::fprintf(stderr, "\n");
        return 2;
    }
    std::vector<fs::path> inputs;
    for (int i = 2; i < argc; ++i) {
        const fs::path p = argv[i];
        if (fs::is_directory(p)) {
            for (const auto& e : fs::directory_iterator(p))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            inputs.push_back(p);
        } else {
            std::fprintf(stderr, "replay: %s is no file or folder\n", argv[i]);
            return 2;
        }
    }
    std::sort(inputs.begin(), inputs.end());
    for (const fs::path& p : inputs) {
        std::ifstream f(p, std::ios::binary);
        const std::vector<uint8_t> bytes(std::istreambuf_iterator<char>(f), {});
        std::fprintf(stderr, "replay: %s %s\n", target->name, p.c_str());
        target->test_one_input(bytes.data(), bytes.size());
    }
    std::printf("replayed %zu inputs through %s\n", inputs.size(), target->name);
    return inputs.empty() ? 1 : 0;
}
