#include "world/clock_hooks.h"

#include "platform/trace.h"
#include "world/clock_steps.h"
#include "world/new_game_services.h"
#include "world/part_tables.h"

namespace {

// Standing in until the race evaluation's sponsor moods are built.
void rate_sponsor_satisfaction() { plat::trace("new-game", "rate_sponsor_satisfaction (stand-in)"); }

} // namespace

void install_world_clock_hooks() {
    // Standing in until the world's updates and the contracts are built.
    install_clock_step(kCloseFinancialYear, stand_in_clock_step<kCloseFinancialYear>);
    install_clock_step(kChangeComputerTeamEngines, stand_in_clock_step<kChangeComputerTeamEngines>);
    install_clock_step(kPurgeReadFaxes, stand_in_clock_step<kPurgeReadFaxes>);
    install_clock_step(kRetireOldPeople, stand_in_clock_step<kRetireOldPeople>);
    install_clock_step(kAgePeopleThisMonth, stand_in_clock_step<kAgePeopleThisMonth>);
    install_clock_step(kUpdateDriversMonthly, stand_in_clock_step<kUpdateDriversMonthly>);
    install_clock_step(kDevelopComputerTeams, stand_in_clock_step<kDevelopComputerTeams>);
    install_clock_step(kRefreshPlayerCarsNewYear, stand_in_clock_step<kRefreshPlayerCarsNewYear>);
    install_clock_step(kUpdateEngineersMonthly, stand_in_clock_step<kUpdateEngineersMonthly>);
    install_clock_step(kPayMonthlySalaries, stand_in_clock_step<kPayMonthlySalaries>);
    install_clock_step(kPayMonthlyRunningCosts, stand_in_clock_step<kPayMonthlyRunningCosts>);
    install_clock_step(kGenerateSponsorOffers, stand_in_clock_step<kGenerateSponsorOffers>);
    install_clock_step(kReturnServicedEngines, stand_in_clock_step<kReturnServicedEngines>);
    install_clock_step(kAdvanceWorkQueues, advance_work_queues);
    install_clock_step(kProcessContractsDaily, stand_in_clock_step<kProcessContractsDaily>);
    install_clock_step(kCountDownBuildings, stand_in_clock_step<kCountDownBuildings>);
    install_clock_step(kOfferFreeDriver, stand_in_clock_step<kOfferFreeDriver>);
    install_clock_step(kWarnIncompleteTeam, stand_in_clock_step<kWarnIncompleteTeam>);
    g_new_game_services.rate_sponsor_satisfaction = rate_sponsor_satisfaction;
}
