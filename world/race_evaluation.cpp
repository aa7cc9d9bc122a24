/*
 * Books a finished race into the season: points, places, champions at the last race, then each
 * human player's part of the race. Mode 0 is the race played on screen; mode 1 is a race run off
 * screen, in which the players' teams took no part. evaluate_race_result awards points and places
 * once, then visits every turn position: it unpacks that player's block, runs evaluate_for_player
 * and packs the block again. Only the first visit books the team and driver tables that all
 * players share. Afterwards the turn position and its live record are restored as they were.
 */
#include "world/race_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "engine/cursor.h"
#include "engine/screen_loop_words.h"
#include "engine/screen_runner.h"
#include "engine/random.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/car_part_copies.h"
#include "world/contracts.h"
#include "world/current_team.h"
#include "world/location_words.h"
#include "world/development_services.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/initial_parts.h"
#include "world/ledger.h"
#include "world/locations.h"
#include "world/merch_orders.h"
#include "world/new_game_services.h"
#include "world/objectives.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/press_words.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world/service_calls.h"
#include "world/team_engineer.h"
#include "world/office_services.h"
#include "world/stats_services.h"
#include "world/team_money.h"

// Points for places 1 to 6, in order.
const int32_t g_race_points[kPointPlaces] = {10, 6, 4, 3, 2, 1};
// Laps per track 1..17, with index 0 unused; they are added to the game's total laps and to each
// finisher's career laps.
const int32_t g_race_laps[kTrackCount + 1] = {0,  58, 71, 72, 63, 78, 65, 69, 72, 61,
                                              45, 77, 44, 53, 71, 68, 53, 71};
// Car entries in finishing order, with g_result_count entries filled; the points and places are
// read from it.
int32_t g_result_order[kCarSlotCount] = {};
int32_t g_result_count = 0;
RaceEvaluationServices g_race_evaluation_services = {};

namespace {

constexpr int kSections = 5;

// The season's orders at race 17 (championship teams, then drivers), the
// best first.
int32_t g_team_order[kChampionshipTeams];
int32_t g_team_order_count = 0;
int32_t g_driver_order[kDriverCount];
int32_t g_driver_order_count = 0;
// Each championship team's rating of this race, (r1 + r2) / 2.
double g_team_rating[kTeamCount + 1];

bool valid_entry(int32_t e) { return e >= 0 && e < kCarSlotCount; }

const RaceEvaluationServices& services() { return g_race_evaluation_services; }

// Clamps the race number into 1..kTrackCount, so a race number of 0 is booked as race 1.
int32_t race_index() { return std::clamp(g_race_number, 1, kTrackCount); }

// The race entry of a team's seat 1 or 2, -1 when the seat is empty.
int32_t seat_entry(const TeamRecord& team, int seat) {
    if (!is_driver_index(team.driver_slots[seat])) return -1;
    const int32_t e = team.race_entries[seat];
    return valid_entry(e) ? e : -1;
}

// An off-screen race counts every car that is not out; a live race also needs the car to have
// qualified.
bool counts_as_finished(const CarSlot& car, int32_t mode) {
    return car.out == 0 && (mode == 1 || car.qualified != 0);
}

// An empty seat rates 1 and a disqualified car of a player's team rates 2; a disqualified computer
// car is rated by its position like any other.
int32_t seat_rating(const TeamRecord& team, int32_t team_index, int seat) {
    const int32_t e = seat_entry(team, seat);
    if (e < 0) return 1;
    if (is_human_team(team_index) && g_car_slots[e].disqualified != 0) return 2;
    return rate_race_result(e);
}

// Disqualified cars are skipped without using up a points place, so when the winner is
// disqualified, the second car gets 10. A car without a driver still uses up its place, because k
// moves on before the driver is checked.
void award_points(int32_t r) {
    int k = 0;
    for (int32_t n = 0; n < g_result_count && k < kPointPlaces; ++n) {
        const int32_t e = g_result_order[n];
        if (!valid_entry(e) || g_car_slots[e].disqualified != 0) continue;
        const int32_t points = g_race_points[k++];
        const int32_t d = g_car_slots[e].driver;
        if (!is_driver_index(d)) continue;
        g_drivers[d].race_points[r - 1] += points;
        g_drivers[d].season_points += points;
        const int32_t t = g_drivers[d].team;
        if (!is_team_index(t)) continue;
        g_teams[t].race_points[r - 1] += points;
        g_teams[t].points += points;
        g_team_stats.teams[t].points += points;
    }
}

// A disqualified car gets place -1 but keeps its place number: in the order disqualified, A, B,
// car A is placed 2 and B 3. A car that did not finish gets -1 and leaves no gap, and a car whose
// driver has no team is skipped without using up a place.
void award_places(int32_t r, int32_t mode) {
    int32_t place = 1;
    for (int32_t n = 0; n < g_result_count; ++n) {
        const int32_t e = g_result_order[n];
        if (!valid_entry(e)) continue;
        const CarSlot& car = g_car_slots[e];
        if (!is_driver_index(car.driver) || g_drivers[car.driver].team == 0) continue;
        DriverRaceResult& result = g_drivers[car.driver].results[r];
        if (car.disqualified != 0) {
            result.place = -1;
            ++place;   // a disqualified car leaves a gap
        } else if (counts_as_finished(car, mode)) {
            result.place = place++;
        } else {
            result.place = -1;
        }
    }
    // The players' drivers have their places cleared only after the off-screen race.
    if (mode != 1) return;
    // The players' teams did not take part in the off-screen race.
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        if (!is_team_index(g_player_team[id])) continue;
        for (int32_t d : {g_teams[g_player_team[id]].driver_slots[0], g_teams[g_player_team[id]].driver_slots[1]})
            if (is_driver_index(d)) g_drivers[d].results[r].place = -1;
    }
}

