/*
 * Holds the simulation's shared words with their start values and a few lookups over the season's
 * tables: the session's track, a team's place in the team list, a car's team, and the film request
 * that the screens pick up.
 */
#include "race/sim_words.h"

#include "engine/enum_number.h"
#include "engine/random.h"
#include "race/car_model.h"
#include "world/calendar_words.h"
#include "world/player_tables.h"
#include "world/season.h"
#include "world/weekend_state.h"

int32_t g_overtaking_films = 0;
uint32_t g_dev_switches = kAllDevSwitches;
int32_t g_sim_speed = kSlowestSimSpeed;
int32_t g_quick_start = 0;

const TrackRecord& session_track() {
    int32_t t = g_test_run ? g_test_track : g_race_number;
    // A test run uses the test track; a number outside 1..kTrackCount falls back to record 0.
    return g_tracks[(t >= 1 && t <= kTrackCount) ? t : 0];
}

int32_t team_list_slot(int32_t team) {
    // The search starts at slot 1 and is bounded by both the team count and kChampionshipTeams; 0
    // means not found.
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        if (g_team_list[i] == team) return i;
    return 0;
}

int32_t car_team(const CarSlot& car) {
    int32_t d = car.driver;
    return (d >= 1 && d <= kDriverCount) ? g_drivers[d].team : 0;
}

bool film_free() { return g_clip_request == 0 && g_clip_running == 0; }

Film pick_film(Film first, Film last) {
    return static_cast<Film>(random_range(number_of(first), number_of(last)));
}

bool request_film(Film id, int32_t car, int32_t second_car) {
    // A request succeeds only when no clip is requested or running, so the first request in a step
    // wins and later ones return false.
    if (!film_free()) return false;
    g_clip_car = car;
    g_clip_second_car = second_car;
    g_clip_request = 1;
    g_clip_id = id;
    return true;
}
