/*
 * Chooses the current team's newspaper headline after a race and writes it into the shared
 * headline lines and picture. The group tests run in priority order (objective, drivers' title,
 * constructors' title, race result, surprise place, failures, team news), and the first one that
 * returns a non-zero id wins; write_press_headline then turns that id into text. The tests pass
 * the driver, place or reason codes to the writer through g_press_subject and g_press_reason.
 * g_standings and g_standing_count are rebuilt by every sort and read by standing and place_of, so
 * a sort must come before those reads. Some ids are marked as given so that they appear only once.
 */
#include "stats/press_headlines.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/random.h"
#include "platform/trace.h"
#include "world/credits.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/objectives.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/press_words.h"
#include "world/race_evaluation.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// Holds a driver index, a place number or a reason code, depending on the headline id; the writer
// reads it back.
int32_t g_press_subject = 0;
// Reason codes for seat A in slot 0 and seat B in slot 1; when only one seat failed, its reason
// goes in slot 0.
int32_t g_press_reason[2] = {};

namespace {
// Raised by each make_press_headline call and read through press_headline_count.
int32_t g_headline_count = 0;
}

namespace {

// The CarSlot::out value that marks an entry which did not start.
constexpr int32_t kNotTakingPart = 9999;
// Larger than any real reason code, so std::min over two entries picks a real reason when either
// has one.
constexpr int32_t kNoReason = 9999;
constexpr int32_t kLineChars = kNewspaperLineBytes - 1;   // 79 and the terminator
// A driver's place in the race is recognised by his race points equalling one of these.
constexpr int32_t kWinPoints = 10, kSecondPoints = 6, kThirdPoints = 4;

// ---- the world as the press reads it -----------------------------------

bool valid_entry(int32_t e) { return e >= 0 && e < kCarSlotCount; }

// The race just run, 1..17.
int32_t race() { return std::clamp(g_race_number, 1, kTrackCount); }
// For example, race 12 leaves kTrackCount - 12 races in which points can still be won.
int32_t races_left() { return kTrackCount - race(); }

// An empty name keeps the formats printable when there is no current team record.
const char* team_name() { return current_team_record() ? current_team_record()->name : ""; }
// g_tracks is indexed by the 1-based race number.
const char* track_name() { return g_tracks[race()].name; }
const char* driver_name(int32_t d) { return is_driver_index(d) ? g_drivers[d].name : ""; }

// T's race entry of seat 0 (A) or 1 (B), -1 without one.
int32_t entry_of(int32_t seat) {
    const TeamRecord* t = current_team_record();
    // The seat index is 0 or 1; an entry outside the car-slot table reads as none.
    const int32_t e = t ? t->race_entries[seat] : -1;
    return valid_entry(e) ? e : -1;
}
// T's race driver of seat 0 or 1 (driver slots 1 and 2), 0 for an empty seat.
int32_t race_driver(int32_t seat) {
    const TeamRecord* t = current_team_record();
    // Any value that is not a driver index turns into 0, so callers can test for an empty seat
    // with != 0.
    const int32_t d = t ? t->driver_slots[seat] : 0;
    return is_driver_index(d) ? d : 0;
}
// The driver of an entry: the car's, else the seat's.
int32_t entry_driver(int32_t seat) {
    const int32_t e = entry_of(seat);
    // A car's own driver is preferred, because it can differ from the driver listed in the seat.
    if (e >= 0 && is_driver_index(g_car_slots[e].driver)) return g_car_slots[e].driver;
    return race_driver(seat);
}
// A zero index never counts, so empty seats never match each other.
bool is_race_driver(int32_t d) { return d != 0 && (d == race_driver(0) || d == race_driver(1)); }

// An entry took part when it has a car and a driver and its team did not
// miss the race.
bool took_part(int32_t e) {
    if (e < 0) return false;
    const CarSlot& car = g_car_slots[e];
    if (car.out == kNotTakingPart || !is_driver_index(car.driver)) return false;
    // A team-wide missed-race flag rules out both entries, even when they have a car and a driver.
    return !(current_team_record() && current_team_record()->missed_race != 0);
}
// Only out == 1 means retired; kNotTakingPart is a separate value.
bool is_out(int32_t e) { return e >= 0 && g_car_slots[e].out == 1; }

// The race_points arrays are 0-based, so race 1 reads index 0.
int32_t driver_race_points(int32_t d) { return is_driver_index(d) ? g_drivers[d].race_points[race() - 1] : 0; }
int32_t driver_points(int32_t d) { return is_driver_index(d) ? g_drivers[d].season_points : 0; }
int32_t team_points(int32_t t) { return is_team_index(t) ? g_teams[t].points : 0; }
int32_t team_race_points(int32_t t) { return is_team_index(t) ? g_teams[t].race_points[race() - 1] : 0; }

// The set-up of the car an entry drives (a blank one when it has none).
const CarSetup& setup_of(int32_t e) {
    // A static blank set-up lets callers read fields by reference without checking for a missing
    // car.
    static const CarSetup kNone{};
    const int32_t player = current_player_id();
    // g_car_setups is indexed [player][car], with the player in 1..kMaxPlayers and the car in
    // 1..kCarsPerPlayer.
    if (e < 0 || player < 1 || player > kMaxPlayers) return kNone;
    const int32_t car = g_car_slots[e].setup_car;
    return car >= 1 && car <= kCarsPerPlayer ? g_car_setups[player][car] : kNone;
}
int32_t car_of(int32_t e) { return e >= 0 ? g_car_slots[e].setup_car : 0; }

// ---- standings (bubble sorts that swap only on strictly smaller) --------

template <typename Key>
int32_t sort_list(int32_t* list, int32_t n, Key key) {
    // Sorts list[1..n] by descending key. Swapping only on a strictly smaller key keeps equal keys
    // in their old order; for example, keys 3,5,5 become 5,3,5 and then 5,5,3 in the first pass.
    for (int32_t pass = 0; pass + 1 < n; ++pass)
        for (int32_t i = 1; i + 1 <= n - pass; ++i)
            if (key(list[i]) < key(list[i + 1])) std::swap(list[i], list[i + 1]);
    return n;
}
// 1-based; entry 0 unused.
int32_t g_standings[kDriverCount + 1] = {};
int32_t g_standing_count = 0;

void sort_drivers_by_points() {
    // Every driver index 1..kDriverCount is listed before sorting, so a driver with no points
    // still gets a place.
    g_standing_count = kDriverCount;
    for (int32_t d = 1; d <= kDriverCount; ++d) g_standings[d] = d;
    sort_list(g_standings, g_standing_count, [](int32_t d) { return driver_points(d); });
}
template <typename Key>
void sort_teams(Key key) {
    g_standing_count = 0;
    // Reads g_team_list from index 1 and skips invalid teams, so at most kChampionshipTeams teams
    // are listed, and possibly fewer.
    for (int32_t i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        if (is_team_index(g_team_list[i])) g_standings[++g_standing_count] = g_team_list[i];
    sort_list(g_standings, g_standing_count, key);
}
void sort_teams_by_points() { sort_teams([](int32_t t) { return team_points(t); }); }
void sort_teams_by_engine() {
    sort_teams([](int32_t t) {
        const int32_t e = g_teams[t].engine;
        // A team whose engine is outside 1..kEngineCount ranks as power 0, which puts it last.
        return e >= 1 && e <= kEngineCount ? g_engines[e].power : 0;
    });
}
void sort_teams_by_strength() { sort_teams([](int32_t t) { return g_teams[t].strength_float; }); }
// Returns 0 for a place outside the current list, for example the third place when only two teams
// are listed.
int32_t standing(int32_t place) { return place >= 1 && place <= g_standing_count ? g_standings[place] : 0; }
// A linear search of whatever the last sort built; 0 when the team or driver is not listed.
int32_t place_of(int32_t who) {
    for (int32_t p = 1; p <= g_standing_count; ++p)
        if (g_standings[p] == who) return p;
    return 0;
}

// ---- reasons -------------------------------------------------------------

bool wings_over(const CarSetup& s, int32_t limit) { return s.front_wing > limit || s.rear_wing > limit; }
// A brake balance from 27 to 65 inclusive passes.
bool brakes_off(const CarSetup& s) { return s.brake_balance > 65 || s.brake_balance < 27; }
// The car's overall score 0..100 from its mounted designs.
int32_t car_score(const CarSetup& s) { return s.stability; }
// Quality on car 1 when the entry drives car 1, else on car 2.
int32_t race_car_quality(int32_t e) { return average_part_quality(car_of(e) == 1 ? kOnCar1 : kOnCar1 + 1); }

// ---- the group tests -------------------------------------------------------

int32_t test_objective_news() {
    // Once either objective headline has been given, this group stays silent for the rest of the
    // game.
    if (is_press_given(24) || is_press_given(26)) return 0;
    const int32_t n_left = races_left();
    int32_t n = 0, cannot = 0, achieved = 0;
    if (g_mission[6] != 0) {
        ++n;
        // At most 16 points can be gained per remaining race. For example, progress 40 with 3
        // races left reaches at most 88, so a goal of 90 cannot be met.
        if (g_season_points_progress + n_left * 16 < g_mission[6]) ++cannot;
        if (g_season_points_progress > g_mission[6]) ++achieved;   // a tie does not count
    }
    if (g_mission[8] != 0) {
        ++n;
        // At most one place per race is counted when g_mission[7] is 1, otherwise two.
        const int32_t most = g_mission[7] == 1 ? n_left : 2 * n_left;
        if (g_season_places_progress + most < g_mission[8]) ++cannot;
        if (g_season_places_progress > g_mission[8]) ++achieved;
    }
    if (n == 0) return 0;
    // With kMissionAll, one impossible goal loses the ambition and every goal must be achieved to
    // win it. Otherwise losing needs every goal to be impossible, and one achieved goal is enough.
    // Failure is checked before success in both branches.
    if (g_mission[0] == kMissionAll) {
        if (cannot > 0) return 24;
        if (achieved == n) return 26;
    } else {
        if (cannot == n) return 24;
        if (achieved > 0) return 26;
    }
    return 0;
}

int32_t test_drivers_title_news() {
    // No title news is written after the first race.
    if (race() == 1) return 0;
    const int32_t n = races_left();
    sort_drivers_by_points();
    const int32_t l1 = standing(1), l2 = standing(2), l3 = standing(3);
    if (is_race_driver(l1)) {
        // The leader is champion when second place cannot catch up even by winning every remaining
        // race. For example, with 3 races left, 40 + 30 < 71 makes a leader on 71 champion. Once
        // id 2 has been given, the check returns 0 and never falls through to id 17.
        if (driver_points(l2) + 10 * n < driver_points(l1)) {
            if (is_press_given(2)) return 0;
            g_press_subject = l1;
            return 2;
        }
        // A lead larger than 4 points per remaining race counts as a good chance.
        if (driver_points(l2) + 4 * n < driver_points(l1) && !is_press_given(17)) {
            g_press_subject = l1;
            return 17;
        }
        return 0;
    }
    if (is_race_driver(l2)) {
        // Second place is secured when third cannot catch up at 10 points per race.
        if (driver_points(l3) + 10 * n < driver_points(l2) && !is_press_given(4)) {
            g_press_subject = l2;
            return 4;
        }
        return 0;
    }
    int32_t found = 0;
    // Seat B is checked after seat A and overwrites it, so when both seats are hopeless the
    // subject is B's driver.
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t d = race_driver(seat);
        if (d != 0 && driver_points(d) + 10 * n < driver_points(l1)) found = d;
    }
    if (found == 0 || is_press_given(1)) return 0;
    g_press_subject = found;
    return 1;
}

int32_t test_constructors_title_news() {
    if (race() == 1) return 0;
    // A team can gain at most 16 points per race.
    const int32_t m = 16 * races_left();
    sort_teams_by_points();
    const int32_t c1 = standing(1), c2 = standing(2), c3 = standing(3), t = g_current_team;
    // The leader can become champion (5) and second place can become runner-up (6); any other
    // place can only be told it has lost the title (3).
    if (c1 == t) return team_points(c2) + m < team_points(t) && !is_press_given(5) ? 5 : 0;
    if (c2 == t) return team_points(c3) + m < team_points(t) && !is_press_given(6) ? 6 : 0;
    return team_points(t) + m < team_points(c1) && !is_press_given(3) ? 3 : 0;
}

// The car classified second in the race, -1 when there is none.
int32_t second_classified_car() {
    // Returns the first slot, in slot order, with position 1, a driver, not out, not disqualified
    // and qualified.
    for (int32_t e = 0; e < kCarSlotCount; ++e) {
        const CarSlot& car = g_car_slots[e];
        if (car.position == 1 && is_driver_index(car.driver) && car.out == 0 && car.disqualified == 0 &&
            car.qualified != 0)
            return e;
    }
    return -1;
}

int32_t test_race_result_news() {
    const int32_t a = entry_of(0), b = entry_of(1);
    // When neither entry took part, this is reported before any result is looked at.
    if (!took_part(a) && !took_part(b)) return 33;
    const int32_t r = race();
    int32_t winner_seat = -1;
    // Seat A is checked first, so winner_seat is the first seat whose driver scored kWinPoints.
    for (int32_t seat = 0; seat < 2 && winner_seat < 0; ++seat)
        if (race_driver(seat) != 0 && driver_race_points(race_driver(seat)) == kWinPoints) winner_seat = seat;
    if (winner_seat >= 0) {
        const int32_t winner = race_driver(winner_seat);
        const int32_t other_points = driver_race_points(race_driver(1 - winner_seat));
        // When the other seat scored 6 or 4, both drivers are on the podium.
        if (other_points == kSecondPoints || other_points == kThirdPoints) {
            sort_teams_by_points();
            const int32_t t = g_current_team;
            if (standing(1) == t || standing(2) == t) {
                if (standing(1) == t && random_range(0, 100) > 50 && r > 1) {
                    const int32_t second = standing(2);
                    // These are points before this race. For example, a team with 30 points before
                    // the race against a second team with 20 gives 20 + 6 < 30, which is read as
                    // extending the lead (19), subject to the random draw being above 50.
                    const int32_t t_before = team_points(t) - team_race_points(t);
                    const int32_t second_before = team_points(second) - team_race_points(second);
                    if (second_before + 6 < t_before) return 19;
                }
                return 23;
            }
            // A team outside the top two of the table gets the first-and-second (21) or
            // first-and-third (22) headline.
            return other_points == kSecondPoints ? 21 : 22;
        }
        sort_drivers_by_points();
        if (standing(1) == winner && r > 1) {
            const int32_t second = standing(2);
            const int32_t second_before = driver_points(second) - driver_race_points(second);
            // driver_points(winner) - kWinPoints is the winner's total before this race. For
            // example, 50 before against second place's 40 gives 46 < 50.
            if (second_before + 6 < driver_points(winner) - kWinPoints && random_range(0, 100) > 50) {
                g_press_subject = winner;
                return 18;
            }
        }
        // The subject becomes the entry's driver, which may be the car's driver rather than the
        // seat's.
        g_press_subject = entry_driver(winner_seat);
        // A clear win needs a second classified car to be ahead of.
        const int32_t second = second_classified_car();
        const int32_t e = entry_of(winner_seat);
        // A distance lead of more than 1000 over the second classified car makes a supreme win
        // (10). Without such a car, the win counts as scraped (9).
        if (second >= 0 && e >= 0 && g_car_slots[e].total_distance - g_car_slots[second].total_distance > 1000.0f)
            return 10;
        return 9;
    }
    // Second place in either seat is tested before third place, so id 8 takes priority over id 7.
    for (int32_t points : {kSecondPoints, kThirdPoints})
        for (int32_t seat = 0; seat < 2; ++seat)
            if (race_driver(seat) != 0 && driver_race_points(race_driver(seat)) == points) {
                g_press_subject = entry_driver(seat);
                return points == kSecondPoints ? 8 : 7;
            }
    // Returning 0 lets the next group try.
    return 0;
}

int32_t test_surprise_place_news() {
    const TeamRecord* t = current_team_record();
    // Only weak teams (strength below 5) that scored points in this race qualify.
    if (t == nullptr || t->strength >= 5 || team_race_points(g_current_team) == 0) return 0;
    sort_drivers_by_points();
    for (int32_t p = 4; p <= 7; ++p)
        if (is_race_driver(standing(p))) {
            // The subject here is the place number, 4 to 7, in the drivers' season table; the
            // writer prints it with %d.
            g_press_subject = p;
            return 16;
        }
    return 0;
}

int32_t test_disappointing_result_news() {
    const int32_t a = entry_of(0), b = entry_of(1);
    if (a < 0 || b < 0) return 0;
    sort_teams_by_strength();
    const int32_t i = place_of(g_current_team);
    if (i == 0) return 0;
    // The allowed place grows with the strength rank i. For example, i = 3 requires both cars to
    // finish beyond position 10; if either car is at 10 or better, there is no headline.
    if (g_car_slots[a].position <= 2 * i + 4 || g_car_slots[b].position <= 2 * i + 4) return 0;
    g_press_reason[0] = disappointment_reason(a);
    g_press_reason[1] = disappointment_reason(b);
    // When neither entry has a reason, the subject becomes 14, whose text says the cause is not
    // yet clear.
    g_press_subject = std::min(g_press_reason[0], g_press_reason[1]);
    if (g_press_subject == kNoReason) g_press_subject = 14;
    return 14;
}

int32_t test_failure_news() {
    const int32_t a = entry_of(0), b = entry_of(1);
    // Disqualification is checked before taking part, so it is reported even for an entry that
    // took_part rejects.
    const bool dq_a = a >= 0 && g_car_slots[a].disqualified != 0, dq_b = b >= 0 && g_car_slots[b].disqualified != 0;
    if (dq_a && dq_b) {
        // The writer names this driver's team, or the current team when the subject is not a
        // driver.
        g_press_subject = entry_driver(1);
        return 28;
    }
    if (dq_a || dq_b) {
        g_press_subject = entry_driver(dq_a ? 0 : 1);
        return 27;
    }
    const bool in_a = took_part(a), in_b = took_part(b);
    if (!in_a && !in_b) return 33;
    // An entry that did not take part never counts as not qualified.
    const bool unq_a = in_a && g_car_slots[a].qualified == 0, unq_b = in_b && g_car_slots[b].qualified == 0;
    if (unq_a && unq_b) {
        g_press_reason[0] = qualifying_failure_reason(a);
        g_press_reason[1] = qualifying_failure_reason(b);
        const int32_t ra = g_press_reason[0], rb = g_press_reason[1];
        // The report names a reason whenever one of the cars has one.
        g_press_subject = ra == 0 ? rb : rb == 0 ? ra : std::min(ra, rb);
        // When neither car has a reason, the 0 moves make_press_headline on to the team-news
        // group.
        return g_press_subject != 0 ? 11 : 0;
    }
    if (unq_a || unq_b) {
        const int32_t seat = unq_a ? 0 : 1;
        g_press_subject = entry_driver(seat);
        g_press_reason[0] = qualifying_failure_reason(entry_of(seat));
        // Id 12 needs both a reason and a named driver.
        return g_press_reason[0] != 0 && g_press_subject != 0 ? 12 : 0;
    }
    const bool out_a = in_a && is_out(a), out_b = in_b && is_out(b);
    if (out_a && out_b) {
        g_press_reason[0] = race_retirement_reason(a);
        g_press_reason[1] = race_retirement_reason(b);
        const int32_t ra = g_press_reason[0], rb = g_press_reason[1];
        // Any reason above 6 (tyres, fuel, mechanical or driver error) gives a team-level
        // headline; subject 0 tells the writer to print the team and the track without a reason
        // line.
        if (ra > 6 || rb > 6) {
            g_press_subject = 0;
            return 13;
        }
        g_press_subject = std::max(ra, rb);
        if (g_press_subject == 0) g_press_subject = rb;
        // Id 13 is returned only when at least one car has a reason.
        return ra != 0 || rb != 0 ? 13 : 0;
    }
    if (out_a || out_b) {
        const int32_t seat = out_a ? 0 : 1;
        g_press_reason[0] = race_retirement_reason(entry_of(seat));
        g_press_subject = entry_driver(seat);
        // When there is no reason or no driver, the test falls through to the disappointment
        // check.
        if (g_press_reason[0] != 0 && g_press_subject != 0) return 35;
    }
    // Reached when both cars finished, or when a single retirement could not be explained.
    return test_disappointing_result_news();
}

int32_t test_team_news() {
    // The very first headline is the new manager. This test marks it as given itself, and
    // write_press_headline marks id 15 again.
    if (!is_press_given(kPressNewManager)) {
        set_press_given(kPressNewManager);
        return 15;
    }
    // Bankruptcy is reported only while debt_warning_state is 2 and the office service rates the
    // credit class as 5.
    if (g_bank_block.debt_warning_state == 2 &&
        ask_service("office", g_office_services.rate_credit_class, "rate_credit_class", int32_t{1}) == 5)
        return 31;
    // test_team_news never returns 0, so this group always yields a headline.
    return 36;
}

// ---- the texts ---------------------------------------------------------------

// The lines are at most 79 characters: a name is cut until the fixed
// words of its line fit. One writer per shape of format.
template <typename Print>
void fit_line(int32_t line, std::string& a, std::string& b, Print print) {
    // Prints, then removes the last character of the longer argument until the line fits or both
    // arguments are empty. For example, "%s in second place!" has 17 fixed characters, so a
    // 70-character name is cut to 62.
    char out[512];
    for (;;) {
        print(out, sizeof out);
        if (static_cast<int32_t>(std::strlen(out)) <= kLineChars || (a.empty() && b.empty())) break;
        std::string& longer = a.size() >= b.size() ? a : b;
        longer.pop_back();
    }
    // The fixed words alone may be longer than 79 characters, so the copy is capped anyway.
    const size_t n = std::min(std::strlen(out), static_cast<size_t>(kLineChars));
    std::memcpy(g_press_lines[line], out, n);
    g_press_lines[line][n] = '\0';
}
// Up to two %s.
void write_line(int32_t line, const char* format, std::string a = {}, std::string b = {}) {
    // The arguments are copied by value, so trimming never changes the caller's strings; arguments
    // the format does not use are ignored by snprintf.
    fit_line(line, a, b, [&](char* out, size_t n) { std::snprintf(out, n, format, a.c_str(), b.c_str()); });
}
// "%s ... %d".
void write_name_number_line(int32_t line, const char* format, std::string a, int32_t number) {
    std::string none;
    // With an empty second argument, only the name is ever cut; the number stays whole.
    fit_line(line, a, none, [&](char* out, size_t n) { std::snprintf(out, n, format, a.c_str(), number); });
}
// "%d ... %s" (or a number alone).
void write_number_line(int32_t line, const char* format, int32_t number, std::string a = {}) {
    std::string none;
    // The number is never shortened.
    fit_line(line, a, none, [&](char* out, size_t n) { std::snprintf(out, n, format, number, a.c_str()); });
}

// Reason lines by reason code: ids 11 and 12, ids 13 and 35, id 14.
const char* qualifying_reason_text(int32_t id, int32_t reason) {
    switch (reason) {
    case 2: return "%s is still having problems with G-force!";
    case 3: return "%s can't get the hang of the brake balance!";
    case 4: return "%s's car is just not good enough!";
    case 5: return id == 11 ? "%s have probably picked the wrong driver!" : "Has %s picked the wrong driver?";
    case 6: return "%s's bolides are making a lot of noise!";
    default: return nullptr;
    }
}
// Codes 2 to 6 serve both ids. The rest are worded only for id 35, because id 13 with a code above
// 6 is written without a reason line.
const char* retirement_reason_text(int32_t id, int32_t reason) {
    switch (reason) {
    case 2: return "%s is still having problems with G-force!";
    case 3: return "%s can't get the hang of the brake balance!";
    case 4: return "%s's car is just not good enough!";
    case 6: return "%s's bolides are making a lot of noise!";
    default: break;
    }
    if (id != 35) return nullptr;
    switch (reason) {
    case 7: return "There would have been a better result if he had had the right tyres!";
    case 10: return "It's not yet clear why this happened!";
    case 15: return "There wasn't enough fuel!";
    case 16: return "The tyres just wouldn't hold out!";
    case 100: return "The engine has exploded!";
    case 101: return "That was caused be a faulty radiator!";
    case 104: return "The electronics just went crazy!";
    case 109: return "A classic case of engine failure!";
    case 110: return "That was caused by gear damage!";
    case 200: return "That was definitely a mistake on the driver's part!";
    default: return nullptr;
    }
}
// Codes come from disappointment_reason; code 14 is the subject used when neither car had a
// reason.
const char* disappointment_reason_text(int32_t reason) {
    switch (reason) {
    case 2: return "The wings were badly adjusted!";
    case 3: return "The brakes are out of balance!";
    case 4: return "The car parts are too unreliable!";
    case 6: return "There were far too many adjustments to the car!";
    case 7: return "There would have been a better result if he had had the right tyres!";
    case 8: return "The car is still far too noisy!";
    case 9: return "The car has far too much air-resistance!";
    case 10: return "G-force isn't yet at an optimum!";
    case 11: return "The engine performance just isn't good enough!";
    case 12: return "The race was decided by the pit-stops!";
    case 13: return "The car had too much juice in its tank!";
    case 14: return "It's not yet clear why this happened!";
    default: return nullptr;
    }
}
void write_reason_line(const char* text) {
    if (text != nullptr) write_line(1, text, team_name());
}

// Draws press picture 8 or 9.
int32_t random_picture() { return random_range(8, 9); }

} // namespace