// Best first; on equal points the later in list or table order goes first.
void order_season() {
    g_team_order_count = 0;
    for (int i = g_team_count - 1; i >= 1; --i)
        if (i <= kChampionshipTeams && is_team_index(g_team_list[i]))
            g_team_order[g_team_order_count++] = g_team_list[i];
    std::stable_sort(g_team_order, g_team_order + g_team_order_count,
                     [](int32_t a, int32_t b) { return g_teams[a].points > g_teams[b].points; });
    g_driver_order_count = 0;
    for (int32_t d = kDriverCount; d >= 1; --d) g_driver_order[g_driver_order_count++] = d;
    std::stable_sort(g_driver_order, g_driver_order + g_driver_order_count,
                     [](int32_t a, int32_t b) { return g_drivers[a].season_points > g_drivers[b].season_points; });
}

// The drivers' champion is the first of the driver order, which always holds all kDriverCount
// drivers. The constructors' champion is only set when at least one team was ordered. A draw of
// 1..100 below 70 lowers the champion's form by 1..10, never below 1.
void name_champions() {
    order_season();
    if (g_team_order_count > 0) g_constructors_champion = g_team_order[0];
    g_drivers_champion = g_driver_order[0];
    DriverRecord& champion = g_drivers[g_drivers_champion];
    ++champion.titles;
    if (random_range(1, 100) < 70) champion.form = std::max(1, champion.form - random_range(1, 10));
    // The final places, taken before anybody's points are cleared: next
    // year's entry fee reads them.
    for (int i = 0; i < g_team_order_count; ++i) g_teams[g_team_order[i]].last_constructors_place = i + 1;
}

// A team missing from the order ranks one below every listed team.
int32_t rank_of_team(int32_t team) {
    for (int i = 0; i < g_team_order_count; ++i)
        if (g_team_order[i] == team) return i + 1;
    return kChampionshipTeams + 1;
}

int32_t rank_of_driver(int32_t d) {
    for (int i = 0; i < g_driver_order_count; ++i)
        if (g_driver_order[i] == d) return i + 1;
    return kDriverCount + 1;
}

bool seats_driver(const TeamRecord& team, int32_t d) {
    return is_driver_index(d) && (team.driver_slots[0] == d || team.driver_slots[1] == d);
}

