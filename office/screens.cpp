/*
 * Installs every office screen and returns a player's office choices and the shared desks to
 * new-game values. install_office_screens calls each screen's installer once, in a fixed order.
 * reset_player_office_choices resets the market buttons, sponsor sorts, two-way choice, notebook
 * pages and fan-shop product list. It then calls reset_office_desks, which clears the supplier
 * contracts and the office selection.
 */
#include "office/screens.h"

#include <initializer_list>

#include "office/agency_screen.h"
#include "office/balance_sheet_screen.h"
#include "office/buildings_screen.h"
#include "office/bank_screen.h"
#include "office/fax_inbox_screen.h"
#include "office/market_screens.h"
#include "office/merchandising_screen.h"
#include "office/morale_screen.h"
#include "office/negotiation_screen.h"
#include "office/notebook_screen.h"
#include "office/sponsor_contacts.h"
#include "office/sponsor_offer_screen.h"
#include "office/sponsor_rooms_screen.h"
#include "office/staff_screen.h"
#include "office/supplier_contract_screen.h"
#include "office/supplier_contracts.h"
#include "office/two_way_choice_screen.h"
#include "screens/screen_runners.h"
#include "world/hub_words.h"

void install_office_screens() {
    install_merchandising_screen();
    install_negotiation_screen();
    install_bank_screen();
    install_balance_sheet_screen();
    install_two_way_choice_screen();
    install_fax_inbox_screen();
    install_notebook_screen();
    install_market_screens();
    install_agency_screen();
    install_sponsor_room_fields();
    install_sponsor_rooms();
    install_offer_screens();
    install_supplier_contract_screen();
    install_section_staff_screen();
    install_buildings_screen();
    install_team_morale_screen();
}

void reset_player_office_choices() {
    reset_market_player_choices();
    // The sponsor sort keys are references into the live player's record, so this resets that
    // player's sorts.
    install_sponsor_room_fields();
    reset_two_way_choice();
    put_new_notebook_positions();
    put_new_merch_product_list();
    reset_office_desks();
}

void reset_office_desks() {
    reset_supplier_contracts();
    // The selection is cleared after the supplier contracts, so neither survives into a game begun
    // or loaded.
    g_office_selection = 0;
}
