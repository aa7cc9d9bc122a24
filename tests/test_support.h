// Shared helpers of the tests: a headless platform with a fresh folder.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "test_paths.h"
#include "weekend_script_support.h"
#include "game/game_state_reset.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "platform/trace.h"

// EXPECT_DEBUG_DEATH as the code under test is built: it dies of a debug
// check where the checks are on, and runs the statement where they are off.
// (gtest's own macro asks NDEBUG of the test file, which may have been
// compiled by another build than the code it tests.)
#define EXPECT_DEBUG_CHECK_DEATH(statement, regex) \
    do {                                           \
        if (kDebugChecks) {                        \
            EXPECT_DEATH(statement, regex);        \
        } else {                                   \
            statement;                             \
        }                                          \
    } while (0)

// The long runs that play like a player or repeat one run over many items
// (seeds, weekends, tracks), and how much of each the sanitizer pass
// (kSanitizerBuild, test_paths.h) plays. The plain pass plays every one in
// full, with every check; in the sanitizer pass a run of the game costs four
// to eight times as much, so there each plays a sample chosen to still take
// the sanitizers down every kind of path: every screen, every session of a
// weekend, every data file's reader, every track, a save and a load. The
// careers (a whole season, two seasons with the new year between, the
// careful player's) play in the plain pass only; every other test runs in
// full in both builds (./test.sh runs a case that asks nothing of its build
// in the sanitizer pass only: tests/CMakeLists.txt).
enum class LongRun {
    // The random player's seeds from each place: the first one, a few
    // thousand inputs over the place's screens (at the weekend its
    // sessions too).
    random_player_seeds,
    // The seeds of each damaged data file: the first one, so every reader
    // still meets random bytes (with and without its delivered copy), and
    // every kind of outcome (refused, raced and saved and loaded) stays.
    data_file_seeds,
    // The recipe season's weekends: two, so a trip from the hub after a
    // race's result is played too.
    recipe_season_races,
    // The weekends a quick start books from the ramp: two, so both kinds
    // of trip stay (the first from the new game, one after a race's result
    // and its notices) and both pairs of compounds are loaded; the third
    // repeats the second's path with the first pair again.
    quick_start_races,
    // The automatic cameras' modes surveyed on each track (the zone table's
    // and the garage's): one, taking turns from track to track, so every
    // track's cameras are still driven and each mode over half the tracks.
    camera_modes_per_track,
    // The grid's ends seen by the start cameras on each track (the pole and
    // the last place): one, the pole's, and the last place's on every other
    // track, so every track's start is still drawn and both ends seen.
    grid_ends_per_track,
    // The qualifying's dice for each track of the calendar: one, so every
    // track's computer qualifying still runs (the poles' share, a figure of
    // all the dice together and the same in both builds, is checked in the
    // plain pass).
    qualifying_seeds,
};
// The dates' test samples by the form of the date and by what a new month
// changes on the screen (tests/program_dates_test.cpp lists them).
// The walk samples by place, not by a count: it walks no pairs, and each
// screen several hubs open (the office's) has its zones clicked from one
// place only (tests/program_walk_test.cpp lists them), but is opened and
// checked, its texts too, wherever it is found.

// How many of a long run's `full` items this build plays.
inline int sample_of(LongRun run, int full) {
    if (!kSanitizerBuild) return full;
    switch (run) {
    case LongRun::random_player_seeds: return std::min(full, 1);
    case LongRun::data_file_seeds: return std::min(full, 1);
    case LongRun::recipe_season_races: return std::min(full, 2);
    case LongRun::quick_start_races: return std::min(full, 2);
    case LongRun::camera_modes_per_track: return std::min(full, 1);
    case LongRun::grid_ends_per_track: return std::min(full, 1);
    case LongRun::qualifying_seeds: return std::min(full, 1);
    }
    return full;
}

// A fresh, empty folder for one test case.
inline std::filesystem::path make_test_dir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::filesystem::path dir = std::filesystem::path(KORVANTA_TEST_TMP) /
                                (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A game folder of the test's own in dir/game: the generated folder's files
// through links, and a SAVE folder that holds only what the game ships
// there (the version file and the earlier seasons' history).
inline std::filesystem::path make_game_root(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    const fs::path root = dir / "game";
    fs::create_directories(root / "SAVE");
    for (const auto& e : fs::directory_iterator(KORVANTA_GAME_DIR)) {
        if (e.path().filename() == "SAVE") continue;
        fs::create_directory_symlink(e.path(), root / e.path().filename());
    }
    fs::copy_file(fs::path(KORVANTA_GAME_DIR) / "SAVE" / "VERSION.INF", root / "SAVE" / "VERSION.INF");
    if (fs::exists(fs::path(KORVANTA_GAME_DIR) / "SAVE" / "HISTORY.DAT"))
        fs::copy_file(fs::path(KORVANTA_GAME_DIR) / "SAVE" / "HISTORY.DAT", root / "SAVE" / "HISTORY.DAT");
    return root;
}

inline void write_text_file(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}

inline void write_binary_file(const std::filesystem::path& p, const void* data, size_t size) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary).write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
}

inline void write_binary_file(const std::filesystem::path& p, const std::vector<uint8_t>& bytes) {
    write_binary_file(p, bytes.data(), bytes.size());
}

// Bytes written as a list of numbers: byte_list({0x05, 0x00, 0xFF}).
inline std::vector<uint8_t> byte_list(std::initializer_list<int> list) {
    std::vector<uint8_t> v;
    for (int b : list) v.push_back(static_cast<uint8_t>(b));
    return v;
}

