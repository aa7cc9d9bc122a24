/*
 * Runs the checks made when the player confirms a session start. confirm_race_start asks the race
 * questions (unfinished tactics, used engines) and then runs check_minimum_weight. That check
 * first fixes the ballast of the current player's cars, then reports the underweight ones and
 * offers to fill them. After that the timing is reset, and the session is either skipped, started,
 * or handed to the next player through weekend state and hub requests. Each question can end the
 * start early.
 */
#include "race/start_checks.h"

#include "engine/screen_codes.h"
#include "engine/frame_cycle.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "platform/trace.h"
#include "race/pit_planner.h"
#include "race/session_lifecycle.h"
#include "race/sim_words.h"
#include "race/weekend_words.h"
#include "world/car_weight.h"
#include "world/current_team.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {


int32_t current_player() {
    // An invalid turn position or turn-order entry falls back to player 1.
    const int32_t p = g_turn_position >= 1 && g_turn_position <= kMaxPlayers ? g_turn_order[g_turn_position] : 0;
    return p >= 1 && p <= kMaxPlayers ? p : 1;
}

// The current team's two race entries (-1 where there is none).
void current_team_entries(int32_t out[2]) {
    for (int32_t k = 0; k < 2; ++k) out[k] = current_team_entry(k);
}

// The last used row (1..4) of the entry's pit plan that adds fuel; 0 none.
int32_t start_checks_last_fuel_stop(const CarSlot& car) {
    int32_t n = 0;
    for (int32_t k = 0; k < kPlannedStops; ++k)
        if (car.pit_plan[k].stop_lap != 1 && car.pit_plan[k].fuel_litres > 0) n = k + 1;
    return n;
}

// Cars 1 and 2 always stand in the garage; the spare car when it was taken.
bool player_has_car(int32_t player, int32_t car) { return car <= 2 || g_spare_car_taken[player] != 0; }

} // namespace

void refuel_entry_for_race(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount) return;
    CarSetup* setup = car_setup_of(g_car_slots[entry]);
    if (setup == nullptr) return;
    // A computer car has no set-up and is left unfuelled here.
    setup->fuel = estimate_stint_fuel(entry, start_checks_last_fuel_stop(g_car_slots[entry]));
    plat::trace("start-checks", "entry %d refuelled %d", entry, setup->fuel);
}

int32_t car_starts_race(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount) return 0;
    const CarSlot& c = g_car_slots[entry];
    return c.qualified && !c.disqualified ? 1 : 0;
}

void fix_ballast(int32_t player, int32_t car) {
    if (player < 1 || player > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return;
    CarSetup& s = g_car_setups[player][car];
    if (s.ballast <= 0) return;
    // w is the car without its ballast and without its driver's weight times 1000. Example: weight
    // 510000, ballast 10000 and driver weight 70 give w = 430000. With a minimum of 440000 the
    // ballast stays 10000 and nothing changes.
    int32_t w = s.weight - s.ballast;
    if (s.race_entry >= 0 && s.race_entry < kCarSlotCount) {
        const int32_t driver = g_car_slots[s.race_entry].driver;
        if (driver >= 1 && driver <= kDriverCount) w -= 1'000 * g_drivers[driver].weight;
    }
    const int32_t ballast = w < g_min_weight ? g_min_weight - w : 0;
    if (ballast == s.ballast) return;
    // The weight follows the ballast change, so the car's total weight stays consistent.
    s.weight += ballast - s.ballast;
    s.ballast = ballast;
}

int32_t check_minimum_weight() {
    // Other sessions pass without any weighing.
    if (g_weekend_session != kQualifyingSession && g_weekend_session != kRaceSession) return 1;
    const int32_t p = current_player();
    // Ballast is fixed before the underweight test so that the test sees the adjusted weights.
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) fix_ballast(p, car);
    static const char* const kNotices[4] = {"", "Car 1 does not meet", "Car 2 does not meet",
                                            "The T-Car does not meet"};
    int32_t noted = 0;
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        if (!player_has_car(p, car) || !is_car_underweight(p, car)) continue;
        // In qualifying every underweight car is reported; in the race only a car that starts is.
        if (g_weekend_session == kQualifyingSession || car_starts_race(g_car_setups[p][car].race_entry)) {
            show_message_box("WARNING:", kNotices[car], "the minimum weight limit.");
            ++noted;
        }
    }
    if (noted == 0) return 1;
    if (show_message_box("Your cars are in breach", "of the regulations.", "Fill with weights ?")) {
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
            // Only the player's own cars: a car he does not have takes no weights.
            if (!player_has_car(p, car) || !is_car_underweight(p, car)) continue;
            // Each underweight car gets g_ballast_shortfall added, and the parts are then copied
            // into all three set-ups.
            g_car_setups[p][car].ballast += g_ballast_shortfall;
            plat::trace("start-checks", "car %d ballast %d", car, g_car_setups[p][car].ballast);
        }
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) copy_parts_to_car_setup(p, car);
        return 1;
    }
    // Declining the weights returns 0 (the player wants to change the cars) only when the second
    // question is answered yes; otherwise the start goes on.
    return show_message_box("Would you like to modify", "any of your cars ?", "") ? 0 : 1;
}

