/*
 * Fills the shared development services table with this folder's functions, so code outside it
 * reaches purchasing, unloading, design points, the wind tunnel and the workshop through the
 * table's pointers; afterwards the wind-tunnel settings and test-drive choices are put back to
 * their new-game values.
 */
#include "development/services.h"

#include "development/chief_mechanic.h"
#include "development/departure.h"
#include "development/design_points.h"
#include "development/leader_work.h"
#include "development/parts_store.h"
#include "development/purchasing_leader.h"
#include "development/race_tyre_sets.h"
#include "development/session_marks.h"
#include "development/store_figures.h"
#include "development/transporter_loading.h"
#include "development/transporter_unload.h"
#include "development/tunnel_gains.h"
#include "development/test_drive.h"
#include "development/wind_tunnel.h"
#include "development/wind_tunnel_bill.h"
#include "development/workshop_screens.h"
#include "platform/trace.h"
#include "world/car_usable.h"
#include "world/development_services.h"

void install_development_services() {
    DevelopmentServices& s = g_development_services;
    s.find_next_usable_car = find_next_usable_car;
    s.mark_car_parts_used = mark_car_parts_used;
    s.add_design_development_points = add_design_development_points;
    s.clear_design_and_part_flags = clear_design_and_part_flags;
    s.assemble_cars_by_leader = assemble_cars_by_leader;
    s.buy_parts_by_leader = buy_parts_by_leader;
    s.test_in_wind_tunnel_by_leader = test_in_wind_tunnel_by_leader;
    s.pay_wind_tunnel_test = pay_wind_tunnel_test;
    s.unload_transporter = unload_transporter;
    s.unload_after_race = unload_after_race;
    // The weekend-workshop hook points at the workshop screen's runner, so calling it opens that
    // screen rather than doing work behind it.
    s.run_weekend_workshop = run_weekend_workshop_screen;
    s.apply_pending_design_gains = apply_pending_design_gains;
    s.compute_stored_part_quality = compute_stored_part_quality;
    s.check_departure = check_departure;
    s.has_store_room_for_part = has_store_room_for_part;
    // The screens' words in the live record, to their new-game values.
    reset_tunnel_settings();
    reset_test_drive_choices();
}
