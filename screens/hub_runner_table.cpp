// The shapes of the screens the hubs open, in the order of HubScreen.
#include "content/resources.h"
#include "screens/hub_runner.h"

namespace {

// One- and two-letter names keep each table row on one line.
constexpr HubSide S = HubSide::callbacks;
constexpr HubSide Q = HubSide::headquarters;
constexpr TickWait T = TickWait::timer;
constexpr TickWait K = TickWait::tick_or_key;
constexpr HubRedraw kAlways = HubRedraw::always;
constexpr HubRedraw kH = HubRedraw::without_follow_on;   // and N
constexpr HubRedraw kU = HubRedraw::without_follow_on_or_turn_end;
constexpr uint32_t kOffice = rsc::common_office_palette;

// Rows whose element and hotspot counts are 0 get those counts from the screen's owner. Rows with
// an offer flag of 1 use the offer screens' palette. A screen that has no row here gets the
// default plan from make_hub_screen_plan.
const HubScreenShape kShapes[] = {
    {HubScreen::test_drive, rsc::test_drive_picture, kOffice, 48, 32, S, T, kAlways, 0},
    {HubScreen::options, rsc::options_picture, kOffice, 60, 41, S, K, HubRedraw::without_follow_on_or_new_turn, 0},
    {HubScreen::balance_sheet, rsc::balance_sheet_picture, kOffice, 0, 0, S, K, kU, 0},
    {HubScreen::season_history, rsc::season_history_picture, kOffice, 0, 0, S, K, kU, 0},
    {HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, kOffice, 44, 23, S, K, kU, 0},
    {HubScreen::driver_market, rsc::driver_market_picture, kOffice, 0, 0, S, K, kU, 0},
    {HubScreen::engineer_market, rsc::engineer_market_picture, kOffice, 0, 0, S, K, kU, 0},
    {HubScreen::notebook, rsc::notebook_picture, kOffice, 66, 62, S, K, kU, 0},
    {HubScreen::negotiation, rsc::negotiation_picture, rsc::negotiation_palette, 44, 25, S, T, kH, 0},
    {HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, kOffice, 40, 17, S, K, kU, 0},
    {HubScreen::sponsor_offer, rsc::sponsor_offer_picture, rsc::offer_screens_palette, 75, 7, S, K, kU, 1},
    {HubScreen::advertising_areas, rsc::advertising_areas_picture, rsc::offer_screens_palette, 65, 1, S, K, kU, 1},
    {HubScreen::bank, rsc::bank_picture, rsc::bank_palette, 75, 19, S, K, kU, 0},
    {HubScreen::two_way_choice, rsc::two_way_choice_picture, kOffice, 0, 0, S, K, kU, 0},
    {HubScreen::regulations, rsc::regulations_flags_picture, kOffice, 40, 30, S, K, kU, 0},
    {HubScreen::telemetry_graph, rsc::telemetry_graph_picture, rsc::telemetry_palette, 0, 0, S, K, kU, 0},
    {HubScreen::telemetry_details, rsc::telemetry_details_picture, rsc::telemetry_palette, 0, 0, S, K, kU, 0},
    {HubScreen::telemetry_choice, rsc::telemetry_choice_picture, rsc::telemetry_palette, 0, 0, S, K, kU, 0},
    {HubScreen::section_leaders, rsc::section_leaders_picture, kOffice, 80, 50, S, T, kH, 0},
    {HubScreen::newspaper, rsc::newspaper_picture, kOffice, 4, 3, Q, K, kH, 0},
    {HubScreen::section_staff, rsc::section_staff_picture, kOffice, 60, 30, Q, T, kH, 0},
    {HubScreen::supplier_contract, rsc::supplier_contract_picture, kOffice, 42, 30, Q, K, kH, 0},
    {HubScreen::fax_inbox, rsc::fax_inbox_picture, kOffice, 38, 24, Q, T, kH, 0},
    {HubScreen::team_morale, rsc::team_morale_picture, kOffice, 40, 14, Q, T, kH, 0},
    {HubScreen::buildings, rsc::buildings_picture, rsc::buildings_palette, 34, 15, Q, K, kH, 0},
    {HubScreen::supplier_offers, rsc::supplier_offers_picture, rsc::offer_screens_palette, 75, 7, Q, K, kU, 1},
};

} // namespace

// A linear search on the screen field, returning the first match. A screen without a row, such as
// HubScreen::factory, gives nullptr.
const HubScreenShape* find_hub_screen_shape(HubScreen screen) {
    for (const HubScreenShape& s : kShapes)
        if (s.screen == screen) return &s;
    return nullptr;
}

HubScreenPlan make_hub_screen_plan(HubScreen screen, void (*build)(uint32_t, int32_t), void (*close)(uint32_t),
                                   void (*frame_step)()) {
    const HubScreenShape* s = find_hub_screen_shape(screen);
    // The name comes from hub_screen_name, whether or not the screen has a row.
    const char* name = hub_screen_name(static_cast<int32_t>(screen));
    // No row: zero counts, the callbacks side, a timer wait, the always-redraw rule and palette 0.
    // A non-offer run then fades in the common office palette.
    if (s == nullptr) return {build, close, 0, 0, HubSide::callbacks, TickWait::timer, HubRedraw::always, frame_step, 0, name};
    // The shape's offer flag is not copied. The caller picks run_offer_screen, and right_button
    // and holds_events keep their defaults.
    return {build, close, s->elements, s->hotspots, s->side, s->wait, s->redraw, frame_step, s->palette, name};
}
