// The race display view over the weekend's own words: the car slots' timing
// words, the human cars' set-ups and the timing texts, installed for the
// renderers of the timing monitor and the standings lists.
#include "engine/format.h"
#include "race/race_display_view.h"
#include "race/sim_words.h"
#include "race/timing_text.h"
#include "world/player_tables.h"
#include "world/players.h"

namespace {

// Copies the slot's words field by field. The three gap texts are arrays in the slot, so they
// decay to pointers into it rather than copies. They therefore show whatever the slot holds when
// they are read.
bool monitor_row_car_of(int32_t car, MonitorRowCar& out) {
    if (car < 0 || car >= g_car_slot_count) return false;
    const CarSlot& c = g_car_slots[car];
    out.driver = c.driver;
    out.start_number = c.start_number;
    out.lap = c.lap;
    out.in_session = c.in_session;
    out.engine_type = c.engine_type;
    out.split1 = c.split1;
    out.split2 = c.split2;
    out.lap_time = c.lap_time;
    out.best_split1 = c.best_split1;
    out.best_split2 = c.best_split2;
    out.best_lap = c.best_lap;
    out.stop_count = c.stop_count;
    out.last_stop_time = c.last_stop_time;
    out.best_stop_time = c.best_stop_time;
    out.runs_started = c.runs_started;
    out.timed_laps = c.timed_laps;
    out.laps_crossed = c.laps_crossed;
    out.gap_text = c.gap_text;
    out.shown_gap_text = c.shown_gap_text;
    out.previous_gap_text = c.previous_gap_text;
    return true;
}

// Indices outside the car slots give null before car_setup_of is asked.
const CarSetup* setup_of_entry(int32_t car) {
    if (car < 0 || car >= g_car_slot_count) return nullptr;
    return car_setup_of(g_car_slots[car]);
}

// Only the current player's row of g_car_setups is read. Player ids 1..kMaxPlayers and car numbers
// 1..kCarsPerPlayer index it directly, so index 0 of either is never handed out.
const CarSetup* player_setup(int32_t car_number) {
    const int32_t p = current_player_id();
    if (p < 1 || p > kMaxPlayers || car_number < 1 || car_number > kCarsPerPlayer) return nullptr;
    return &g_car_setups[p][car_number];
}

// Turns the view's int flags into bools and supplies kFormatBufferSize, so a caller's buffer must
// be at least that large.
void race_time_text(int32_t time, char* buffer, int32_t show_hours, int32_t pad) {
    format_race_time(time, buffer, kFormatBufferSize, show_hours != 0, pad != 0);
}

void speed_text(int32_t time, char* buffer) { format_speed(time, buffer, kFormatBufferSize); }

} // namespace

// Replaces all five default accessors in one assignment.
void install_race_display_view() {
    g_race_display_view = {monitor_row_car_of, setup_of_entry, player_setup, race_time_text, speed_text};
}
