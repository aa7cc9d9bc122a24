/*
 * Runs the weekend's workshop sub-state through the development service, then rebuilds the current
 * team's two race entries from the player's cars. The service returns the view it closed on, and
 * an exterior or interior view is kept in g_workshop_code for the next visit. The rebuild has to
 * follow the workshop because the set-ups copy their parts from the part table the workshop
 * changed. install_race_screens hooks three screens into the runner table through thin adapters
 * with the runner's signature.
 */
#include "race/car_screen_chain.h"

#include "engine/main_state.h"
#include "engine/screen_codes.h"
#include "platform/platform.h"
#include "race/developer_screen.h"
#include "race/failure_plans.h"
#include "race/session_cars.h"
#include "race/setup_screen.h"
#include "race/tyre_sets_screen.h"
#include "race/weekend_words.h"
#include "world/development_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/service_calls.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

int32_t run_setup_runner(uint32_t picture, int32_t code) { return run_setup_screen(picture, code); }
int32_t run_tyre_sets_runner(uint32_t picture, int32_t code) { return run_tyre_sets_screen(picture, code); }
int32_t run_developer_runner(uint32_t picture, int32_t code) { return run_developer_screen(picture, code); }

// True when the program or the weekend is ending. The workshop state then returns without choosing
// a next state.
bool leaving() { return g_quit_requested || plat::quit_requested() || g_weekend_left || g_weekend_over; }

} // namespace

void prepare_entries_after_workshop() {
    const int32_t team = g_current_team;
    const int32_t player = current_player_id();
    if (team < 1 || team > kTeamCount || player < 1 || player > kMaxPlayers) return;
    // The set-ups' copies of the parts the workshop left on the cars (the
    // active player's part table is the one the workshop changed).
    for (int32_t c = 1; c <= kCarsPerPlayer; ++c) copy_parts_to_car_setup(player, c);
    // The team's two seats. A seat whose entry index lies outside the car slots is skipped.
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t e = g_teams[team].race_entries[seat];
        if (e < 0 || e >= kCarSlotCount) continue;
        CarSlot& car = g_car_slots[e];
        setup_car_from_world(e);
        compute_failure_risk(e);
        // setup_car_from_world runs twice, and the three factors are set to 1000 between the
        // calls, so the second call (with argument 1) sees them at 1000.
        car.speed_factor = car.accel_factor = car.pace = 1000;
        setup_car_from_world(e, 1);
    }
}

void run_weekend_workshop_state(WeekendState state) {
    const int32_t first = state == WeekendState::Setup ? kCarSetupCode : g_workshop_code;
    // The workshop opens next time at the car view it showed last.
    const int32_t view =
        ask_service("development", g_development_services.run_weekend_workshop, "run_weekend_workshop", 0, first);
    if (view == kExteriorViewScreen || view == kInteriorViewScreen) g_workshop_code = view;
    prepare_entries_after_workshop();
    if (leaving()) return;
    // With no return state recorded the weekend goes to the hub. A recorded Setup or Workshop also
    // maps to the hub, so leaving the workshop never re-enters it.
    const WeekendState back = g_weekend_return_state != WeekendState::None ? g_weekend_return_state : WeekendState::Hub;
    set_weekend_state(back == WeekendState::Setup || back == WeekendState::Workshop ? WeekendState::Hub : back);
}

void install_race_screens() {
    install_screen_runner(HubScreen::car_setup, run_setup_runner);
    install_screen_runner(HubScreen::tyre_sets, run_tyre_sets_runner);
    install_screen_runner(HubScreen::developer, run_developer_runner);
}