void write_press_headline(int32_t id) {
    // The names are taken once, from the subject the group test left behind.
    const std::string team = team_name(), track = track_name(), driver = driver_name(g_press_subject);
    const int32_t year = g_date.year;
    // Id 33 sets no picture, so it keeps kPressNoPicture.
    int32_t picture = kPressNoPicture;
    switch (id) {
    case 1:
        write_line(0, "%s has lost any hope of winning", driver);
        write_line(1, "the world championship!");
        picture = 3;
        break;
    case 2: {
        // The champion's own team comes from the driver record, which may differ from the current
        // team.
        const int32_t own = is_driver_index(g_press_subject) ? g_drivers[g_press_subject].team : 0;
        write_line(0, "%s from the %s team is", driver, is_team_index(own) ? g_teams[own].name : "");
        write_number_line(1, "the new world champion %d!", year);
        picture = 0;
        break;
    }
    case 3:
        write_line(0, "%s no longer has a chance of winning", team);
        write_line(1, "the world constructor championship !");
        picture = 3;
        break;
    case 4:
        write_name_number_line(0, "%s is the new runner-up in the world championship %d!", driver, year);
        picture = 0;
        break;
    case 5: write_name_number_line(0, "%s is the new world constructor champion %d!", team, year); picture = 0; break;
    case 6: write_line(0, "%s is the runner-up in the world constructor championship!", team); picture = 0; break;
    case 7:
        write_line(0, "%s has got third place", driver);
        write_line(1, "in %s!", track);
        picture = 4;
        break;
    case 8: write_line(0, "%s in second place!", driver); picture = 4; break;
    case 9:
        write_line(0, "%s has just scraped a win", driver);
        write_line(1, "in %s!", track);
        picture = 4;
        break;
    case 10:
        write_line(0, "%s is the supreme winner", driver);
        write_line(1, "in %s!", track);
        picture = 4;
        break;
    case 11:
        write_line(0, "Neither driver has qualified!");
        write_reason_line(qualifying_reason_text(11, g_press_subject));
        picture = 10;
        break;
    case 12:
        write_line(0, "%s has not qualified for %s!", driver, track);
        write_reason_line(qualifying_reason_text(12, g_press_reason[0]));
        picture = random_picture();
        break;
    case 13:
        if (g_press_subject == 0) {
            write_line(0, "%s in %s eliminated!", team, track);
        } else {
            // Both cars retired: neither was disqualified.
            write_line(0, "Both drivers eliminated!");
            write_reason_line(retirement_reason_text(13, g_press_subject));
        }
        picture = 6;
        break;
    case 14:
        write_line(0, "A disappointing result from %s.", team);
        write_reason_line(disappointment_reason_text(g_press_subject));
        picture = random_picture();
        break;
    case 15: write_line(0, "The %s team has got a new manager!", team); picture = random_picture(); break;
    // The subject here is the place number set by test_surprise_place_news.
    case 16: write_number_line(0, "Surprise %d place for %s!", g_press_subject, team); picture = random_picture(); break;
    case 17:
        write_line(0, "%s has a good chance in", driver);
        write_line(1, "the world championship!");
        picture = 3;
        break;
    case 18:
    case 19:
        // Id 18 names the leading driver and id 19 names the team.
        write_line(0, "%s is further extending", id == 18 ? driver : team);
        write_line(1, "his lead!");
        picture = id == 18 ? 8 : 9;
        break;
    case 21:
    case 22:
        write_line(0, id == 21 ? "Sensational first and second" : "Sensational first and third");
        write_line(1, "place for %s!", team);
        picture = 4;
        break;
    case 23:
        write_line(0, "Both drivers are on the podium!");
        write_line(1, "%s has put his opponents in their places!", team);
        picture = 4;
        break;
    case 24:
        write_line(0, "Now %s cannot achieve", team);
        write_line(1, "his lifelong ambition!");
        picture = 0;
        break;
    case 26: write_line(0, "%s has achieved his lifelong ambition!", team); picture = 0; break;
    case 27:
        write_line(0, "%s disqualified in %s!", driver, track);
        write_line(1, "He is behaving in a most unsportsmanlike manner!");
        picture = random_picture();
        break;
    case 28: {
        // Falls back to the current team when the subject is not a driver.
        const int32_t own = is_driver_index(g_press_subject) ? g_drivers[g_press_subject].team : g_current_team;
        write_line(0, "%s disqualified in %s!", is_team_index(own) ? g_teams[own].name : team.c_str(), track);
        picture = random_picture();
        break;
    }
    case 31: write_line(0, "%s is on the brink of bankruptcy!", team); picture = 2; break;
    case 33: write_line(0, "%s is not competing in %s!", team, track); break;
    case 35:
        write_line(0, "%s in %s eliminated!", driver, track);
        write_reason_line(retirement_reason_text(35, g_press_reason[0]));
        picture = 10;
        break;
    case 36:
        write_line(0, "%s was able to", team);
        write_line(1, "live up to the experts' expectations in %s!", track);
        picture = 3;
        break;
    // An unknown id writes nothing, sets no picture and marks nothing as given.
    default: return;
    }
    g_press_picture = picture;
    // The headlines given at most once a game.
    for (int32_t once : {1, 2, 3, 4, 5, 6, 15, 17, 24, 26})
        if (id == once) set_press_given(id);
}

