// The list of saves made again from the save files: a sound save of a new
// game, changed by the input (see save_image_fuzz.h), stands in one slot
// (and a sound one in the next) while the list is missing or cut off; the
// list is read, and each game it names is checked and taken as a load takes
// it, with the copies of its history and statistics.
//
// Input: [u8 setting] then the changes of save_image_fuzz.h. The setting's
// low four bits choose the slot (mod 10, from 1); bit 4 puts the unchanged
// save into the next slot too; bit 5 leaves a list cut off after 100 bytes
// instead of none; bit 6 gives the changed save the input's last 13,128
// bytes (or all of them) as its copy of the season history.
#include <cstdio>
#include <string>
#include <vector>

#include "fuzz/save_image_fuzz.h"
#include "world/save_slots.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game({"DATA97_E", "3D.RSC", "QX_E.RSC", "USER_E.RSC"});
    static std::vector<uint8_t> sound;
    if (sound.empty()) {
        install_game_hooks();
        if (!survives([&] { sound = make_sound_save({9}); })) std::abort();
    }
    if (size < 1) return 0;
    const uint8_t setting = data[0];
    const int32_t slot = 1 + (setting & 0x0f) % kSaveSlots;
    const std::vector<uint8_t> image = change_save_image(sound, data + 1, size - 1, sound);
    for (int32_t s = 1; s <= kSaveSlots; ++s) {
        char name[32];
        std::snprintf(name, sizeof name, "save\\SAVE.%03d", s);
        plat::remove_file(name);
        std::snprintf(name, sizeof name, "save\\HISTORY.%03d", s);
        plat::remove_file(name);
    }
    char name[32];
    std::snprintf(name, sizeof name, "save\\SAVE.%03d", slot);
    write_game_file(name, image.data(), image.size());
    if (setting & 0x10) {
        std::snprintf(name, sizeof name, "save\\SAVE.%03d", slot % kSaveSlots + 1);
        write_game_file(name, sound.data(), sound.size());
    }
    if (setting & 0x40) {
        const size_t n = std::min<size_t>(size - 1, 13'128);
        std::snprintf(name, sizeof name, "save\\HISTORY.%03d", slot);
        write_game_file(name, data + size - n, n);
    }
    plat::remove_file(kSaveSlotTableFile);
    if (setting & 0x20) {
        const std::vector<uint8_t> cut(100, 0x27);
        write_game_file(kSaveSlotTableFile, cut.data(), cut.size());
    }
    g_overdue_mode = kOverdueMode;   // the refusals' boxes answer unseen
    int32_t loaded = 0;
    survives([&] {
        load_save_slot_table();
        for (int32_t s = 1; s <= kSaveSlots; ++s)
            if (g_save_slots.state[s] != kSaveSlotEmpty && load_game(s, 1) == 1) {
                ++loaded;
                play_loaded_round();
            }
    });
    // An unchanged save the list was made again from must load.
    if (size == 1 && loaded == 0) std::abort();
    g_overdue_mode = 0;
    g_discard_due_events = 0;
    return 0;
}
