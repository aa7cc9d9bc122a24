#include "race/session_pictures.h"

#include <algorithm>
#include <cstring>

#include "engine/element_lists.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/mouse.h"
#include "race/finish_strip.h"
#include "race/race_session_layout.h"
#include "race/race_session_screen.h"
#include "race/session_car_sprites.h"
#include "race/session_renderers.h"
#include "race/sim_words.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/players.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// Everything a drawing reads that a frame may change, each picture's
// apart; filled whole (padding included) so that two states compare byte
// for byte. A car's place on the map and in the strip is the pixel it is
// drawn at, not its distance: a step that moves no car across a pixel
// changes neither.
struct ListRow {
    int32_t entry, own, start_number, driver, out, best_lap;
    char gap_text[kGapTextSize];
};
struct ListState {
    int32_t mouse_x, mouse_y;   // the pointer moved over them: drawn again, as before it could
    int32_t help_pointer;       // the pointer turned to help's or back: the same
    int32_t session_kind, rows;
    ListRow shown[kTimingListRows];   // the rows the list shows from its top
};
struct MapCar {
    int32_t entry, shown, player, start_number, dot;   // dot: the map pixel's screen offset
};
struct MapState {
    int32_t mouse_x, mouse_y, help_pointer;
    int32_t map_mode, test_run, players, view_on, map_dots, count;
    MapCar cars[kCarSlotCount];   // the cars the map draws
};
struct StripState {
    int32_t mouse_x, mouse_y, help_pointer;
    int32_t car_count;
    int32_t x[kCarSlotCount];   // -1: not in the strip
};
struct PicturesState {
    ListState list;
    MapState map;
    StripState strip;
};

PicturesState g_pictures_drawn_from;
uint32_t g_pictures_kept = 0;   // the pictures whose last drawing is still what the screen shows

int32_t shown_car_count() { return g_car_slot_count < kCarSlotCount ? g_car_slot_count : kCarSlotCount; }

void read_list_state(ListState& s) {
    s.mouse_x = g_mouse_x;
    s.mouse_y = g_mouse_y;
    s.help_pointer = g_help_pointer_mode;
    s.session_kind = static_cast<int32_t>(g_session_kind);
    int32_t order[kCarSlotCount];
    const int32_t n = running_order_entries(order);
    const int32_t top = std::clamp(g_timing_list_top, 1, kTimingListLastTop);
    for (int32_t k = 0; k < kTimingListRows && top - 1 + k < n; ++k) {
        const int32_t entry = order[top - 1 + k];
        const CarSlot& c = g_car_slots[entry];
        ListRow& row = s.shown[k];
        s.rows = k + 1;
        row.entry = entry;
        row.own = car_player_slot(entry) != 0 ? 1 : 0;
        row.start_number = c.start_number;
        row.driver = c.driver;
        // A race's list shows the gap (or "out"), the others the best lap.
        if (g_session_kind != SessionKind::Race) row.best_lap = c.best_lap;
        else if (c.out) row.out = 1;
        else std::memcpy(row.gap_text, c.gap_text, sizeof row.gap_text);
    }
}

void read_map_state(MapState& s) {
    s.mouse_x = g_mouse_x;
    s.mouse_y = g_mouse_y;
    s.help_pointer = g_help_pointer_mode;
    s.map_mode = g_map_mode_toggle;
    s.test_run = g_test_run;
    s.players = g_player_count;
    s.view_on = g_session_3d_view;
    s.map_dots = session_map_dots();
    // The cars the map draws (with one player the current team's two, as
    // the race screen gives its map), each at its map pixel.
    const int32_t team = g_current_team;
    const bool valid = team >= 1 && team <= kTeamCount;
    TrackMapCar drawn[kTrackMapCarsMax];
    const int32_t n = track_map_cars(valid ? g_teams[team].race_entries[0] : -1, valid ? g_teams[team].race_entries[1] : -1, drawn);
    for (int32_t k = 0; k < n; ++k) {
        MapCar& car = s.cars[s.count++];
        car.entry = drawn[k].entry;
        car.player = drawn[k].player;
        car.dot = map_pixel_of(car.entry);
        car.shown = car.dot >= 0 ? 1 : 0;
        if (car.shown) car.start_number = g_car_slots[car.entry].start_number;
    }
}

