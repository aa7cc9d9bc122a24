// The sponsor rooms and offer screens run in the engine's frame cycle with
// scripted input over a started game (team 9): booking a campaign on the
// contacts' slider, courting and the way to the offer, the offer on the
// car's areas up to the signing, a declined renewal from the contracts
// overview, the advertising-areas screen; and the way to the sponsors from
// the headquarters in the program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/screen_codes.h"
#include "engine/mouse.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "office/advert_areas.h"
#include "office/screens.h"
#include "office/sponsor_contacts.h"
#include "office/sponsor_layout.h"
#include "office/sponsor_offer.h"
#include "office/sponsor_screen_kit.h"
#include "office/supplier_contracts.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/contracts.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/headquarters_hub.h"
#include "screens/hub_runner.h"
#include "world/ledger.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/player_tables.h"
#include "world/save_games.h"
#include "screens/screen_runners.h"
#include "world/season.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

namespace SP = sponsor_layout;

struct SponsorScreens : InputScreen {
    explicit SponsorScreens(std::initializer_list<int32_t> teams = {9}) {
        random_seed(66);
        start_new_world(teams);
        reset_sponsor_offer();
        reset_sponsor_rooms();
        start_editors_engine();
        install_office_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
        g_goto_screen = 0;
    }
    ~SponsorScreens() {
        stop_game_timer();
        reset_screen_runners();
        reset_sponsor_offer();
        reset_sponsor_rooms();
        g_courted_sponsor = 0;
        g_game_state = 0;
    }
    int32_t run(HubScreen screen, uint32_t picture, int32_t code, const std::string& clicks) {
        std::string error;
        char wait[64];
        // The picture may be the one loaded last: wait out the fade as well.
        std::snprintf(wait, sizeof wait, "wait_picture 0x%X\nwait 45\n", picture);
        // A screen left on a press ends the script before its release.
        EXPECT_TRUE(plat::script_parse("up left\nwait 2\n" + std::string(wait) + clicks, error)) << error;
        return run_location_screen(screen, picture, code);
    }
    std::string trace() const { return platform.trace_text(); }
    TeamRecord& team() { return g_teams[g_current_team]; }
    bool traced(const std::string& s) const { return trace().find(s) != std::string::npos; }
};

std::string click_at(int32_t x, int32_t y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 8\n";
}
std::string click(const SP::Rect& r) { return click_at((r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2); }
std::string area(int32_t a) {
    const SP::Box b = SP::kAreaBoxes[a];
    return click_at(b.x + b.w / 2, b.y + b.h / 2);
}
constexpr const char* kSponsorBoxYes = "wait 20\nclick 370 230\nwait 20\n";

// A row's stake knob taken at its place for stake 0 and dragged, a few
// pixels a frame, past the track's end.
std::string drag_knob_to_end(int32_t row) {
    const std::string y = std::to_string(SP::kContactRowY[row] + 12);
    std::string s = "move " + std::to_string(SP::kSliderMinX + 12) + " " + y + "\ndown\nwait 2\n";
    for (int32_t x = SP::kSliderMinX + 15; x <= SP::kSliderMaxX + 24; x += 3) s += "move " + std::to_string(x) + " " + y + "\nwait 1\n";
    return s + "up\nwait 8\n";
}

TEST(SponsorRooms, AFullStakeBooksAYearThatStartsOnLeavingAndCostsEachMidnight) {
    SponsorScreens s;
    ASSERT_EQ(list_contact_sponsors(), g_sponsor_row_count);
    const int32_t first = g_sponsor_rows[0];
    ASSERT_NE(first, 0);
    // The knob dragged to the track's end, then the screen left.
    EXPECT_EQ(s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, drag_knob_to_end(0) + click(SP::kRoomLeave)),
              0);
    const SponsorRecord& r = g_sponsors[first];
    EXPECT_EQ(r.stake, 82);
    EXPECT_EQ(r.contract_days, 365);
    EXPECT_EQ(r.recruiting, 1);
    const int32_t money = s.team().money, ledger = ledger_amount(LedgerEntry::Sponsoring);
    process_contracts_daily();
    EXPECT_EQ(s.team().money, money - 1'500);
    EXPECT_EQ(ledger_amount(LedgerEntry::Sponsoring), ledger + 1'500);
}

// The stake's zone is the knob's own box, which goes with the knob: a click
// on the track beside it books nothing.
TEST(SponsorRooms, TheStakeIsTheKnobsPlaceAndATrackClickBooksNothing) {
    SponsorScreens s;
    list_contact_sponsors();
    const int32_t first = g_sponsor_rows[0];
    const std::string track = click_at(SP::kSliderMaxX, SP::kContactRowY[0] + 12);
    EXPECT_EQ(s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, track + click(SP::kRoomLeave)), 0);
    EXPECT_EQ(g_sponsors[first].stake, 0);
    EXPECT_EQ(g_sponsors[first].contract_days, 0);
    EXPECT_EQ(g_sponsors[first].recruiting, 0);
}

TEST(SponsorRooms, TheDateLetsADayPassAndTheBookedCampaignStartsAtItsMidnight) {
    SponsorScreens s;
    list_contact_sponsors();
    const int32_t first = g_sponsor_rows[0];
    const GameDate before = g_date;
    const int32_t ledger = ledger_amount(LedgerEntry::Sponsoring);
    EXPECT_EQ(s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13,
                    drag_knob_to_end(0) + date_day_click(SP::kRoomDate.x, SP::kRoomDate.y, SP::kRoomDate.w) + click(SP::kRoomLeave)),
              0);
    EXPECT_EQ(g_date.day, before.day + 1) << s.trace();
    EXPECT_EQ(g_sponsors[first].recruiting, 1);
    EXPECT_EQ(g_sponsors[first].recruiting_days_total, 365) << "started once, at the midnight";
    EXPECT_EQ(ledger_amount(LedgerEntry::Sponsoring), ledger + 1'500) << "one day's cost (the leaders spend too)";
}

TEST(SponsorRooms, CourtingLeadsToTheOfferOrToTheEngineContractFirst) {
    SponsorScreens s;
    list_contact_sponsors();
    const int32_t first = g_sponsor_rows[0];
    g_sponsors[first].mood = 2;
    const std::string court = click_at(159, SP::kContactRowY[0] + 25);
    EXPECT_EQ(s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, court + click(SP::kContactsOffer)),
              201);
    EXPECT_EQ(g_courted_sponsor, first);
    EXPECT_EQ(g_sponsors[first].contract_state, 2);

    // Without an engine contract the offer waits: the box, and the room stays.
    const int32_t engine = s.team().contract_slots[1];
    s.team().contract_slots[1] = 0;
    EXPECT_EQ(s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13,
                    click(SP::kContactsOffer) + kSponsorBoxYes + click(SP::kRoomLeave)),
              0);
    EXPECT_TRUE(s.traced("contacts box First you should get / an engine contract. / ")) << s.trace();
    s.team().contract_slots[1] = engine;
}

