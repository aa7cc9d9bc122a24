#include "office/screens.h"

#include <initializer_list>

#include "office/balance_sheet_screen.h"
#include "office/bank_screen.h"
#include "office/merchandising_screen.h"
#include "office/negotiation_screen.h"
#include "office/two_way_choice_screen.h"
#include "world/location_loops.h"
#include "world/screen_runners.h"

namespace {

int32_t run_headquarters_room(uint32_t picture, int32_t code) {
    run_placeholder_room(picture, code, &g_hq_screen, 2);
    return 0;
}

} // namespace

void install_office_screens() {
    for (HubScreen s : {HubScreen::sponsor_contacts, HubScreen::driver_market,
                        HubScreen::engineer_market, HubScreen::notebook,
                        HubScreen::sponsor_contracts, HubScreen::sponsor_offer, HubScreen::advertising_areas,
                        HubScreen::section_leaders,
                        HubScreen::section_staff, HubScreen::supplier_contract, HubScreen::fax_inbox,
                        HubScreen::team_morale, HubScreen::buildings, HubScreen::supplier_offers})
        install_screen_runner(s, run_placeholder_screen);
    install_merchandising_screen();
    install_negotiation_screen();
    install_bank_screen();
    install_balance_sheet_screen();
    install_two_way_choice_screen();
    install_screen_runner(HubScreen::agency, run_headquarters_room);
}
