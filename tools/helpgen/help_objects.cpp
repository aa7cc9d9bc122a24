/*
 * Builds, once, a table of help screens: each screen has one or more help names and a list of
 * named rectangles, with inclusive corners, taken from the game's layout headers, so the help can
 * point at the parts of that screen. Small helpers turn layout rectangles, place-and-size boxes
 * and pairs of rectangles into HelpObjects. One maker function per area of the game pushes its
 * screens in order, make_help_screens joins them, help_screens keeps the result in a
 * function-local static, and find_help_objects looks a name up in it. Objects built with an empty
 * name serve only as operands of around, which gives the result its own name.
 */
#include "tools/helpgen/help_objects.h"

#include <algorithm>
#include <cctype>

#include "development/design_office_layout.h"
#include "development/design_view_layout.h"
#include "development/factory_layout.h"
#include "development/leaders_layout.h"
#include "development/parts_store_layout.h"
#include "development/test_drive_layout.h"
#include "development/transporter_layout.h"
#include "development/wind_tunnel_layout.h"
#include "development/workshop_layout.h"
#include "editors/editor_frame_layout.h"
#include "engine/settings.h"
#include "engine/status_panel_layout.h"
#include "office/bank_layout.h"
#include "office/buildings_layout.h"
#include "office/fax_inbox_layout.h"
#include "office/market_layout.h"
#include "office/merchandising_layout.h"
#include "office/morale_layout.h"
#include "office/negotiation_layout.h"
#include "office/notebook_layout.h"
#include "office/sponsor_layout.h"
#include "office/staff_layout.h"
#include "race/garage_session_layout.h"
#include "race/garage_view_layout.h"
#include "race/participants_layout.h"
#include "race/pit_box_layout.h"
#include "race/pit_stop_layout.h"
#include "race/pit_wall_layout.h"
#include "race/race_info_layout.h"
#include "race/race_session_layout.h"
#include "race/schedule_layout.h"
#include "race/setup_presets_panel_layout.h"
#include "race/setup_screen_layout.h"
#include "race/timing_monitor_layout.h"
#include "race/tyre_screens_layout.h"
#include "race/weekend_hub_layout.h"
#include "race/weekend_overview_layout.h"
#include "screens/hub_layout.h"
#include "screens/options_layout.h"
#include "screens/regulations_layout.h"
#include "screens/start_menu_layout.h"
#include "screens/team_setup_layout.h"
#include "stats/history_layout.h"
#include "stats/newspaper_layout.h"
#include "stats/telemetry_choice_layout.h"
#include "stats/telemetry_details_layout.h"
#include "stats/telemetry_graph_layout.h"

namespace help_objects_local {

// Card numbers run from 1 to this count; the test drive's track block and the telemetry choice's
// track buttons both use it as their last card.
constexpr int32_t kTestTracks = 17;   // the test drive's track cards

// Any type with x1, y1, x2 and y2 members qualifies, so at accepts each layout's own rectangle
// type without a shared base.
template <typename R>
concept Corners = requires(const R& r) {
    r.x1;
    r.y1;
    r.x2;
    r.y2;
};

// An object at a rectangle of its layout (inclusive corners).
template <Corners R>
HelpObject at(const char* name, const R& r) {
    // Each corner is cast to int32_t, so layouts may store their corners in other integer types.
    return {name, static_cast<int32_t>(r.x1), static_cast<int32_t>(r.y1), static_cast<int32_t>(r.x2),
            static_cast<int32_t>(r.y2)};
}
// An object at a place and size.
HelpObject box(const char* name, int32_t x, int32_t y, int32_t w, int32_t h) { return {name, x, y, x + w - 1, y + h - 1}; }
// The smallest rectangle around two objects' rectangles.
HelpObject around(const char* name, const HelpObject& a, const HelpObject& b) {
    // The result keeps only the caller's name; a and b's names are dropped. Example: a =
    // (10,10)-(19,19) and b = (40,5)-(49,14) give (10,5)-(49,19). The order of a and b does not
    // matter.
    return {name, std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2), std::max(a.y2, b.y2)};
}
// An object at a layout's place-and-size box.
template <typename B>
HelpObject sized(const char* name, const B& b) {
    // Place-and-size becomes inclusive corners through box: x 100, w 20 gives x1 100 and x2 119.
    return box(name, b.x, b.y, b.w, b.h);
}
// A date text: the element, 8 pixels high, of its width.
HelpObject date(int32_t x, int32_t y, int32_t width) { return box("date", x, y, width, 8); }
// A numbered name: "row-3".
std::string numbered(const char* name, int32_t k) { return std::string(name) + "-" + std::to_string(k); }

// The status panel's eight icons in the top right corner.
HelpObject status_panel() {
    // Starts from the first icon and grows over every icon, the first one included again, which
    // leaves the rectangle unchanged; the result spans all the icons in kStatusPanelIcons.
    HelpObject o = at("status-panel", kStatusPanelIcons[0]);
    for (const StatusIconPlace& p : kStatusPanelIcons) o = around("status-panel", o, at("", p));
    return o;
}

// The bank's four screens: the hall, the credit desk, the bank-or-sponsors choice card and the
// balance sheet.
std::vector<HelpScreen> make_bank_screens() {
    namespace L = bank_layout;
    std::vector<HelpScreen> s;
    s.push_back({{"BANK"},
                 {at("counter", L::kCounter), at("leave", L::kHallLeave), at("desk", L::kHallDesk), status_panel()}});
    s.push_back({{"BANKREQ"},
                 {date(L::kDeskDate.x, L::kDeskDate.y, L::kDateWidth), at("account", L::kAccountBox),
                  at("credits", L::kCreditsBox), at("rows-up", L::kRowsUp), at("rows-down", L::kRowsDown),
                  at("scroll", L::kScrollTrack), at("credit-totals", L::kCreditTotalsBox),
                  at("new-credit-box", L::kNewCreditBox), at("amount", L::kAmountField),
                  at("amount-up-large", L::kAmountUpLarge), at("amount-up", L::kAmountUp),
                  at("amount-down", L::kAmountDown), at("period", L::kPeriodField), at("period-up", L::kPeriodUp),
                  at("period-down", L::kPeriodDown),
                  box("class", L::kClassPicture.x, L::kClassPicture.y, L::kClassWidth, L::kClassHeight),
                  at("new-credit", L::kNewCredit), at("take-credit", L::kTakeCredit),
                  at("balance-sheet", L::kDeskBalance), at("leave", L::kDeskLeave)}});
    s.push_back({{"BAORSP"},
                 {at("card", L::kChoiceCard), date(L::kChoiceDate.x, L::kChoiceDate.y, L::kDateWidth),
                  at("bank", L::kChoiceBank), at("sponsors", L::kChoiceSponsors), at("go", L::kChoiceConfirm),
                  at("cancel", L::kChoiceCancel)}});
    // Each expense row is taken as a band from one pixel above its text y to eight below, ten
    // pixels high; rows 0 and 16 are the first and last, and around joins them into one block of
    // seventeen rows.
    const HelpObject first_expense = {"", L::kExpenseRowsX1, L::kExpenseRowY[0] - 1, L::kExpenseRowsX2,
                                      L::kExpenseRowY[0] + 8};
    const HelpObject last_expense = {"", L::kExpenseRowsX1, L::kExpenseRowY[16] - 1, L::kExpenseRowsX2,
                                     L::kExpenseRowY[16] + 8};
    s.push_back({{"BILANZ"},
                 {date(L::kSheetDate.x, L::kSheetDate.y, L::kDateWidth), at("income", L::kIncomeRows),
                  around("expenses", first_expense, last_expense), at("details", L::kPageArea),
                  at("page-up", L::kPageUp), at("page-down", L::kPageDown), at("bank", L::kSheetBank),
                  at("back", L::kSheetBack), at("close", L::kSheetClose)}});
    return s;
}