TEST(SponsorRooms, ASecondMainSponsorIsRefusedWithTheHoldersName) {
    SponsorScreens s;
    int32_t mains[2] = {}, n = 0;
    for (int32_t i = 1; i <= kSponsorCount && n < 2; ++i)
        if (g_sponsors[i].kind == kSponsorKindMainSponsor) mains[n++] = i;
    ASSERT_EQ(n, 2);
    g_sponsors[mains[0]].contract_state = 1;
    g_advertising_areas[30][0] = mains[0];
    g_advertising_areas[30][1] = kAreaHeld;
    g_sponsors[mains[1]].mood = 2;
    g_contacts_sort = kSortByName;
    list_contact_sponsors();
    int32_t at = 0;
    while (g_sponsor_rows[at] != mains[1]) ++at;
    // Scroll the second main sponsor into the first row, then court it.
    std::string clicks;
    for (int32_t i = 0; i < at; ++i) clicks += click(SP::kContactsDown);
    clicks += click_at(159, SP::kContactRowY[0] + 25) + kSponsorBoxYes + click(SP::kRoomLeave);
    EXPECT_EQ(s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, clicks), 0);
    EXPECT_TRUE(s.traced(std::string("contacts box You have already / taken on ") + g_sponsors[mains[0]].name +
                         " / as your main sponsor."))
        << s.trace();
    EXPECT_EQ(g_sponsors[mains[1]].contract_state, 0);
}

