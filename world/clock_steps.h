// The world updates the clock runs as it crosses a new year, a month change
// and a midnight: one slot per update, in the order the clock runs them.
// The folders that own the updates fill their slots once at start-up
// (install_*_clock_hooks); a slot left empty is skipped with a trace line.
#pragma once
#include <cstdint>

#include "engine/slot_tables.h"

enum ClockStep : int32_t {
    // New year, inside the month roll and before the January block.
    kCloseFinancialYear,
    kChangeComputerTeamEngines,    // world turn
    kPurgeReadFaxes,
    // Every month change; the month tested is the new one.
    kRetireOldPeople,              // world turn, September
    kRerollStaffMarketTable,       // world turn
    kAgePeopleThisMonth,           // world turn
    kUpdateDriversMonthly,
    kDevelopComputerTeams,         // world turn
    kRefreshPlayerCarsNewYear,     // world turn, January
    kUpdateEngineersMonthly,
    kPayMonthlySalaries,
    kPayMonthlyRunningCosts,
    kUpdateMonthlyFinances,        // unless g_skip_monthly_finance; may end the career
    kTestInWindTunnelByLeader,     // argument 1
    kGenerateSponsorOffers,        // argument 13 in months 2..11; 2 and 10 daily below
    // Every midnight.
    kDesignPartsByLeader,
    kOrderProductionByLeader,
    kBuyPartsByLeader,             // argument 1
    kReturnServicedEngines,
    kAdvanceWorkQueues,
    kProcessContractsDaily,
    kCountDownBuildings,
    kOfferFreeDriver,              // 9 February
    kWarnIncompleteTeam,           // 2 January
    kClockStepCount
};

using ClockStepFunction = void (*)(int32_t argument);

extern ClockStepFunction g_clock_steps[kClockStepCount];
// The update's name, as traces show it.
const char* clock_step_name(int32_t step);

void install_clock_step(ClockStep step, ClockStepFunction function);
// Runs the update in the slot (argument 0 unless the update takes one); an
// empty slot traces "clock-step.<name> not installed" once.
void run_clock_step(ClockStep step, int32_t argument = 0);
// The slots, by the updates' names.
SlotTable describe_clock_step_slots();

