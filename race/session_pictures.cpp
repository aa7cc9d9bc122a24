#include "race/session_pictures.h"

#include <cstring>

#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/mouse.h"
#include "race/race_session_layout.h"
#include "race/race_session_screen.h"
#include "race/session_renderers.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/players.h"
#include "world/weekend_state.h"

namespace {

// Everything the three drawings read that a frame may change; filled whole
// (padding included) so that two states compare byte for byte.
struct ShownCar {
    float lap_distance;
    int32_t pit_state, in_session, out, team_driver, player, start_number, driver, best_lap;
    char gap_text[kGapTextSize];
};
struct PicturesState {
    int32_t car_count, list_top, session_kind, map_mode, test_run, players, view_on, lap_length, map_dots;
    int32_t mouse_x, mouse_y;   // the pointer moved over them: drawn again, as before it could
    int32_t result_order[kCarSlotCount];
    ShownCar cars[kCarSlotCount];
};

PicturesState g_pictures_drawn_from;
bool g_pictures_kept = false;   // the last drawing is still what the screen shows

void read_pictures_state(PicturesState& s) {
    std::memset(&s, 0, sizeof s);
    s.car_count = g_car_slot_count;
    s.list_top = g_timing_list_top;
    s.session_kind = static_cast<int32_t>(g_session_kind);
    s.map_mode = g_map_mode_toggle;
    s.test_run = g_test_run;
    s.players = g_player_count;
    s.view_on = g_session_3d_view;
    s.lap_length = g_track_path.lap_length;
    s.map_dots = session_map_dots();
    s.mouse_x = g_mouse_x;
    s.mouse_y = g_mouse_y;
    for (int32_t i = 0; i < g_car_slot_count && i < kCarSlotCount; ++i) {
        s.result_order[i] = g_result_order[i];
        const CarSlot& c = g_car_slots[i];
        ShownCar& k = s.cars[i];
        k.lap_distance = c.lap_distance;
        k.pit_state = static_cast<int32_t>(c.pit_state);
        k.in_session = c.in_session;
        k.out = c.out;
        k.team_driver = car_driver_has_team(i) ? 1 : 0;
        k.player = car_player_slot(i);
        k.start_number = c.start_number;
        k.driver = c.driver;
        k.best_lap = c.best_lap;
        std::memcpy(k.gap_text, c.gap_text, sizeof k.gap_text);
    }
}

bool overlaps(const ScreenElement& e, const SessionBox& b) {
    return e.x < b.x + b.w && b.x < e.x + e.width && e.y < b.y + b.h && b.y < e.y + e.height;
}

// Another element to be drawn in this frame over one of the boxes (the
// pictures' own elements are not marked when this is asked).
bool other_element_over(const SessionBox* boxes, int32_t count) {
    auto over = [&](const ScreenElement& e) {
        if (!e.dirty) return false;
        for (int32_t k = 0; k < count; ++k)
            if (overlaps(e, boxes[k])) return true;
        return false;
    };
    for (int32_t i = 1; i <= g_screen_element_count && i < kScreenElementCount; ++i)
        if (over(g_screen_elements[i])) return true;
    for (int32_t i = 1; i <= g_global_element_count && i < kGlobalElementCount; ++i)
        if (over(g_global_elements[i])) return true;
    return false;
}

} // namespace

bool session_pictures_as_shown(const SessionBox* boxes, int32_t count) {
    if (!g_pictures_kept || other_element_over(boxes, count)) return false;
    PicturesState now;
    read_pictures_state(now);
    return std::memcmp(&now, &g_pictures_drawn_from, sizeof now) == 0;
}

void note_session_pictures_drawn(const SessionBox* boxes, int32_t count) {
    read_pictures_state(g_pictures_drawn_from);
    g_pictures_kept = !other_element_over(boxes, count);
}

void forget_session_pictures() { g_pictures_kept = false; }

void reset_session_pictures() {
    g_pictures_drawn_from = PicturesState{};
    g_pictures_kept = false;
}
