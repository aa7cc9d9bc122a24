/*
 * Makes up a race result without running the race. make_offscreen_result orders the computer
 * teams' entries by strength, with random shuffles and swaps, and puts the human teams' cars at
 * the back. It retires a few computer cars and books retirements and the race record's times.
 * simulate_race_offscreen passes that result to evaluate_race_result. The outcome depends on the
 * sequence of random_range draws. apply_driver_training is separate: it raises the current team's
 * drivers' values.
 */
#include "race/offscreen_race.h"

#include "platform/trace.h"

#include <algorithm>
#include <cstdio>

#include "engine/random.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "world/current_team.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/season.h"

// Index 0 is unused; races 1..17 have their lap counts.
const int32_t g_race_lap_counts[18] = {0, 58, 71, 72, 63, 78, 65, 69, 72, 61, 45, 77, 44, 53, 71, 68, 53, 71};

namespace {

// The first seven teams by strength are reshuffled, and the first six result places are
// reshuffled.
constexpr int32_t kShuffledTeams = 7;
constexpr int32_t kShuffledLeaders = 6;
// Neighbour swaps start at place 8; retirements are drawn from place 7 on.
constexpr int32_t kFirstSwapPlace = 8;
constexpr int32_t kFirstRetirementPlace = 7;
constexpr int32_t kDidNotTakePart = 1024;
// The most a winner's race time can be.
constexpr int32_t kLongestRace = 720000;
constexpr int32_t kSkillLimit = 100;

// A seat's race entry when it holds a driver, else -1.
int32_t seat_entry(const TeamRecord& team, int seat, int32_t cars) {
    const int32_t e = team.race_entries[seat];
    // Returns -1 unless the seat holds a driver and its entry lies in 0..cars-1.
    return is_driver_index(team.driver_slots[seat]) && e >= 0 && e < cars ? e : -1;
}

void book_retirement(DriverRecord& d, int32_t r) {
    // For race 1 (58 laps) this adds random_range(1, 53) laps.
    d.career_laps += random_range(1, g_race_lap_counts[r] - 5);
    // Code 1000 comes from a 5% draw. Otherwise a fresh draw chooses 2000 or 3000 evenly.
    const int32_t code = random_range(0, 100) < 5 ? 1000 : random_range(0, 100) < 50 ? 2000 : 3000;
    if (code == 1000) {
        ++d.career_counters[kCareerPenalties];
    } else if (code == 2000) {
        ++d.career_counters[kCareerTechnicalDefects];
        if (random_range(0, 100) < 20) ++d.career_counters[kCareerCrashes];
    } else {
        ++d.career_counters[kCareerDriverErrors];
        if (random_range(0, 100) < 50) ++d.career_counters[kCareerCrashes];
    }
    // The result code adds 1..24 to the chosen base.
    d.results[r].result_code = code + random_range(1, 24);
}

void book_times(int32_t r) {
    const TrackRecord& track = g_tracks[r];
    const int32_t v = random_range(1001, 1060);
    // t = reference lap × v / 60000. With a reference lap of 60000 and v = 1030, t = 1030.
    const float t = static_cast<float>(static_cast<float>(track.reference_lap) * v * 0.000016666667);
    const int32_t w = random_range(0, 2);
    // Pole goes to one of the first three places.
    CarSlot& pole = g_car_slots[g_result_order[w]];
    CarSlot& leader = g_car_slots[g_result_order[0]];
    pole.best_lap = static_cast<int32_t>(t);
    // Race time is laps × t × 1.05, capped at kLongestRace.
    leader.race_time = std::min(static_cast<int32_t>(static_cast<float>(track.laps * t * 1.05)), kLongestRace);

    RaceResultRecord& record = g_race_results[r];
    auto team_of = [](const CarSlot& car) { return is_driver_index(car.driver) ? g_drivers[car.driver].team : 0; };
    record.pole_time = pole.best_lap;
    record.pole_driver = pole.driver;
    record.pole_team = team_of(pole);
    // The fastest lap is 3% above t and is credited to the leader.
    record.fastest_time = static_cast<int32_t>(static_cast<float>(t * 1.03));
    record.fastest_driver = leader.driver;
    record.fastest_team = team_of(leader);
    record.winner_time = leader.race_time;
    for (int k = 0; k < 3; ++k) {
        const CarSlot& car = g_car_slots[g_result_order[k]];
        const int32_t team = team_of(car);
        std::snprintf(record.podium[k].driver, sizeof record.podium[k].driver, "%s",
                      is_driver_index(car.driver) ? g_drivers[car.driver].name : "");
        std::snprintf(record.podium[k].team, sizeof record.podium[k].team, "%s",
                      is_team_index(team) ? g_teams[team].short_name : "");
    }
}

}  // namespace

int32_t compare_team_strength(int32_t a, int32_t b) {
    const int32_t sa = is_team_index(a) ? g_teams[a].strength : 0, sb = is_team_index(b) ? g_teams[b].strength : 0;
    // Orders teams from strongest down; an invalid team counts as strength 0.
    return sa > sb ? -1 : sa < sb ? 1 : 0;
}

int32_t compare_random(int32_t, int32_t) { return random_range(0, 20) - 10; }

