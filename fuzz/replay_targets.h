// The replay program's fuzz targets: each target's entry point under a name
// of its own (the build renames LLVMFuzzerTestOneInput per target), listed
// by the target's name in a table the build generates.
#pragma once
#include <cstddef>
#include <cstdint>

struct ReplayTarget {
    const char* name;
    int (*test_one_input)(const uint8_t* data, size_t size);
};

extern const ReplayTarget kReplayTargets[];
extern const size_t kReplayTargetCount;
