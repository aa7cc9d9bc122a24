// Sprite sets: the input as a set at offset 0, loaded from frame 1, then
// once more behind the first 18 frames (as the help pointers join the
// cursor), and unpacked for clip placement.
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("FUZZ.RSC", data, size);
    static ScreenElement e;
    e = ScreenElement{};
    if (survives([] { load_sprite_set_from(e, "FUZZ.RSC", 0, 0); })) {
        // Unpacking loads the set again into a scratch element: only a set
        // that loads is unpacked, so a refusal leaves no scratch frames.
        static ScreenElement unpacked;
        unpacked = ScreenElement{};
        load_sprite_set_unpacked(unpacked, "FUZZ.RSC", 0, 0);
        free_element_frames(unpacked, kMaxElementFrames);
    }
    survives([] { load_sprite_set_from(e, "FUZZ.RSC", 0, 18); });
    free_element_frames(e, kMaxElementFrames);
    return 0;
}