// The office screens: premises, morale, staff, fax inbox, notebook, merchandising, negotiation and
// market, and the sponsor rooms. Each block opens its own layout namespace, so the short name L
// means a different layout in each.
std::vector<HelpScreen> make_office_screens() {
    std::vector<HelpScreen> s;
    {
        namespace L = buildings_layout;
        // The premises rectangle runs from site 1's top-left corner to site 24's bottom-right
        // corner directly, not through around, so it follows the sites' corners as the layout
        // gives them.
        const L::Rect first = L::site_rect(1), last = L::site_rect(24);
        s.push_back({{"GEBAEUDE"},
                     {HelpObject{"premises", first.x1, first.y1, last.x2, last.y2}, date(L::kDateX, L::kDateY, L::kDateWidth),
                      around("kinds", at("", L::type_tab(1)), at("", L::type_tab(5))), at("card", L::kCard),
                      at("build", L::kBuild), at("plan", L::kPlan), at("balance-sheet", L::kBalance),
                      at("staff", L::kStaff), at("notebook", L::kNotebook), at("leave", L::kLeave)}});
    }
    {
        namespace L = morale_layout;
        // The morale screen's fixed objects; the loop below adds a card and a leader button for
        // each of the five rows.
        std::vector<HelpObject> o = {date(L::kDateX, L::kDateY, L::kDateWidth), at("balance-sheet", L::kBalance),
                                     at("staff", L::kStaff), at("leave", L::kLeave)};
        for (int32_t k = 0; k < 5; ++k) {
            // row_y(k) is a row's offset, added to the card's relative top and bottom, so
            // section-1 to section-5 share one card shape stacked down the page.
            o.push_back({numbered("section", k + 1), L::kRowCard.x1, L::row_y(k) + L::kRowCard.y1, L::kRowCard.x2,
                         L::row_y(k) + L::kRowCard.y2});
            o.push_back(at(numbered("leader", k + 1).c_str(), L::leader_button(k)));
        }
        s.push_back({{"ING"}, o});
    }
    {
        namespace L = staff_layout;
        // kStepButtons holds the eight square step buttons in pairs: wage, premium, hire and
        // dismiss, each as up then down at indexes 0 to 7.
        const L::Point* b = L::kStepButtons;
        auto step = [&](const char* name, int32_t k) { return box(name, b[k].x, b[k].y, L::kStepButtonSize, L::kStepButtonSize); };
        // The offer block ends two pixels above the counts label, so offer and counts do not
        // overlap.
        s.push_back({{"MECH"},
                     {date(L::kDateX, L::kDateY, L::kDateWidth), around("sections", at("", L::tab(1)), at("", L::tab(5))),
                      around("grades", at("", L::grade_row(0)), at("", L::grade_row(4))),
                      HelpObject{"offer", L::kOfferSymbolsX, L::kOfferLabelY, L::grade_row(0).x2, L::kCountLabelY - 2},
                      step("wage-up", 0), step("wage-down", 1), step("premium-up", 2), step("premium-down", 3),
                      HelpObject{"counts", L::kOfferSymbolsX, L::kCountLabelY, L::kConfirm.x2, L::kCountsY + 16},
                      step("hire-up", 4), step("hire-down", 5), step("dismiss-up", 6), step("dismiss-down", 7),
                      at("reload", L::kReload), at("confirm", L::kConfirm),
                      HelpObject{"totals", L::kAverageSymbolsX, L::kTotalsLabelY, L::kChart.x2, L::kChartLegendY + 8},
                      at("chart", L::kChart), at("balance-sheet", L::kBalance), at("morale", L::kMorale),
                      at("leave", L::kLeave)}});
    }
    {
        namespace L = fax_inbox_layout;
        s.push_back({{"MELDUNG"},
                     {date(L::kDateX, L::kDateY, L::kDateWidth), around("letters", at("", L::list_row(5)), at("", L::list_row(0))),
                      at("newer", L::kListNewer), at("older", L::kListOlder), at("sheet", L::kSheet),
                      at("text-up", L::kTextUp), at("text-down", L::kTextDown), at("answer-1", L::kAnswers[0]),
                      at("answer-2", L::kAnswers[1]), at("answer-3", L::kAnswers[2]), at("keep", L::kKeep),
                      at("erase", L::kErase), at("day-up", L::kDayUp), at("day-down", L::kDayDown),
                      at("month-up", L::kMonthUp), at("month-down", L::kMonthDown),
                      at("appointment", L::kAppointment), at("leave", L::kExit)}});
    }
    {
        namespace L = notebook_layout;
        // The pages object is nested around calls over group 1 and slips 15 and 17, so it spans
        // whichever of the three reaches furthest in each direction.
        s.push_back({{"ENOTIZ"},
                     {around("date", at("", L::kDateDay), at("", L::kDateMonth)),
                      HelpObject{"page", L::kTextLeft, L::kTextTop, L::kTextRight, L::kTextBottom},
                      around("tabs", at("", L::tab(4)), at("", L::tab(1))),
                      around("pages", around("", at("", L::group(1)), at("", L::slip(15))), at("", L::slip(17))),
                      at("day-up", L::kDayUp),
                      at("day-down", L::kDayDown), at("month-up", L::kMonthUp), at("month-down", L::kMonthDown),
                      at("appointment", L::kAppointment), at("erase", L::kErase), at("leave", L::kLeave),
                      at("save-leave", L::kSaveLeave), at("test-drive", L::kTestDrive)}});
    }
    {
        namespace L = merchandising_layout;
        s.push_back({{"MERCH"},
                     {at("shelves", L::kShelves), at("desk", L::kOrderDesk), at("leave", L::kLeave),
                      at("headquarters", L::kLocationButtons[0]), at("site", L::kLocationButtons[1]),
                      at("ramp", L::kLocationButtons[2])}});
        // Five sort buttons sit kSortStep apart, so the last one starts at kSortX + 4 * kSortStep;
        // adding its width less one gives its right edge. Example: step 40 and width 36 give
        // kSortX + 195.
        const int32_t sort_x2 = L::kSortX + 4 * L::kSortStep + L::kSortWidth - 1;
        // The list's bottom is taken five pixels short of its full row height, so products ends
        // above the rows' full extent.
        const int32_t list_y2 = L::kListY + L::kListRows * L::kListRowHeight - 5;
        std::vector<HelpObject> o = {
            HelpObject{"products", L::kListX, L::kListY, L::kListX + L::kListWidth - 1, list_y2},
            at("list-up", L::kListUp), at("list-down", L::kListDown), at("page-up", L::kListPageUp),
            at("page-down", L::kListPageDown),
            HelpObject{"sort", L::kSortX, L::kSortY, sort_x2, L::kSortY + L::kSortHeight - 1},
            at("orders-up", L::kOrderUp), at("orders-down", L::kOrderDown), at("orders-scroll", L::kOrderScroll),
            HelpObject{"totals", L::kRowX, L::kTotalsY - 4, L::kDateX - 6, L::kTotalsY + 39},
            date(L::kDateX, L::kDateY, L::kDateWidth), at("bank", L::kBankButton), at("balance-sheet", L::kBalanceButton),
            at("close", L::kClose)};
        // Three order rows, each with its order button placed by offsets relative to that row's
        // corner.
        for (int32_t r = 0; r < 3; ++r) {
            const int32_t x = L::kRowX, y = L::kRowY[r];
            o.push_back(box(numbered("order", r + 1).c_str(), x, y, L::kRowWidth, L::kRowHeight));
            o.push_back(box(numbered("order-button", r + 1).c_str(), x + L::kOrderButtonX, y + L::kOrderButtonY,
                            L::kOrderButtonWidth, L::kOrderButtonHeight));
        }
        s.push_back({{"MERCHREQ"}, o});
    }
    {
        namespace N = negotiation_layout;
        namespace M = market_layout;
        // The negotiation room's hub mixes objects from the negotiation layout (N) with the agency
        // doors from the market layout (M).
        s.push_back({{"LOCA1"},
                     {at("driver-desk", N::kDriverDesk), at("engineer-board", N::kEngineerBoard),
                      at("driver-poster", N::kDriverPoster), at("drafting-table", N::kDraftingTable),
                      at("engineers", M::kAgencyEngineers), at("drivers", M::kAgencyDrivers)}});
        std::vector<HelpObject> o = {at("submit", N::kSubmit), at("leave", N::kLeave), at("market", N::kMarket),
                                     at("file", N::kFileCard),
                                     box("person", N::kReactionX, N::kReactionY, N::kReactionWidth, N::kReactionHeight)};
        // Six names for the contract fields; the loop indexes them by f - kFirstField, so the
        // field range kFirstField to kLastField must have at most six fields.
        const char* const fields[6] = {"salary", "points-bonus", "title-bonus", "extra-units", "seat", "years"};
        for (int32_t f = N::kFirstField; f <= N::kLastField; ++f) {
            // Each field gives two objects: its panel's home position under the field's name, and
            // its opened field under the same name with "-2", such as "salary-2".
            o.push_back(at(fields[f - N::kFirstField], N::panel(f).home));
            o.push_back(at(numbered(fields[f - N::kFirstField], 2).c_str(), N::open_field(f)));
        }
        s.push_back({{"LOCA1V"}, o});
        // Buttons common to the market's three views; each view below starts from a copy and adds
        // its own.
        const std::vector<HelpObject> both = {
            at("leave", M::kLeave), at("team-view", M::kTeamView), at("market-view", M::kMarketView),
            at("negotiate", M::kNegotiate), at("release", M::kRelease), at("previous", M::kPrevious),
            at("next", M::kNext), at("card", M::kCard), at("scroll", M::kScroll)};
        std::vector<HelpObject> teams = both;
        teams.push_back(around("teams", at("", M::logo(0)), at("", M::logo(M::kStripLogos - 1))));
        teams.push_back(at("teams-back", M::kStripBack));
        teams.push_back(at("teams-on", M::kStripOn));
        // One object list serves two help names, the drivers' and the engineers' team views.
        s.push_back({{"VFAHRER", "VINGS"}, teams});
        std::vector<HelpObject> drivers = both;
        drivers.push_back(around("kinds", at("", M::kKinds[0].r), at("", M::kKinds[2].r)));
        drivers.push_back(around("contracts", at("", M::kContracts[0].r), at("", M::kContracts[1].r)));
        drivers.push_back(around("sort", at("", M::kSorts[0].r), at("", M::kSorts[2].r)));
        s.push_back({{"VFAHRER2"}, drivers});
        std::vector<HelpObject> engineers = both;
        HelpObject jobs = at("jobs", M::kJobs[0].r);
        // jobs starts from the first job button and grows over all of them, so it covers every
        // button in kJobs.
        for (const M::Button& b : M::kJobs) jobs = around("jobs", jobs, at("", b.r));
        engineers.push_back(jobs);
        engineers.push_back(at("all", M::kFree[0].r));
        engineers.push_back(at("free", M::kFree[1].r));
        s.push_back({{"VINGS2"}, engineers});
    }
    {
        namespace L = sponsor_layout;
        // The room's date box takes the layout's place and width but a fixed height of 8, and is
        // reused on SPONSOR1, SPONSOR2 and VERTRAG.
        const HelpObject room_date = box("date", L::kRoomDate.x, L::kRoomDate.y, L::kRoomDate.w, 8);
        // The sort row spans the four sort buttons, from the first button's left edge to the
        // fourth's left edge plus its width less one.
        auto sort_row = [](const char* name, int32_t y) {
            return HelpObject{name, L::kContactsSortX[0], y, L::kContactsSortX[3] + L::kSortW - 1, y + L::kSortH - 1};
        };
        s.push_back({{"SPONSOR1"},
                     {room_date, at("recruiting", L::kTabRecruiting), at("maintenance", L::kTabMaintenance),
                      sort_row("sort", L::kContactsSortY), at("offer", L::kContactsOffer),
                      HelpObject{"sponsors", L::kCourtX, L::kContactRowY[0], L::kCourtX + L::kCourtSize - 1,
                                 L::kContactRowY[2] + L::kCourtSize - 1},
                      HelpObject{"campaigns", L::kSliderMinX, L::kContactRowY[0], L::kSliderMaxX + L::kSliderKnobW - 1,
                                 L::kContactRowY[2] + L::kSliderKnobH - 1},
                      HelpObject{"cancel", L::kCancelX, L::kContactRowY[0] + L::kCancelDy, L::kCancelX + L::kCancelW - 1,
                                 L::kContactRowY[2] + L::kCancelDy + L::kCancelH - 1},
                      around("scroll", at("", L::kContactsUp), at("", L::kContactsDown)), at("leave", L::kRoomLeave),
                      at("leave-2", L::kRoomLeave2)}});
        // Contracts run from four pixels above row 0 to row 2's bottom, so they cover the three
        // contract rows shown at once.
        s.push_back({{"SPONSOR2"},
                     {room_date, at("recruiting", L::kTabRecruiting), at("maintenance", L::kTabMaintenance),
                      sort_row("sort", L::kContractsSortY),
                      HelpObject{"contracts", L::kRowPanelX, L::kContractRowY[0] - 4, L::kRowPanelX + L::kRowPanelW - 1,
                                 L::kContractRowY[2] - 5 + L::kRowPanelH},
                      HelpObject{"renegotiate", L::kRenegotiateX, L::kContractRowY[0] + L::kRenegotiateDy,
                                 L::kRenegotiateX + L::kRenegotiateW - 1,
                                 L::kContractRowY[2] + L::kRenegotiateDy + L::kRenegotiateH - 1},
                      around("scroll", at("", L::kContractsUp), at("", L::kContractsDown)),
                      at("areas", L::kContractsAreas), at("leave", L::kRoomLeave), at("leave-2", L::kRoomLeave2)}});
        // Side and top views come first on SPONSOR3, SPONSOR4 and SPONSOR5, built once and copied
        // into each list.
        const HelpObject side = sized("side-view", L::kSideView), top = sized("top-view", L::kTopView);
        s.push_back({{"SPONSOR3"},
                     {side, top, sized("logo", L::kOfferLogo), sized("face", L::kOfferFace),
                      sized("level", L::kOfferLevelBox), sized("share", L::kOfferShareBar), sized("paper", L::kOfferPanel),
                      sized("value", L::kOfferValueBox), sized("value-bar", L::kOfferValueBar), sized("rounds", L::kOfferRounds),
                      at("period-up", L::kOfferPeriodUp), at("period-down", L::kOfferPeriodDown),
                      at("negotiate", L::kOfferNegotiate), at("accept", L::kOfferAccept), at("leave", L::kOfferLeave)}});
        s.push_back({{"SPONSOR4"}, {side, top, at("leave", L::kAreasLeave)}});
        s.push_back({{"SPONSOR5"},
                     {side, top, sized("logo", L::kOfferLogo), sized("face", L::kOfferFace),
                      sized("level", L::kSupplierLevelBox), sized("share", L::kSupplierShareBar),
                      sized("paper", L::kOfferPanel), sized("value", L::kOfferValueBox),
                      sized("value-bar", L::kOfferValueBar), sized("rounds", L::kOfferRounds),
                      at("negotiate", L::kOfferNegotiate), at("accept", L::kOfferAccept), at("leave", L::kOfferLeave)}});
        std::vector<HelpObject> o = {room_date, at("previous", L::kSupplierPrev), at("next", L::kSupplierNext),
                                     at("select", L::kSupplierSelect), at("period-up", L::kSupplierPeriodUp),
                                     at("period-down", L::kSupplierPeriodDown), at("promise", L::kSupplierPromise),
                                     at("offer", L::kSupplierOffer), at("end", L::kSupplierEnd), at("sign", L::kSupplierSign),
                                     at("test-drive", L::kSupplierTestDrive), at("notebook", L::kSupplierNotebook),
                                     at("leave", L::kRoomLeave), at("leave-2", L::kRoomLeave2),
                                     at("description", L::kDescriptionPanel), at("list", L::kSupplierScroll)};
        // Four supplier tabs stacked at kSupplierTabY[0] to [3], one per kind, all at the same x.
        const char* const kinds[4] = {"engines", "tyres", "fuel", "materials"};
        for (int32_t k = 0; k < 4; ++k)
            o.push_back(box(kinds[k], L::kSupplierTabX, L::kSupplierTabY[k], L::kSupplierTabW, L::kSupplierTabH));
        s.push_back({{"VERTRAG"}, o});
    }
    return s;
}

