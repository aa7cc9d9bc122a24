/*
 * Books the outcome of a qualifying session or a race exactly once per session: the human teams'
 * disqualified cars are pushed back, the result order is written into text rows, the race's record
 * (winner, fastest lap, podium) is kept, and each human player's team is paid while that player's
 * clock and weekend session move on. The rows and the booking mark live in one struct whose
 * members are reached through the global references below. `book_session_results` is the only
 * entry point; it calls the helpers in a fixed order, because each of them reads the positions and
 * the qualified marks that the row writers set.
 */
#include "race/session_results.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/random.h"
#include "platform/trace.h"
#include "race/car_results.h"
#include "race/race_weekend.h"
#include "race/session_clock.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/timing_text.h"
#include "race/track_path.h"
#include "race/weekend_words.h"
#include "world/calendar_words.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/race_view_words.h"
#include "engine/enum_number.h"
#include "world/season.h"
#include "world/season_end.h"
#include "world/service_calls.h"
#include "world/supplier_share.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

// The file's words in one place, so `reset_session_results_words` can return all of them to zero
// with a single assignment.
struct SessionResultsWords {
    ResultRow result_rows[kResultRows] = {};
    int32_t result_row_count = 0;
    // The session number booked last; a second call for that session books nothing.
    int32_t results_booked = 0;
    // When set, the race's booking leaves the winner's lap count as it is instead of lowering it
    // by one.
    int32_t winner_lap_taken_back = 0;
};
SessionResultsWords g_session_results_words;

} // namespace

// The references point at the struct's members, and assigning the struct in the reset keeps them
// bound to the same storage.
ResultRow (&g_result_rows)[kResultRows] = g_session_results_words.result_rows;
int32_t& g_result_row_count = g_session_results_words.result_row_count;
int32_t& g_results_booked = g_session_results_words.results_booked;
int32_t& g_winner_lap_taken_back = g_session_results_words.winner_lap_taken_back;