namespace {

using GroupTest = int32_t (*)();
// Array order is priority: make_press_headline runs these by index and stops at the first non-zero
// id.
constexpr GroupTest kGroupTests[kPressGroups] = {test_objective_news,  test_drivers_title_news,
                                                 test_constructors_title_news, test_race_result_news,
                                                 test_surprise_place_news,  test_failure_news,
                                                 test_team_news};

} // namespace

// Averages the own parts mounted at a location, stopping at the first slot whose kind is 0. The
// result rounds half up: qualities 3 and 4 give (14 + 2) / 4 = 4. With no parts the result is 0.
int32_t average_part_quality(int32_t location) {
    int32_t sum = 0, count = 0;
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        const PartRecord& p = g_parts[i];
        if (p.entry_kind != kEntryOwn || p.location != location) continue;
        sum += p.quality;
        ++count;
    }
    return count == 0 ? 0 : (2 * sum + count) / (2 * count);
}

// Checks run in order and the first match wins: wings, then brakes, then parts, then the driver,
// then the car score.
int32_t qualifying_failure_reason(int32_t entry) {
    if (!valid_entry(entry)) return 0;
    const CarSetup& s = setup_of(entry);
    if (wings_over(s, 45)) return 2;
    if (brakes_off(s)) return 3;
    // Car 1 maps to kOnCar1 and car 2 to kOnCar1 + 1; a car outside the range is clamped first.
    if (average_part_quality(kOnCar1 - 1 + std::clamp(car_of(entry), 1, kCarsPerPlayer)) < 3) return 4;
    const int32_t d = g_car_slots[entry].driver;
    if (is_driver_index(d)) {
        const DriverRecord& r = g_drivers[d];
        // For example, talent 80, experience 60, concentration 70 and fitness 50 give (3200 + 1200
        // + 1050 + 1250) / 100 = 67, which is below 70, so the result is 5.
        if ((40 * r.talent + 20 * r.experience + 15 * r.concentration + 25 * r.fitness) / 100 < 70) return 5;
    }
    if (car_score(s) < 30) return 6;
    return 0;
}

