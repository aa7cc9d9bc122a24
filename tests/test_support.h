// Shared helpers of the tests: a headless platform with a fresh folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/script.h"

// A fresh, empty folder for one test case.
inline std::filesystem::path make_test_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(KORVANTA_TEST_TMP) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline void write_text_file(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

inline std::string read_text_file(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The headless platform, started for one test with its own folder as the
// game root (or the generated game folder), stopped at the end.
struct HeadlessPlatform {
    std::filesystem::path dir;
    explicit HeadlessPlatform(bool generated_root = false, const std::string& script = "") {
        dir = make_test_dir();
        plat::Options o;
        o.headless = true;
        o.max_ticks = 360000;
        o.exit_on_quit = false;   // a quit must not end the test program before its checks
        o.shots = dir.string();
        o.trace = (dir / "trace.txt").string();
        plat::set_root(generated_root ? std::filesystem::path(KORVANTA_GAME_DIR) : dir);
        EXPECT_TRUE(plat::startup(o));
        if (!script.empty()) {
            std::string error;
            EXPECT_TRUE(plat::script_parse(script, error)) << error;
        }
    }
    ~HeadlessPlatform() { plat::shutdown(); }
    std::string trace_text() const { return read_text_file(dir / "trace.txt"); }
};
