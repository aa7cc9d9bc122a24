#include "race/weekend_screen_cycle.h"

#include "engine/cursor.h"
#include "engine/element_lists.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "world/locations.h"

namespace {
constexpr int32_t kFadeStep = 6;
} // namespace

void open_weekend_screen(uint32_t palette) {
    set_black_palette();
    g_timer_paused = 1;
    reset_mouse_state();
    load_palette(g_current_palette, kMainResourceFile, palette);
}

void mark_showing_elements_dirty(int32_t element_count) {
    for (int32_t i = 1; i <= element_count; ++i)
        g_screen_elements[i].dirty = g_screen_elements[i].frame != 0 || g_screen_elements[i].text != nullptr;
}

void present_weekend_screen(int32_t element_count, bool fade_in) {
    g_help_hotspot_count = 0;
    redraw_dirty_screen_elements(element_count);
    present_screen();
    redraw_mouse_cursor();
    if (fade_in) fade_in_palette(kFadeStep);
}

int32_t* take_leave_flag(int32_t* leave) {
    *leave = 0;
    int32_t* const outer = g_active_leave_flag;
    g_active_leave_flag = leave;
    g_timer_paused = 0;
    return outer;
}

void close_weekend_screen(void (*close)(), int32_t* outer_leave) {
    g_timer_paused = 1;
    reset_mouse_state();
    if (close != nullptr) close();
    g_active_leave_flag = outer_leave;
}
