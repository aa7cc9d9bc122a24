/*
 * Wires car development into the game clock and the calendar. Four clock steps run the section
 * leaders' delegated design, wind-tunnel, production and purchasing work. Four calendar services
 * and the new-game hook point at this folder's functions. Nothing runs here: the installed
 * functions are called later by the owners of the clock steps and the service tables.
 */
#include "development/clock_hooks.h"

#include "development/leader_settings.h"
#include "development/leader_work.h"
#include "development/test_drive.h"
#include "development/wind_tunnel.h"
#include "development/chief_designer.h"
#include "development/design_office_screen.h"
#include "development/design_points.h"
#include "development/chief_mechanic.h"
#include "development/part_repair.h"
#include "development/purchasing_leader.h"
#include "development/production_leader.h"
#include "development/production_orders.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/clock_steps.h"
#include "world/new_game_services.h"
#include "world/team_engineer.h"

namespace {

// A new game's leader settings and the player's own choices on the site's
// screens (a joining player's record is a copy of the active player's).
void set_up_leader_and_production_choices() {
    // Runs for a new game through g_new_game_services.init_leader_settings. It resets the leader
    // settings and then each development screen's player choices.
    init_leader_settings();
    reset_production_choices();
    reset_tunnel_settings();
    reset_test_drive_choices();
    reset_design_office_choices();
}

} // namespace

void install_development_clock_hooks() {
    install_clock_step(kDesignPartsByLeader, design_parts_by_leader);
    install_clock_step(kTestInWindTunnelByLeader, test_in_wind_tunnel_by_leader);
    install_clock_step(kOrderProductionByLeader, order_production_by_leader);
    install_clock_step(kBuyPartsByLeader, buy_parts_by_leader);

    g_calendar_services.return_engine_from_service = return_engines_from_service;
    g_calendar_services.find_team_engineer = find_team_engineer;
    g_calendar_services.add_design_development_points = add_design_development_points;
    g_calendar_services.assemble_cars_by_leader = assemble_cars_by_leader;
    // The new-game slot takes this wrapper rather than init_leader_settings alone, so the
    // production, tunnel, test-drive and design-office choices are reset along with the leader
    // settings.
    g_new_game_services.init_leader_settings = set_up_leader_and_production_choices;
}
