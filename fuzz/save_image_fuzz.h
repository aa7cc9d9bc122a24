// What the two save targets share: a sound save of a new game made once,
// changed by the input, taken by the save reader and, when taken, played
// on: each player's turn in order (the hot seat's pack and unpack) with a
// status-panel update and one world day each.
//
// Input: changes one after another, each [u8 op][u32 offset][u32 value]:
// op 0 writes the value's low byte at the offset, op 1 the 32-bit word,
// op 2 cuts the image to the offset, op 3 adds one player's block of zeros,
// op 4 takes the save of the same game two seasons on instead (made once:
// its season ends' new drivers, rule changes and history among the words).
// Offsets wrap at the image's size.
#pragma once
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/message_box.h"
#include "engine/random.h"
#include "race/race_weekend.h"
#include "fuzz/fuzz_support.h"
#include "game/run_game.h"
#include "platform/files.h"
#include "tests/world_game_support.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/save_games.h"
#include "world/setup_presets.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"
#include "screens/status_panel.h"

inline std::vector<uint8_t> make_sound_save(std::initializer_list<int32_t> teams) {
    random_seed(4711);
    start_new_world(teams);
    return build_save_image();
}

// Two seasons of weekends booked in the championship's order (a scripted
// result, every car finishing) after the new game of make_sound_save.
inline std::vector<uint8_t> make_two_season_save(std::initializer_list<int32_t> teams) {
    random_seed(4711);
    start_new_world(teams);
    sign_season_sponsor();
    g_overdue_mode = kOverdueMode;
    g_scripted_result_count = 0;
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        for (int seat = 0; seat < 2; ++seat) g_scripted_result[g_scripted_result_count++] = {g_teams[g_team_list[i]].race_entries[seat], 0};
    for (int32_t race = 1; race <= 2 * kTrackCount; ++race) {
        g_location = kAtDevelopmentSite;
        g_game_state = kStateRaceWeekend;
        run_unseen_weekend(WeekendState::Hub);
    }
    g_scripted_result_count = 0;
    g_overdue_mode = 0;
    return build_save_image();
}

inline std::vector<uint8_t> change_save_image(std::vector<uint8_t> image, const uint8_t* data, size_t size,
                                              const std::vector<uint8_t>& later) {
    for (size_t at = 0; at + 9 <= size; at += 9) {
        const uint8_t op = data[at] % 5;
        const uint32_t offset = static_cast<uint32_t>(plat::get_le32(data + at + 1));
        const int32_t value = plat::get_le32(data + at + 5);
        if (image.empty()) break;
        const size_t o = offset % image.size();
        if (op == 0) image[o] = static_cast<uint8_t>(value);
        if (op == 1 && o + 4 <= image.size()) plat::put_le32(image.data() + o, value);
        if (op == 2) image.resize(o);
        if (op == 3) image.resize(image.size() + sizeof(PlayerState), 0);
        if (op == 4) image = later;
    }
    return image;
}

// One round of turns on the loaded game. Events falling due are taken off
// unhandled: their screens are not what is tried here.
inline void play_loaded_round() {
    g_discard_due_events = 1;
    const int32_t players = g_player_count;
    for (int32_t turn = 0; turn < players && turn < kMaxPlayers; ++turn) {
        update_status_panel();
        // The player's stored set-ups as the set-up screen and the departure take them.
        const int32_t p = current_player_id();
        for (int32_t t = 1; t < kTrackPresetCount; ++t) load_track_preset(0, t);
        for (int32_t slot = 0; slot < kNamedSetupCount && p >= 1 && p <= kMaxPlayers; ++slot) {
            volatile size_t length = std::strlen(named_setup_name(slot));   // the name read whole, as the panel shows it
            (void)length;
            load_named_setup(slot, g_car_setups[p][1]);
        }
        advance_clock_hours(24, g_date);
        if (players < 2) break;
        pack_player_state(0, g_turn_position);
        if (++g_turn_position > players) g_turn_position = 1;
        g_current_team = g_player_team[player_at_position(g_turn_position)];
        unpack_player_state(0, g_turn_position);
    }
    g_discard_due_events = 0;
}

inline int run_save_input(std::initializer_list<int32_t> teams, const uint8_t* data, size_t size) {
    // The later game plays two seasons, whose weekends check their tracks'
    // pictures against QX_E.RSC.
    start_fuzz_game({"DATA97_E", "3D.RSC", "QX_E.RSC"});
    static std::vector<uint8_t> sound;
    if (sound.empty()) {
        install_game_hooks();
        if (!survives([&] { sound = make_sound_save(teams); })) std::abort();
    }
    // The later game only when an input asks for it: it takes a while.
    static std::vector<uint8_t> later;
    bool wants_later = false;
    for (size_t at = 0; at + 9 <= size; at += 9) wants_later = wants_later || data[at] % 5 == 4;
    // A sound save the game made itself must load.
    if (wants_later && later.empty() &&
        !survives([&] {
            later = make_two_season_save(teams);
            if (take_save_image(later.data(), later.size()) != nullptr) std::abort();
        }))
        std::abort();
    const std::vector<uint8_t> image = change_save_image(sound, data, size, later);
    survives([&] {
        if (take_save_image(image.data(), image.size()) == nullptr) play_loaded_round();
    });
    g_discard_due_events = 0;
    return 0;
}