// When the current team is the constructors' champion, each of its five section engineers is paid
// his title bonus. The drivers' bonus is paid when either seat holds the drivers' champion.
void pay_title_bonuses(TeamRecord& team) {
    if (g_current_team == g_constructors_champion)
        for (int32_t j = 1; j <= kSections; ++j) {
            const int32_t e = find_team_engineer(g_current_team, j);
            if (e < 1 || e > kEngineerCount) continue;
            pay_money(g_current_team, g_engineers[e].title_bonus, ledger_entry(LedgerEntry::LeaderPremiums, j));
        }
    if (seats_driver(team, g_drivers_champion)) {
        pay_money(g_current_team, g_drivers[g_drivers_champion].title_bonus, LedgerEntry::DriverPremiums);
    }
}

// The mark is "D C", "C", "D" or empty, by which titles the team won.
void write_title_mark(TeamStatEntry& entry, int32_t t) {
    const bool drivers = is_driver_index(g_drivers_champion) && g_drivers[g_drivers_champion].team == t;
    const bool constructors = g_constructors_champion == t;
    std::snprintf(entry.title_mark, sizeof entry.title_mark, "%s",
                  drivers && constructors ? "D C" : constructors ? "C" : drivers ? "D" : "");
}

// Moves the strength toward the race rating by (gap + 1) * v * 0.0125. With v = 5 and a = 9 this
// gives 5 + 5 * 5 * 0.0125 = 5.3125, which rounds back to strength 5. The whole strength is kept
// in 1..9, and the fractional one never drops below 1.
void update_strength(TeamRecord& team, double a) {
    double v = team.strength_float;
    if (a < v) v -= (v - a + 1.0) * v * 0.0125;
    else if (a > v) v += (a - v + 1.0) * v * 0.0125;
    team.strength = std::clamp(static_cast<int32_t>(std::lround(v)), 1, 9);
    team.strength_float = static_cast<float>(std::max(1.0, v));
}

// A player's team counts a race only when it was live and the team did not miss it. A computer
// team counts every race, and an off-screen race adds 2 to its off-screen count. The rating is the
// mean of the two seat ratings, so seats rated 10 and 5 give 7.5.
void book_teams(int32_t r, int32_t mode) {
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t t = g_team_list[i];
        if (!is_team_index(t)) continue;
        TeamRecord& team = g_teams[t];
        TeamStatEntry& stats = g_team_stats.teams[t];
        if (r == kTrackCount) write_title_mark(stats, t);
        if (is_human_team(t)) {
            if (mode == 0 && team.missed_race == 0) ++stats.races;
        } else {
            ++stats.races;
            if (mode == 1) stats.offscreen_races += 2;
        }
        g_team_rating[t] = (seat_rating(team, t, 0) + seat_rating(team, t, 1)) * 0.5;
        update_strength(team, g_team_rating[t]);
        // A player's strength sets his sponsors' offers and his credit class.
        if (is_human_team(t)) plat::trace("team-strength", "team %d strength %d", t, team.strength);
    }
    best_team_bonus();
}

