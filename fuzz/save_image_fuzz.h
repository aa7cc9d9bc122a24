// What the two save targets share: a sound save of a new game made once,
// changed by the input, taken by the save reader and, when taken, played
// on: each player's turn in order (the hot seat's pack and unpack) with a
// status-panel update and one world day each.
//
// Input: changes one after another, each [u8 op][u32 offset][u32 value]:
// op 0 writes the value's low byte at the offset, op 1 the 32-bit word,
// op 2 cuts the image to the offset, op 3 adds one player's block of zeros.
// Offsets wrap at the image's size.
#pragma once
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "engine/random.h"
#include "fuzz/fuzz_support.h"
#include "game/run_game.h"
#include "platform/files.h"
#include "tests/world_game_support.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/save_games.h"
#include "world/setup_presets.h"
#include "screens/status_panel.h"

inline std::vector<uint8_t> make_sound_save(std::initializer_list<int32_t> teams) {
    random_seed(4711);
    start_new_world(teams);
    return build_save_image();
}

inline std::vector<uint8_t> change_save_image(std::vector<uint8_t> image, const uint8_t* data, size_t size) {
    for (size_t at = 0; at + 9 <= size; at += 9) {
        const uint8_t op = data[at] % 4;
        const uint32_t offset = static_cast<uint32_t>(plat::get_le32(data + at + 1));
        const int32_t value = plat::get_le32(data + at + 5);
        if (image.empty()) break;
        const size_t o = offset % image.size();
        if (op == 0) image[o] = static_cast<uint8_t>(value);
        if (op == 1 && o + 4 <= image.size()) plat::put_le32(image.data() + o, value);
        if (op == 2) image.resize(o);
        if (op == 3) image.resize(image.size() + sizeof(PlayerState), 0);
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
    start_fuzz_game({"DATA97_E"});
    static std::vector<uint8_t> sound;
    if (sound.empty()) {
        install_game_hooks();
        if (!survives([&] { sound = make_sound_save(teams); })) std::abort();
    }
    const std::vector<uint8_t> image = change_save_image(sound, data, size);
    survives([&] {
        if (take_save_image(image.data(), image.size()) == nullptr) play_loaded_round();
    });
    g_discard_due_events = 0;
    return 0;
}