// The site's navigation bar in its rooms: the row of its seven buttons,
// each whole (a button answers a click over its whole sprite, not only its
// pictogram); the hub's button reaches lower, into the turn bar's rows,
// which stay free for the right button.
HelpObject navigation_bar() {
    // Zones 1 to kSiteNavButtons are read; zone 0 is not used here. Each button is a full sprite
    // box at the shared y, and around grows the first into the whole row.
    HelpObject o = box("navigation", kSiteNavZones[1].button_x, kSiteNavButtonY, kSiteNavButtonWidth, kSiteNavButtonHeight);
    for (int32_t z = 2; z <= kSiteNavButtons; ++z)
        o = around("navigation", o,
                   box("", kSiteNavZones[z].button_x, kSiteNavButtonY, kSiteNavButtonWidth, kSiteNavButtonHeight));
    return o;
}
// A hub zone's object: its name in lower case, words joined by hyphens.
HelpObject hub_zone(const HubZone& z) {
    // Lower-cases the zone's name and turns each run of spaces and slashes into one hyphen.
    // Example: "Design / Office" gives "design", then "-" for the space, nothing for the slash and
    // the next space as the name already ends in "-", then "office": "design-office". A leading
    // run adds nothing, as the name is still empty.
    std::string name;
    for (const char* c = z.name; *c != '\0'; ++c) {
        if (*c == ' ' || *c == '/') {
            if (!name.empty() && name.back() != '-') name += '-';
        } else {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
        }
    }
    return {name, z.x1, z.y1, z.x2, z.y2};
}

// The hubs, the options screen, the regulations and the start menu's pages.
std::vector<HelpScreen> make_screens_screens() {
    std::vector<HelpScreen> s;
    // The hubs: their hot zones (those that lead somewhere), the date and the status panel.
    std::vector<HelpObject> site = {date(505, 299, 46), status_panel()};
    // Zones are numbered from 1; a zone is listed only when it has a name and is active, so inert
    // or unnamed zones get no help object.
    for (int32_t z = 1; z <= kSiteHubZoneCount; ++z)
        if (kSiteHubZones[z].name[0] != '\0' && kSiteHubZones[z].active != 0) site.push_back(hub_zone(kSiteHubZones[z]));
    s.push_back({{"ENTBUERO"}, site});
    // The headquarters hub has its date at a place of its own and the same filter on its zones.
    std::vector<HelpObject> hq = {date(82, 172, 46), status_panel()};
    for (int32_t z = 1; z <= kHeadquartersHubZoneCount; ++z)
        if (kHeadquartersHubZones[z].name[0] != '\0' && kHeadquartersHubZones[z].active != 0)
            hq.push_back(hub_zone(kHeadquartersHubZones[z]));
    s.push_back({{"ORGBUERO"}, hq});
    {
        namespace L = options_layout;
        // Each switch is a square of kToggleSize at the switch's place.
        auto toggle = [](const char* name, const L::Switch& w) { return box(name, w.x, w.y, L::kToggleSize, L::kToggleSize); };
        // The volume box is as wide as the knob's travel, kCdVolumeMax, plus the knob itself, so
        // it covers the knob at either end.
        s.push_back({{"ESAVE"},
                     {date(L::kDateX, L::kDateY, L::kDateWidth), toggle("cd-music", L::kCdMusic),
                      toggle("sound-effects", L::kSoundEffects), toggle("race-sounds", L::kRaceSound),
                      toggle("online-help", L::kOnlineHelp), toggle("controls", L::kControlsVisible),
                      toggle("objectives", L::kMissions),
                      box("volume", L::kKnobLeft, L::kKnobY, kCdVolumeMax + L::kKnobWidth, L::kKnobHeight),
                      HelpObject{"texture-quality", L::kQualityX, L::kQualityY[0], L::kQualityX + L::kQualityWidth - 1,
                                 L::kQualityY[2] + L::kQualityHeight - 1},
                      at("load", L::kLoadMode), at("save", L::kSaveMode),
                      HelpObject{"saved-games", L::kSlotLogoX[0], L::kSlotTop, L::kSlotNameX[1] + L::kSlotNameWidth - 1,
                                 L::slot_logo_bottom(10)},
                      at("add-player", L::kAddPlayer), at("remove-player", L::kRemovePlayer),
                      at("change-players", L::kChangePlayers), at("quit", L::kQuit), at("ok", L::kOk)}});
    }
    {
        namespace L = regulations_layout;
        // The two tab screens share one panel rectangle but name it after what it shows: flags on
        // FIA, limits on FIAR.
        const HelpObject reg_date = date(L::kDateX, L::kDateY, L::kDateWidth);
        s.push_back({{"FIA"},
                     {reg_date, at("design", L::kDesignTab), at("flags-tab", L::kFlagsTab), at("flags", L::kTabPanel),
                      at("ok", L::kOk)}});
        s.push_back({{"FIAR"},
                     {reg_date, at("design", L::kDesignTab), at("flags-tab", L::kFlagsTab), at("limits", L::kTabPanel),
                      at("ok", L::kOk)}});
        s.push_back({{"FIANR"},
                     {reg_date, at("changes", L::kNewRulesPanel), at("erase-designs", L::kEraseDesigns),
                      at("erase-modules", L::kEraseModules), at("ok", L::kNewRulesOk)}});
    }
    // The start menu's pages.
    const HelpObject confirm = {"confirm", kConfirmX, kConfirmY, kConfirmX2, kConfirmY2};
    // Corners are given directly, as the start menu stores these buttons' inclusive corners rather
    // than a place and size.
    const HelpObject back = {"back", kBackX, kBackY, kBackX2, kBackY2};
    // Adding one to width and height makes box's x + w - 1 land on kEntryX + kEntryWidth, so the
    // entry sizes act as inclusive extents. Example: kEntryWidth 200 gives x2 = kEntryX + 200.
    auto entry = [](const char* name, int32_t y) { return box(name, kEntryX, y, kEntryWidth + 1, kEntryHeight + 1); };
    {
        std::vector<HelpObject> o = {confirm};
        // The array's size is kMainMenuEntries and the loop runs over the same count, so each
        // entry takes its y from kMainMenuEntryTable in this order.
        const char* const names[kMainMenuEntries] = {"new-game", "intro", "credits", "load-game", "editors", "quit"};
        for (int32_t k = 0; k < kMainMenuEntries; ++k) o.push_back(entry(names[k], kMainMenuEntryTable[k].y));
        // The player slider's box starts kSliderKnobRise above the track and covers the rise plus
        // the track, so the raised knob lies inside it.
        o.push_back(box("players", kSliderTrackX, kSliderTrackY - kSliderKnobRise, kSliderTrackWidth,
                        kSliderKnobRise + kSliderTrackHeight));
        s.push_back({{"HAUPT", "START"}, o});
    }
    {
        std::vector<HelpObject> o = {confirm, back};
        const char* const names[4] = {"top", "middle", "lower", "own"};
        // Rows step down by kSetupRowPitch from kPlayerEntryY: row k sits at kPlayerEntryY + k *
        // pitch.
        for (int32_t k = 0; k < 4; ++k) o.push_back(entry(names[k], kPlayerEntryY + kSetupRowPitch * k));
        s.push_back({{"PLAYER"}, o});
    }
    {
        std::vector<HelpObject> o = {confirm, back,
                                     box("scroll", kScrollKnobX, kScrollKnobTop, kScrollKnobWidth,
                                         kScrollTravel + kScrollKnobHeight)};
        // Team rows take their corners straight from kRowZones, as x1, y1, x2, y2 in that order.
        for (int32_t r = 0; r < 4; ++r)
            o.push_back({numbered("team", r + 1), kRowZones[r][0], kRowZones[r][1], kRowZones[r][2], kRowZones[r][3]});
        // Highlight panels are read at indexes 1 to 4 of the highlight arrays.
        for (int32_t k = 1; k <= 4; ++k)
            o.push_back(box(numbered("panel", k).c_str(), kHighlightX[k], kHighlightY[k], kHighlightWidth, kHighlightHeight));
        // TEAMWAHL takes a copy of o before the seats and the class badge are added, so only
        // EIGENES shows them; moving this line after the additions would give TEAMWAHL those
        // objects too.
        s.push_back({{"TEAMWAHL"}, o});
        for (int32_t seat = 0; seat < 2; ++seat)
            o.push_back(box(numbered("seat", seat + 1).c_str(), kSeatButtonX, kSeatButtonY[seat], kSeatButtonWidth,
                            kSeatButtonHeight));
        o.push_back(box("class", kBadgeX, kBadgeY, kBadgeWidth, kBadgeHeight));
        s.push_back({{"EIGENES"}, o});
    }
    // The load page has only the back button and the slot panel.
    s.push_back({{"LADEN"}, {back, box("saved-games", kSlotPanelX, kSlotPanelY, kSlotPanelWidth, kSlotPanelHeight)}});
    {
        // SPZIELE reuses the badge place as its mode object, the spot EIGENES uses for the class.
        std::vector<HelpObject> o = {confirm, back, box("mode", kBadgeX, kBadgeY, kBadgeWidth, kBadgeHeight)};
        const char* const names[6] = {"none", "seasons", "drivers-title", "constructors-title", "points", "placings"};
        for (int32_t k = 0; k < 6; ++k) o.push_back(entry(names[k], kObjectiveRowY + kSetupRowPitch * k));
        s.push_back({{"SPZIELE"}, o});
    }
    {
        // The player cards share the entries' x and width and take their own height.
        std::vector<HelpObject> o = {confirm, back,
                                     box("players", kEntryX, kPlayerCardsY, kEntryWidth + 1, kSetupCardHeight)};
        const char* const names[4] = {"turn-time", "test-days", "test-drive-turns", "weekend-turns"};
        for (int32_t k = 0; k < 4; ++k) o.push_back(entry(names[k], kSettingRowY + kSetupRowPitch * k));
        s.push_back({{"MPLAY"}, o});
    }
    s.push_back({{"SHOWPLAY"},
                 {confirm, box("card", kPlayerCardX, kPlayerCardY, kPlayerCardWidth, kPlayerCardHeight),
                  box("emblem", kEmblemPlateX, kEmblemPlateY, kEmblemPlateWidth, kEmblemPlateHeight)}});
    return s;
}