TEST(SponsorOfferScreen, PointingShowsTheClassAndASignedOfferHoldsTheAreas) {
    SponsorScreens s;
    list_contact_sponsors();
    const int32_t sponsor = g_sponsor_rows[0];
    SponsorRecord& r = g_sponsors[sponsor];
    r.level = 1;
    r.mood = 1;
    ASSERT_EQ(court_sponsor(sponsor), Courting::courted);
    g_race_number = 1;
    const int32_t money = s.team().money, ledger = ledger_amount(LedgerEntry::Telephone);
    const SP::Box a7 = SP::kAreaBoxes[7];
    const std::string clicks = "move " + std::to_string(a7.x + 5) + " " + std::to_string(a7.y + 5) + "\nwait 10\n" +
                               area(7) + click(SP::kOfferNegotiate) + click(SP::kOfferAccept);
    EXPECT_EQ(s.run(HubScreen::sponsor_offer, rsc::sponsor_offer_picture, 201, clicks), g_previous_action);
    EXPECT_TRUE(s.traced("palette 0x9C738B")) << s.trace();
    EXPECT_TRUE(s.traced("offer class shown 5")) << s.trace();
    EXPECT_TRUE(s.traced("offer area 7 0 -> 2")) << s.trace();
    EXPECT_TRUE(s.traced("offer round 1")) << s.trace();
    EXPECT_EQ(r.contract_state, 1);
    EXPECT_EQ(r.annual_amount, 4'000'000);
    EXPECT_EQ(s.team().money, money + 4'000'000 - 6'000);
    EXPECT_EQ(ledger_amount(LedgerEntry::Telephone), ledger + 6'000);
    EXPECT_EQ(advert_area_state(7), kAreaHeld);
    EXPECT_EQ(advert_area_sponsor(7), sponsor);
}

// The class box shows the class of the area under the pointer; the offer's
// buttons are not it. With an area of each class offered just before, each
// "Negotiate" is one round (after a class-3 area it was two: the box
// answered the button of its number), and the period's buttons still step.
// The box is empty again once the pointer leaves the areas (the stars of an
// area clicked stayed).
TEST(SponsorOfferScreen, EachNegotiateIsOneRoundWhateverAreaWasPointedAt) {
    for (const int32_t sponsor : {76, 62, 16}) {
        SCOPED_TRACE(sponsor);
        SponsorScreens s;
        SponsorRecord& r = g_sponsors[sponsor];
        r.contract_state = 0;
        r.mood = 4;   // the answers refuse: nothing is signed on the way
        ASSERT_EQ(court_sponsor(sponsor), Courting::courted);
        std::string clicks;
        for (int32_t c = 1; c <= 5; ++c) {
            int32_t a = 1;
            while (SP::kAreaClass[a - 1] != c) ++a;
            clicks += area(a) + click(SP::kOfferNegotiate) + "wait 10\n";
        }
        clicks += area(7) + click(SP::kOfferPeriodUp) + area(3) + click(SP::kOfferPeriodDown) +
                  "move 300 440\nwait 10\nshot class-left.png\n" + click(SP::kOfferLeave);
        s.run(HubScreen::sponsor_offer, rsc::sponsor_offer_picture, 201, clicks);
        const SP::Box& box = SP::kOfferValueBox;
        EXPECT_TRUE(shot_area_plain(s.platform.dir / "class-left.png", box.x + 2, box.y + 2, box.w - 4, box.h - 4))
            << "no area under the pointer, no class";
        const std::string trace = s.trace();
        int32_t rounds = 0;
        for (size_t at = trace.find("offer round "); at != std::string::npos; at = trace.find("offer round ", at + 1))
            ++rounds;
        EXPECT_EQ(rounds, 5) << trace;
        EXPECT_EQ(g_offer.rounds, 5);
        EXPECT_EQ(g_offer.period, 1) << "up and down again";
        EXPECT_TRUE(s.traced("offer class shown 3")) << trace;
    }
}

TEST(SponsorOfferScreen, ADeclinedRenewalFromTheOverviewLeavesTheAreasAsTheyWere) {
    SponsorScreens s;
    const int32_t sponsor = sign_season_sponsor(5'000'000);
    g_advertising_areas[20][0] = sponsor;
    g_advertising_areas[20][1] = kAreaHeld;
    int32_t before[57][2];
    std::memcpy(before, g_advertising_areas, sizeof before);
    // The overview's first row is renegotiated; its area given up and another taken.
    const int32_t renew_y = SP::kContractRowY[0] + SP::kRenegotiateDy + SP::kRenegotiateH / 2;
    EXPECT_EQ(s.run(HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, 200,
                    click_at(SP::kRenegotiateX + 20, renew_y)),
              201);
    EXPECT_EQ(g_offer.renewal, 1);
    EXPECT_EQ(g_courted_sponsor, sponsor);
    EXPECT_EQ(s.run(HubScreen::sponsor_offer, rsc::sponsor_offer_picture, 201,
                    area(20) + area(40) + click(SP::kOfferNegotiate) + click(SP::kOfferLeave)),
              g_previous_action);
    EXPECT_EQ(std::memcmp(before, g_advertising_areas, sizeof before), 0);
    EXPECT_EQ(g_offer.renewal, 0);
    EXPECT_EQ(g_sponsors[sponsor].contract_state, 1);
}

TEST(SponsorOfferScreen, TheAdvertisingAreasScreenNamesAnAreasHolder) {
    SponsorScreens s;
    const int32_t engine = s.team().contract_slots[1];
    EXPECT_EQ(s.run(HubScreen::advertising_areas, rsc::advertising_areas_picture, 202,
                    area(10) + "shot areas_holder.png\n" + area(40) + click(SP::kAreasLeave)),
              g_previous_action);
    EXPECT_TRUE(s.traced("areas area 10 state 1 holder " + std::to_string(engine))) << s.trace();
    EXPECT_TRUE(s.traced("areas area 40 state 0 holder 0")) << s.trace();
}

// The holder's caption stands above its logo's frame with room between
// them: it sat on the frame. Row by row, the rows just above the frame
// show the ground alone, and the caption shows above them.
TEST(SponsorOfferScreen, TheHoldersCaptionStandsClearOfItsLogosFrame) {
    SponsorScreens s;
    EXPECT_EQ(s.run(HubScreen::advertising_areas, rsc::advertising_areas_picture, 202,
                    area(10) + "move 600 300\nwait 10\nshot areas_holder.png\n" + click(SP::kAreasLeave)),
              g_previous_action);
    const fs::path shot = s.platform.dir / "areas_holder.png";
    const SP::Box& logo = SP::kAreasHolderLogo;
    const int32_t frame_x = logo.x - 2, frame_y = logo.y - 2, frame_w = logo.w + 4;
    ASSERT_FALSE(shot_area_plain(shot, logo.x, logo.y, logo.w, logo.h)) << "the holder's logo";
    constexpr int32_t kRoom = 5;
    std::string inked;
    for (int32_t y = frame_y - kRoom; y < frame_y; ++y)
        if (!shot_area_plain(shot, frame_x, y, frame_w, 1)) inked += " " + std::to_string(y);
    EXPECT_EQ(inked, "") << "rows with ink just above the logo's frame";
    // The caption's light ink within the rows above.
    const std::vector<uint8_t> above = shot_area(shot, frame_x, frame_y - kRoom - 14, frame_w, 14);
    int32_t light = 0;
    for (size_t i = 0; i + 2 < above.size(); i += 3)
        light += above[i] > 180 && above[i + 1] > 180 && above[i + 2] > 180;
    EXPECT_GT(light, 40) << "the caption above the logo";
}

// With every area of the car sold, each shows its sponsor's logo on its
// ground, and each lights its outline under the pointer within the screen:
// those of the front wing stand at the car view's right edge, where an
// outline or a ground as large as the largest class would reach past the
// screen (the debug build's check of every element stopped the program at
// the first outline there).
TEST(SponsorOfferScreen, EveryAreaShowsItsGroundAndItsOutlineWithinTheScreen) {
    SponsorScreens s;
    const int32_t sponsor = sign_season_sponsor(5'000'000);
    for (int32_t a = 1; a <= SP::kAreas; ++a) {
        g_advertising_areas[a][0] = sponsor;
        g_advertising_areas[a][1] = kAreaHeld;
    }
    std::string script = "move 300 470\nwait 10\nshot areas_grounds.png\n";
    for (int32_t a = 1; a <= SP::kAreas; ++a) {
        const SP::Box b = SP::kAreaBoxes[a];
        script += "move " + std::to_string(b.x + b.w / 2) + " " + std::to_string(b.y + b.h / 2) + "\nwait 3\n";
        if (a == 56) script += "shot areas_outline.png\n";
    }
    EXPECT_EQ(s.run(HubScreen::advertising_areas, rsc::advertising_areas_picture, 202, script + click(SP::kAreasLeave)),
              g_previous_action);
    int w = 0, h = 0;
    std::vector<uint8_t> grounds, outline;
    ASSERT_TRUE(plat::read_png_rgb((s.platform.dir / "areas_grounds.png").string(), w, h, grounds));
    ASSERT_TRUE(plat::read_png_rgb((s.platform.dir / "areas_outline.png").string(), w, h, outline));
    const auto rgb = [w](const std::vector<uint8_t>& px, int32_t x, int32_t y) {
        const size_t at = (static_cast<size_t>(y) * w + x) * 3;
        return std::vector<uint8_t>(px.begin() + at, px.begin() + at + 3);
    };
    // Every ground's frame at its area's corner, as the first area's.
    const SP::Box first = SP::kAreaBoxes[1];
    for (int32_t a = 2; a <= SP::kAreas; ++a) {
        const SP::Box b = SP::kAreaBoxes[a];
        EXPECT_EQ(rgb(grounds, b.x, b.y), rgb(grounds, first.x, first.y)) << "area " << a << " at " << b.x << ", " << b.y;
    }
    // The last area's outline lit over its ground.
    const SP::Box last = SP::kAreaBoxes[SP::kAreas];
    EXPECT_NE(rgb(outline, last.x, last.y), rgb(grounds, last.x, last.y));
}

TEST(SponsorProgram, TheHeadquartersDoorLeadsThroughTheChoiceToTheContactsAndTheOffer) {
    const std::string script =
        "wait_picture 0x4ED5DB\nwait 30\nclick 180 380\nwait_picture 0x356405\nwait 30\n"
        "click 390 249\nwait 10\nclick 438 282\nwait_picture 0x137CD1F\nwait 30\nclick 159 225\n"
        "wait 30\nclick 400 110\nwait_picture 0x13CE504\nwait 40\nclick 436 250\nwait 20\n"
        "click 470 454\nwait_picture 0x137CD1F\nwait 30\n";
    const ProgramRun run = Program().run(script, kQuickStartTeam9, "sponsors");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    EXPECT_NE(trace.find("screen 13 sponsor contacts 0x137CD1F"), std::string::npos) << trace;
    EXPECT_NE(trace.find("picture 0x13CE504"), std::string::npos) << trace;
    EXPECT_NE(trace.find("palette 0x9C738B"), std::string::npos) << trace;
    EXPECT_NE(trace.find("offer area 7 0 -> 2"), std::string::npos) << trace;
    // The offer's leave button clicks with sample 2 at 22,222 Hz.
    const size_t click = trace.find(" sample 2 key=2 ", trace.find("offer area 7 0 -> 2"));
    ASSERT_NE(click, std::string::npos) << trace;
    const size_t start = trace.find(" sample start ", click);
    ASSERT_NE(start, std::string::npos) << trace;
    EXPECT_NE(trace.substr(start, trace.find('\n', start) - start).find(" rate=22222 "), std::string::npos) << trace;
}

} // namespace

namespace {

std::string tab(int32_t kind) {
    const int32_t y = SP::kSupplierTabY[kind - 1] + SP::kSupplierTabH / 2;
    return click_at(SP::kSupplierTabX + SP::kSupplierTabW / 2, y);
}

// The team without a tyre supplier, and every tyre supplier willing to talk.
void free_tyre_suppliers(SponsorScreens& s) {
    s.team().contract_slots[2] = 0;
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].kind == kSponsorKindTyres) g_sponsors[i].mood = 2;
}

