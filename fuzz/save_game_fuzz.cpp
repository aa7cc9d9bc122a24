// The save game reader: a sound save of a one-player game on the generated
// world is made once; the input changes it and the reader either takes it
// or refuses it. A save it takes is played on: one status-panel update and
// one day of the world, which compute with what the save carried.
//
// Input: changes one after another, each [u8 op][u32 offset][u32 value]:
// op 0 writes the value's low byte at the offset, op 1 the 32-bit word,
// op 2 cuts the image to the offset, op 3 adds one player's block of zeros.
// Offsets wrap at the image's size.
#include <cstring>
#include <vector>

#include "engine/random.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "tests/world_game_support.h"
#include "world/game_clock.h"
#include "world/save_games.h"
#include "world/status_panel.h"

namespace {

std::vector<uint8_t> make_sound_save() {
    random_seed(4711);
    start_new_world({9});
    return build_save_image();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game({"DATA97_E"});
    static std::vector<uint8_t> sound;
    if (sound.empty() && !survives([] { sound = make_sound_save(); })) std::abort();
    std::vector<uint8_t> image = sound;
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
    survives([&] {
        if (take_save_image(image.data(), image.size()) != nullptr) return;
        update_status_panel();
        advance_clock_hours(24, g_date);
    });
    return 0;
}
