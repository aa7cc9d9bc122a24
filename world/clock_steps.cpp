/*
 * Keeps one function slot per ClockStep, filled by the owning folders through install_clock_step.
 * run_clock_step calls a slot through call_service under the step's name from the parallel name
 * table. The same names label the slots in traces and in describe_clock_step_slots. Steps outside
 * the table are ignored when installing and when running.
 */
#include "world/clock_steps.h"

#include "platform/trace.h"
#include "engine/slot_tables.h"

ClockStepFunction g_clock_steps[kClockStepCount] = {};

namespace {

// Must list the steps in ClockStep order, because the slot index selects the name.
constexpr const char* kClockStepNames[kClockStepCount] = {
    "close_financial_year",
    "change_computer_team_engines",
    "purge_read_faxes",
    "retire_old_people",
    "reroll_staff_market_table",
    "age_people_this_month",
    "update_drivers_monthly",
    "develop_computer_teams",
    "refresh_player_cars_new_year",
    "update_engineers_monthly",
    "pay_monthly_salaries",
    "pay_monthly_running_costs",
    "update_monthly_finances",
    "test_in_wind_tunnel_by_leader",
    "generate_sponsor_offers",
    "design_parts_by_leader",
    "order_production_by_leader",
    "buy_parts_by_leader",
    "return_serviced_engines",
    "advance_work_queues",
    "process_contracts_daily",
    "count_down_buildings",
    "offer_free_driver",
    "warn_incomplete_team",
};

} // namespace

// A step outside the table is named "?".
const char* clock_step_name(int32_t step) {
    return step >= 0 && step < kClockStepCount ? kClockStepNames[step] : "?";
}

void install_clock_step(ClockStep step, ClockStepFunction function) {
    // Installing again replaces the earlier function.
    if (step >= 0 && step < kClockStepCount) g_clock_steps[step] = function;
}

void run_clock_step(ClockStep step, int32_t argument) {
    if (step < 0 || step >= kClockStepCount) return;
    // The argument is passed through to the step's function.
    call_service("clock-step", g_clock_steps[step], kClockStepNames[step], argument);
}

// Describes every slot under the "clock-step" label with its step name.
SlotTable describe_clock_step_slots() { return describe_slot_array("clock-step", g_clock_steps, clock_step_name); }