namespace {

// The result code that `mark_not_started` writes into the driver's result for this race.
constexpr int32_t kNotStarted = 1024;
// The race time given to the winner when the session clock has run out.
constexpr int32_t kSessionResultsRaceTime = 720000;
// The number of leading qualifying places that are reinstated even when they missed the reference
// time.
constexpr int32_t kMinimumField = 15;
// The team's sections, numbered 1..5, each paying its engineer premium and its staff premium.
constexpr int32_t kSections = 5;

bool session_results_valid_entry(int32_t e) { return e >= 0 && e < kCarSlotCount; }

// A driver outside 1..kDriverCount, or a team outside 1..kTeamCount, counts as not having missed
// the race.
bool team_missed_race(int32_t e) {
    const int32_t d = g_car_slots[e].driver;
    const int32_t team = d >= 1 && d <= kDriverCount ? g_drivers[d].team : 0;
    return team >= 1 && team <= kTeamCount && g_teams[team].missed_race != 0;
}

// Does nothing when the driver or the race number is out of range.
void mark_not_started(int32_t e) {
    const int32_t d = g_car_slots[e].driver;
    const int32_t race = g_race_number;
    if (d >= 1 && d <= kDriverCount && race >= 1 && race <= kTrackCount)
        g_drivers[d].results[race].result_code = kNotStarted;
}

// The human teams' cars that carry the disqualification mark fall back.
void apply_disqualifications() {
    // Only the entries of the players' teams are touched. Tripling the best lap and zeroing the
    // distance lets a later sort put the car behind the others, but its disqualified mark stays
    // set for the row writers.
    for (int32_t p = 1; p <= kMaxPlayers; ++p) {
        const int32_t team = g_player_team[p];
        if (team < 1 || team > kTeamCount) continue;
        for (int32_t e : g_teams[team].race_entries) {
            if (!session_results_valid_entry(e) || !g_car_slots[e].disqualified) continue;
            g_car_slots[e].best_lap *= 3;
            g_car_slots[e].total_distance = 0.0f;
        }
    }
}

// The text is cut to fit the row's buffer; an entry of -1 marks the row as blank.
void set_row(int32_t i, int32_t e, const char* text) {
    g_result_rows[i].entry = e;
    std::snprintf(g_result_rows[i].text, sizeof g_result_rows[i].text, "%s", text);
}

// Row 0 shows the winner's laps, for example "58 Laps". A car on 56 laps that still runs shows "2
// laps". A car on the winner's lap shows its time gap. The disqualification text overrides all of
// these, and a missed race overrides everything.
void write_race_rows() {
    const int32_t winner = g_result_order[0];
    const int32_t winner_lap = session_results_valid_entry(winner) ? g_car_slots[winner].lap : 0;
    const int32_t winner_time = session_results_valid_entry(winner) ? g_car_slots[winner].race_time : 0;
    for (int32_t i = 0; i < g_result_row_count; ++i) {
        const int32_t e = g_result_order[i];
        char text[kResultTextSize] = "";
        if (!session_results_valid_entry(e) || !car_driver_has_team(e)) {
            set_row(i, -1, "");
            continue;
        }
        CarSlot& car = g_car_slots[e];
        // The zero-based row index becomes the car's place, which the prize and points booking
        // read later.
        car.position = i;
        if (i == 0) {
            std::snprintf(text, sizeof text, "%02d Laps", car.lap);
        } else if (car.lap < winner_lap) {
            if (!car.in_session) {
                std::snprintf(text, sizeof text, "Not qualified");
                mark_not_started(e);
            } else if (car.out) {
                std::snprintf(text, sizeof text, "Dropped out");
            } else {
                const int32_t behind = winner_lap - car.lap;
                std::snprintf(text, sizeof text, "%d%s", behind, behind == 1 ? " lap" : " laps");
            }
        } else {
            // The gap as the race time writes it, with no sign: its leading
            // blanks keep the seconds of a short gap under a long one's.
            format_race_time(car.race_time - winner_time, text, sizeof text, false, false);
        }
        // Replaces any text written above, and adds one to the driver's penalty count.
        if (car.disqualified) {
            std::snprintf(text, sizeof text, "Disqualified");
            mark_not_started(e);
            ++g_drivers[car.driver].career_counters[kCareerPenalties];
        }
        // Checked last, so it wins over every other text, the disqualification included.
        if (team_missed_race(e)) std::snprintf(text, sizeof text, "Did not take part");
        set_row(i, e, text);
    }
}

// The reference is the pole car's best lap × 1.07. With a pole lap of 80000 the reference is
// 85600, so a best lap of 86000 gets "Not qualified" and its qualified mark is cleared.
void write_qualifying_rows() {
    const int32_t pole = g_result_order[0];
    const double reference = session_results_valid_entry(pole) ? g_car_slots[pole].best_lap * 1.07 : 0.0;
    for (int32_t i = 0; i < g_result_row_count; ++i) {
        const int32_t e = g_result_order[i];
        if (!session_results_valid_entry(e) || !car_driver_has_team(e)) {
            set_row(i, -1, "");
            continue;
        }
        CarSlot& car = g_car_slots[e];
        car.position = i;
        car.qualified = 1;
        char text[kResultTextSize];
        // A best lap of 0, meaning no lap was set, also fails this test.
        if (car.best_lap > 0 && car.best_lap < reference && !car.disqualified) {
            format_race_time(car.best_lap, text, sizeof text, false, false);
        } else {
            std::snprintf(text, sizeof text, car.disqualified ? "Disqualified" : "Not qualified");
            car.qualified = 0;
            mark_not_started(e);
        }
        if (team_missed_race(e)) std::snprintf(text, sizeof text, "Did not take part");
        set_row(i, e, text);
    }
    // At least fifteen drivers start: the first fifteen places are reinstated.
    int32_t reinstated = 0;
    // Only the first min(15, row count) rows can be reinstated; cars further down stay out.
    for (int32_t i = 0; i < std::min(kMinimumField, g_result_row_count); ++i) {
        const int32_t e = g_result_order[i];
        if (session_results_valid_entry(e) && car_driver_has_team(e) && !g_car_slots[e].qualified) {
            g_car_slots[e].qualified = 1;
            ++reinstated;
        }
    }
    // Set to 1 when at least one car was brought back into the field.
    g_too_few_qualified = reinstated > 0 ? 1 : 0;
    // The team statistics count each team's cars that qualified: the entry's
    // starts word (`offscreen_races`, which an off-screen race raises by two).
    for (int32_t i = 0; i < g_result_row_count; ++i) {
        const int32_t e = g_result_order[i];
        if (!session_results_valid_entry(e) || !car_driver_has_team(e) || !g_car_slots[e].qualified) continue;
        const int32_t d = g_car_slots[e].driver;
        const int32_t team = d >= 1 && d <= kDriverCount ? g_drivers[d].team : 0;
        // Only teams below kTeamStatEntries are counted.
        if (team >= 1 && team < kTeamStatEntries) g_team_stats.teams[team].offscreen_races += 1;
    }
}

void copy_podium_name(char* to, size_t size, const char* from) { std::snprintf(to, size, "%s", from); }

void record_race_result() {
    const int32_t race = g_race_number;
    // A race number outside 1..kTrackCount records nothing.
    if (race < 1 || race > kTrackCount) return;
    RaceResultRecord& r = g_race_results[race];
    const int32_t winner = g_result_order[0];
    if (session_results_valid_entry(winner)) {
        // The winner's own race time is overwritten as well, not only the time in the record.
        if (g_session_time_left <= 0) g_car_slots[winner].race_time = kSessionResultsRaceTime;
        r.winner_time = g_car_slots[winner].race_time;
    }
    const int32_t f = g_fastest_lap_car;
    // The fastest lap is recorded only when the fastest car has a lap time above 0.
    if (session_results_valid_entry(f) && g_car_slots[f].best_lap > 0) {
        r.fastest_time = g_car_slots[f].best_lap;
        r.fastest_driver = g_car_slots[f].driver;
        const int32_t d = r.fastest_driver;
        r.fastest_team = d >= 1 && d <= kDriverCount ? g_drivers[d].team : 0;
    }
    // Up to three podium places are filled; a place with no valid car or driver keeps its old
    // names, and a team out of range gets an empty team name.
    for (int32_t k = 0; k < 3 && k < g_result_row_count; ++k) {
        const int32_t e = g_result_order[k];
        if (!session_results_valid_entry(e)) continue;
        const int32_t d = g_car_slots[e].driver;
        if (d < 1 || d > kDriverCount) continue;
        copy_podium_name(r.podium[k].driver, sizeof r.podium[k].driver, g_drivers[d].name);
        const int32_t team = g_drivers[d].team;
        copy_podium_name(r.podium[k].team, sizeof r.podium[k].team, team >= 1 && team <= kTeamCount ? g_teams[team].short_name : "");
    }
}

// The race's money of the current player's team.
void book_race_money(int32_t team_index) {
    // Each car earns prize money from its place unless it is out or disqualified. The prize for
    // all cars is earned as one ledger entry.
    TeamRecord& team = g_teams[team_index];
    const int32_t race = std::clamp(g_race_number, 1, kTrackCount);
    int32_t prize = 0, race_points = 0;
    for (int32_t e : team.race_entries) {
        if (!session_results_valid_entry(e)) continue;
        const CarSlot& car = g_car_slots[e];
        if (!car.out && !car.disqualified) prize += session_prize(car.position, kRacePrizeStep);
        const bool scores = car.position >= 0 && car.position < kPointPlaces && !car.disqualified;
        plat::trace("results", "team %d car %d place %d out %d qualified %d retired %d points %d", team_index, e,
                    car.position + 1, car.out, car.qualified, car.retire_kind, scores ? g_race_points[car.position] : 0);
    }
    earn_money(team_index, prize, ledger_entry(LedgerEntry::PrizeMoney, race));
    // A bonus per point times the points passes the 32-bit range at the
    // pay's highest: the products in 64 bits, the money paid saturating.
    int64_t premiums = 0;
    for (int32_t e : team.race_entries) {
        if (!session_results_valid_entry(e)) continue;
        const CarSlot& car = g_car_slots[e];
        if (car.position < 0 || car.position >= kPointPlaces || car.disqualified) continue;
        const int32_t points = g_race_points[car.position];
        const int32_t d = car.driver;
        if (d >= 1 && d <= kDriverCount) {
            const int64_t premium = int64_t{g_drivers[d].point_bonus} * points;
            pay_money(team_index, premium, LedgerEntry::DriverPremiums);
            premiums += premium;
        }
        race_points += points;
    }
    // Engineer and staff premiums depend on the team's points for the race, so nothing is paid
    // when the team scored none.
    if (race_points > 0) {
        for (int32_t s = 1; s <= kSections; ++s) {
            const int32_t engineer = find_team_engineer(team_index, s);
            if (engineer >= 1 && engineer <= kEngineerCount) {
                const int64_t premium = int64_t{g_engineers[engineer].point_bonus} * race_points;
                pay_money(team_index, premium, ledger_entry(LedgerEntry::LeaderPremiums, s));
                premiums += premium;
            }
            // The staff premium per point is the office service's sum of the section bonuses, with
            // 0 passed as its default.
            const int64_t staff = int64_t{ask_service("office", g_office_services.sum_section_bonuses,
                                                      "sum_section_bonuses", int32_t{0}, s)} *
                                  race_points;
            pay_money(team_index, staff, ledger_entry(LedgerEntry::StaffPremiums, s));
            premiums += staff;
        }
    }
    // For example, a draw of 100 and a 60-lap race give (100 + 120) × 200 = 44000. The supplier's
    // share is taken off what the team pays.
    const int32_t cost = (random_range(80, 120) + 2 * g_track_path.race_laps) * 200;
    const int32_t share = compute_supplier_share(kSupplyFuel, cost);
    spend_supplier_budget(kSupplyFuel, cost);   // an unlimited budget stays unlimited
    pay_money(team_index, cost - share, LedgerEntry::Fuel);
    plat::trace("results", "team %d prize %d premiums %lld transport %d share %d", team_index, prize,
                static_cast<long long>(premiums), cost, share);
}

// Only cars that are marked qualified, not out and not disqualified earn a prize, using the
// qualifying step. The rest of the function only writes trace lines.
void book_qualifying_money(int32_t team_index) {
    TeamRecord& team = g_teams[team_index];
    const int32_t race = std::clamp(g_race_number, 1, kTrackCount);
    int32_t prize = 0;
    for (int32_t e : team.race_entries) {
        if (!session_results_valid_entry(e)) continue;
        const CarSlot& car = g_car_slots[e];
        if (!car.out && car.qualified && !car.disqualified) prize += session_prize(car.position, kQualifyingPrizeStep);
        plat::trace("results", "team %d car %d grid %d best %d qualified %d", team_index, e, car.position + 1,
                    car.best_lap, car.qualified);
    }
    earn_money(team_index, prize, ledger_entry(LedgerEntry::PrizeMoney, race));
    const int32_t a = team.race_entries[0], b = team.race_entries[1];
    // An invalid entry falls back to slot 0, and only for the trace.
    const CarSlot& ca = g_car_slots[session_results_valid_entry(a) ? a : 0];
    const CarSlot& cb = g_car_slots[session_results_valid_entry(b) ? b : 0];
    plat::trace("results", "team %d qualifying prize %d best laps %d %d tyre sets %d %d wrong %d %d weather %d", team_index,
                prize, ca.best_lap, cb.best_lap, ca.tyre_set, cb.tyre_set, ca.wrong_tyres, cb.wrong_tyres,
                number_of(g_weather));
}

// Takes the ballast off the weight of the player's setups 1 to 3 and sets the ballast to zero.
void clear_ballast(int32_t player) {
    for (int32_t car = 1; car <= 3; ++car) {
        CarSetup& s = g_car_setups[player][car];
        s.weight -= s.ballast;
        s.ballast = 0;
    }
}

// The weekend clock hold is lifted only while the clock advances and is then put back. Dropping
// due events is likewise switched on only for the duration of the advance.
void move_clock(int32_t hours, bool drop_events) {
    const int32_t hold = g_weekend_clock_hold;
    g_weekend_clock_hold = 0;
    if (drop_events) g_discard_due_events = 1;
    advance_clock_hours(hours, g_date);
    g_discard_due_events = 0;
    g_weekend_clock_hold = hold;
}

// Every human player in turn order with his tables in place; the date of
// the results stays the date of every player.
template <typename Work> void for_each_player(Work work) {
    // With one player, the player is read from the turn order at the kept position, which is
    // raised to at least 1. With several players, each is taken in turn through his packed block.
    const int32_t players = std::clamp(g_player_count, 1, kMaxPlayers);
    const int32_t kept_position = g_turn_position;
    const GameDate date = g_date;
    for (int32_t pos = 1; pos <= players; ++pos) {
        const int32_t p = players > 1 ? player_at_position(pos) : std::clamp(g_turn_order[std::max(kept_position, 1)], 1, kMaxPlayers);
        if (p < 1 || p > kMaxPlayers) continue;
        // Packs the active player's block and unpacks the next one. The date is then set back so
        // every player ends up on the results date.
        if (players > 1 && pos != g_turn_position) {
            pack_player_state(0, g_turn_position);
            g_turn_position = pos;
            unpack_player_state(0, pos);
            g_date = date;
        }
        const int32_t team = g_player_team[p];
        if (team >= 1 && team <= kTeamCount) {
            g_current_team = team;
            work(p, team);
        }
    }
    // Brings back the player who was active before the loop, together with his current team.
    if (players > 1 && g_turn_position != kept_position) {
        pack_player_state(0, g_turn_position);
        g_turn_position = kept_position;
        unpack_player_state(0, kept_position);
        g_current_team = g_player_team[player_at_position(kept_position)];
    }
}

} // namespace

