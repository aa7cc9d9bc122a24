// The test files may be compiled by another build than the one that links
// them with the code under test (the sanitizer pass links the plain build's):
// what they know of the build comes from test_paths_support.cpp, compiled by
// the linking build.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

extern "C" void __asan_init() __attribute__((weak));

namespace {

std::string read_whole_source(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

// The sanitizers' runtime is in the program exactly where the build says it
// sanitizes, whatever build compiled this file. A weak reference to the
// runtime's entry is resolved where the runtime is, linked into the program
// or loaded with it.
TEST(BuildFacts, SanitizerBuildMatchesTheLinkedRuntime) {
    const bool runtime = &__asan_init != nullptr;
    EXPECT_EQ(kSanitizerBuild, runtime);
}

// A test file that asks the preprocessor how the build was made answers for
// the build that compiled it, not for the code it tests: every such question
// goes through kSanitizerBuild, kDebugChecks and EXPECT_DEBUG_CHECK_DEATH.
TEST(BuildFacts, TestFilesAskTheBuildAtRunTime) {
    const std::vector<std::string> compile_time_facts = {"__SANITIZE_ADDRESS__", "__has_feature", "NDEBUG",
                                                         "EXPECT_DEBUG_DEATH", "ASSERT_DEBUG_DEATH"};
    // The one file that answers, the one that wraps gtest's macro and this one.
    const std::vector<std::string> allowed = {"test_paths_support.cpp", "test_support.h", "build_facts_test.cpp"};
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KORVANTA_SOURCE_DIR) / "tests")) {
        const std::string name = entry.path().filename().string();
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        if (std::find(allowed.begin(), allowed.end(), name) != allowed.end()) continue;
        const std::string text = read_whole_source(entry.path());
        for (const std::string& fact : compile_time_facts) {
            if (text.find(fact) != std::string::npos) found.push_back(name + ": " + fact);
        }
    }
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}
