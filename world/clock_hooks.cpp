#include "world/clock_hooks.h"

#include "platform/trace.h"
#include "world/clock_steps.h"
#include "world/new_game_services.h"
#include "world/part_tables.h"
#include "world/world_updates.h"

namespace {

// Standing in until the race evaluation's sponsor moods are built.
void stand_in_rate_sponsor_satisfaction() { plat::trace("new-game", "rate_sponsor_satisfaction (stand-in)"); }

} // namespace

void install_world_clock_hooks() {
    // Standing in until the contracts and the financial year are built.
    install_clock_step(kCloseFinancialYear, stand_in_clock_step<kCloseFinancialYear>);
    install_clock_step(kGenerateSponsorOffers, stand_in_clock_step<kGenerateSponsorOffers>);
    install_clock_step(kAdvanceWorkQueues, advance_work_queues);
    install_world_update_hooks();
    install_clock_step(kProcessContractsDaily, stand_in_clock_step<kProcessContractsDaily>);
    install_clock_step(kOfferFreeDriver, stand_in_clock_step<kOfferFreeDriver>);
    g_new_game_services.rate_sponsor_satisfaction = stand_in_rate_sponsor_satisfaction;
}