// The development screens share the navigation bar and the status panel, built once here; screens
// with the bar get the site button added at the end.
std::vector<HelpScreen> make_development_screens() {
    std::vector<HelpScreen> s;
    const HelpObject nav = navigation_bar(), panel = status_panel();
    {
        namespace L = design_office_layout;
        // One name per preview area, in the order of kPreviewX and kPreviewY, indexed 0 to
        // kPreviewAreas - 1.
        const char* const views[L::kPreviewAreas] = {"top", "front", "side", "free-view"};
        std::vector<HelpObject> o = {nav,
                                     box("model", L::kModelX, L::kModelY, L::kModelWidth, L::kModelHeight),
                                     box("class-back", L::kClassPrevX, L::kClassButtonY, L::kClassButtonSize, L::kClassButtonSize),
                                     box("class-on", L::kClassNextX, L::kClassButtonY, L::kClassButtonSize, L::kClassButtonSize),
                                     HelpObject{"design", L::kLabelX, L::kDesignLabelY, L::kDesignPagerX - 2,
                                                L::kDimensionValueY[2] + 9},
                                     box("designs-back", L::kDesignPagerX, L::kDesignPrevY, L::kDesignPagerSize, L::kDesignPagerSize),
                                     box("designs-on", L::kDesignPagerX, L::kDesignNextY, L::kDesignPagerSize, L::kDesignPagerSize),
                                     box("designs", L::kScrollX, L::kScrollY, L::kScrollWidth, L::kScrollHeight),
                                     box("ratings", L::kPanelX, L::kPanelY, L::kPanelWidth, L::kPanelHeight),
                                     box("new-design", L::kOrderButtonX, L::kNewDesignY, L::kOrderButtonWidth, L::kOrderButtonHeight),
                                     box("develop", L::kOrderButtonX, L::kDevelopY, L::kOrderButtonWidth, L::kOrderButtonHeight)};
        for (int32_t a = 0; a < L::kPreviewAreas; ++a)
            o.push_back(box(views[a], L::kPreviewX[a], L::kPreviewY[a], L::kPreviewAreaWidth, L::kPreviewAreaHeight));
        s.push_back({{"DESIGN"}, o});
    }
    {
        namespace V = design_view_layout;
        // The design view is built from the layout's place-and-size boxes through sized, apart
        // from the two rectangles that span rows or sliders.
        s.push_back({{"E72"},
                     {sized("car", V::kCar), sized("orders-tab", V::kPickerTab[0]), sized("production-tab", V::kPickerTab[1]),
                      sized("new-design", V::kModeTab[0]), sized("development", V::kModeTab[1]),
                      sized("part", V::kClassPart),
                      HelpObject{"dimensions", V::kPlusX, V::kDimensionRowY[0], V::kMinusX + V::kRepeatSize - 1,
                                 V::kDimensionRowY[2] + V::kRepeatSize - 1},
                      sized("volume", V::kVolumeBar),
                      HelpObject{"properties", V::kSliderX, V::kSliderY[0], V::kSliderX + V::kSliderSteps + V::kKnobWidth - 1,
                                 V::kSliderY[3] + V::kKnobHeight - 1},
                      sized("result", V::kModeLabels), sized("name", V::kNameBox), sized("order", V::kOrder),
                      sized("erase", V::kErase), sized("base-back", V::kBasePrev), sized("base-on", V::kBaseNext),
                      sized("bases", V::kBaseScroll), sized("experience", V::kExperienceBar),
                      sized("chief-designer", V::kPhoto), sized("progress", V::kProgressBar),
                      box("pending-back", V::kPendingPrevX, V::kPendingPrevY, 12, 12),
                      box("pending-on", V::kPendingPrevX, V::kPendingNextY, 12, 12), sized("pending", V::kPendingScroll),
                      sized("cancel", V::kCancel), sized("data-sheet", V::kSheetButton),
                      around("back", sized("", V::kBackLeft), sized("", V::kBackRight)),
                      date(V::kDate.x, V::kDate.y, V::kDate.w)}});
    }
    {
        namespace L = factory_layout;
        // The factory hall screen; its two buttons share one y and size and differ only in x.
        s.push_back({{"FABRIK"},
                     {nav, panel, box("mill", L::kClipX, L::kClipY, L::kClipWidth, L::kClipHeight),
                      HelpObject{"machines", L::kMachinesLeft, L::kMachinesTop, L::kMachinesRight, L::kMachinesBottom},
                      box("back", L::kBackX, L::kButtonY, L::kButtonWidth, L::kButtonHeight),
                      box("orders", L::kOrdersX, L::kButtonY, L::kButtonWidth, L::kButtonHeight)}});
        // What both pages of the production orders show: the car, the tabs,
        // the date, the totals and the development engineer.
        const std::vector<HelpObject> orders_frame = {
            nav,
            box("car", L::kCarX, L::kCarY, L::kCarWidth, L::kCarHeight),
            box("new-order", L::kTab1X, L::kTabY, L::kTabWidth, L::kTabHeight),
            box("in-production", L::kTab2X, L::kTabY, L::kTabWidth, L::kTabHeight),
            box("factory", L::kLeaveX, L::kTabY, L::kLeaveWidth, L::kTabHeight),
            box("back", L::kLeave2X, L::kLeave2Y, L::kLeave2Width, L::kLeave2Height),
            date(L::kDateX, L::kDateY, L::kDateWidth),
            HelpObject{"totals", L::kLabelX, L::kTotalsY, L::kEngineerX - 8, L::kTotalsY + 2 * L::kTotalsStep + 12},
            HelpObject{"engineer", L::kEngineerX, L::kEngineerY, L::kPanelX + L::kPanelWidth - 8,
                       L::kTotalsY + 2 * L::kTotalsStep + 12}};
        // The new-order page: a copy of the shared frame with the design, resource and quantity
        // controls appended.
        std::vector<HelpObject> new_order = orders_frame;
        for (const HelpObject& o :
             {box("designs", L::kDesignScrollX, L::kDesignScrollY, L::kDesignScrollWidth, L::kDesignScrollHeight),
              HelpObject{"design", L::kLabelX, L::kDesignY, L::kArrowX - 4, L::kGradeY + 14},
              box("design-up", L::kArrowX, L::kArrowUpY, L::kArrowWidth, L::kArrowHeight),
              box("design-down", L::kArrowX, L::kArrowDownY, L::kArrowWidth, L::kArrowHeight),
              box("model", L::kModelX, L::kModelY, L::kModelWidth, L::kModelHeight),
              box("data-sheet", L::kDesignSheetX, L::kDesignSheetY, L::kSheetButtonWidth, L::kSheetButtonHeight),
              HelpObject{"resources", L::kSlotLeft, L::kResourceY, L::kSlotRight + L::kKnobWidth - 1,
                         L::kResourceY + L::kKnobHeight - 1},
              HelpObject{"material", L::kMaterialX, L::kMaterialY, L::kMaterialX + 4 * L::kMaterialStep + L::kMaterialSize - 1,
                         L::kMaterialY + L::kMaterialSize - 1},
              box("parts", L::kQuantityX, L::kQuantityY, L::kQuantityWidth, L::kSmallButton),
              box("fewer", L::kMinusX, L::kQuantityY, L::kSmallButton, L::kSmallButton),
              box("more", L::kPlusX, L::kQuantityY, L::kSmallButton, L::kSmallButton),
              HelpObject{"result", L::kLabelX, L::kResultY, L::kOrderX - 8, L::kResultY + 2 * L::kResultStep + 12},
              box("order", L::kOrderX, L::kOrderY, L::kOrderWidth, L::kOrderHeight)})
            new_order.push_back(o);
        s.push_back({{"E14"}, new_order});
        // The second page: the orders of the class where the first page's
        // design, resources and result are.
        std::vector<HelpObject> in_production = orders_frame;
        // Appended to a separate copy of the frame, so nothing here reaches E14.
        for (const HelpObject& o :
             {box("data-sheet", L::kPartSheetX, L::kPartSheetY, L::kSheetButtonWidth, L::kSheetButtonHeight),
              HelpObject{"orders", L::kListRowLeft, L::kListHeaderY, L::kListArrowX - 5,
                         L::kListY + L::kListRows * L::kListRowHeight - 4},
              box("orders-up", L::kListArrowX, L::kListUpY, L::kArrowWidth, L::kArrowHeight),
              box("orders-down", L::kListArrowX, L::kListDownY, L::kArrowWidth, L::kArrowHeight),
              box("orders-scroll", L::kOrderScrollX, L::kOrderScrollY, L::kOrderScrollWidth, L::kOrderScrollHeight),
              HelpObject{"order", L::kOrderPictureX, L::kOrderPictureY, L::kCancelX - 8,
                         L::kOrderPictureY + L::kOrderPictureSize - 1},
              box("cancel", L::kCancelX, L::kCancelY, L::kOrderWidth, L::kOrderHeight)})
            in_production.push_back(o);
        s.push_back({{"E14B"}, in_production});
    }
    {
        namespace L = parts_store_layout;
        // The parts store's counter and the tyre order screen share the date, the counter rows,
        // the buttons, the figures, the logo and the buy button.
        const HelpObject store_date = date(L::kDateX, L::kDateY, L::kDateWidth);
        // The counter rows span kRows rows, kRowStep apart; the last starts at kFirstRowY + (kRows
        // - 1) * step. Example: 6 rows, step 20 and height 16 give a bottom at kFirstRowY + 100 +
        // 16 - 6 = kFirstRowY + 110.
        auto counter_rows = [] {
            return HelpObject{"tyres", L::kNameX, L::kFirstRowY - 5, L::kOrderX + L::kNumberWidth - 3,
                              L::kFirstRowY + (L::kRows - 1) * L::kRowStep + L::kRowHeight - 6};
        };
        // The order buttons span from the first button column to the last, across the same rows as
        // the counter.
        auto counter_buttons = [] {
            return HelpObject{"order-buttons", L::kButtonX[0], L::kFirstRowY - 2, L::kButtonX[L::kButtons - 1] + L::kButtonWidth - 1,
                              L::kFirstRowY + (L::kRows - 1) * L::kRowStep + L::kButtonHeight - 3};
        };
        const HelpObject figures = {"figures", L::kNameX, L::kOrderedY - 2, L::kValueX + L::kValueWidth - 3,
                                    L::kMoneyY + L::kFigureWellHeight - 3};
        const HelpObject logo = box("supplier", L::kLogoX, L::kLogoY, L::kLogoSize, L::kLogoSize);
        const HelpObject buy = box("buy", L::kBuyX, L::kBuyY, L::kBuyWidth, L::kBuyHeight);
        // The planks cover the crates standing on them: shelf places 0 to 7 on the upper plank and
        // 8 to 14 on the lower, each box reaching one crate height above its plank and four pixels
        // below it.
        s.push_back({{"LAGER"},
                     {nav, panel, store_date, counter_rows(), counter_buttons(), figures, logo, buy,
                      box("room", L::kNameX, L::kSpaceY, L::kBuyX - L::kNameX - 4, 16),
                      box("open-parts", L::kOpenPartsX, L::kOpenPartsY, L::kOpenPartsWidth, L::kOpenPartsHeight),
                      HelpObject{"upper-plank", L::kShelfPlaces[0].x, L::kUpperPlankY - L::kCrateHeight,
                                 L::kShelfPlaces[7].x + L::kCrateWidth - 1, L::kUpperPlankY + 4},
                      HelpObject{"lower-plank", L::kShelfPlaces[8].x, L::kLowerPlankY - L::kCrateHeight,
                                 L::kShelfPlaces[14].x + L::kCrateWidth - 1, L::kLowerPlankY + 4},
                      HelpObject{"upper-racks", L::kRackX[0], L::tyre_stack_y(1), L::kRackX[2] + L::kTyreStackWidth - 1,
                                 L::kRackY[0] + 14},
                      HelpObject{"lower-racks", L::kRackX[3], L::tyre_stack_y(4), L::kRackX[4] + L::kTyreStackWidth - 1,
                                 L::kRackY[3] + 14}}});
        // The tyre order screen is the counter without the hall around it: no navigation bar and
        // no planks.
        s.push_back({{"E24B"}, {store_date, counter_rows(), counter_buttons(), figures, logo, buy}});
        s.push_back({{"E24"},
                     {nav, date(L::kPartsDateX, L::kPartsDateY, L::kDateWidth),
                      box("interior", L::kInteriorX, L::kInteriorY, L::kInteriorWidth, L::kInteriorHeight),
                      box("kinds", L::kKindTabX, L::kKindTabY, (L::kKinds - 1) * L::kKindTabStep + L::kKindTabWidth,
                          L::kKindTabHeight),
                      box("sort", L::kSortX, L::kSortY, (L::kSortKeys - 1) * L::kSortStep + L::kSortWidth, L::kSortHeight),
                      box("offers", L::kListX, L::kListY, L::kListWidth, L::kListRows * L::kListRowHeight),
                      box("offers-back", L::kPagerX, L::kPagerPrevY, L::kPagerSize, L::kPagerSize),
                      box("offers-on", L::kPagerX, L::kPagerNextY, L::kPagerSize, L::kPagerSize),
                      box("fewer", L::kMinusX, L::kQuantityY, L::kQtyButton, L::kQtyButton),
                      box("more", L::kPlusX, L::kQuantityY, L::kQtyButton, L::kQtyButton),
                      box("reset", L::kResetX, L::kQuantityY, L::kResetWidth, L::kQtyButton),
                      HelpObject{"figures", L::kFigureLabelX, L::kTotalY - 3, L::kOfferPictureX - 8, L::kStockQualityY + 11},
                      box("design-office", L::kOfficeX, L::kWayY, L::kWayWidth, L::kWayHeight),
                      box("factory", L::kFactoryX, L::kWayY, L::kWayWidth, L::kWayHeight),
                      box("assembly-hall", L::kHallX, L::kWayY, L::kWayWidth, L::kWayHeight),
                      box("supplier", L::kPartsLogoX, L::kPartsLogoY, L::kLogoSize, L::kLogoSize),
                      box("buy", L::kBuyPartsX, L::kBuyPartsY, L::kBuyPartsWidth, L::kBuyPartsHeight),
                      box("tyre-sets", L::kCloseX, L::kCloseY, L::kCloseWidth, L::kCloseHeight),
                      box("data-sheet", L::kSheetButtonX, L::kSheetButtonY, L::kSheetButtonWidth, L::kSheetButtonHeight)}});
    }
    {
        namespace L = transporter_layout;
        // The ramp screen has only the bar, the status panel and its two buttons.
        s.push_back({{"RAMPE"}, {nav, panel, at("back", L::kRampBack), at("loading", L::kRampLoading)}});
        // The shared date box has a fixed width of 86 here and on the car view.
        const std::vector<HelpObject> frame = {date(L::kDateX, L::kDateY, 86), at("assembly-hall", L::kAssemblyHall),
                                               at("close", L::kClose), at("depart", L::kDepart)};
        std::vector<HelpObject> loading = frame;
        for (const HelpObject& o :
             {around("threshold", at("", L::kThreshold[0]), at("", L::kThreshold[4])), at("unload-all", L::kUnloadAll),
              at("load-all", L::kLoadAll), around("store", at("", L::kRowZones[0]), at("", L::kRowZones[1])),
              around("transporter", at("", L::kRowZones[2]), at("", L::kRowZones[3])),
              around("store-rows", at("", L::row_text_box(0)), at("", L::row_text_box(1))),
              around("transporter-rows", at("", L::row_text_box(2)), at("", L::row_text_box(3))),
              at("store-up", L::kRowArrows[0]), at("store-down", L::kRowArrows[1]), at("transporter-up", L::kRowArrows[2]),
              at("transporter-down", L::kRowArrows[3]), at("store-scroll", L::kRowScroll[0]),
              at("transporter-scroll", L::kRowScroll[1]), at("volume", L::kVolumeBar),
              around("kinds", at("", L::kTabs[0]), at("", L::kTabs[7])), at("tyres", L::kTyresLink),
              at("cars", L::kCarsLink), at("cars-picture", L::kCarsPicture), at("interior", L::kInterior),
              at("exterior", L::kExterior), at("car", L::kWarnings), at("track", L::kTrackBox)})
            loading.push_back(o);
        s.push_back({{"ABFREQ"}, loading});
        std::vector<HelpObject> tyres = frame;
        // The store column runs from ten left of the store counts to fifty right of them, over
        // five tyre rows: four pitches plus one row height.
        tyres.push_back({"store", L::kStoreCountX - 10, L::kTyreRowTop, L::kStoreCountX + 50,
                         L::kTyreRowTop + 4 * L::kTyreRowPitch + L::kTyreRowHeight - 1});
        // Each car's tyre controls run from its first minus button to its fifth plus button.
        for (int32_t car = 1; car <= 2; ++car)
            tyres.push_back(around(numbered("car", car).c_str(), at("", L::tyre_minus(car, 0)), at("", L::tyre_plus(car, 4))));
        tyres.push_back(at("interior", L::kTyreInterior));
        tyres.push_back(at("exterior", L::kTyreExterior));
        // The parts block lies inside the car panel with two pixels trimmed top and bottom, and
        // ends four pixels left of the interior button.
        tyres.push_back({"parts", L::kTyreCarX, L::kTyreCarPanel.y1 + 2, L::kTyreInterior.x1 - 4, L::kTyreCarPanel.y2 - 2});
        tyres.push_back(at("track", L::kTrackBox));
        s.push_back({{"E27"}, tyres});
        std::vector<HelpObject> cars = {date(L::kCarViewDateX, L::kCarViewDateY, 86), at("assembly-hall", L::kAssemblyHall),
                                        at("back", L::kCarViewBack), at("data-sheet", L::kPartSheet),
                                        HelpObject{"part", L::kPartPanel.x1, L::kPartPanel.y1, L::kPartSheet.x1 - 6,
                                                   L::kPartPanel.y2}};
        // Three cars, each with its top-view picture, its two side buttons (1 interior, 2
        // exterior) and its load toggle.
        for (int32_t car = 1; car <= 3; ++car) {
            const int32_t x = L::top_car_x(car);
            cars.push_back({numbered("car", car), x, L::kTopCarY, x + L::kTopCarWidth - 1, L::kTopCarY + L::kTopCarHeight - 1});
            cars.push_back(at(numbered("interior", car).c_str(), L::car_side_button(car, 1)));
            cars.push_back(at(numbered("exterior", car).c_str(), L::car_side_button(car, 2)));
            cars.push_back(at(numbered("load", car).c_str(), L::load_toggle(car)));
        }
        s.push_back({{"E25"}, cars});
    }
    {
        namespace W = workshop_layout;
        // The assembly hall uses zones 1 to 3 of kHallCarZone for car 1, car 2 and the spare car.
        s.push_back({{"MONTAGE2"},
                     {nav, panel, sized("car-1", W::kHallCarZone[1]), sized("car-2", W::kHallCarZone[2]),
                      sized("spare-car", W::kHallCarZone[3]),
                      box("set-up", W::kHallSetupX, W::kHallButtonY, W::kHallButtonWidth, W::kHallButtonHeight),
                      box("interior", W::kHallInteriorX, W::kHallButtonY, W::kHallButtonWidth, W::kHallButtonHeight),
                      HelpObject{"weight", W::kGaugeText.x, W::kGaugeText.y, W::kGaugeX + W::kNeedleWidth - 1,
                                 W::kGaugeRestY + W::kNeedleHeight - 1}}});
        s.push_back({{"MHREQ"},
                     {box("car", W::kCarPictureX, W::kCarPictureY, W::kCarPictureWidth, W::kCarPictureHeight),
                      sized("interior", W::kInteriorCaption), sized("exterior", W::kExteriorCaption),
                      sized("weight", W::kWeightScale), sized("back", W::kBack), sized("car-view", W::kCarView),
                      sized("car-1", W::kCarButton[0]), sized("car-2", W::kCarButton[1]), sized("car-3", W::kCarButton[2]),
                      sized("mounted", W::kRow[0]), around("store", sized("", W::kRow[1]), sized("", W::kRow[2])),
                      sized("store-up", W::kListUp), sized("store-down", W::kListDown),
                      sized("store-scroll", W::kListScroll), sized("setting", W::kKindPanel),
                      sized("more", W::kValueUp), sized("less", W::kValueDown), sized("setting-bar", W::kValueBar),
                      sized("repair", W::kAction[0]), sized("scrap", W::kAction[1]), sized("to-store", W::kAction[2]),
                      sized("test-bench", W::kAction[3]), sized("tyres", W::kTyresPlate),
                      date(W::kDateX, W::kDateY, W::kDateWidth)}});
        // Objects common to both car views; the loops add three cars and seven parts.
        std::vector<HelpObject> view = {sized("interior", W::kViewInterior), sized("exterior", W::kViewExterior),
                                        sized("back", W::kViewBack), sized("repair-all", W::kRepairAll),
                                        sized("tyres", W::kViewTyres)};
        for (int32_t car = 0; car < 3; ++car) view.push_back(sized(numbered("car", car + 1).c_str(), W::kViewCar[car]));
        for (int32_t i = 0; i < 7; ++i) view.push_back(sized(numbered("part", i + 1).c_str(), W::panel_box(i)));
        // The exterior view: its eighth part and the ways to the engine and
        // the gearbox; the interior view: its chief mechanic in the eighth place.
        std::vector<HelpObject> exterior = view;
        exterior.push_back(sized("part-8", W::panel_box(7)));
        exterior.push_back(sized("engine", W::kViewEngine));
        exterior.push_back(sized("gearbox", W::kViewGearbox));
        s.push_back({{"E55A"}, exterior});
        // Added only after exterior has been copied, so the chief mechanic appears on E55B alone
        // while E55A shows part 8 at the same place.
        view.push_back(sized("chief-mechanic", W::panel_box(7)));
        s.push_back({{"E55B"}, view});
    }
    {
        namespace T = test_drive_layout;
        // The track block is the union of cards 1 and 17 and a card at card 5's x on card 1's row,
        // so it also covers card 5's column wherever the first and last cards do not reach it.
        const HelpObject card_first = box("", T::card_x(1), T::card_y(1), T::kCardWidth, T::kCardHeight);
        const HelpObject card_last = box("", T::card_x(kTestTracks), T::card_y(kTestTracks), T::kCardWidth, T::kCardHeight);
        const HelpObject tracks = around("tracks", around("", card_first, card_last),
                                         box("", T::card_x(5), T::card_y(1), T::kCardWidth, T::kCardHeight));
        // Names a test drive zone by its index into kZones.
        auto zone = [](const char* name, int32_t id) { return at(name, T::kZones[id]); };
        const std::vector<HelpObject> both = {date(T::kDateX, T::kDateY, T::kDateWidth), zone("test-drive", 24), zone("race", 25),
                                              tracks, box("panel", T::kPanelX, T::kPanelY, T::kPanelWidth, T::kPanelHeight),
                                              zone("to-hall", 5), zone("to-ramp", 6), zone("close", 1), zone("back", 2),
                                              zone("realistic", 32)};
        std::vector<HelpObject> test = both;
        // The test-drive-only controls; the race page adds only its go zone.
        for (const HelpObject& o : {zone("days-up", 26), zone("days-down", 27), zone("book", 31), zone("director", 3),
                                    zone("team", 4)})
            test.push_back(o);
        s.push_back({{"M12"}, test});
        std::vector<HelpObject> race = both;
        race.push_back(zone("go", 30));
        s.push_back({{"M12B"}, race});
    }
    {
        namespace L = wind_tunnel_layout;
        // Names a wind tunnel zone by its index into kZones; zones 1 to 22 are used, some pairs
        // joined by around.
        auto zone = [](const char* name, int32_t id) { return at(name, L::kZones[id]); };
        s.push_back({{"WKANAL"},
                     {nav, box("tunnel", L::kFilmX, L::kFilmY, L::kFilmWidth, L::kFilmHeight),
                      box("downforce-bar", L::kBarX[0], L::kBarY, L::kBarWidth, L::kBarHeight),
                      box("drag-bar", L::kBarX[1], L::kBarY, L::kBarWidth, L::kBarHeight),
                      box("scale-a", L::kScaleX[0], L::kScaleY, L::kScaleWidth, L::kScaleHeight),
                      box("scale-b", L::kScaleX[1], L::kScaleY, L::kScaleWidth, L::kScaleHeight),
                      zone("to-car", 1), zone("from-car", 2), around("modes", zone("", 3), zone("", 5)),
                      zone("exterior", 6), zone("run", 7), around("rear-wing", zone("", 8), zone("", 9)),
                      around("front-wing", zone("", 10), zone("", 11)), around("suspension", zone("", 12), zone("", 13)),
                      around("cars", zone("", 14), zone("", 16)), zone("set-up", 17), zone("notebook", 18),
                      zone("store-a", 19), zone("store-b", 20), zone("show-a", 21), zone("show-b", 22)}});
    }
    {
        namespace L = leaders_layout;
        // Index 0 is empty so the jobs line up with panels 1 to 5.
        const char* const jobs[6] = {"", "chief-designer", "development-engineer", "aerodynamicist", "chief-mechanic",
                                     "technical-director"};
        std::vector<HelpObject> o = {box("date", L::kDateX, L::kDateY, L::kDateW, 8),
                                     box("car", L::kCarX, L::kCarY, L::kCarW, L::kCarH),
                                     HelpObject{"fuel-tank", L::kFuelX, L::fuel_knob_y(L::kFuelTop),
                                                L::kFuelX + L::kFuelKnobW - 1,
                                                L::fuel_knob_y(L::kFuelBottom) + L::kFuelKnobH - 1},
                                     sized("production-gauge", L::kProductionGauge),
                                     sized("purchasing-gauge", L::kPurchasingGauge)};
        for (int32_t j = 1; j <= 5; ++j) {
            const L::Box& p = L::kPanels[j];
            const L::Box t = L::toggle_box(j);
            // Each leader plate runs from the plate's offset in its panel to two pixels left of
            // its delegate toggle, and down to the bottom of its stars.
            o.push_back({jobs[j], p.x + L::kPlateDx, p.y + L::kPlateDy, t.x - 2, p.y + L::kStarsDy + L::kStarsH - 1});
            o.push_back(sized(numbered("delegate", j).c_str(), t));
        }
        const char* const sliders[7] = {"budget", "wings", "material", "resources", "parts-bought", "quantity", "stock"};
        for (int32_t k = 0; k < 7; ++k) {
            const L::Slider& d = L::kSliders[k];
            // Each slider box runs from the knob's lowest x to its highest x plus the knob width,
            // so the knob lies inside at both ends.
            o.push_back({sliders[k], d.min_x, d.y, d.max_x + L::kKnobW - 1, d.y + L::kKnobH - 1});
        }
        const char* const selectors[5] = {"designer-aim", "tunnel-cars", "production-cars", "assembly-cars",
                                          "purchasing-cars"};
        for (int32_t k = 0; k < 5; ++k)
            o.push_back(box(selectors[k], L::kSelectors[k].x, L::kSelectors[k].y, L::kTriangleW, L::kTriangleH));
        const char* const latches[4] = {"all-classes", "per-class", "new-designs", "redesign"};
        for (int32_t k = 0; k < 4; ++k) o.push_back(sized(latches[k], L::kLatch[k]));
        const char* const buttons[5] = {"headquarters", "ramp", "assembly-hall", "set-up", "back"};
        for (int32_t b = 0; b < 5; ++b) o.push_back(sized(buttons[b], L::kButtons[b].box));
        s.push_back({{"AUTO"}, o});
    }
    // The bar's button back to the site reaches down below the others: it
    // has a rectangle of its own over the whole of it.
    const HelpObject site = {"site", 0, kSiteNavButtonY, kSiteNavZones[kSiteNavHubButton - 1].button_x - 1,
                             kSiteNavZones[kSiteNavHubButton].y2};
    // Runs after every development screen is pushed, so each one with a navigation object, and
    // only those, gets the site button too.
    for (HelpScreen& h : s)
        if (std::any_of(h.objects.begin(), h.objects.end(), [](const HelpObject& o) { return o.name == "navigation"; }))
            h.objects.push_back(site);
    return s;
}