// How often `what` stands in the text (overlapping places count).
inline int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A whole file in one read of its size (a character-wise read of a large
// trace or archive costs seconds in the unoptimised sanitizer build). A file
// that is still being written yields what stood in it at the read; a missing
// one yields nothing.
template <typename Bytes>
inline Bytes read_file_as(const std::filesystem::path& p) {
    Bytes bytes;
    std::ifstream f(p, std::ios::binary | std::ios::ate);
    if (!f) return bytes;
    const std::streamoff size = f.tellg();
    if (size <= 0) return bytes;
    bytes.resize(static_cast<size_t>(size));
    f.seekg(0);
    f.read(reinterpret_cast<char*>(bytes.data()), size);
    bytes.resize(static_cast<size_t>(f.gcount()));
    return bytes;
}

inline std::string read_text_file(const std::filesystem::path& p) { return read_file_as<std::string>(p); }
inline std::vector<uint8_t> read_binary_file(const std::filesystem::path& p) {
    return read_file_as<std::vector<uint8_t>>(p);
}

// Script lines that work the start menu by its buttons once it has come in
// (its pieces slide for about a second): the new-game entry starts chosen,
// so its confirm button starts a game; the other entries are chosen first.
// The menu's pieces slide out after the choice: a script that ends earlier
// quits the program.
constexpr const char* kStartMenuIn = "wait_picture 0xA76D4D\nwait 130\n";
constexpr const char* kStartMenuConfirm = "click 250 436\n";
// The set-up of one player after the main menu: on the player screen the
// top group's entry and its confirm button; on the team choice the second
// row (team 3) and the confirm button; the objectives as they stand.
constexpr const char* kPlayerScreenTopGroup = "click 300 160\nwait 30\nclick 250 436\nwait 260\n";
constexpr const char* kTeamChoiceSecondRow = "click 60 167\nwait 240\n";
constexpr const char* kTeamChoiceConfirm = "click 250 436\nwait 300\n";
constexpr const char* kObjectivesConfirm = "click 250 436\nwait 150\n";
// "Add player" at the options, as a player works it: the player screen's
// top group, its first free team, the multi-player settings; then the
// options again.
inline const std::string kOptionsAddPlayer = std::string("click 180 382\nwait 300\n") + kPlayerScreenTopGroup +
                                             kTeamChoiceConfirm + kStartMenuConfirm + "wait 400\n";
// A new game of one player with team 3, from the main menu to the game.
constexpr const char* kStartMenuNewGame =
    "wait_picture 0xA76D4D\nwait 130\nclick 250 436\nwait 250\n"
    "click 300 160\nwait 30\nclick 250 436\nwait 260\n"
    "click 60 167\nwait 240\n"
    "click 250 436\nwait 300\n"
    "click 250 436\nwait 150\n";
constexpr const char* kStartMenuQuit = "wait_picture 0xA76D4D\nwait 130\nclick 300 346\nwait 80\nclick 250 436\n";
constexpr const char* kStartMenuEditors = "wait_picture 0xA76D4D\nwait 130\nclick 300 298\nwait 80\nclick 250 436\n";

// Clicks on the day and on the month of a date text placed at (x, y) with
// this width: the long form "dd.mm.yyyy" (86 pixels at most in its font)
// or the short "dd.mm" (43), centred in the width.
inline std::string date_day_click(int x, int y, int width, bool short_form = false) {
    const int start = x + (width - (short_form ? 43 : 86)) / 2;
    return "click " + std::to_string(start + 11) + " " + std::to_string(y + 4) + "\nwait 20\n";
}
inline std::string date_month_click(int x, int y, int width, bool short_form = false) {
    const int start = x + (width - (short_form ? 43 : 86)) / 2;
    return "click " + std::to_string(start + (short_form ? 31 : 33)) + " " + std::to_string(y + 4) + "\nwait 20\n";
}
// Puts the game's hooks back as the program installs them, after a test
// filled or emptied some of them (the next test in the process expects them).
void restore_game_hooks();

// The headless platform, started for one test with its own folder as the
// game root (or the generated game folder), stopped at the end.
// A test that runs the game program for minutes keeps it started only while
// it makes the scripts from this process's world: a started platform's
// watchdog takes the test's wait on the program for a loop that never
// pumps.
struct HeadlessPlatform {
    std::filesystem::path dir;
    explicit HeadlessPlatform(bool generated_root = false, const std::string& script = "") : dir(make_test_dir()) {
        start(generated_root ? std::filesystem::path(KORVANTA_GAME_DIR) : dir, script);
    }
    // Again in the test's folder, its files kept, over the game root given.
    HeadlessPlatform(const std::filesystem::path& folder, const std::filesystem::path& root) : dir(folder) {
        start(root, "");
    }
    ~HeadlessPlatform() { plat::shutdown(); }

private:
    void start(const std::filesystem::path& root, const std::string& script) {
        plat::Options o;
        o.headless = true;
        o.max_ticks = 360000;
        o.exit_on_quit = false;   // a quit must not end the test program before its checks
        o.shots = dir.string();
        o.trace = (dir / "trace.txt").string();
        plat::set_root(root);
        EXPECT_TRUE(plat::startup(o));
        if (!script.empty()) {
            std::string error;
            EXPECT_TRUE(plat::script_parse(script, error)) << error;
        }
    }

public:
    // The lines that wait for their tick's end too.
    std::string trace_text() const {
        plat::trace_flush();
        return read_text_file(dir / "trace.txt");
    }
};
