/*
 * Hands the team office's functions to the world code: three clock steps go into their slots by
 * index, and the contract, new-game and office service tables receive the office's balance, fax
 * and office-choice callbacks.
 */
#include "office/clock_hooks.h"

#include "office/balance.h"
#include "office/fax_queue.h"
#include "office/monthly_finance.h"
#include "office/screens.h"
#include "office/staff_market.h"
#include "platform/trace.h"
#include "world/contracts.h"
#include "world/clock_steps.h"
#include "world/new_game_services.h"
#include "world/office_services.h"

void install_office_clock_hooks() {
    install_clock_step(kRerollStaffMarketTable, reroll_staff_market_table);
    install_clock_step(kPayMonthlyRunningCosts, pay_monthly_running_costs);
    install_clock_step(kUpdateMonthlyFinances, update_monthly_finances);
    g_contract_services.compute_balance = compute_balance;
    g_new_game_services.clear_faxes = clear_faxes;
    g_new_game_services.reset_player_office_choices = reset_player_office_choices;
    g_office_services.post_fax = post_fax;
}
