/*
 * Handles the day's single weather change and the panel's read-outs. update_weather_change spends
 * each of the two flags set by roll_session_weather once the humidity at the slot crosses its
 * threshold, moves g_weather one kind, rewrites the rest of the day's rain and humidity when rain
 * stops or starts, and reapplies the weather. check_weather_on_display decides the sessions in
 * which the check runs, and plan_weather_stops brings a pit stop forward for computer cars in a
 * running race.
 */
#include "race/weather_change.h"

#include <algorithm>

#include "engine/random.h"
#include "platform/trace.h"
#include "race/session_clock.h"
#include "race/sim_words.h"
#include "race/weather.h"
#include "race/race_session_screen.h"
#include "race/race_weekend.h"
#include "race/weekend_words.h"
#include "world/hot_seat.h"
#include "world/race_view_words.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// Written to g_sim_speed when rain stops or starts.
constexpr int32_t kSlowestSpeed = 159;

// The rest of the day after a change, from the slot before the current one.
template <typename Rewrite>
void rewrite_rest_of_day(int32_t slot, Rewrite rewrite) {
    // Starts one slot before the given one, or at 0 for slot 0, and runs to the day's end.
    for (int32_t s = std::max(slot, 1) - 1; s < kWeatherSlots; ++s) rewrite(s);
}

// The race runs from its start tasks (g_race_running) to its end.
bool race_running() { return g_session_kind == SessionKind::Race && g_race_running != 0 && !g_session_over; }

} // namespace

int32_t weather_panel_slot(int32_t time_of_day, int32_t lo, int32_t hi) {
    // 3240000 hundredths is 9:00, and each slot spans 25,946 hundredths; for example, 10:00
    // (3600000) gives slot 13.
    return std::clamp((time_of_day - 3240000) / 25946, lo, hi);
}

const char* track_state_word(int32_t rain) {
    if (rain > 25) return "Good";
    if (rain > 15) return "Average";
    if (rain > 0) return "Poor";
    return "Dry";
}

void update_weather_change(int32_t slot) {
    slot = std::clamp(slot, 0, kWeatherSlots - 1);
    if (g_weather_may_improve && g_humidity[slot] <= 32) {
        g_weather_may_improve = 0;
        if (g_weather == Weather::Changeable || g_weather == Weather::Rain) {
            const Weather was = g_weather;
            g_weather = was == Weather::Rain ? Weather::Changeable : Weather::Dry;
            if (was == Weather::Rain) {
                rewrite_rest_of_day(slot, [](int32_t s) {
                    g_rain_amount[s] = 0;
                    // Example: humidity 40 becomes 28.
                    g_humidity[s] = g_humidity[s] * 7 / 10;
                });
                g_sim_speed = kSlowestSpeed;
                if (race_running()) plan_weather_stops();
            }
            plat::trace("weather", "slot %d improves %d -> %d", slot, number_of(was), number_of(g_weather));
            apply_session_weather(g_weather);
        }
    }
    if (g_weather_may_worsen && g_humidity[slot] >= 27) {
        g_weather_may_worsen = 0;
        if (g_weather != Weather::Rain) {
            const Weather was = g_weather;
            g_weather = was == Weather::Dry ? Weather::Changeable : Weather::Rain;
            if (was == Weather::Changeable) {
                // One base amount of 10..30 holds for the rest of the day, and each slot adds 0..9
                // to it.
                const int32_t r = random_range(10, 30);
                rewrite_rest_of_day(slot, [r](int32_t s) {
                    g_rain_amount[s] = r + random_below(10);
                    // The panel shows humidity x 2 as percent: it stays a percentage.
                    g_humidity[s] = std::min(g_humidity[s] * 10 / 7, kMaxShownHumidity);
                });
                g_sim_speed = kSlowestSpeed;
                if (race_running()) plan_weather_stops();
            }
            plat::trace("weather", "slot %d worsens %d -> %d", slot, number_of(was), number_of(g_weather));
            apply_session_weather(g_weather);
        }
    }
}

void check_weather_on_display(int32_t slot) {
    if (g_weekend_session == kQualifyingSession || g_weekend_session == kRaceSession || g_human_player_count <= 1)
        update_weather_change(slot);
}

void plan_weather_stops() {
    for (int32_t i = 0; i < g_car_slot_count; ++i) {
        CarSlot& car = g_car_slots[i];
        if (!car_driver_has_team(i) || is_human_car(car)) continue;
        // Only cars on track or leaving the pits are replanned; human cars and cars whose driver
        // has no team keep their plans.
        if (car.pit_state != PitState::OnTrack && car.pit_state != PitState::Leaving) continue;
        // Car number 2 skips the extra stop when its next stop is within 4 laps (3 for other
        // cars), and its new stop comes 2 laps ahead instead of 1.
        const int32_t ahead = car.car_number == 2 ? 4 : 3;
        if (car.pit_plan[0].stop_lap - car.lap <= ahead) continue;
        // Shifts the plan back one place and drops the last stop, so the new stop becomes first.
        std::copy_backward(car.pit_plan, car.pit_plan + kPlannedStops - 1, car.pit_plan + kPlannedStops);
        PlannedStop& stop = car.pit_plan[0];
        stop.stop_lap = car.lap + (car.car_number == 2 ? 2 : 1);
        stop.signal_lap = stop.stop_lap - 1;
        stop.fuel_litres = 0;
    }
}
