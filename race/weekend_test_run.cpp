#include "race/weekend_test_run.h"

#include <cstring>

#include "engine/turn_bar.h"
#include "platform/trace.h"
#include "world/car_part_copies.h"
#include "world/development_services.h"
#include "world/service_calls.h"
#include "world/hot_seat.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

CarSlot g_weekend_saved_slots[kTestRunSlots];
int32_t g_test_run_entries[2] = {-1, -1};

namespace {

int32_t g_saved_turn_bar_x = 0;
int32_t g_test_run_team = 0;
int32_t g_test_run_player = 0;

bool test_run_valid_entry(int32_t e) { return e >= 0 && e < kCarSlotCount; }

void set_driver_entry(const TeamRecord& team, int32_t seat, int32_t entry) {
    const int32_t d = team.driver_slots[seat];
    if (d >= 1 && d <= kDriverCount) g_drivers[d].race_entry = entry;
}

} // namespace

void keep_test_run_slots() { std::memcpy(g_weekend_saved_slots, g_car_slots, sizeof g_weekend_saved_slots); }

void swap_in_test_run_slots() {
    g_saved_turn_bar_x = g_turn_bar_element.x;
    place_turn_bar(0, g_turn_bar_element.y);
    g_test_run_team = g_current_team;
    if (g_test_run_team < 1 || g_test_run_team > kTeamCount) return;
    TeamRecord& team = g_teams[g_test_run_team];
    const int32_t e1 = team.race_entries[0], e2 = team.race_entries[1];
    g_test_run_entries[0] = e1;
    g_test_run_entries[1] = e2;
    if (!test_run_valid_entry(e1) || !test_run_valid_entry(e2)) {
        plat::trace("test-run", "team %d has no race entries", g_test_run_team);
        return;
    }
    g_test_run_player = g_car_slots[e1].owner_code / 2 + 1;
    const CarSlot first = g_car_slots[e1], second = g_car_slots[e2];
    g_car_slots[0] = first;
    g_car_slots[1] = second;
    set_driver_entry(team, 0, 0);
    set_driver_entry(team, 1, 1);
    // The clones stay in their box: their run plan waits all session.
    for (int32_t s = 2; s < kTestRunSlots; ++s) g_car_slots[s] = first;
    for (int32_t s = 0; s < kTestRunSlots; ++s) g_car_slots[s].driver_order = s + 1;
    if (g_test_run_player >= 1 && g_test_run_player <= kMaxPlayers) {
        g_car_setups[g_test_run_player][1].race_entry = 0;
        g_car_setups[g_test_run_player][2].race_entry = 1;
    }
    team.race_entries[0] = 0;
    team.race_entries[1] = 1;
}

namespace {

// Back at the site the team is home as after a race: the tyre sets the
// test cars never used go back into the store with the transporter's load,
// the parts' wear goes into the part table, and the chief mechanic fits
// the cars when the assembly is his.
void bring_test_team_home(int32_t e1, int32_t e2, const TyreSet (&driven)[2][kTyreSetCount]) {
    if (test_run_valid_entry(e1) && test_run_valid_entry(e2)) {
        std::memcpy(g_car_slots[e1].tyre_sets, driven[0], sizeof driven[0]);
        std::memcpy(g_car_slots[e2].tyre_sets, driven[1], sizeof driven[1]);
        call_service("development", g_development_services.unload_after_race, "unload_after_race");
    }
    copy_car_parts_to_part_table();
    call_service("development", g_development_services.assemble_cars_by_leader, "assemble_cars_by_leader",
                 int32_t{1});
}

} // namespace

void undo_test_run_slots() {
    // The sets the test cars drove on, for the entries they stood for.
    TyreSet driven[2][kTyreSetCount];
    std::memcpy(driven[0], g_car_slots[0].tyre_sets, sizeof driven[0]);
    std::memcpy(driven[1], g_car_slots[1].tyre_sets, sizeof driven[1]);
    std::memcpy(g_car_slots, g_weekend_saved_slots, sizeof g_weekend_saved_slots);
    place_turn_bar(g_saved_turn_bar_x, g_turn_bar_element.y);
    // The turn at home goes on where it stood, its end still to come: a
    // time that ran out on the test's own bar was the test's.
    if (g_turn_signal == 1) g_turn_signal = 0;
    g_time_up_handled = 0;
    if (g_test_run_team < 1 || g_test_run_team > kTeamCount) return;
    TeamRecord& team = g_teams[g_test_run_team];
    const int32_t e1 = g_test_run_entries[0], e2 = g_test_run_entries[1];
    team.race_entries[0] = e1;
    team.race_entries[1] = e2;
    set_driver_entry(team, 0, e1);
    set_driver_entry(team, 1, e2);
    for (int32_t seat = 2; seat < 5; ++seat) set_driver_entry(team, seat, -1);
    if (test_run_valid_entry(e1) && test_run_valid_entry(e2)) {
        g_car_slots[e1].driver = team.driver_slots[0];
        g_car_slots[e2].driver = team.driver_slots[1];
        g_car_slots[e1].car_number = 1;
        g_car_slots[e2].car_number = 2;
    }
    if (g_test_run_player >= 1 && g_test_run_player <= kMaxPlayers) {
        g_car_setups[g_test_run_player][1].race_entry = e1;
        g_car_setups[g_test_run_player][2].race_entry = e2;
        g_car_setups[g_test_run_player][3].race_entry = -1;
    }
    bring_test_team_home(e1, e2, driven);
    g_test_run_team = 0;
}

void reset_weekend_test_run_words() {
    reset_to_zero(g_saved_turn_bar_x);
    reset_to_zero(g_test_run_player);
    reset_to_zero(g_test_run_team);
}