// The race weekend's screens; the panel bar is shared by the session screens.
std::vector<HelpScreen> make_race_screens() {
    std::vector<HelpScreen> s;
    // The weekend panel bar along the bottom of the session screens.
    const HelpObject bar = {"panel-bar", 0, kDriverStripY, 639, 479};
    {
        std::vector<HelpObject> o;
        // Zones are read from 4 on, and inactive or unnamed zones are skipped.
        for (int32_t z = 4; z <= kWeekendHubZoneCount; ++z) {
            const HubZone& zone = kWeekendHubZones[z];
            if (zone.name[0] == '\0' || zone.active == 0) continue;
            HelpObject h = hub_zone(zone);
            // A name already used gets "-button" added, and the check goes on over the later
            // objects. Example: a third "garage" becomes "garage-button" against the first, then
            // "garage-button-button" against the second.
            for (const HelpObject& before : o)
                if (before.name == h.name) h.name += "-button";
            o.push_back(h);
        }
        s.push_back({{"RENBUERO"}, o});
    }
    // The command screen and its second variant share one list.
    s.push_back({{"KOMMAND", "MKOMMAND"},
                 {bar, sized("speed", kSpeedGroove), sized("date", kDateBox), sized("session", kSessionNameBox),
                  sized("gauges", kGaugePanel), sized("finish-line", kFinishStrip), sized("weather", kWeatherPanel),
                  sized("timing", kTimingPanel), sized("timing-up", kListUp), sized("timing-down", kListDown),
                  sized("timing-bar", kListBar), sized("track-map", kMapPanel), sized("map", kMapToggle),
                  sized("view", kViewToggle), sized("leader", kLeaderToggle), sized("car-1", kPhotoPicks[0]),
                  sized("car-2", kPhotoPicks[1])}});
    {
        namespace T = timing_monitor_layout;
        // The points buttons span buttons 0 to 2 of a timing layout; the race layout and the other
        // one place them differently.
        auto points = [](const T::Layout& l) {
            return HelpObject{"points", l.button_x[0], T::kButtonY, l.button_x[2] + T::kButtonSize - 1,
                              T::kButtonY + T::kButtonSize - 1};
        };
        s.push_back({{"RANKING"}, {bar, points(T::kRaceLayout)}});
        s.push_back({{"QUALIFY"}, {bar, points(T::kOtherLayout)}});
    }
    {
        namespace G = garage_layout;
        // The garage hub is built from its layout's place-and-size boards.
        s.push_back({{"GARAGE"},
                     {bar, sized("weather", G::kWeatherBoard), sized("title", G::kTitleBoard), sized("timing", G::kTimingBoard),
                      sized("track", G::kTrackBoard), sized("speed", G::kSpeedGroove), sized("exit", G::kExitDoor),
                      sized("car-1", G::kCars[0]), sized("car-2", G::kCars[1]), sized("spare-car", G::kCars[2]),
                      sized("laptop", G::kInfoButtons[0]),
                      sized("schedule", G::kInfoButtons[1]), sized("garage-3d", G::kInfoButtons[2]),
                      sized("monitor", G::kInfoButtons[3])}});
    }
    // The 3D race view uses each button's hit rectangle, which may differ from its drawn sprite.
    s.push_back({{"RACE3D"},
                 {bar, box("view", kGarageViewX, kGarageViewSmallY, kGarageViewWidth, kGarageViewSmallHeight),
                  at("leader", kLeaderButton.hit), at("number", kNumberButton.hit), at("automatic", kAutoButton.hit),
                  at("overhead", kOverheadButton.hit), at("on-board", kOnboardButton.hit), at("tv", kTvButton.hit),
                  at("tv-back", kTvPreviousButton.hit), at("tv-on", kTvNextButton.hit), at("large", kLargeLayoutButton),
                  at("small", kSmallLayoutButton), around("monitor", at("", kMonitorColumns[0]), at("", kMonitorColumns[1])),
                  at("monitor-up", kMonitorUpButton.hit), at("monitor-down", kMonitorDownButton.hit),
                  at("monitor-bar", kMonitorGroove), box("track-map", kGarageMapX, kGarageMapY, kGarageMapWidth, kGarageMapHeight),
                  at("ahead", kAheadButton), at("behind", kBehindButton), at("car-1", kOwnCarA), at("car-2", kOwnCarB)}});
    {
        namespace L = race_info_layout;
        // The laptop's engine table spans seven row steps from the logo's x to the last value's
        // right edge.
        s.push_back({{"LAPTOP"},
                     {bar, sized("brakes-1", L::kSlider[0]), sized("brakes-2", L::kSlider[1]), sized("tyres-1", L::kCompound[0]),
                      sized("tyres-2", L::kCompound[1]), sized("engine-trace", L::kEngineTrace),
                      sized("speed-trace", L::kSpeedTrace), sized("level", L::kLevelGauge), sized("wear", L::kWearBar),
                      around("switch", sized("", L::kSwitch[0]), sized("", L::kSwitch[1])), sized("track", L::kTrackPicture),
                      sized("record", L::kRecordButton), sized("laps-more", L::kLapsMore), sized("laps", L::kLapsDrag),
                      sized("laps-less", L::kLapsLess),
                      HelpObject{"engine", L::kEngineLogo.x, L::kEngineRowY, L::kEngineValueX + L::kEngineFigureW - 1,
                                 L::kEngineRowY + 7 * L::kEngineRowStep - 2},
                      sized("condition", L::kCondition)}});
    }
    {
        namespace L = overview_layout;
        // The skip and start columns cover rows 1 to 6; the sessions board ends two pixels left of
        // the skip column.
        std::vector<HelpObject> o = {at("weather", L::kPanels[0]), at("standings", L::kPanels[1]), at("track", L::kPanels[2]),
                                     HelpObject{"sessions", L::kBoardX1, L::kBoardY1, L::kToggleX - 2, L::kBoardY2},
                                     HelpObject{"skip", L::kToggleX, L::kRowY[1], L::kToggleX + L::kToggleSize - 1,
                                                L::kRowY[6] + L::kRowHeight - 1},
                                     HelpObject{"start", L::kStartX, L::kRowY[1], L::kStartX + L::kStartW - 1,
                                                L::kRowY[6] + L::kRowHeight - 1},
                                     box("standings-up", L::kScrollX, L::kScrollUpY, 16, 14),
                                     box("standings-down", L::kScrollX, L::kScrollDownY, 16, 14),
                                     HelpObject{"standings-bar", L::kScrollX + 3, L::kScrollBarY, L::kScrollX + 10,
                                                L::kScrollDownY - 1},
                                     date(L::kDateX, L::kDateY, 86)};
        const char* const bottom[4] = {"season-history", "race-tactics", "garage", "back"};
        // Four buttons along the bottom, each with its own x and width but a shared y and height.
        for (int32_t k = 0; k < 4; ++k) o.push_back(box(bottom[k], L::kBottomX[k], L::kBottomY, L::kBottomW[k], L::kBottomH));
        s.push_back({{"RTERMINE"}, o});
    }
    {
        namespace L = pit_box_layout;
        // The pit box's shared desk; the loop adds each car's bay.
        std::vector<HelpObject> o = {sized("ok", L::kOk), sized("exit", L::kExit), sized("refuel", L::kRefuelButton),
                                     sized("refuel-more", L::kRefuelPlus), sized("refuel-less", L::kRefuelMinus),
                                     around("refuel-car", sized("", L::kCarSelect[0]), sized("", L::kCarSelect[1])),
                                     around("options", sized("", L::kSwitch[0]), sized("", L::kSwitch[2])),
                                     sized("time-left", L::kTimeLeft)};
        // Cars are 0 and 1 in the layout arrays but 1 and 2 in the names.
        for (int32_t car = 0; car < 2; ++car) {
            const int32_t c = car + 1;
            o.push_back(box(numbered("car", c).c_str(), L::kHeaderX, L::kBayY[car], L::kHeaderW, L::kHeaderH));
            o.push_back(sized(numbered("call-in", c).c_str(), L::kCallIn[car]));
            o.push_back(sized(numbered("send-out", c).c_str(), L::kSendOut[car]));
            // Each car's laps control spans its plus and minus buttons.
            o.push_back(around(numbered("laps", c).c_str(), sized("", L::kLapsPlus[car]), sized("", L::kLapsMinus[car])));
        }
        s.push_back({{"TAKTIK"}, o});
    }
    {
        namespace L = pit_wall_layout;
        const char* const columns[4] = {"stop-lap", "signal-lap", "tyres", "fuel"};
        std::vector<HelpObject> o;
        for (int32_t c = 0; c < 4; ++c)
            o.push_back({columns[c], L::kColumns[c].x1, L::kRowY[0], L::kColumns[c].x2, L::kRowY[1] + 4 * L::kRowStep + L::kRowH - 1});
        for (int32_t car = 0; car < 2; ++car)
            o.push_back(box(numbered("car", car + 1).c_str(), L::kLapX, L::kLapY[car], L::kLapW, 12));
        // The desk it shares with the pit box.
        namespace B = pit_box_layout;
        // The pit wall reuses the pit box's desk rectangles under the names of its own actions.
        for (const HelpObject& d : {sized("ok", B::kOk), sized("cancel", B::kExit), sized("auto-tactics", B::kRefuelButton),
                                    sized("stops-more", B::kRefuelPlus), sized("stops-fewer", B::kRefuelMinus),
                                    around("tactics-car", sized("", B::kCarSelect[0]), sized("", B::kCarSelect[1])),
                                    around("options", sized("", B::kSwitch[0]), sized("", B::kSwitch[2]))})
            o.push_back(d);
        s.push_back({{"TAKTIK1"}, o});
    }
    {
        namespace L = participants_layout;
        // Buttons on both participant pages; the assignment page adds its seats instead of the
        // driver blocks.
        const std::vector<HelpObject> both = {sized("back", L::kBack), sized("pit", L::kPitButton),
                                              sized("participants", L::kTabs[0]), sized("allocate", L::kTabs[1])};
        std::vector<HelpObject> o = both;
        for (int32_t d = 0; d < 2; ++d) {
            const int32_t n = d + 1;
            // Each driver block is 210 wide and runs from the photo down to four career steps
            // below kCareerY.
            o.push_back(box(numbered("driver", n).c_str(), L::kBlockX[d], L::kPhotoY, 210, L::kCareerY + 4 * L::kCareerStep - L::kPhotoY));
            o.push_back(around(numbered("orders", n).c_str(), sized("", L::kOrders[d][0]), sized("", L::kOrders[d][3])));
            o.push_back(around(numbered("car", n).c_str(), sized("", L::kCarButtons[d][0]), sized("", L::kCarButtons[d][2])));
        }
        s.push_back({{"TAKTIK2"}, o});
        std::vector<HelpObject> a = both;
        // Each seat spans three cell steps in width.
        for (int32_t k = 0; k < 5; ++k)
            a.push_back(box(numbered("seat", k + 1).c_str(), L::kCellX[k], L::kCellY[k], 3 * L::kCellStep, L::kCellH));
        s.push_back({{"WZUWEIS"}, a});
    }
    {
        namespace L = setup_layout;
        // The wing and suspension boxes are widened by 18 and 20 pixels past their pictures.
        std::vector<HelpObject> o = {sized("load", L::kLoadNamed), sized("save", L::kSaveNamed), sized("presets", L::kPresets),
                                     sized("leave", L::kLeave), sized("film", L::kFilm), sized("car", L::kCarBox),
                                     box("front-wing", L::kFrontWingX, L::kFrontWingY, L::kWingPictureWidth + 18, L::kWingPictureHeight),
                                     box("rear-wing", L::kRearWingX, L::kRearWingY, L::kWingPictureWidth + 18, L::kWingPictureHeight),
                                     box("suspension", L::kSuspensionX, L::kSuspensionY, L::kSuspensionWidth + 20, L::kSuspensionHeight),
                                     sized("tyres", L::kTyrePanel), sized("ignition", L::kIgnitionBar),
                                     HelpObject{"gears", L::kGearScale.x, L::kGearScale.y, L::kGearScale.x + L::kGearScale.w - 1,
                                                L::kGearMarkerTop + L::kGearMarkerHeight - 1},
                                     sized("brakes", L::kBrakeTrack),
                                     around("fuel", sized("", L::kFuelGauge), sized("", L::kFuelMinus)),
                                     around("links", sized("", L::kLinks[0]), sized("", L::kLinks[2]))};
        // Three car buttons and seven part icons, numbered from 1.
        for (int32_t c = 0; c < 3; ++c) o.push_back(sized(numbered("car", c + 1).c_str(), L::kCarButtons[c]));
        for (int32_t p = 0; p < 7; ++p) o.push_back(sized(numbered("part", p + 1).c_str(), L::kPartIcons[p]));
        s.push_back({{"SETUP1"}, o});
    }
    {
        namespace P = presets_layout;
        // The slots run from slot 1 to slot 11's text right edge and down to slot 10's toggle
        // bottom.
        const HelpObject slots = {"slots", P::slot_x(1), P::slot_y(1), P::slot_x(11) + P::kSlotToggle + P::kSlotTextDx + P::kSlotTextWidth,
                                  P::slot_y(10) + P::kSlotToggle - 1};
        // SETUP2 and SETUP3 share one list.
        s.push_back({{"SETUP2", "SETUP3"},
                     {slots, sized("load", P::kNamedLoad), sized("save", P::kNamedSave), sized("close", P::kClose)}});
        // The tracks span rows 1 to 12 and row x positions 1 to 13.
        s.push_back({{"SETUP4"},
                     {HelpObject{"tracks", P::row_x(1), P::row_y(1), P::row_x(13) + P::kRowWidth - 1,
                                 P::row_y(12) + P::kRowHeight - 1},
                      sized("load", P::kLoadCaption), sized("save", P::kSaveCaption), sized("delete", P::kDelete),
                      sized("cancel", P::kCancel), sized("ok", P::kOk)}});
    }
    {
        namespace L = tyre_layout;
        // Tyre sets take rows 1 to 9; the rain row is row 10 and ends four pixels left of the new
        // rain set button.
        s.push_back({{"REIFEN"},
                     {sized("tyres-tab", L::kTabs[0]), sized("developer-tab", L::kTabs[1]),
                      HelpObject{"sets", L::kSetButtonX, L::row_y(1), L::kWearX + L::kWearWidth - 1, L::row_y(9) + L::kSetButtonSize - 1},
                      HelpObject{"rain", L::kSetButtonX, L::row_y(10), L::kNewRainSet.x - 4, L::row_y(10) + L::kSetButtonSize - 1},
                      date(L::kDateX, L::kDateY, L::kDateWidth),
                      sized("rain-set", L::kNewRainSet), sized("car", L::kCarPicture), sized("interior", L::kInterior),
                      sized("exterior", L::kExterior), sized("set-up", L::kSetupButton), sized("close", L::kCloseButton),
                      sized("car-view", L::kBackButton)}});
        // Each car's choice spans its pair of select buttons: 0 and 1 for car 1, 2 and 3 for car
        // 2.
        s.push_back({{"REIFWAHL"},
                     {sized("ok", L::kOk), around("car-1", sized("", L::kSelect[0]), sized("", L::kSelect[1])),
                      around("car-2", sized("", L::kSelect[2]), sized("", L::kSelect[3]))}});
    }
    {
        namespace L = schedule_layout;
        // Four graphs, named in the order of kGraphs.
        const char* const graphs[4] = {"air", "track-temperature", "humidity", "rain"};
        std::vector<HelpObject> o = {bar, sized("weather", L::kWeatherBoard), sized("track", L::kTrackSheet),
                                     box("time-of-day", L::kClockX[0], L::kClockY, L::kClockWidth, 8),
                                     box("session-time", L::kClockX[1], L::kClockY, L::kClockWidth, 8)};
        for (int32_t g = 0; g < 4; ++g) o.push_back(sized(graphs[g], L::kGraphs[g]));
        s.push_back({{"WETTER"}, o});
    }
    {
        // The pit stop: the car's number plate and the crew's five buttons
        // along the top, the stopwatch and the fuel going in.
        namespace P = pit_stop_layout;
        // Index 0 is empty so the names line up with buttons 1 to 6 of kButtonX.
        const char* const crew[7] = {"", "car", "release", "jacks", "wheels", "wheel-guns", "refueller"};
        std::vector<HelpObject> o = {box("stopwatch", P::kStopwatchX, P::kStopwatchY, P::kStopwatchW, P::kStopwatchH),
                                     box("fuel", P::kFuelBarX, P::kFuelBarY, P::kFuelBarW, P::kFuelBarH + 14)};
        for (int32_t a = 1; a <= 6; ++a) o.push_back(box(crew[a], P::kButtonX[a], P::kButtonY, P::kButtonW, P::kButtonH));
        s.push_back({{"PSTAND"}, o});
    }
    return s;
}

