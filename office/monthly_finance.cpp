#include "office/monthly_finance.h"

#include <cstdio>

#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/message_box.h"
#include "engine/video.h"
#include "office/balance.h"
#include "office/credit_table.h"
#include "office/money_rules.h"
#include "platform/trace.h"
#include "world/credits.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/new_game_services.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/service_calls.h"
#include "world/team_money.h"
#include "world/world_tables.h"
#include "world/office_services.h"

namespace {

constexpr int32_t kInSessionMode = 3;

// The bank deals with the human players' teams only.
TeamRecord* current_player_team() {
    for (int32_t id = 1; id <= kMaxPlayers; ++id)
        if (g_player_team[id] == g_current_team) return current_team_record();
    return nullptr;
}

void post_bank_fax(int32_t kind) {
    call_service("office", g_office_services.post_fax, "post_fax", kind, 0);
}

// Credit charges are not booked: the balance sheet projects them from the credits.
void charge_credits() {
    // A removed credit's slot takes the next one, which is charged in the
    // same step: the slot only advances past a credit that stays.
    int32_t slot = 1;
    int64_t charged = 0;
    while (slot <= kMaxCredits && g_credits[slot].amount != 0) {
        CreditRecord& c = g_credits[slot];
        pay_money(g_current_team, c.charge / 1000, LedgerEntry::None);
        charged += c.charge / 1000;
        if (--c.months_left <= 0)
            remove_credit_record(slot);
        else
            ++slot;
    }
    if (charged != 0) plat::trace("books", "credit charges %lld", static_cast<long long>(charged));
}

} // namespace

void pay_monthly_running_costs(int32_t) {
    TeamRecord* t = current_team_record();
    if (t == nullptr) return;
    const int32_t management = sum_management_costs() / 12, buildings = sum_building_costs(0) / 12;
    // Booked nowhere: the balance sheet computes these sums afresh.
    pay_money(g_current_team, management, LedgerEntry::None);
    pay_money(g_current_team, buildings, LedgerEntry::None);
    plat::trace("books", "running costs management %d buildings %d", management, buildings);
}

void format_debt_deadline(char (&out)[16]) {
    const GameDate& d = g_bank_block.debt_deadline;
    std::snprintf(out, sizeof out, "%02d.%02d.%04d", d.day % 100, d.month % 100, d.year % 10000);
}

void end_career_by_debt() {
    plat::trace("finance", "career ended by debt");
    show_message_box("Your career has ended", "because you were in", "too much debt.");
    if (g_turn_signal) {
        g_turn_signal = 0;
        g_time_up_handled = 0;
    }
    // The running hub's own leave flag too: its loop ends on that, not on
    // the locations' words, and a screen it runs ends with it.
    if (g_active_leave_flag != nullptr) *g_active_leave_flag = 1;
    g_site_leave = 1;
    g_hq_leave = 1;
    g_screen_done = 1;
    g_next_screen = 0;
    if (g_players_left <= 1) {
        g_game_state = kStateEndOfGame;
        g_end_reason = kEndCareerOverByDebt;
        fade_out_palette(kScreenFadeStep);
        switch_display_off();
    } else {
        remove_current_player();
    }
    // After the removal, whose own clock run is the world's: the advance
    // this end came in stops.
    g_career_over = 1;
}

void update_monthly_finances(int32_t) {
    g_career_over = 0;
    TeamRecord* t = current_player_team();
    if (t == nullptr) return;
    charge_credits();
    compute_credit_class();
    plat::trace("books", "credit class %d rating %d money %d year's income %lld expenses %lld", g_credit_class,
                g_credit_rating, t->money, static_cast<long long>(g_year_income), static_cast<long long>(g_year_expenses));
    if (g_credit_class >= kWorstCreditClass) {
        BankBlock& bank = g_bank_block;
        switch (bank.debt_warning_state) {
        case 0:
            bank.debt_warning_state = 1;
            post_bank_fax(kFaxBankWarning);
            break;
        case 1:
            bank.debt_warning_state = 2;
            bank.debt_deadline = g_date;
            if (++bank.debt_deadline.month > 12) {
                bank.debt_deadline.month = 1;
                bank.debt_deadline.day = 1;
                ++bank.debt_deadline.year;
            }
            post_bank_fax(kFaxBankWarning);
            break;
        case 2:
            // Not in the middle of a race session nor on a dark screen: the
            // end waits for the next month change.
            if (g_location_mode == kInSessionMode || g_screen_faded_out) break;
            end_career_by_debt();
            break;
        default: break;
        }
        return;
    }
    g_bank_block.debt_warning_state = 0;
    if (t->money < kOverdraftFloor) post_bank_fax(kFaxBankOverdrawn);
}