int32_t race_retirement_reason(int32_t entry) {
    if (!valid_entry(entry)) return 0;
    const CarSlot& car = g_car_slots[entry];
    const CarSetup& s = setup_of(entry);
    // A car that ran dry keeps at most a trace of fuel.
    if (s.fuel <= 3 && car.setup_car >= 1) return 15;
    // Only a tyre set index inside the table is read; condition 0 or below means the tyres wore
    // out.
    if (car.tyre_set >= 0 && car.tyre_set < kTyreSetCount && car.tyre_sets[car.tyre_set].condition <= 0) return 16;
    // Retirement kinds of 100 and above are passed through as reason codes unchanged.
    if (car.retire_kind >= 100) return car.retire_kind;
    if (car.wrong_tyres == 1) return 7;
    if (wings_over(s, 45)) return 2;
    if (brakes_off(s)) return 3;
    if (race_car_quality(entry) < 3) return 4;
    if (car_score(s) < 20) return 6;
    // A retired car with no other cause found gets 10, which reads as not yet clear.
    if (car.out == 1) return 10;
    return 0;
}

// Checks run in order and the first match wins; kNoReason means nothing was found.
int32_t disappointment_reason(int32_t entry) {
    if (!valid_entry(entry)) return kNoReason;
    const CarSlot& car = g_car_slots[entry];
    const CarSetup& s = setup_of(entry);
    if (car.wrong_tyres == 1) return 7;
    if (car.heavy_fuel_flag == 1) return 13;
    if (wings_over(s, 50)) return 2;
    const RaceEvaluationServices& race_services = g_race_evaluation_services;
    // A drag rating above 75 is reason 9, and a downforce rating below 25 is reason 10.
    if (ask_service<float, const CarSetup&>("race-evaluation", race_services.rate_car_drag, "rate_car_drag", 0.0f, s) > 75.0f) return 9;
    if (ask_service<float, const CarSetup&>("race-evaluation", race_services.rate_car_downforce, "rate_car_downforce", 100.0f, s) < 25.0f)
        return 10;
    // This re-sorts g_standings by engine power, replacing the strength order that
    // test_disappointing_result_news already read with place_of.
    sort_teams_by_engine();
    if (place_of(g_current_team) > 8) return 11;
    if (brakes_off(s)) return 3;
    if (race_car_quality(entry) == 1) return 4;
    if (car.stop_count > 2) return 12;
    if (car_score(s) < 20) return 8;
    return kNoReason;
}