TEST(SupplierContractScreen, AMaterialsSupplierSignsAtOnceIntoTheTeamsFourthSlot) {
    SponsorScreens s;
    s.team().contract_slots[4] = 0;
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].kind == kSponsorKindMaterials) g_sponsors[i].mood = 2;
    const int32_t money = s.team().money, ledger = ledger_amount(LedgerEntry::Telephone);
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                    tab(4) + click(SP::kSupplierSelect) + "shot supplier_selected.png\n" + click(SP::kSupplierSign) +
                        click(SP::kRoomLeave)),
              0);
    EXPECT_TRUE(s.traced("screen 11 supplier contract 0x73913A")) << s.trace();
    const int32_t m = s.team().contract_slots[4];
    ASSERT_NE(m, 0) << s.trace();
    EXPECT_EQ(g_sponsors[m].kind, kSponsorKindMaterials);
    EXPECT_EQ(g_sponsors[m].contract_state, 4);
    EXPECT_EQ(ledger_amount(LedgerEntry::Telephone), ledger + 6'000);
    EXPECT_EQ(s.team().money, money - 6'000);
}

TEST(SupplierContractScreen, ATyreSupplierIsNegotiatedOnTheCarAndLeftAfterARoundBreaksOff) {
    SponsorScreens s;
    free_tyre_suppliers(s);
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                    tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierOffer)),
              203);
    const int32_t supplier = g_courted_sponsor;
    ASSERT_NE(supplier, 0);
    g_screen_action = 11;   // entered from the contract screen
    // Without a round the selection stays; with one the supplier breaks off.
    EXPECT_EQ(s.run(HubScreen::supplier_offers, rsc::supplier_offers_picture, 203,
                    area(30) + "shot supplier_offer.png\n" + click(SP::kOfferLeave)),
              11);
    EXPECT_EQ(advert_area_state(30), kAreaSelected);
    g_screen_action = 11;
    EXPECT_EQ(s.run(HubScreen::supplier_offers, rsc::supplier_offers_picture, 203,
                    click(SP::kOfferNegotiate) + click(SP::kOfferLeave)),
              11)
        << s.trace();
    EXPECT_TRUE(s.traced("picture 0x144F24C")) << s.trace();
    EXPECT_EQ(g_sponsors[supplier].broke_off, 1);
    EXPECT_EQ(g_sponsors[supplier].mood, 5);
    EXPECT_EQ(advert_area_state(30), kAreaFree);
    EXPECT_EQ(g_courted_sponsor, 0);
}