// The level comes from the current team's rating truncated to a whole number (7.5 gives 7). An
// engineer whose quality is more than one above the level raises pressure by 3, or by 5 when his
// character is below 3, up to 57. One whose quality is at most the level lowers it by 5, and a
// section without an engineer lowers it by 10. Every seat without a clean finish costs the section
// 4..8 motivation.
void update_staff(TeamRecord& team, int32_t mode) {
    const int32_t level = strength_to_level(static_cast<int32_t>(g_team_rating[g_current_team]));
    for (int32_t j = 1; j <= kSections; ++j) {
        StaffSection& s = team.sections[j - 1];
        const int32_t e = find_team_engineer(g_current_team, j);
        if (e >= 1 && e <= kEngineerCount) {
            const int32_t q = g_engineers[e].quality;
            if (level + 1 < q) s.pressure = std::min(57, s.pressure + 3 + (g_engineers[e].character < 3 ? 2 : 0));
            else if (q <= level) s.pressure = std::max(0, s.pressure - 5);
        } else {
            s.pressure = std::max(0, s.pressure - 10);
        }
        for (int seat = 0; seat < 2; ++seat) {
            const int32_t entry = seat_entry(team, seat);
            if (entry < 0 || !counts_as_finished(g_car_slots[entry], mode) || g_car_slots[entry].disqualified != 0)
                s.motivation -= random_range(4, 8);
        }
        // Happiness drifts only outside the pressure band 12..45, and motivation only outside the
        // happiness band 20..80. Motivation is clamped to 1..100 after every change of the
        // section.
        if (s.pressure > 45) s.happiness = std::max(1, s.happiness - random_range(3, 6));
        else if (s.pressure < 12) s.happiness = std::min(100, s.happiness + random_range(3, 6));
        if (s.happiness > 80) s.motivation += random_range(3, 6);
        else if (s.happiness < 20) s.motivation -= random_range(3, 6);
        s.motivation = std::clamp(s.motivation, 1, 100);
    }
}

// For every contract slot 1..4 with a promise, the race and the team's points of this race are
// counted. When the counted races reach the promise and the points fall short, fax 9 is posted,
// the contract ends and the sponsor's mood is set to 5. For example, 8 points after 3 promised
// races against 10 promised points ends it. Met or not, the promise is then cleared.
void count_supplier_clauses(TeamRecord& team, int32_t r) {
    for (int slot = 1; slot <= 4; ++slot) {
        const int32_t i = team.contract_slots[slot];
        if (i < 1 || i > kSponsorCount || g_sponsors[i].promised_races == 0) continue;
        SponsorRecord& s = g_sponsors[i];
        ++s.promise_races_counted;
        s.promise_points_counted += team.race_points[r - 1];
        if (s.promise_races_counted < s.promised_races) continue;
        if (s.promise_points_counted < s.promised_points) {
            call_service("office", g_office_services.post_fax, "post_fax", 9, i);
            end_sponsor_contract(i, 1);
            s.mood = 5;
        }
        s.promised_races = s.promised_points = s.promise_races_counted = s.promise_points_counted = 0;
    }
}

// Runs over every car slot whose driver has a team, and reads the points that award_points gave
// him this race. His form rises by his place in points and falls when he retired or scored nothing
// in a team of strength 6 or more, within 0..100. A start counts for a computer driver always, and
// for a player's driver only in a live race his team did not miss.
void book_drivers(int32_t r, int32_t mode) {
    const RaceResultRecord& race = g_race_results[r];
    for (int32_t e = 0; e < kCarSlotCount; ++e) {
        CarSlot& car = g_car_slots[e];
        if (!is_driver_index(car.driver) || !is_team_index(g_drivers[car.driver].team)) continue;
        DriverRecord& d = g_drivers[car.driver];
        const int32_t t = d.team;
        TeamStatEntry& stats = g_team_stats.teams[t];
        const bool human = is_human_team(t) != 0;
        const int32_t points = d.race_points[r - 1];
        d.career_points += points;
        if (race.pole_driver == car.driver) {
            ++d.poles;
            ++stats.poles;
        }
        if (race.fastest_driver == car.driver) {
            ++d.fastest_laps;
            ++stats.fastest_laps;
        }
        if (!human || (mode == 0 && g_teams[t].missed_race == 0)) {
            ++d.races_started;
            ++d.career_starts;
        }
        if (points == 10) {
            ++d.wins;
            ++stats.wins;
            d.form += random_range(8, 15);
        } else if (points == 6) {
            d.form += random_range(4, 10);
        } else if (points == 4) {
            d.form += random_range(2, 7);
        } else if (points >= 1) {
            d.form += random_range(1, 4);
        } else if (car.out != 0) {
            d.form -= random_range(8, 15);
            // An off-screen race adds no retirement to a player's team statistics, but the
            // driver's career retirement is still counted.
            if (!human || mode == 0) ++stats.retirements;
            ++d.career_retirements;
        } else if (g_teams[t].strength >= 6) {
            d.form -= random_range(4, 6);
        }
        d.form = std::clamp(d.form, 0, 100);
        // The race's experience goes to the drivers who finished it.
        if (counts_as_finished(car, mode)) {
            ++d.races_finished;
            ++d.career_finishes;
            d.career_laps += g_race_laps[r];
            d.experience = std::min(100, d.experience + 2);
        }
        if (human) d.fitness = std::max(1, d.fitness - random_range(1, 2));
    }
}

