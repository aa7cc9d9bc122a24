// The world's data files: the input replaces or patches some of them, the
// others are the generated ones. The start's check of every file runs
// first (the track file's only when the input changed it: it is large),
// then the whole world is loaded and the computer teams' empty seats are
// filled, as a new game does. A new game on what the start took must save
// a game that loads, at once, after its first day and after its first race
// weekend, whose race runs through the session's steps (the lap and
// intermediate times the track's values make; a save refused is a finding:
// every save of such a game would be lost).
//
// Input: changes one after another. [file number][u32 length][bytes]
// replaces the file (a length past the end takes what is left); with the
// file number's top bit set, [file number | 0x80][u32 offset][u32 length]
// [bytes] writes the bytes into the generated file at the offset (wrapped
// within it), so a small input reaches any record. File numbers (mod 7):
// STRINFO, FAHRER, INGS, MOTOREN, SPONSOR, TEAMS, STRECKEN.
#include <algorithm>
#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>

#include "engine/random.h"
#include "fuzz/fuzz_support.h"
#include "game/run_game.h"
#include "platform/files.h"
#include "race/race_weekend.h"
#include "race/track_path.h"
#include "tests/world_game_support.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/save_games.h"
#include "world/world_database.h"

namespace {

const char* const kDataFiles[] = {"STRINFO.DAT", "FAHRER.DAT", "INGS.DAT",    "MOTOREN.DAT",
                                  "SPONSOR.DAT", "TEAMS.DAT",  "STRECKEN.DAT"};
constexpr size_t kDataFileCount = std::size(kDataFiles);
constexpr size_t kTrackFile = 6;
// More steps than a race of the generated tracks takes.
constexpr int32_t kWorldDataRaceSteps = 200'000;

void require_world_data_save_loads(const char* when) {
    const std::vector<uint8_t> image = build_save_image();
    const char* refusal = image.empty() ? "no image" : take_save_image(image.data(), image.size());
    if (refusal == nullptr) return;
    std::fprintf(stderr, "fuzz: a save of the game %s is refused (%s)\n", when, refusal);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The editors' delivered copies give the damaged values of their files;
    // the race weekend sets its track up from the 3D archive and its
    // resources.
    start_fuzz_game({"3D.RSC", "QX_E.RSC"});
    static std::vector<uint8_t> generated[kDataFileCount];
    if (generated[0].empty()) {
        install_game_hooks();
        for (size_t i = 0; i < kDataFileCount; ++i)
            generated[i] = read_generated_file((std::string("DATA97_E/") + kDataFiles[i]).c_str());
        for (const char* copy : {"FAHRER.ORG", "INGS.ORG", "TEAMS.ORG"}) {
            const std::vector<uint8_t> bytes = read_generated_file((std::string("DATA97_E/") + copy).c_str());
            write_game_file(std::string("DATA97_E\\") + copy, bytes.data(), bytes.size());
        }
    }
    std::vector<uint8_t> files[kDataFileCount];
    bool changed[kDataFileCount] = {};
    for (size_t at = 0; at + 5 <= size;) {
        const size_t file = (data[at] & 0x7f) % kDataFileCount;
        if (files[file].empty()) files[file] = generated[file];
        changed[file] = true;
        if ((data[at] & 0x80) == 0) {
            const size_t n = std::min<size_t>(static_cast<uint32_t>(plat::get_le32(data + at + 1)), size - at - 5);
            files[file].assign(data + at + 5, data + at + 5 + n);
            at += 5 + n;
            continue;
        }
        if (at + 9 > size) break;
        const size_t offset = static_cast<uint32_t>(plat::get_le32(data + at + 1));
        const size_t n = std::min<size_t>(static_cast<uint32_t>(plat::get_le32(data + at + 5)), size - at - 9);
        std::vector<uint8_t>& f = files[file];
        for (size_t k = 0; k < n && !f.empty(); ++k) f[(offset + k) % f.size()] = data[at + 9 + k];
        at += 9 + n;
    }
    // A file the input leaves alone is written again only after an input changed it.
    static bool on_disk_generated[kDataFileCount] = {};
    for (size_t i = 0; i < kDataFileCount; ++i) {
        if (!changed[i] && on_disk_generated[i]) continue;
        const std::vector<uint8_t>& f = changed[i] ? files[i] : generated[i];
        write_game_file(std::string("DATA97_E\\") + kDataFiles[i], f.data(), f.size());
        on_disk_generated[i] = !changed[i];
    }
    survives([&] {
        if (changed[kTrackFile]) check_track_file_at_startup();
        check_data_files_at_startup();
        load_game_database();
        load_sponsors_file();
        fill_empty_driver_seats();
        random_seed(4711);
        start_new_world({9});
        require_world_data_save_loads("at its start");
        g_discard_due_events = 1;
        advance_clock_hours(24, g_date);
        g_discard_due_events = 0;
        require_world_data_save_loads("after its first day");
        // The race through the session's steps, every lap and intermediate
        // timed on the track's values.
        g_live_race_step_cap = kWorldDataRaceSteps;
        g_game_state = kStateRaceWeekend;
        g_overdue_mode = kOverdueMode;   // the race's notices answer unseen
        run_unseen_weekend(WeekendState::Hub);
        g_overdue_mode = 0;
        g_live_race_step_cap = 0;
        require_world_data_save_loads("after its first race");
    });
    g_discard_due_events = 0;
    g_overdue_mode = 0;
    g_live_race_step_cap = 0;
    return 0;
}
