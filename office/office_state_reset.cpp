// The office's globals back to their start-up values.
#include "office/office_state_reset.h"

#include "office/agency_screen.h"
#include "office/buildings_screen.h"
#include "office/credit_table.h"
#include "office/fax_inbox_screen.h"
#include "office/market_screens.h"
#include "office/money_rules.h"
#include "office/morale_screen.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_model.h"
#include "office/negotiation_screen.h"
#include "office/notebook_screen.h"
#include "office/person_lists.h"
#include "office/sponsor_contacts.h"
#include "office/sponsor_offer.h"
#include "office/staff_market.h"
#include "office/supplier_contracts.h"
#include "office/two_way_choice_screen.h"
#include "office/balance_sheet_screen.h"
#include "office/bank_screen.h"
#include "office/merchandising_screen.h"
#include "office/sponsor_offer_screen.h"
#include "office/sponsor_rooms_screen.h"
#include "office/sponsor_screen_kit.h"
#include "office/supplier_contract_screen.h"

#include "engine/state_reset.h"

namespace {

// The initialised globals as the program loaded them.
const StartValue s_class_interest{g_class_interest};
const StartValue s_credit_class{g_credit_class};
const StartValue s_requested_period{g_requested_period};

} // namespace

// Goes module by module. First come each screen's own words, then each module's working state
// through its reset function, then the captured start values and the record blocks, and last the
// single globals cleared with reset_to_zero. Person lists, negotiation model and staff market each
// have two resets, one for working state and one for the record, and both are called here.
void reset_office_state() {
    reset_agency_screen_words();
    reset_balance_sheet_screen_words();
    reset_bank_screen_words();
    reset_buildings_screen_words();
    reset_fax_inbox_screen_words();
    reset_market_screens_words();
    reset_merchandising_screen_words();
    reset_sponsor_offer_screen_words();
    reset_sponsor_rooms_screen_words();
    reset_sponsor_screen_kit_words();
    reset_supplier_contract_screen_words();
    reset_person_lists();
    reset_notebook_screen();
    reset_staff_market();
    reset_negotiation_model();
    reset_market_screens();
    reset_negotiation_screen();
    reset_negotiation_booking();
    reset_money_rules();
    reset_sponsor_rooms();
    reset_supplier_contracts();
    reset_sponsor_offer();
    // Two of the captured globals are put back here and the requested period after the record
    // resets; each gets the value captured at load rather than zero.
    s_class_interest.put_back();
    s_credit_class.put_back();
    // This replaces the whole person-list block with its initialisers, after reset_person_lists
    // above has already set the same values field by field.
    reset_person_lists_record();
    reset_negotiation_model_record();
    s_requested_period.put_back();
    reset_staff_market_record();
    // From here each remaining global is cleared with reset_to_zero, apart from the sponsor
    // contacts, which have their own record reset.
    reset_to_zero(g_agency_request);
    reset_to_zero(g_appointment_date);
    reset_to_zero(g_business_volume);
    reset_to_zero(g_credit_count);
    reset_to_zero(g_credit_list);
    reset_to_zero(g_credit_rating);
    reset_to_zero(g_monthly_charges);
    reset_to_zero(g_negotiation);
    reset_to_zero(g_negotiation_paused);
    reset_to_zero(g_new_credit_charge);
    reset_to_zero(g_new_credit_class);
    reset_to_zero(g_new_credit_interest);
    reset_to_zero(g_next_season_warned);
    reset_to_zero(g_offer);
    reset_to_zero(g_pending_building_slot);
    reset_to_zero(g_remaining_credit);
    reset_to_zero(g_replaced_seat);
    reset_to_zero(g_requested_amount);
    reset_to_zero(g_section_leaders);
    reset_sponsor_contacts_record();
    reset_to_zero(g_supplier);
    reset_to_zero(g_year_deficit);
    reset_to_zero(g_year_expenses);
    reset_to_zero(g_year_income);
    reset_to_zero(g_year_surplus);
}