// Adds the team's race points and every seat still running with a place inside g_mission[7]. At
// the last race it also counts a constructors' rank within g_mission[5], and a driver's rank
// within g_mission[3] for either seat. Nothing is counted when objectives are off.
void count_objective_progress(const TeamRecord& team, int32_t r) {
    if (g_objectives_off) return;
    g_season_points_progress += team.race_points[r - 1];
    for (int seat = 0; seat < 2; ++seat) {
        const int32_t e = seat_entry(team, seat);
        if (e < 0 || g_car_slots[e].out != 0) continue;
        const int32_t place = g_drivers[team.driver_slots[seat]].results[r].place;
        if (place >= 1 && place <= g_mission[7]) ++g_season_places_progress;
    }
    if (r != kTrackCount) return;
    if (rank_of_team(g_current_team) <= g_mission[5]) ++g_constructors_title_progress;
    bool driver_ranked = false;
    for (int seat = 0; seat < 2; ++seat)
        driver_ranked |= is_driver_index(team.driver_slots[seat]) &&
                         rank_of_driver(team.driver_slots[seat]) <= g_mission[3];
    if (driver_ranked) ++g_drivers_title_progress;
}

// The race cars back home and ready for the next race.
void reset_team_cars(TeamRecord& team, int32_t mode) {
    if (mode == 0) {
        call_service("development", g_development_services.unload_after_race, "unload_after_race");
        if (team.missed_race == 0) {
            call_service("calendar", g_calendar_services.add_design_development_points,
                         "add_design_development_points", int32_t{0}, int32_t{10});
            call_service("development", g_development_services.apply_pending_design_gains,
                         "apply_pending_design_gains");
        }
    }
    team.missed_race = 0;
    g_departure_urgent = 0;
    // The live race's wear and damage go back into the part table.
    if (mode == 0) copy_car_parts_to_part_table();
    call_service("calendar", g_calendar_services.assemble_cars_by_leader, "assemble_cars_by_leader",
                 int32_t{1});
    for (int seat = 0; seat < 2; ++seat) {
        const int32_t e = team.race_entries[seat];
        if (!valid_entry(e)) continue;
        g_car_slots[e].out = 0;
        g_car_slots[e].race_result_word = 0;
        if (mode != 0) continue;
        g_car_slots[e].driver = team.driver_slots[seat];
        g_car_slots[e].car_number = seat + 1;
    }
    const int32_t player = current_player_id();
    if (mode != 0 || player == 0) return;
    for (int car = 1; car <= kCarsPerPlayer; ++car) {
        CarSetup& setup = g_car_setups[player][car];
        setup.dropped_out = 0;
        setup.ballast = 0;
        setup.race_entry = car <= 2 ? team.race_entries[car - 1] : -1;
    }
}