// The supplier desk's words as its last build showed them: the supplier
// selected and whether "Sign" was live.
struct SupplierDeskOpened {
    int32_t shown = -1, selected = -1;
};
SupplierDeskOpened supplier_desk_opened(const std::string& t) {
    SupplierDeskOpened o;
    const size_t open = t.rfind("suppliers open kind ");
    const size_t shown = open == std::string::npos ? open : t.rfind("suppliers shown ", open);
    if (shown != std::string::npos) std::sscanf(t.c_str() + shown, "suppliers shown %d, selected %d", &o.shown, &o.selected);
    return o;
}

// A supplier's answer does not outlive its screen. An offer accepted on the
// car, then the right button: the desk is left as its leave buttons leave
// it (the areas chosen for the offer free again, no supplier selected, the
// acceptance withdrawn), so no "Sign" stays live for a later visit. A way
// out that keeps the selection (the notebook) finds it again when the desk
// is opened from elsewhere (a letter's answer); from the headquarters'
// desk (its zone sets the office's selection to none) it starts afresh.
TEST(SupplierContractScreen, TheRightButtonLeavesAsTheLeaveButtonsAndTheDeskStartsFromItsSelection) {
    SponsorScreens s;
    free_tyre_suppliers(s);
    ASSERT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                    tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierOffer)),
              203);
    const int32_t supplier = g_courted_sponsor;
    ASSERT_NE(supplier, 0);
    g_screen_action = 11;
    ASSERT_EQ(s.run(HubScreen::supplier_offers, rsc::supplier_offers_picture, 203,
                    area(7) + click(SP::kOfferNegotiate) + click(SP::kOfferAccept)),
              11)
        << s.trace();
    ASSERT_EQ(g_supplier.offer_accepted, 1) << s.trace();
    ASSERT_EQ(advert_area_state(7), kAreaSelected);
    g_screen_action = 203;
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11, "click 8 470 right\nwait 100\n"), 0);
    EXPECT_EQ(supplier_desk_opened(s.trace()).selected, supplier) << "back from the offer, the selection stands";
    EXPECT_EQ(advert_area_state(7), kAreaFree);
    EXPECT_EQ(g_supplier.selected, 0);
    EXPECT_EQ(g_supplier.offer_accepted, 0);

    // Selected, then off to the notebook: kept for a letter's way back.
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                    click(SP::kSupplierSelect) + click(SP::kSupplierNotebook)),
              kHqNotebookScreen);
    const int32_t selected = g_supplier.selected;
    ASSERT_NE(selected, 0);
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11, click(SP::kSupplierNotebook)),
              kHqNotebookScreen);
    EXPECT_EQ(supplier_desk_opened(s.trace()).selected, selected) << s.trace();
    translate_headquarters_hub_zone(11);
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11, click(SP::kRoomLeave)), 0);
    EXPECT_EQ(supplier_desk_opened(s.trace()).selected, 0) << s.trace();
}

// A tyre supplier's offer accepted with area 7 and the desk left by the
// notebook, which keeps the selection; returns the supplier (0 when any
// step failed).
int32_t keep_an_accepted_tyre_offer(SponsorScreens& s) {
    if (s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
              tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierOffer)) != 203)
        return 0;
    const int32_t supplier = g_courted_sponsor;
    g_screen_action = 11;
    if (s.run(HubScreen::supplier_offers, rsc::supplier_offers_picture, 203,
              area(7) + click(SP::kOfferNegotiate) + click(SP::kOfferAccept)) != 11)
        return 0;
    g_screen_action = 203;
    if (s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11, click(SP::kSupplierNotebook)) !=
        kHqNotebookScreen)
        return 0;
    return g_supplier.selected == supplier && g_supplier.offer_accepted == 1 ? supplier : 0;
}

// The desk is one for the program, its selection one manager's. Three
// players: the first accepts a tyre supplier's offer, leaves by the
// notebook (which keeps the selection) and ends his turn; the second opens
// the desk from elsewhere than the headquarters' desk (a letter's answer)
// and finds no supplier selected, no "Sign" live, and signs nothing. Back
// at his turn, the first finds the areas he chose free again.
TEST(SupplierContractScreen, AnOfferAcceptedForOneTeamIsNotAnothers) {
    SponsorScreens s({9, 3, 5});
    free_tyre_suppliers(s);
    const int32_t supplier = keep_an_accepted_tyre_offer(s);
    ASSERT_NE(supplier, 0) << s.trace();
    const int32_t first = g_current_team;
    const auto pass_turn = [] {
        pack_player_state(0, g_turn_position);
        g_turn_position = g_turn_position % g_player_count + 1;
        unpack_player_state(0, g_turn_position);
        g_current_team = g_player_team[player_at_position(g_turn_position)];
    };
    pass_turn();
    ASSERT_NE(g_current_team, first);
    s.team().contract_slots[2] = 0;
    g_screen_action = 0;
    // The desk opens on the kind it was left at, the tyres.
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                    click(SP::kSupplierSign) + click(SP::kSupplierNotebook)),
              kHqNotebookScreen);
    EXPECT_EQ(supplier_desk_opened(s.trace()).selected, 0) << s.trace();
    EXPECT_EQ(s.team().contract_slots[2], 0) << "signed without a word of negotiation";
    EXPECT_EQ(g_sponsors[supplier].contract_state, 0);
    EXPECT_EQ(g_supplier.offer_accepted, 0);
    // The other players' turns; the first is back at the headquarters' desk.
    pass_turn();
    pass_turn();
    ASSERT_EQ(g_current_team, first);
    ASSERT_EQ(advert_area_state(7), kAreaSelected) << "his own table keeps his choice over the turns";
    translate_headquarters_hub_zone(11);
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11, click(SP::kRoomLeave)), 0);
    EXPECT_EQ(advert_area_state(7), kAreaFree);
}

