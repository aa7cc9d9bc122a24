/*
 * Builds the shared input test screen. The constructor sets the mode before loading the cursor
 * into element 0, then patterns the work buffer, copies it to the background and presents it, and
 * only then starts input. The destructor stops input before freeing the cursor frames.
 */
#include "engine_input_support.h"

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/mouse.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "platform/display.h"

InputScreen::InputScreen() {
    plat::set_mode(plat::Mode::Vga640);
    load_sprite_set(g_screen_elements[0], rsc::cursor_shapes, 0);
    fill_pattern(g_work_buffer, 1);
    std::memcpy(g_background_buffer, g_work_buffer, sizeof g_work_buffer);
    present_screen();
    start_input();
}

InputScreen::~InputScreen() {
    stop_input();
    free_element_frames(g_screen_elements[0], 18);
}

// Values run from 1 to 191 and are never 0. For example, x 1, y 0 and seed 1 give (3 + 0 + 11) %
// 191 + 1 = 15.
void fill_pattern(uint8_t* buffer, int seed) {
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) buffer[y * 640 + x] = static_cast<uint8_t>((x * 3 + y * 7 + seed * 11) % 191 + 1);
}

std::vector<uint8_t> work_buffer_with_cursor() {
    std::vector<uint8_t> out(g_work_buffer, g_work_buffer + kScreenBytes);
    draw_element_clipped_to_screen(out.data(), g_screen_elements[0]);
    return out;
}