// Steps for one player's team, with that player's tables in the globals.
void evaluate_for_player(int32_t mode, int32_t r, bool first) {
    TeamRecord* team = current_team_record();
    if (team != nullptr && r == kTrackCount) pay_title_bonuses(*team);
    fill_merch_orders();
    if (first) book_teams(r, mode);
    if (team != nullptr) {
        update_staff(*team, mode);
        rate_sponsor_satisfaction();
        count_supplier_clauses(*team, r);
    }
    if (first) book_drivers(r, mode);
    if (team != nullptr && mode == 0)
        call_service("race-evaluation", services().apply_incident_damage, "apply_incident_damage",
                     team->race_entries[0], team->race_entries[1]);
    if (team != nullptr) count_objective_progress(*team, r);

    // The new manager's headline is only ever the first of a game.
    set_press_given(kPressNewManager);
    call_service("stats", g_stats_services.make_press_headline, "make_press_headline");
    g_weekend_session = 1;
    // The live flag is 1 for a live race, so in that case assess_team_result returns before it can
    // end the screen.
    assess_team_result(mode == 0 ? 1 : 0, g_current_team);
    if (g_players_left <= 1) post_race_notices();
    finish_season_after_last_race(mode == 0 ? 1 : 0, first ? 0 : 1);

    if (first && r == kTrackCount) move_season_to_next_year();
    // Each player's race number moves on from the race just run (a table
    // shared by the players has moved already); past 17 every player's
    // season starts again at race 1.
    if (g_race_number == r) {
        // At race 17 the next race is 1; otherwise it is the race after r.
        g_race_number = r == kTrackCount ? 1 : r + 1;
        if (schedule_race_weekend() == 0) plat::trace("race-evaluation", "race %d not scheduled", g_race_number);
    }
    g_trip_track = g_race_number;
    if (team != nullptr) reset_team_cars(*team, mode);
}

} // namespace

int32_t rate_race_result(int32_t entry) {
    if (!valid_entry(entry)) return 1;
    const CarSlot& car = g_car_slots[entry];
    if (car.out != 0) return random_range(1, 2);
    const int32_t p = car.position;
    return p <= 0 ? 11 : p == 1 ? 10 : p == 2 ? 9 : p <= 5 ? 7 : p <= 9 ? 5 : p <= 16 ? 4 : 3;
}

// Takes the strongest player's team (on equal strength the lower player id) and its best rating
// among the seats that finished, with qualifying required. That rating and the team's strength
// choose a step for the rubber band stored in car slot 0, which is kept in 0..100. For example, a
// win (rating 10) by a team of strength 8 uses row 1, column 0, and lowers the band by 2.
void best_team_bonus() {
    int32_t best = 0;
    for (int32_t id = 1; id <= kMaxPlayers; ++id) {
        const int32_t t = g_player_team[id];
        if (is_team_index(t) && (best == 0 || g_teams[t].strength > g_teams[best].strength)) best = t;
    }
    if (best == 0 || g_teams[best].strength <= 0) return;
    int32_t b = 0;
    for (int seat = 0; seat < 2; ++seat) {
        const int32_t e = seat_entry(g_teams[best], seat);
        if (e < 0 || !counts_as_finished(g_car_slots[e], 0)) continue;
        b = std::max(b, rate_race_result(e));
    }
    // No step is taken when neither seat finished.
    if (b == 0) return;
    // Rows: best rating 11, 9..10, 7..8, 6, 5, 4, 1..3; columns: strength 7..9, 5..6, 1..4.
    static constexpr int32_t kBand[7][3] = {{-5, -8, -10}, {-2, -4, -7}, {0, 0, -2}, {2, 0, -2},
                                            {5, 2, 1},     {6, 4, 2},    {6, 5, 5}};
    const int row = b >= 11 ? 0 : b >= 9 ? 1 : b >= 7 ? 2 : b == 6 ? 3 : b == 5 ? 4 : b == 4 ? 5 : 6;
    const int32_t s = g_teams[best].strength;
    const int column = s >= 7 ? 0 : s >= 5 ? 1 : 2;
    int32_t& band = g_car_slots[0].rubber_band;
    band = std::clamp(band + kBand[row][column], 0, 100);
}

int32_t hub_is_running() { return leave_flag_reached(&g_site_hub_done) || leave_flag_reached(&g_hq_hub_done) ? 1 : 0; }

