// The race start's tasks (its film, the inspection when its screen is
// switched off, the weather's tyre questions) and the session screen's pit
// check.
#include <cstdio>

#include "engine/message_box.h"
#include "engine/settings.h"
#include "platform/trace.h"
#include "race/race_session_screen.h"
#include "race/sim_words.h"
#include "race/technical_inspection.h"
#include "race/tyre_rules.h"
#include "race/weekend_words.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kStartRainCompound = 5;

bool takes_part(int32_t entry) {
    if (entry < 0 || entry >= g_car_slot_count || !car_driver_has_team(entry)) return false;
    const CarSlot& car = g_car_slots[entry];
    return car.in_session != 0 && car.disqualified == 0;
}

int32_t fitted_compound(const CarSlot& car) {
    const int32_t set = car.tyre_set >= 1 && car.tyre_set < kTyreSetCount ? car.tyre_set : 1;
    return car.tyre_sets[set].compound;
}

} // namespace

void ask_weather_tyres(int32_t first) {
    if (first < 0 || first + 1 >= g_car_slot_count) return;
    const int32_t team = g_car_slots[first].owner_team;
    const bool rain = g_weather == Weather::Rain;
    bool asks = false;
    for (int32_t e = first; e <= first + 1; ++e)
        if (takes_part(e) && (fitted_compound(g_car_slots[e]) == kStartRainCompound) != rain) asks = true;
    if (!asks) return;
    char to[64];
    std::snprintf(to, sizeof to, "To the %s manager:", team >= 1 && team <= kTeamCount ? g_teams[team].name : "");
    const int32_t yes = rain ? show_message_box(to, "It has started to rain.", "Use rain tyres ?")
                             : show_message_box(to, "It is dry weather.", "Put slicks on ?");
    plat::trace("tyres", "team %d %s weather: the %s %s", team, rain ? "rain" : "dry", rain ? "rain tyres" : "slicks",
                yes ? "fitted" : "not fitted");
    if (!yes) return;
    for (int32_t e = first; e <= first + 1 && e < g_car_slot_count; ++e) {
        CarSlot& car = g_car_slots[e];
        if (rain && fitted_compound(car) != kStartRainCompound) fit_tyre_set(car, car_setup_of(car), kRainTyreSet);
        if (!rain && fitted_compound(car) == kStartRainCompound) choose_best_tyre_set(car, car_setup_of(car));
    }
}

void run_race_start_tasks() {
    if (g_race_started) return;
    g_race_started = 1;
    g_clip_request = 1;
    g_clip_id = Film::Start;
    g_clip_car = g_clip_second_car = -1;
    g_race_running = 1;
    plat::trace("race-start", "weather %d", number_of(g_weather));
    // Without the inspection's screen every human car is inspected at the
    // start; a car that fails is disqualified and does not take part.
    if (g_config.controls_visible == 0) {
        run_inspection(kDisqualifyPair);
        for (int32_t e = 0; e < g_car_slot_count; ++e)
            if (g_car_slots[e].owner_team != 0 && car_driver_has_team(e))
                plat::trace("race-start", "inspection car %d %s", e, g_car_slots[e].disqualified ? "disqualified" : "passed");
    }
    for (int32_t first = 0; first + 1 < g_car_slot_count; first += 2) {
        if (!car_driver_has_team(first) && !car_driver_has_team(first + 1)) continue;
        if (g_car_slots[first].owner_team != 0) {
            if (takes_part(first) || takes_part(first + 1)) ask_weather_tyres(first);
            continue;
        }
        for (int32_t e = first; e <= first + 1; ++e) g_car_slots[e].tyre_set = g_weather == Weather::Rain ? kRainTyreSet : 1;
    }
}

int32_t check_human_pit_stop() {
    // The pit-stop test of both cars of a player comes before the inspection test.
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t team = g_player_team[p];
        if (team < 1 || team > kTeamCount) continue;
        const int32_t* entries = g_teams[team].race_entries;
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t e = entries[k];
            if (e < 0 || e >= g_car_slot_count) continue;
            const CarSlot& car = g_car_slots[e];
            // Only a stop left for the pit-stop screen to time: a car standing
            // in its box between practice runs is not a stop.
            if (car.pit_state == PitState::InBox && car.stop_time_left == kPitScreenWait && g_option_pit_screen) return e + 1;
        }
        for (int32_t k = 0; k < 2; ++k) {
            const int32_t e = entries[k];
            if (e >= 0 && e < g_car_slot_count && g_car_slots[e].inspection_call != 0) return e + 1000;
        }
    }
    return 0;
}