// Nor one game's: the same team's manager accepts a tyre supplier's offer
// and keeps it (the notebook's way out), then begins a new game, or loads
// the game he saved before; the desk opened from a letter's answer finds
// it a new game's (on the engines), that supplier not selected, no offer
// accepted, and signs nothing.
TEST(SupplierContractScreen, ANewGameOrALoadFindsNothingTheGameBeforeLeftAtTheDesk) {
    const struct {
        const char* name;
        bool load;
    } cases[] = {{"new game", false}, {"load", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SponsorScreens s;
        plat::set_root(make_game_root(s.platform.dir));   // the slot saved is the case's own
        free_tyre_suppliers(s);
        if (c.load) {
            ASSERT_EQ(save_game(2, "Before the offer"), 1);
        }
        const int32_t supplier = keep_an_accepted_tyre_offer(s);
        ASSERT_NE(supplier, 0) << s.trace();
        if (c.load) {
            ASSERT_EQ(load_game(2, 1), 1);
        } else {
            start_new_world({9});
            free_tyre_suppliers(s);
        }
        ASSERT_EQ(s.team().contract_slots[2], 0);
        g_screen_action = 0;
        EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                        click(SP::kSupplierSign) + click(SP::kSupplierNotebook)),
                  kHqNotebookScreen);
        EXPECT_NE(supplier_desk_opened(s.trace()).selected, supplier) << s.trace();
        EXPECT_EQ(s.team().contract_slots[2], 0) << "signed without a word of negotiation";
        EXPECT_EQ(g_sponsors[supplier].contract_state, 0);
        EXPECT_EQ(g_supplier.offer_accepted, 0);
    }
}

// The points promise opens afresh at every opening: one race, the least
// points (the supplier's level less one a race), whatever was promised
// before. A level-4 supplier: 4 races and 14 points promised, then the
// panel opened again shows 1 race and 3 points, as at its first opening.
TEST(SupplierContractScreen, ThePromisePanelOpensAfreshOnOneRaceAtTheLeastPoints) {
    SponsorScreens s;
    free_tyre_suppliers(s);
    for (int32_t i = 1; i <= kSponsorCount; ++i)
        if (g_sponsors[i].kind == kSponsorKindTyres) {
            g_sponsors[i].level = 4;
            g_sponsors[i].base_mood = 2;
        }
    const std::string look = "move 600 460\nwait 60\n";
    const std::string three_times = click(SP::kPromiseRacesUp) + click(SP::kPromiseRacesUp) + click(SP::kPromiseRacesUp);
    EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                    tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierPromise) + look + "shot promise_first.png\n" +
                        three_times + click(SP::kPromisePointsUp) + click(SP::kPromisePointsUp) +
                        click(SP::kPromiseConfirm) + click(SP::kSupplierPromise) + look + "shot promise_again.png\n" +
                        click(SP::kPromiseCancel) + click(SP::kSupplierNotebook)),
              kHqNotebookScreen);
    EXPECT_NE(s.trace().find("suppliers click 21\n"), std::string::npos) << "the promise was confirmed";
    EXPECT_NE(s.trace().find("suppliers on the panel 4 races 14 points\n"), std::string::npos) << s.trace();
    // Cancelled: no promise stands.
    EXPECT_EQ(g_supplier.promised, 0);
    const SP::Box& p = SP::kPromisePanel;
    const std::vector<uint8_t> first = shot_area(s.platform.dir / "promise_first.png", p.x, p.y, p.w, p.h);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(shot_area(s.platform.dir / "promise_again.png", p.x, p.y, p.w, p.h), first);
}

// A running contract: the shown supplier's face is its present mood, the
// answer's face below the mood its contract was signed with.
TEST(SupplierContractScreen, TheShownFaceIsTheSuppliersMoodTheAnswerItsSigningMood) {
    const struct {
        const char* name;
        int32_t mood, at_signing;
    } cases[] = {{"grown_cross", 4, 2}, {"cross", 4, 4}, {"pleased", 2, 2}};
    std::map<std::string, std::pair<std::vector<uint8_t>, std::vector<uint8_t>>> faces;
    for (const auto& c : cases) {
        SponsorScreens s;
        int32_t supplier = 0;
        for (int32_t i = 1; i <= kSponsorCount && supplier == 0; ++i)
            if (g_sponsors[i].kind == kSponsorKindTyres && g_sponsors[i].contract_state == 0) supplier = i;
        ASSERT_NE(supplier, 0);
        SponsorRecord& r = g_sponsors[supplier];
        r.contract_state = 4;
        r.team_slot = 2;
        r.mood = c.mood;
        r.mood_at_signing = c.at_signing;
        s.team().contract_slots[2] = supplier;
        const std::string shot = std::string("shot ") + c.name + ".png\n";
        EXPECT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                        tab(2) + "move 600 300\nwait 5\n" + shot + click(SP::kRoomLeave)),
                  0);
        const fs::path png = s.platform.dir / (std::string(c.name) + ".png");
        faces[c.name] = {shot_area(png, 114, 99, 48, 56), shot_area(png, 114, 213, 48, 56)};
        ASSERT_FALSE(faces[c.name].first.empty()) << c.name;
    }
    EXPECT_EQ(faces["grown_cross"].first, faces["cross"].first) << "the shown face is the present mood";
    EXPECT_NE(faces["grown_cross"].first, faces["pleased"].first);
    EXPECT_EQ(faces["grown_cross"].second, faces["pleased"].second) << "the answer is the mood at signing";
}