void read_strip_state(StripState& s) {
    s.mouse_x = g_mouse_x;
    s.mouse_y = g_mouse_y;
    s.help_pointer = g_help_pointer_mode;
    s.car_count = g_car_slot_count;
    for (int32_t i = 0; i < shown_car_count(); ++i) {
        const CarSlot& c = g_car_slots[i];
        int32_t x = c.in_session && !c.out ? finish_strip_x(c.lap_distance, g_track_path.lap_length, c.pit_state) : -1;
        if (x >= 0 && (!car_driver_has_team(i) || strip_car_sprite(i) == nullptr)) x = -1;
        s.x[i] = x;
    }
}

void read_pictures_state(PicturesState& s) {
    std::memset(&s, 0, sizeof s);
    read_list_state(s.list);
    read_map_state(s.map);
    read_strip_state(s.strip);
}

bool overlaps(const SessionBox& a, const SessionBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The boxes (bit k for box k) that another element to be drawn in this
// frame lies over (the pictures' own elements are not marked when this is
// asked).
uint32_t boxes_under_other_elements(const SessionBox (&boxes)[kSessionPictureCount]) {
    uint32_t under = 0;
    auto mark = [&](const ScreenElement& e) {
        if (!e.dirty) return;
        for (int32_t k = 0; k < kSessionPictureCount; ++k)
            if (overlaps({e.x, e.y, e.width, e.height}, boxes[k])) under |= 1u << k;
    };
    for (int32_t i = 1; i <= g_screen_element_count && i < kScreenElementCount; ++i) mark(g_screen_elements[i]);
    for (int32_t i = 1; i <= g_global_element_count && i < kGlobalElementCount; ++i) mark(g_global_elements[i]);
    return under;
}

// Picture k's part of the state: its bytes and their size.
void* picture_part(PicturesState& s, int32_t k, size_t& size) {
    switch (k) {
    case kSessionListPicture: size = sizeof s.list; return &s.list;
    case kSessionMapPicture: size = sizeof s.map; return &s.map;
    default: size = sizeof s.strip; return &s.strip;
    }
}

} // namespace

uint32_t keep_session_pictures(const SessionBox (&boxes)[kSessionPictureCount], bool may_keep) {
    PicturesState now;
    read_pictures_state(now);
    const uint32_t under = boxes_under_other_elements(boxes);
    uint32_t kept = 0;
    for (int32_t k = 0; k < kSessionPictureCount && may_keep; ++k) {
        size_t size = 0;
        const void* shown = picture_part(g_pictures_drawn_from, k, size);
        const void* state = picture_part(now, k, size);
        if ((g_pictures_kept & ~under) >> k & 1 && std::memcmp(state, shown, size) == 0)
            kept |= 1u << k;
    }
    // A picture drawn again over a kept one's place takes it along.
    for (int32_t k = 0; k < kSessionPictureCount; ++k)
        for (int32_t j = 0; j < kSessionPictureCount; ++j)
            if (j != k && !(kept >> j & 1) && overlaps(boxes[j], boxes[k])) kept &= ~(1u << k);
    // The others are drawn now; one that another element of this frame lies
    // over is drawn again in the next.
    for (int32_t k = 0; k < kSessionPictureCount; ++k) {
        if (kept >> k & 1) continue;
        size_t size = 0;
        void* shown = picture_part(g_pictures_drawn_from, k, size);
        std::memcpy(shown, picture_part(now, k, size), size);
        if (under >> k & 1) g_pictures_kept &= ~(1u << k);
        else g_pictures_kept |= 1u << k;
    }
    return kept;
}

void forget_session_pictures() { g_pictures_kept = 0; }

void reset_session_pictures() {
    g_pictures_drawn_from = PicturesState{};
    g_pictures_kept = 0;
}
