#include "race/race_weekend.h"

#include <algorithm>

#include "engine/random.h"
#include "platform/trace.h"
#include "race/track_path.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/location_loops.h"
#include "world/locations.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

int32_t g_session_over = 0;
int32_t g_player_colours_shown = 0;
PlaceholderFinish g_scripted_result[kPlaceholderEntries] = {};
int32_t g_scripted_result_count = 0;

namespace {

constexpr int32_t kLastWeekendEventKind = 10;   // kinds 1..10 make up a race week
constexpr int32_t kFinished = 0, kRetired = 1, kDisqualified = 2;

void take_weekend_events_off() {
    for (int32_t slot = 1; slot < kCalendarSlots; ++slot) {
        const CalendarEvent& e = g_calendar[slot];
        if (e.due.year != kFreeCalendarYear && e.kind >= 1 && e.kind <= kLastWeekendEventKind)
            remove_calendar_event(slot);
    }
}

// The evening of race day, unless the clock is already past it.
void move_clock_past_race() {
    if (g_race_number < 1 || g_race_number > kTrackCount) return;
    GameDate evening = g_tracks[g_race_number].race_week;
    evening.hour = 0;
    evening.time_of_day = 0;
    add_hours_to_date(6 * 24 + 18, evening);
    if (is_later_date_time(evening, g_date)) g_date = evening;
}

int32_t draw_result(PlaceholderFinish* out) {
    int32_t n = 0;
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const TeamRecord& team = g_teams[g_team_list[i]];
        for (int seat = 0; seat < 2; ++seat) {
            const int32_t e = team.race_entries[seat];
            if (e < 0 || e >= kCarSlotCount || team.driver_slots[seat] == 0 || n >= kPlaceholderEntries) continue;
            out[n++] = {e, random_range(1, 100) <= 12 ? kRetired : kFinished};
        }
    }
    // Stronger teams tend to finish ahead: a key of strength plus a draw.
    int32_t key[kCarSlotCount] = {};
    for (int32_t k = 0; k < n; ++k) {
        const int32_t d = g_car_slots[out[k].entry].driver;
        const int32_t t = d >= 1 && d <= kDriverCount ? g_drivers[d].team : 0;
        key[out[k].entry] = (t >= 1 && t <= kTeamCount ? g_teams[t].strength * 10 : 0) + random_range(0, 40);
    }
    std::stable_sort(out, out + n, [&](const PlaceholderFinish& a, const PlaceholderFinish& b) {
        return key[a.entry] > key[b.entry];
    });
    return n;
}

} // namespace

void run_placeholder_race(int32_t mode) {
    PlaceholderFinish result[kPlaceholderEntries];
    int32_t n = std::clamp(g_scripted_result_count, 0, kPlaceholderEntries);
    if (n > 0) std::copy(g_scripted_result, g_scripted_result + n, result);
    else n = draw_result(result);
    // Retired cars go behind every finisher: points skip only disqualified cars.
    std::stable_partition(result, result + n, [](const PlaceholderFinish& f) { return f.fate != kRetired; });

    g_result_count = 0;
    for (int32_t k = 0; k < n; ++k) {
        const int32_t e = result[k].entry;
        if (e < 0 || e >= kCarSlotCount) continue;
        CarSlot& car = g_car_slots[e];
        car.position = g_result_count;
        car.out = result[k].fate == kRetired ? 1 : 0;
        car.disqualified = result[k].fate == kDisqualified ? 1 : 0;
        car.qualified = 1;
        g_result_order[g_result_count++] = e;
    }
    evaluate_race_result(mode);
}

void run_race_weekend(int32_t first_state) {
    plat::trace("race-weekend", "%d stand-in", first_state);
    load_track_data(0);
    g_location = 3;
    set_weekend_state(first_state);
    if (g_test_run == 0) {
        take_weekend_events_off();
        move_clock_past_race();
        run_placeholder_race(0);
    }
    if (g_game_state == kStateRaceWeekend) {
        g_game_state = kStateDevelopmentSite;
        g_site_screen = 1;
    }
}