int32_t tactics_unfinished() {
    int32_t entries[2];
    current_team_entries(entries);
    for (int32_t e : entries) {
        if (e < 0 || !car_starts_race(e)) continue;
        for (const PlannedStop& row : g_car_slots[e].pit_plan)
            if (row.stop_lap != 1 && (row.fuel_litres == 0 || row.tyre_choice == 0)) return 1;
    }
    return 0;
}

int32_t engines_used() {
    constexpr int32_t kEngineKind = 9;
    int32_t entries[2];
    current_team_entries(entries);
    for (int32_t e : entries) {
        if (e < 0 || !car_starts_race(e)) continue;
        const CarSetup* setup = car_setup_of(g_car_slots[e]);
        // A car without an engine has no used engine to warn of.
        if (setup != nullptr && setup->parts[kEngineKind].kind == kEngineKind &&
            setup->parts[kEngineKind].condition != 100)
            return 1;
    }
    return 0;
}

void confirm_race_start(int32_t prompt) {
    const int32_t session = g_weekend_session;
    if (session == kRaceSession) {
        if (tactics_unfinished() && !show_message_box("You have not finished setting", "your tactics.",
                                                      "Begin race anyway ?"))
            return;
        if (engines_used() && !show_message_box("The engines in your car", "are already used.", "Begin race anyway ?"))
            return;
    }
    if (!check_minimum_weight()) return;
    // The timing is reset before the skip test, so a skipped session is reset too.
    reset_session_timing();
    if (session >= 1 && session <= kWeekendSessions && g_session_skip[session]) {
        g_skip_session_pending = 1;
        plat::trace("session-start", "%d skipped", session);
        return;
    }
    // The screen, the hub and the overview leave.
    g_weekend_hub_done = 1;
    g_screen_done = 1;
    if (g_active_leave_flag != nullptr) *g_active_leave_flag = 1;
    if (session == kQualifyingSession || session == kRaceSession) {
        int32_t entries[2];
        current_team_entries(entries);
        const int32_t team = g_current_team;
        // Automatic refuelling happens only in the race and only when the current team has it
        // switched on.
        if (session == kRaceSession && team >= 1 && team <= kTeamCount && g_auto_refuel[team])
            for (int32_t e : entries) refuel_entry_for_race(e);
        // Only the player at or past the last turn position starts the session; an earlier player
        // hands over to the next one.
        if (g_turn_position >= g_player_count) {
            g_session_started = 1;
            g_hub_auto_request = kWeekendOverviewScreen;
            set_weekend_state(WeekendState::Session);
        } else {
            if (g_player_count > 1) g_switch_player_pending = 1;
            g_hub_auto_request = kWeekendOverviewScreen;
        }
    } else {
        g_session_started = 1;
        // The computer cars set their times now; the session keeps them.
        if (!g_ai_runs_started || (g_player_count == 1 && g_human_player_count > 1)) {
            qualify_computer_cars();
            g_session_runs_made = 1;
        }
        // This branch leaves a single player, and a switch is requested when there were more.
        if (g_player_count > 1) {
            g_player_count = 1;
            g_switch_player_pending = 1;
        }
        g_hub_auto_request = kWeekendOverviewScreen;
        set_weekend_state(WeekendState::Session);
    }
    plat::trace("session-start", "%d confirmed%s state %d", session, prompt ? " (question)" : "",
                number_of(g_weekend_state));
}