// The statistics screens: telemetry graph, details and choice, history and newspaper.
std::vector<HelpScreen> make_stats_screens() {
    std::vector<HelpScreen> s;
    {
        namespace L = telemetry_graph_layout;
        std::vector<HelpObject> o = {at("details", L::kDetails), at("recordings", L::kRecordings), at("map", L::kMap),
                                     at("downforce", L::kForceGraph), at("speed", L::kSpeedGraph),
                                     at("position-back", L::kPositionBack), at("position-on", L::kPositionOn),
                                     at("position", L::kPositionReadout),
                                     HelpObject{"values", L::kReadoutKeyX, L::readout_y(0), L::kPositionReadout.x1 - 6, L::readout_y(3) + 10},
                                     around("curves", at("", L::curve_button(0)), at("", L::curve_button(3)))};
        const char* const names[2] = {"recording-a", "recording-b"};
        // Each recording has its panel, an erase button named "-1" and its lap buttons named "-2".
        for (int32_t r = 0; r < 2; ++r) {
            o.push_back(at(names[r], L::panel(r)));
            o.push_back(at(numbered(names[r], 1).c_str(), L::erase_button(r)));
            o.push_back(around(numbered(names[r], 2).c_str(), at("", L::lap_back(r)), at("", L::lap_on(r))));
        }
        s.push_back({{"TELEA"}, o});
    }
    {
        namespace L = telemetry_details_layout;
        s.push_back({{"TELEB"},
                     {at("comparison", L::kComparison), at("recordings", L::kRecordings), at("times", L::kDataSheet),
                      at("car", L::kCarPicture), at("design", L::kDesignPanel), at("data-sheet", L::kDataSheetKey),
                      around("cars", at("", L::kCarKeys[0]), at("", L::kCarKeys[3])),
                      around("drivers", at("", L::kDriverRows[0]), at("", L::kDriverRows[3]))}});
    }
    {
        namespace L = telemetry_choice_layout;
        // The recordings block runs from row 0's top-left corner to the last row's bottom-right
        // corner.
        const L::Rect first = L::row(0), last = L::row(L::kRows - 1);
        s.push_back({{"TELEC"},
                     {HelpObject{"recordings", first.x1, first.y1, last.x2, last.y2},
                      around("erase", at("", L::erase(0)), at("", L::erase(L::kRows - 1))),
                      around("choose-a", at("", L::choose_a(0)), at("", L::choose_a(L::kRows - 1))),
                      around("choose-b", at("", L::choose_b(0)), at("", L::choose_b(L::kRows - 1))),
                      at("page-up", L::kPageUp), at("page-down", L::kPageDown), at("slider", L::kSlider),
                      around("tracks", at("", L::track_button(1)), at("", L::track_button(kTestTracks))),
                      at("cancel", L::kCancel), at("ok", L::kOk)}});
    }
    {
        namespace L = history_layout;
        // The team rows span 0 to kTeamRows - 1 and the page buttons 0 to kPageButtons - 1.
        std::vector<HelpObject> o = {at("page", L::kPaper), at("season-back", L::kSeasonBack), at("season", L::kSeasonPlate),
                                     at("season-on", L::kSeasonForward), date(L::kDateX, L::kDateY, L::kDateWidth),
                                     around("teams", at("", L::team_row(0)), at("", L::team_row(L::kTeamRows - 1))),
                                     at("teams-up", L::kListUp), at("teams-down", L::kListDown), at("scroll-up", L::kScrollUp),
                                     at("scroll-down", L::kScrollDown), at("engineers", L::kEngineers), at("drivers", L::kDrivers),
                                     at("notebook", L::kNotebook), at("leave", L::kLeave),
                                     around("pages", at("", L::page_button(0)), at("", L::page_button(L::kPageButtons - 1)))};
        // Three section tabs, in the order of kSections.
        const char* const sections[3] = {"overview", "driver", "team"};
        for (int32_t k = 0; k < 3; ++k) o.push_back(at(sections[k], L::kSections[k]));
        s.push_back({{"STAT"}, o});
    }
    {
        namespace L = newspaper_layout;
        // The newspaper has only the date, the headline column and the leave button.
        s.push_back({{"PRESSE"},
                     {date(L::kDateX, L::kDateY, L::kDateWidth),
                      box("headline", L::kColumnX, L::kColumnY, L::kColumnWidth, L::kColumnHeight),
                      box("leave", L::kLeaveX, L::kLeaveY, L::kLeaveWidth, L::kLeaveHeight)}});
    }
    return s;
}