int32_t generate_press_headline(int32_t group) {
    // Clearing everything before each group keeps values from a failed test out of the next one.
    std::memset(g_press_lines, 0, sizeof g_press_lines);
    g_press_picture = kPressNoPicture;
    g_press_subject = 0;
    g_press_reason[0] = g_press_reason[1] = 0;
    if (group < 0 || group >= kPressGroups) return 0;
    // An id of 0 from the test means no headline, and nothing is written.
    const int32_t id = kGroupTests[group]();
    if (id != 0) write_press_headline(id);
    return id;
}

int32_t press_headline_count() { return g_headline_count; }

void make_press_headline() {
    ++g_headline_count;
    // Starts at the team-news group until the new-manager headline has been given. After that, all
    // groups run in order from the first.
    int32_t group = is_press_given(kPressNewManager) ? 0 : 6;
    int32_t id = 0;
    for (; group < kPressGroups; ++group)
        if ((id = generate_press_headline(group)) != 0) break;
    plat::trace("press", "team %d race %d: group %d id %d picture %d \"%s\"", g_current_team, race(), group, id,
                g_press_picture, g_press_lines[0]);
}

void reset_press_headlines() {
    // Clears the values shared between tests and the writer, and empties the standings list.
    g_press_subject = 0;
    g_press_reason[0] = g_press_reason[1] = 0;
    g_standing_count = 0;
}

void reset_press_headlines_words() {
    // Also zeroes the standings array itself and the headline count.
    reset_to_zero(g_headline_count);
    reset_to_zero(g_standings);
}