// Place 0 of 26 slots pays (27 − 0) × step and place 25 pays 2 × step. A place outside 0..slots−1
// pays nothing.
int32_t session_prize(int32_t position, int32_t step) {
    if (position < 0 || position >= g_car_slot_count) return 0;
    return (g_car_slot_count + 1 - position) * step;
}

// Returns 1 when the session was booked. It returns 0 for any other session, or for a session that
// was already booked.
int32_t book_session_results(int32_t session) {
    if (session != kQualifyingSession && session != kRaceSession) return 0;
    if (g_results_booked == session) return 0;
    g_results_booked = session;
    g_hot_seat = 0;
    apply_disqualifications();
    const bool race = session == kRaceSession;
    if (race) {
        // Uses the race's result count when it is positive and the slot count otherwise, capped at
        // kResultRows.
        g_result_row_count = std::clamp(g_result_count > 0 ? g_result_count : g_car_slot_count, 0, kResultRows);
        const int32_t winner = g_result_order[0];
        for (int32_t i = 0; i < g_car_slot_count; ++i) {
            // The winner's lap was taken back already when everybody was lapped.
            if (i == winner && g_winner_lap_taken_back) continue;
            // Every car's lap count drops by one, never below 0, so a counter of 59 becomes 58.
            g_car_slots[i].lap = std::max(g_car_slots[i].lap - 1, 0);
        }
        // The order the race left is sorted once more: a disqualified car,
        // its distance taken away, falls behind every running car before
        // the rows, the places, the money and the points are taken from it.
        sort_cars(g_result_order, g_result_row_count, compare_race_order);
        write_race_rows();
    } else {
        // Qualifying sorts by the results, writes the rows, and then keeps the grid in that result
        // order.
        sort_cars_by_result();
        g_result_row_count = std::clamp(g_car_slot_count, 0, kResultRows);
        write_qualifying_rows();
        keep_grid_from_result_order();
    }
    if (race) {
        // After a race each player's clock moves on 2 hours with due events kept, and the weekend
        // session becomes 7.
        g_weekend_over = 1;
        record_race_result();
        // Each player's own date and weekend session move on (with several
        // players every one's, as they are kept in each player's block).
        for_each_player([](int32_t p, int32_t team) {
            book_race_money(team);
            clear_ballast(p);
            move_clock(2, false);
            g_weekend_session = 7;
        });
        g_weekend_day_start = 1;
    } else {
        record_pole_position();
        // After qualifying each player's clock moves on 1 hour with due events dropped, and the
        // weekend session becomes 5.
        for_each_player([](int32_t, int32_t team) {
            book_qualifying_money(team);
            move_clock(1, true);
            g_weekend_session = 5;
        });
        g_session_start_due = 0;
    }
    plat::trace("results", "session %d booked, %d rows, too few qualified %d", session, g_result_row_count,
                g_too_few_qualified);
    return 1;
}

// Also clears the booking mark, so the same session can be booked again afterwards.
void reset_session_results_words() { g_session_results_words = SessionResultsWords{}; }