// Sets the current team and rebuilds the race notices from each seat's points, retirement or
// disqualification; a missed race sets none. At the last race it also counts a played season,
// tests the player's season objectives and notes the titles. In a race that was not live, notice 7
// is cleared, and any remaining notice 0..7 ends the current screen and, when a hub is running,
// sets its leave flag. Notice 8 alone does neither.
void assess_team_result(int32_t live, int32_t team_index) {
    g_current_team = team_index;
    std::fill(std::begin(g_race_notices), std::end(g_race_notices), 0);
    if (!is_team_index(team_index)) return;
    const TeamRecord& team = g_teams[team_index];
    const int32_t r = race_index();
    if (team.missed_race == 0)
        for (int seat = 0; seat < 2; ++seat) {
            const int32_t d = team.driver_slots[seat];
            if (!is_driver_index(d)) continue;
            const int32_t points = g_drivers[d].race_points[r - 1];
            const int32_t e = seat_entry(team, seat);
            if (points == 10) g_race_notices[0] = 1;
            else if (points == 6) g_race_notices[1] = 1;
            else if (points == 4) g_race_notices[2] = 1;
            else if (points >= 1) g_race_notices[6] = 1;
            else if (e >= 0 && g_car_slots[e].out != 0) g_race_notices[7] = 1;
            else if (e >= 0 && g_car_slots[e].disqualified != 0) g_race_notices[8] = 1;
        }
    if (r == kTrackCount) {
        ++g_seasons_played;
        const int32_t id = player_of_team(team_index);
        // Only player ids below kPlayerMarkSlots have mission marks to clear and test.
        if (id > 0 && id < kPlayerMarkSlots) {
            g_mission_failed[id] = g_mission_achieved[id] = 0;
            if (!g_objectives_off) {
                g_race_notices[5] = 0;
                test_season_objectives(id);
                if (g_mission_achieved[id] != 0) g_race_notices[5] = 1;
            }
        }
        if (seats_driver(team, g_drivers_champion)) g_race_notices[3] = 1;
        if (team_index == g_constructors_champion) g_race_notices[4] = 1;
    }
    if (live != 0) return;
    g_race_notices[7] = 0;
    bool any = false;
    for (int f = 0; f <= 7; ++f) any |= g_race_notices[f] != 0;
    if (!any) return;
    g_screen_done = 1;
    if (hub_is_running()) *g_active_leave_flag = 1;
}

// Points and places are awarded once, and champions are named at race 17, before any player is
// visited. The live record of the current position is packed first, so its latest words are not
// lost when another player's block is unpacked. Each position is then unpacked whole, evaluated
// and packed again in turn order. With a single player no packing is done and the globals are used
// directly.
void evaluate_race_result(int32_t mode) {
    const int32_t r = race_index();
    plat::trace("race-evaluation", "race %d mode %d", r, mode);
    g_total_laps += g_race_laps[r];
    show_busy_cursor();
    award_points(r);
    award_places(r, mode);
    if (r == kTrackCount) name_champions();

    // The player count is clamped into 1..4, so a count of 0 still evaluates one pass.
    const int32_t players = std::clamp(g_players_left, 1, kMaxPlayers);
    const int32_t kept_position = g_turn_position;
    // A race run off screen at the end of a round finds the position past
    // the last player: nobody's tables are live then, and the next round's
    // first player is unpacked after it.
    const bool kept_in_round = kept_position >= 1 && kept_position <= players;
    if (players > 1 && kept_in_round) pack_player_state(0, kept_position);
    for (int32_t i = 1; i <= players; ++i) {
        g_turn_position = i;
        g_current_team = g_player_team[g_turn_order[i]];
        if (players > 1) unpack_player_state(1, i);
        evaluate_for_player(mode, r, i == 1);
        if (players > 1) pack_player_state(0, i);
    }
    g_turn_position = kept_position;
    if (players > 1 && kept_in_round) unpack_player_state(1, kept_position);
    // The clamp keeps the turn-order index inside the table when the kept position lies past the
    // last player.
    g_current_team = g_player_team[g_turn_order[std::clamp(kept_position, 1, kMaxPlayers)]];
    if (r == kTrackCount) append_season_history();
    show_normal_cursor();
}

void reset_race_evaluation_words() {
    std::fill(std::begin(g_team_order), std::end(g_team_order), 0);
    g_team_order_count = 0;
    std::fill(std::begin(g_driver_order), std::end(g_driver_order), 0);
    g_driver_order_count = 0;
    std::fill(std::begin(g_team_rating), std::end(g_team_rating), 0.0);
}
