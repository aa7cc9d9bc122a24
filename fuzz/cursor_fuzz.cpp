// The cursor: its shapes at offset 0 of the main resource file and the
// help pointers at the offset in the input's last four bytes, then a mouse
// move drawn with them.
#include "engine/cursor.h"
#include "engine/global_sprites.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("QX_E.RSC", data, size);
    static uint32_t pointers;
    pointers = size >= 4 ? static_cast<uint32_t>(plat::get_le32(data + size - 4)) : 0;
    ScreenElement& cursor = g_screen_elements[0];
    cursor = ScreenElement{};
    if (survives([] { load_cursor_frames(0, pointers); })) {
        set_cursor_element_position(100, 100);
        cursor.frame = 1;
        move_cursor(100, 100, 105, 103);
        move_cursor(105, 103, 300, 200);
    }
    free_element_frames(cursor, kMaxElementFrames);
    return 0;
}
