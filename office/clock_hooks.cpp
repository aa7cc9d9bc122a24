#include "office/clock_hooks.h"

#include "office/balance.h"
#include "office/monthly_finance.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "world/clock_steps.h"
#include "world/new_game_services.h"

namespace {

// Standing in until the faxes are built: nothing is kept, so there is
// nothing to clear and no letter to post.
void clear_faxes() { plat::trace("new-game", "clear_faxes (stand-in)"); }
void post_fax(int32_t kind, int32_t parameter) { plat::trace("new-game", "post_fax %d %d (stand-in)", kind, parameter); }

} // namespace

void install_office_clock_hooks() {
    // Standing in until the staff market is built.
    install_clock_step(kRerollStaffMarketTable, stand_in_clock_step<kRerollStaffMarketTable>);
    install_clock_step(kPayMonthlyRunningCosts, pay_monthly_running_costs);
    install_clock_step(kUpdateMonthlyFinances, update_monthly_finances);
    g_contract_services.compute_balance = compute_balance;
    g_new_game_services.clear_faxes = clear_faxes;
    g_new_game_services.post_fax = post_fax;
}