// The three editors share one frame and one list, keyed under all three help names.
std::vector<HelpScreen> make_editor_screens() {
    const EditorFrameRect* r = kEditorFrameRects;
    // Index 0 is empty so the names line up with frame rectangles 1 to kEditorFrameIds.
    const char* const names[kEditorFrameIds + 1] = {"", "drivers", "engineers", "teams", "save", "reload",
                                                    "reset", "list", "leave"};
    // The record panel runs from rectangle 4's left edge to the last rectangle's right edge,
    // between the panel's top and bottom.
    std::vector<HelpObject> o = {
        HelpObject{"record", r[4].x1, kEditorPanelTop, r[kEditorFrameIds].x2, kEditorPanelBottom}};
    for (int32_t id = 1; id <= kEditorFrameIds; ++id) o.push_back(HelpObject{names[id], r[id].x1, r[id].y1, r[id].x2, r[id].y2});
    return {{{"EDFAHRER", "EDINGS", "EDTEAM"}, o}};
}

// The areas come in a fixed order, and find_help_objects returns the first screen naming a help
// name, so a name listed twice resolves to the earlier area.
std::vector<HelpScreen> make_help_screens() {
    std::vector<HelpScreen> all;
    for (auto make : {make_bank_screens, make_office_screens, make_screens_screens, make_development_screens,
                      make_race_screens, make_stats_screens, make_editor_screens}) {
        std::vector<HelpScreen> some = make();
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

} // namespace help_objects_local

const std::vector<HelpScreen>& help_screens() {
    // Built on the first call; C++ makes this initialisation run once even with concurrent
    // callers, and the reference stays valid for the program's life.
    static const std::vector<HelpScreen> screens = help_objects_local::make_help_screens();
    return screens;
}

const std::vector<HelpObject>* find_help_objects(const std::string& help_name) {
    std::string upper = help_name;
    // Only the query is upper-cased; stored help names are compared as written, so a lower-case
    // entry in the table would never match.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const HelpScreen& s : help_screens())
        for (const std::string& name : s.help_names)
            if (name == upper) return &s.objects;
    // No screen lists the name: the caller gets nullptr rather than an empty list.
    return nullptr;
}