// A courted record of the highest level shows its five stars within its
// level box on both offer screens, clear of the face's frame (drawn further
// right, the fifth ran into it): the columns just left of the frame and the
// frame's own edge are plain over the box's rows.
TEST(SponsorOfferScreen, FiveStarsStandInTheLevelBoxClearOfTheFace) {
    const struct {
        const char* what;
        bool supplier;
        const SP::Box& level;
    } cases[] = {{"sponsor", false, SP::kOfferLevelBox}, {"supplier", true, SP::kSupplierLevelBox}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SponsorScreens s;
        const std::string shot = "move 300 440\nwait 10\nshot stars.png\n";
        if (c.supplier) {
            free_tyre_suppliers(s);
            ASSERT_EQ(s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
                            tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierOffer)),
                      203);
            g_sponsors[g_courted_sponsor].level = 5;
            g_screen_action = 11;
            s.run(HubScreen::supplier_offers, rsc::supplier_offers_picture, 203,
                  shot + click(SP::kOfferLeave));
        } else {
            list_contact_sponsors();
            const int32_t sponsor = g_sponsor_rows[0];
            g_sponsors[sponsor].level = 5;
            g_sponsors[sponsor].mood = 2;
            ASSERT_EQ(court_sponsor(sponsor), Courting::courted);
            s.run(HubScreen::sponsor_offer, rsc::sponsor_offer_picture, 201,
                  shot + click(SP::kOfferLeave));
        }
        const fs::path png = s.platform.dir / "stars.png";
        ASSERT_FALSE(shot_area_plain(png, c.level.x, c.level.y, c.level.w, c.level.h)) << "the stars";
        // The frame's left edge beside the face, and the panel left of it.
        const int32_t frame_x = SP::kOfferFace.x - 2, face_end = SP::kOfferFace.y + SP::kOfferFace.h;
        EXPECT_TRUE(shot_area_plain(png, frame_x, c.level.y, 1, face_end - c.level.y)) << "the face's frame";
        std::string inked;
        for (int32_t y = c.level.y; y < c.level.y + c.level.h; ++y)
            if (!shot_area_plain(png, frame_x - 4, y, 4, 1)) inked += " " + std::to_string(y);
        EXPECT_EQ(inked, "") << "rows with ink just left of the face's frame";
    }
}

// The leave buttons of the offer screens and the sponsor rooms' second
// leave button and campaign cancels click with sample 2 (at 22,222 Hz: the
// program's run above hears it).
TEST(SponsorRooms, TheOfferScreensLeaveButtonsClickWithTheirOwnSample) {
    const struct {
        const char* what;
        HubScreen screen;
        uint32_t picture;
        int32_t code;
        SP::Rect button;
    } cases[] = {
        {"contacts' back", HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, SP::kRoomLeave2},
        {"contacts' cancel", HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13,
         {SP::kCancelX, SP::kContactRowY[0] + SP::kCancelDy, SP::kCancelX + SP::kCancelW - 1,
          SP::kContactRowY[0] + SP::kCancelDy + SP::kCancelH - 1}},
        {"contracts' back", HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, 200, SP::kRoomLeave2},
        {"sponsor offer's leave", HubScreen::sponsor_offer, rsc::sponsor_offer_picture, 201, SP::kOfferLeave},
    };
    for (const auto& c : cases) {
        SponsorScreens s;
        s.run(c.screen, c.picture, c.code, click(c.button) + click(SP::kRoomLeave) + click(SP::kOfferLeave));
        const std::string t = s.trace();
        EXPECT_NE(t.find(" sample 2 key=2 "), std::string::npos) << c.what << "\n" << t;
    }
}

// The contacts' rows follow their scroll bar's thumb, dragged a pixel a
// sponsor.
TEST(SponsorRooms, TheContactsScrollBarIsDragged) {
    SponsorScreens s;
    const int32_t x = (SP::kContactsScroll.x1 + SP::kContactsScroll.x2) / 2, y = SP::kContactsScroll.y1 + 20;
    s.run(HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13,
          "move " + std::to_string(x) + " " + std::to_string(y) + "\ndown\nwait 4\nmove " + std::to_string(x) + " " +
              std::to_string(y + 3) + "\nwait 4\nmove " + std::to_string(x) + " " + std::to_string(y + 6) +
              "\nwait 4\nup\nwait 8\n" + click(SP::kRoomLeave));
    EXPECT_TRUE(s.traced("contacts rows from 6 of ")) << s.trace();
}

// The contacts keep their first row when the player comes back from the
// sponsor's offer, the contracts overview when he comes back from the offer
// or the advertising areas; from anywhere else each starts at its top.
TEST(SponsorRooms, TheListsKeepTheirFirstRowOnlyComingBackFromTheOffers) {
    const struct {
        HubScreen screen;
        uint32_t picture;
        int32_t code, from, first_row;
    } cases[] = {
        {HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, kSponsorOfferScreen, 2},
        {HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, kAdvertisingAreasScreen, 0},
        {HubScreen::sponsor_contacts, rsc::sponsor_contacts_picture, 13, kTwoWayChoiceScreen, 0},
        {HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, 200, kSponsorOfferScreen, 2},
        {HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, 200, kAdvertisingAreasScreen, 2},
        {HubScreen::sponsor_contracts, rsc::sponsor_contracts_picture, 200, 13, 0},
    };
    for (const auto& c : cases) {
        SponsorScreens s;
        // Rows enough in both lists.
        for (int32_t i = 1, n = 0; i <= kSponsorCount && n < 6; ++i)
            if (get_supplier_slot(g_sponsors[i].kind) == 0 && g_sponsors[i].contract_state == 0) {
                g_sponsors[i].contract_state = 1;
                ++n;
            }
        g_sponsor_first_row = 2;
        g_screen_action = c.from;
        s.run(c.screen, c.picture, c.code, click(SP::kRoomLeave));
        EXPECT_EQ(g_sponsor_first_row, c.first_row) << c.code << " from " << c.from << s.trace();
    }
}