void make_offscreen_result() {
    const int32_t c = std::clamp(g_car_slot_count, 0, kCarSlotCount);
    const int32_t r = std::clamp(g_race_number, 1, kTrackCount);
    for (int32_t i = 0; i < c; ++i) g_car_slots[i].out = g_car_slots[i].disqualified = 0;

    // The start order: teams by strength, the strongest seven shuffled.
    int32_t teams[kChampionshipTeams];
    int32_t team_count = 0;
    // The team list is read from index 1, up to kChampionshipTeams teams.
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        if (is_team_index(g_team_list[i])) teams[team_count++] = g_team_list[i];
    sort_cars(teams, team_count, compare_team_strength);
    // After the strength sort, the first seven are shuffled among themselves.
    sort_cars(teams, std::min(team_count, kShuffledTeams), compare_random);

    bool placed[kCarSlotCount] = {};
    int32_t order[kCarSlotCount];
    int32_t filled = 0;
    for (int k = 0; k < team_count; ++k) {
        // Human teams are skipped here; their cars go in the tail below.
        if (is_human_team(teams[k])) continue;
        for (int seat = 0; seat < 2; ++seat) {
            const int32_t e = seat_entry(g_teams[teams[k]], seat, c);
            // placed keeps an entry shared by two seats from appearing twice.
            if (e >= 0 && !placed[e]) order[filled++] = e, placed[e] = true;
        }
    }
    // Overtaking: neighbour swaps, only among the entries just placed.
    for (int32_t s = 1; random_range(4, 22) >= s; ++s) {
        // Only pairs within the placed entries are swapped: k runs from 8 to filled - 2.
        const int32_t k = random_range(kFirstSwapPlace, std::max(kFirstSwapPlace, filled - 2));
        if (k + 1 < filled) std::swap(order[k], order[k + 1]);
    }
    // The human teams' cars at the back (player 1 last), absent; entries
    // without a driver in between, so every entry has one place.
    int32_t tail[kCarSlotCount];
    int32_t tail_count = 0;
    int32_t human_teams = 0;
    // Players are visited from the last down, so player 1's cars end up last.
    for (int32_t p = kMaxPlayers; p >= 1; --p) {
        const int32_t t = g_player_team[p];
        if (!is_team_index(t)) continue;
        ++human_teams;
        for (int seat = 0; seat < 2; ++seat) {
            const int32_t e = g_teams[t].race_entries[seat];
            if (e >= 0 && e < c && !placed[e]) {
                tail[tail_count++] = e, placed[e] = true;
                g_car_slots[e].out = 1;
            }
        }
    }
    // Entries no seat placed fill the places between the computer cars and the tail.
    for (int32_t e = 0; e < c; ++e)
        if (!placed[e]) order[filled++] = e;
    std::copy(tail, tail + tail_count, order + filled);
    std::copy(order, order + c, g_result_order);

    sort_cars(g_result_order, std::min(c, kShuffledLeaders), compare_random);
    // Retirements among the computer cars (a place may be drawn twice).
    const int32_t last_computer = c - 1 - 2 * human_teams;
    const int32_t retirements = random_range(3, 6);
    for (int32_t n = 0; n < retirements && last_computer >= kFirstRetirementPlace; ++n)
        g_car_slots[g_result_order[random_range(kFirstRetirementPlace, last_computer)]].out = 1;
    // Finishers are moved to the front, keeping their order, and the retired cars follow.
    std::stable_partition(g_result_order, g_result_order + c, [](int32_t e) { return g_car_slots[e].out == 0; });
    set_positions();

    for (int32_t i = 0; i < c; ++i) {
        CarSlot& car = g_car_slots[i];
        if (!car_driver_has_team(i) || car.out == 0) continue;
        DriverRecord& d = g_drivers[car.driver];
        // A human team's car is booked as not taking part, not as retired.
        if (is_human_team(d.team)) d.results[r].result_code = kDidNotTakePart;
        else book_retirement(d, r);
    }
    // Times need at least three cars: pole comes from the first three places and the podium takes
    // three.
    if (c >= 3) book_times(r);
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t t = g_player_team[p];
        if (!is_team_index(t)) continue;
        for (int32_t e : g_teams[t].race_entries)
            if (e >= 0 && e < c) g_car_slots[e].out = kAbsentMark;
    }
    g_result_count = c;
}

void simulate_race_offscreen() {
    make_offscreen_result();
    evaluate_race_result(1);
    g_missed_race_count = 0;
}

void apply_driver_training() {
    if (!has_current_team()) return;
    int32_t trained = 0;
    for (int32_t d : g_teams[g_current_team].driver_slots) {
        if (!is_driver_index(d)) continue;
        ++trained;
        DriverRecord& r = g_drivers[d];
        r.test_drive_days += 1;
        plat::trace("training", "driver %d fitness %d -> %d", d, r.fitness, std::min(r.fitness + 5, kSkillLimit));
        // Fitness, experience and form each rise, capped at 100.
        r.fitness = std::min(r.fitness + 5, kSkillLimit);
        r.experience = std::min(r.experience + 3, kSkillLimit);
        r.form = std::min(r.form + 2, kSkillLimit);
    }
    plat::trace("training", "team %d drivers %d", g_current_team, trained);
}
