#include "season_script_support.h"

#include "development/leaders_layout.h"
#include "development/parts_store_layout.h"
#include "office/sponsor_layout.h"
#include "ordinary_player_support.h"
#include "weekend_script_support.h"

std::string season_click(int x, int y, int wait) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait " + std::to_string(wait) + "\n";
}

namespace {

namespace SL = sponsor_layout;

std::string click_middle(const SL::Rect& r, int wait = 10) {
    return season_click((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2, wait);
}

std::string click_areas(const std::vector<int>& areas) {
    std::string s;
    for (int a : areas) {
        const SL::Box b = SL::kAreaBoxes[a];
        s += season_click(b.x + b.w / 2, b.y + b.h / 2);
    }
    return s;
}

constexpr const char* kToSponsorContacts =
    "click 180 380\nwait_picture 0x356405\nwait 30\nclick 390 249\nwait 10\nclick 438 282\n"
    "wait_picture 0x137CD1F\nwait 30\n";
constexpr const char* kBoxOk = "click 376 230\nwait 40\n";

// In the negotiation room: the salary a million up, two years, the offer;
// the box that the talks are about the next season and the answer closed.
std::string offer_two_years_script() {
    return "click 290 258\nwait 60\nclick 38 225\nwait 10\nclick 149 225\nwait 60\n"
           "click 220 390\nwait 60\nclick 101 354\nwait 10\nclick 149 354\nwait 60\n"
           "click 343 387\nwait 20\n" + std::string(kBoxOk) + kBoxOk + "wait 20\n";
}

} // namespace

std::string sign_sponsors_script(const std::vector<SeasonSponsor>& sponsors) {
    std::vector<OrdinarySponsor> rows;
    for (const SeasonSponsor& sp : sponsors) rows.push_back({0, 0, sp.scroll, sp.row, sp.areas});
    return court_sponsors_script(rows, false);
}

std::string recipe_season_opening_script() {
    return "wait_picture 0x4ED5DB\nwait 30\n" +
           sign_sponsors_script({{0, 0, {7, 8, 1}},
                                 {0, 1, {2, 4, 12, 3}},
                                 {0, 2, {14, 17, 18, 23, 25}},
                                 {1, 1, {13, 41, 30, 33}},
                                 {1, 2, {44, 47, 15, 19, 21, 24, 26}}}) +
           "click 400 458\nwait_picture 0x2E6694\nwait 50\n" + switch_leaders_script({4}) +
           buy_tyres_script({1, 2, 3, 4, 5}) + depart_script(1, 2, 2);
}

std::string recipe_season_script(int races) {
    // A race the rain slows (the weather puts the race at its slowest speed) takes long.
    std::string script = recipe_season_opening_script() + weekend_script(2000000);
    for (int race = 2; race <= races; ++race)
        script += std::string(kCloseRaceNotices) + "wait 100\n" + buy_tyres_script({}) + depart_script(1, 2) +
                  weekend_script(2000000);
    return script + kCloseRaceNotices + "wait 200\nquit\n";
}

std::string leaders_button_click(int id) {
    const leaders_layout::Box& b = leaders_layout::button_box(id);
    return "click " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\n";
}

std::string switch_leaders_script(std::initializer_list<int> jobs) {
    namespace L = leaders_layout;
    std::string s = "click 400 200\nwait_picture 0x1215F1A\nwait 30\n";
    for (int job : jobs) {
        const L::Box b = L::toggle_box(job);
        s += season_click(b.x + b.w / 2, b.y + b.h / 2, 5);
    }
    return s + leaders_button_click(6) + "wait_picture 0x2E6694\nwait 20\n";
}

std::string buy_tyres_script(std::initializer_list<int> more) {
    namespace L = parts_store_layout;
    std::string s = kSiteToPartsStore;
    for (int compound : more) s += season_click(L::counter_button_x(1), L::counter_button_y(compound), 5);
    return s + season_click(L::kBuyX + L::kBuyWidth / 2, L::kBuyY + L::kBuyHeight / 2) +
           "click 18 458\nwait_picture 0x2E6694\nwait 30\n";
}

std::string tyre_counter_ten_more(int compound) {
    namespace L = parts_store_layout;
    // A set at the press, one after 30 frames and then one every third
    // frame: 57 frames down count ten.
    constexpr int kHoldForTen = 57;
    return "click " + std::to_string(L::counter_button_x(1)) + " " + std::to_string(L::counter_button_y(compound)) +
           " left " + std::to_string(kHoldForTen) + "\nwait 5\n";
}

std::string close_new_regulations_script() {
    return "wait 100\nclick 370 230\nwait 30\nclick 487 441\nwait_picture 0x4ED5DB\nwait 30\n";
}

std::string save_game_script(bool at_site, int slot, const std::string& name) {
    const std::string hub = at_site ? "0x2E6694" : "0x4ED5DB";
    return (at_site ? "click 327 363\n" : "click 510 380\n") + std::string("wait_picture 0x15190F0\nwait 60\n") +
           season_click(200, 177 + 34 * (slot - 1), 20) + "click 370 230\nwait 20\ntype " + name +
           "\nwait 10\nkey Enter\nwait 20\nclick 480 412\nwait_picture " + hub + "\nwait 30\n";
}

std::string keep_drivers_script(int logo, int drivers) {
    // The team's card and, for the second driver, the card's next page.
    std::string s = "click 620 112\nwait_picture 0x15E73F7\nwait 40\n";
    for (int k = 0; k < drivers; ++k)
        s += season_click(309 + 29 * logo, 67, 20) + (k == 1 ? season_click(521, 115, 20) : "") +
             "click 387 400\nwait 160\n" + offer_two_years_script();
    return s + "click 491 400\nwait_picture 0x4ED5DB\nwait 30\nclick 400 458\nwait_picture 0x2E6694\nwait 50\n";
}

std::string keep_first_driver_script() { return keep_drivers_script(0, 1); }

std::string new_driver_script() {
    // The driver market from the status panel's driver light; the team's
    // second driver retires, so a free driver (the market's view, free
    // drivers only) takes seat 2 for the next season.
    return "click 620 112\nwait_picture 0x15E73F7\nwait 40\n"
           "click 230 66\nwait 20\nclick 285 74\nwait 20\nclick 387 400\nwait 160\n"
           "click 480 344\nwait 60\nclick 604 376\nwait 10\nclick 562 311\nwait 60\n" +
           offer_two_years_script() + "click 491 400\nwait_picture 0x4ED5DB\nwait 30\n";
}

std::string sign_engine_supplier_script() {
    // The supplier contracts, engines: the running contract ended, the next
    // supplier willing chosen, a period more, the areas of the engine
    // supplier offered, negotiated, signed.
    return "click 48 350\nwait_picture 0x73913A\nwait 30\nclick 258 100\nwait 20\n"
           "click 345 372\nwait 20\nclick 220 87\nwait 20\nclick 164 186\nwait 20\nclick 181 306\nwait 10\n"
           "click 164 372\nwait_picture 0x144F24C\nwait 60\n" +
           click_areas({9, 10, 11}) + click_middle(SL::kOfferNegotiate, 30) + click_middle(SL::kOfferAccept, 60) +
           "click 490 372\nwait 30\n" + click_middle(SL::kRoomLeave, 0) + "wait_picture 0x4ED5DB\nwait 30\n";
}

std::string new_year_script() {
    // January: the contacts sorted by their mood, the most willing courted
    // each time, for two seasons.
    // December is the date's month step from November.
    std::string s = new_driver_script() + "click 110 176\nwait 60\n" + sign_engine_supplier_script() +
                    "click 110 176\nwait 60\n" +
                    std::string(kToSponsorContacts) + season_click(388, 180, 20);
    for (const std::vector<int>& areas : std::vector<std::vector<int>>{
             {7, 8, 1}, {44, 47, 15, 19, 21, 24, 26}, {14, 17, 18, 23, 25}, {13, 41, 30, 33}, {2, 4, 12, 3, 5, 6, 16, 20}}) {
        s += season_click(159, SL::kContactRowY[0] + 25, 30) + click_middle(SL::kContactsOffer, 0) +
             "wait_picture 0x13CE504\nwait 40\n" + click_areas(areas) + click_middle(SL::kOfferPeriodUp) +
             click_middle(SL::kOfferNegotiate, 30) + click_middle(SL::kOfferAccept, 60);
    }
    return s + click_middle(SL::kRoomLeave, 0) + "wait_picture 0x4ED5DB\nwait 30\n";
}

std::string load_from_start_menu_script(int slot, const char* hub) {
    return "wait_picture 0xA76D4D\nwait 130\nclick 300 250\nwait 80\nclick 250 436\nwait 120\n" +
           season_click(133, 171 + 34 * (slot - 1), 0) + "wait_picture " + hub + " 6000\nwait 60\n";
}