// Browsing a kind's suppliers describes none; the one selected describes
// itself. The list's scroll bar moves through the suppliers.
TEST(SupplierContractScreen, OnlyTheSelectedSupplierDescribesItselfAndTheListScrolls) {
    SponsorScreens s;
    free_tyre_suppliers(s);
    const int32_t x = SP::kSupplierScroll.x1 + 10, y = (SP::kSupplierScroll.y1 + SP::kSupplierScroll.y2) / 2;
    s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
          tab(2) + click(SP::kSupplierSelect) + "move " + std::to_string(x) + " " + std::to_string(y) +
              "\ndown\nwait 4\nmove " + std::to_string(x + 2) + " " + std::to_string(y) + "\nwait 4\nup\nwait 8\n" +
              click(SP::kRoomLeave));
    const std::string t = s.trace();
    int32_t shown = 0;
    const size_t browsed = t.find("suppliers shown ", t.find("suppliers click 17"));
    ASSERT_NE(browsed, std::string::npos) << t;
    ASSERT_EQ(std::sscanf(t.c_str() + browsed, "suppliers shown %d", &shown), 1);
    EXPECT_EQ(t.find("described", browsed), t.find("described 0", browsed)) << "described before selected\n" << t;
    const std::string selected = "shown " + std::to_string(shown) + ", selected " + std::to_string(shown) + ", described " +
                                 std::to_string(shown);
    const size_t chosen = t.find(selected, browsed);
    ASSERT_NE(chosen, std::string::npos) << t;
    // Two pixels on: the third supplier, the selection dropped.
    const size_t scrolled = t.find("suppliers click 27", chosen);
    ASSERT_NE(scrolled, std::string::npos) << t;
    EXPECT_NE(t.find(", selected 0, described 0", scrolled), std::string::npos) << t;
    EXPECT_EQ(t.find("shown " + std::to_string(shown) + ",", scrolled), std::string::npos) << t;
}

// The points promise shows its races and points on the panel as they are
// stepped, frames after the step (they were drawn over the panel and gone
// with the next frame: the player promised blind), and the panel lies over
// the desk's buttons.
TEST(SupplierContractScreen, ThePromiseShowsItsRacesAndPointsAsTheyAreStepped) {
    SponsorScreens s;
    free_tyre_suppliers(s);
    s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
          tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierPromise) + click(SP::kPromiseRacesUp) +
              click(SP::kPromiseRacesUp) + click(SP::kPromisePointsUp) + "move 600 460\nwait 60\nshot promise.png\n" +
              click(SP::kPromiseCancel) + click(SP::kRoomLeave));
    EXPECT_TRUE(s.traced("suppliers click 24")) << s.trace();
    // A second after the last step: the panel with its two numbers.
    const SP::Box& panel = SP::kPromisePanel;
    const std::filesystem::path shot = s.platform.dir / "promise.png";
    EXPECT_FALSE(shot_area_plain(shot, panel.x + 10, panel.y + 42, 30, 12)) << "races";
    EXPECT_FALSE(shot_area_plain(shot, panel.x + 98, panel.y + 42, 30, 12)) << "points";
    EXPECT_TRUE(shot_area_plain(shot, panel.x + 60, panel.y + 42, 30, 12)) << "between them";
    // The desk's "Promise" button lies under the panel, not over it.
    EXPECT_TRUE(shot_area_plain(shot, SP::kSupplierPromise.x1, SP::kSupplierPromise.y1 + 3, 100, 8)) << "the panel's face";
}

// The words of each line of ink in a shot's rectangle (letters stand at most
// two pixels apart, words four or more), and the leftmost and rightmost
// column with ink; the ground is the rectangle's commonest colour.
struct InkLines {
    int32_t words = 0, left = -1, right = -1;
};
InkLines read_ink_lines(const fs::path& png, int32_t x, int32_t y, int32_t w, int32_t h) {
    const std::vector<uint8_t> rgb = shot_area(png, x, y, w, h);
    InkLines out;
    if (rgb.empty()) return out;
    std::map<uint32_t, int32_t> count;
    const auto at = [&](int32_t col, int32_t row) {
        const size_t i = (static_cast<size_t>(row) * w + col) * 3;
        return uint32_t{rgb[i]} << 16 | uint32_t{rgb[i + 1]} << 8 | rgb[i + 2];
    };
    for (int32_t row = 0; row < h; ++row)
        for (int32_t col = 0; col < w; ++col) ++count[at(col, row)];
    uint32_t ground = 0;
    for (const auto& [colour, n] : count)
        if (n > count[ground]) ground = colour;
    const auto ink_in_row = [&](int32_t row) {
        for (int32_t col = 0; col < w; ++col)
            if (at(col, row) != ground) return true;
        return false;
    };
    for (int32_t row = 0; row < h;) {
        if (!ink_in_row(row)) {
            ++row;
            continue;
        }
        const int32_t top = row;
        while (row < h && ink_in_row(row)) ++row;
        int32_t last = -100;
        for (int32_t col = 0; col < w; ++col) {
            bool ink = false;
            for (int32_t r = top; r < row && !ink; ++r) ink = at(col, r) != ground;
            if (!ink) continue;
            if (col - last - 1 >= 4) ++out.words;
            if (out.left < 0 || x + col < out.left) out.left = x + col;
            out.right = std::max(out.right, x + col);
            last = col;
        }
    }
    return out;
}

// The promise's heading, "Our team is certain to get in the next races:",
// shows whole within its panel: all ten words, clear of the panel's edges
// (its last word ran past the panel and was lost).
TEST(SupplierContractScreen, ThePromisesHeadingShowsWholeWithinThePanel) {
    SponsorScreens s;
    free_tyre_suppliers(s);
    s.run(HubScreen::supplier_contract, rsc::supplier_contract_picture, 11,
          tab(2) + click(SP::kSupplierSelect) + click(SP::kSupplierPromise) +
              "move 600 460\nwait 30\nshot promise.png\n" + click(SP::kPromiseCancel) + click(SP::kRoomLeave));
    const SP::Box& panel = SP::kPromisePanel;
    // Inside the panel's frame, above its numbers.
    const InkLines heading = read_ink_lines(s.platform.dir / "promise.png", panel.x + 3, panel.y + 3, panel.w - 6, 40);
    EXPECT_EQ(heading.words, 10);
    EXPECT_GE(heading.left, panel.x + 6);
    EXPECT_LE(heading.right, panel.x + panel.w - 7);
}

} // namespace
