// Buildings: the slot queries (a slot with a bad type or site is empty),
// a plot's construction time, the order's money and maximum checks, paying
// and the ready event; the screen in the engine's frame cycle placing a
// design premise on a plot with 20 % extra, and the building finishing as
// the clock runs on.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "content/resources.h"
#include "editors_support.h"
#include "engine_input_support.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "office/building_capacity.h"
#include "office/building_slots.h"
#include "office/buildings_layout.h"
#include "office/buildings_screen.h"
#include "office/money_rules.h"
#include "office/screens.h"
#include "platform/script.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "screens/hub_runner.h"
#include "world/ledger.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "screens/screen_runners.h"
#include "world/team_buildings.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

// Team index the buildings tests play; the fixture saves and restores this entry of g_teams so
// other tests see it unchanged.
constexpr int32_t kBuildingsTeam = 9;

// The extra time is the plot's percent of days + 1, added to the days: 179 on plot 1 gives (179 +
// 1) * 20 / 100 = 36, so 215; 239 on plot 5 gives 240 * 10 / 100 = 24, so 263. Plot 4 adds
// nothing, and plots 0 and 25, outside 1..24, leave the days as they are.
TEST(BuildingRules, APlotsExtraTimeIsItsPercentOfTheDaysPlusOne) {
    struct Case {
        int32_t days, site, want;
    };
    for (const Case& c : {Case{179, 1, 215}, Case{179, 4, 179}, Case{239, 5, 263}, Case{119, 23, 143},
                          Case{299, 24, 329}, Case{149, 0, 149}, Case{149, 25, 149}})
        EXPECT_EQ(building_days_on_site(c.days, c.site), c.want) << c.days << " on " << c.site;
}

// Each test gets team 9 with a blank record as the current team and its own building type table;
// TearDown puts back the team record and the current team index.
struct BuildingSlotsFixture : ::testing::Test {
    TeamRecord saved = {};
    int32_t saved_team = 0;
    void SetUp() override {
        saved = g_teams[kBuildingsTeam];
        saved_team = g_current_team;
        g_teams[kBuildingsTeam] = TeamRecord{};
        g_current_team = kBuildingsTeam;
        start_new_world_tables_for_buildings();
    }
    void TearDown() override {
        g_teams[kBuildingsTeam] = saved;
        g_current_team = saved_team;
    }
    static void start_new_world_tables_for_buildings() {
        // Going by the tests below, the fields are the price, the base days, the capacity each
        // building adds, a value no test reads, and the maximum count of that type. Entry 0 stays
        // empty so types count from 1.
        static const BuildingType kTypes[6] = {{}, {5'000'000, 179, 6, 50'000, 4}, {8'000'000, 239, 8, 100'000, 4},
                                               {11'000'000, 299, 6, 100'000, 4}, {4'000'000, 149, 12, 50'000, 4},
                                               {2'000'000, 119, 1, 50'000, 5}};
        // Overwrites only the first six entries of the global type table.
        std::memcpy(g_building_types, kTypes, sizeof kTypes);
    }
    // Slot initialisers below read {0, 0, days_left, type, site}; days_left above 0 means the
    // building is still going up.
    static BuildingSlot& slot(int32_t s) { return g_teams[kBuildingsTeam].buildings[s]; }
};

// Only slots 1 and 2 are valid type 1 buildings, so type 1 counts two (one finished) and its
// capacity is 2 * 6 = 12. Slots 3 to 5 fail the type or plot check, and slot 6 is a finished type
// 5.
TEST_F(BuildingSlotsFixture, SlotsWithABadTypeOrSiteAreEmptyAndBuildingsGoingUpCountAsBuildings) {
    slot(1) = {0, 0, 0, 1, 3};     // a finished design premise on plot 3
    slot(2) = {0, 0, 40, 1, 9};    // another going up
    slot(3) = {0, 0, 0, 7, 4};     // no such type
    slot(4) = {0, 0, 0, 2, 31};    // no such plot
    slot(5) = {0, 0, 0, -1, 5};
    slot(6) = {0, 0, 0, 5, 6};
    EXPECT_EQ(count_buildings(1), 2);
    EXPECT_EQ(count_finished_buildings(1), 1);
    EXPECT_EQ(sum_building_capacity(1), 12) << "capacity counts buildings going up";
    EXPECT_EQ(count_buildings(2), 0);
    // Slot 3 holds the unknown type 7, so it counts as free and is the lowest free slot.
    EXPECT_EQ(find_free_building_slot(), 3);
    EXPECT_EQ(find_building_under_construction(1), 2);
    EXPECT_EQ(is_building_under_construction(1), 1);
    EXPECT_EQ(is_building_under_construction(5), 0);
    EXPECT_EQ(find_building_on_site(9), 2);
    // Plot 4 is named only by slot 3, whose type 7 is not in the table.
    EXPECT_EQ(find_building_on_site(4), 0) << "the bad type stands nowhere";
    EXPECT_EQ(find_building_on_site(0), 0);
    // Fills slots 1 to 24 with valid finished type 5 buildings on plots 1 to 24; 0 then means no
    // free slot.
    for (int32_t s = 1; s <= 24; ++s) slot(s) = {0, 0, 0, 5, s};
    EXPECT_EQ(find_free_building_slot(), 0);
}

// Type 1 costs 5'000'000 and allows four; buildings going up count toward the maximum as finished
// ones do.
TEST_F(BuildingSlotsFixture, AnOrderNeedsTheMoneyAndRoomUnderTheMaximumCountingBuildingsGoingUp) {
    TeamRecord& t = g_teams[kBuildingsTeam];
    struct Case {
        const char* what;
        int32_t money, finished, going_up;
        BuildingRefusal want;
    };
    // Money exactly equal to the price is accepted; one less is refused. With no money and four
    // finished the money refusal wins, so money is checked before the maximum.
    const Case cases[] = {
        {"enough money", 5'000'000, 0, 0, BuildingRefusal::none},
        {"money less the price below 0", 4'999'999, 0, 0, BuildingRefusal::money},
        {"money first", 0, 4, 0, BuildingRefusal::money},
        {"three and one going up reach the maximum", 9'000'000, 3, 1, BuildingRefusal::maximum},
        {"three finished leave room", 9'000'000, 3, 0, BuildingRefusal::none},
        {"two going up and two finished", 9'000'000, 2, 2, BuildingRefusal::maximum},
    };
    for (const Case& c : cases) {
        // Resetting the record each case clears the slots the previous case filled.
        t = TeamRecord{};
        t.money = c.money;
        int32_t s = 1;
        // Finished buildings first, then ones going up with 100 days left, each on the plot
        // matching its slot number so no plot repeats.
        for (int32_t i = 0; i < c.finished; ++i, ++s) slot(s) = {0, 0, 0, 1, s};
        for (int32_t i = 0; i < c.going_up; ++i, ++s) slot(s) = {0, 0, 100, 1, s};
        EXPECT_EQ(check_building_order(1), c.want) << c.what;
    }
}

// Arguments go (slot, type, plot); each refused call must leave the money untouched.
TEST_F(BuildingSlotsFixture, ConstructingPaysBooksAndPostsTheReadyEventDaysLater) {
    TeamRecord& t = g_teams[kBuildingsTeam];
    t.money = 15'000'000;
    slot(1) = {0, 0, 0, 2, 4};
    clear_calendar();
    std::memset(g_ledger, 0, sizeof g_ledger);
    g_date = {9, 1, 1, 1997, 9 * 360'000};
    EXPECT_EQ(construct_building(2, 1, 4), 0) << "plot 4 is taken";
    EXPECT_EQ(construct_building(1, 1, 5), 0) << "slot 1 is taken";
    EXPECT_EQ(construct_building(2, 6, 5), 0) << "no type 6";
    EXPECT_EQ(t.money, 15'000'000);
    // Slot 2, type 1 on plot 1: pays 5'000'000, books it in ledger entry 117, and plot 1's 20 %
    // turns 179 days into 215.
    ASSERT_EQ(construct_building(2, 1, 1), 1);
    EXPECT_EQ(t.money, 10'000'000);
    EXPECT_EQ(g_ledger[117], 5'000'000);
    EXPECT_EQ(slot(2).days_left, 215);
    EXPECT_EQ(slot(2).type, 1);
    EXPECT_EQ(slot(2).site, 1);
    GameDate due = g_date;
    // 215 days * 24 hours = 5'160 hours; the ready event must fall on that day and hour.
    add_hours_to_date(5'160, due);
    int32_t found = 0;
    // Calendar entry 0 is not scanned; exactly one ready event must exist, naming slot 2.
    for (int32_t i = 1; i < kCalendarSlots; ++i) {
        const CalendarEvent& e = g_calendar[i];
        if (e.kind != kBuildingReadyEvent) continue;
        ++found;
        EXPECT_EQ(e.parameter, 2);
        EXPECT_TRUE(is_same_day_and_hour(e.due, due));
        EXPECT_EQ(e.at_hour, 1);
    }
    EXPECT_EQ(found, 1);
    // A store on plot 2 books into entry 121 with its slot and type in the parameter.
    ASSERT_EQ(construct_building(3, 5, 2), 1);
    EXPECT_EQ(g_ledger[121], 2'000'000);
    bool store_event = false;
    for (int32_t i = 1; i < kCalendarSlots; ++i)
        if (g_calendar[i].kind == kBuildingReadyEvent && g_calendar[i].parameter == 4'003) store_event = true;
    EXPECT_TRUE(store_event);
    // Clears the events posted here so they do not reach later tests.
    clear_calendar();
}

// The top-left corner is the pointer less 28 in x and 38 in y, clamped to 0..584 and 0..390: (100,
// 100) gives (72, 62), (300, 420) gives (272, 382), and (639, 479) is held at (584, 390).
TEST(BuildingRules, APlacedBuildingStaysOnTheScreenWithItsTopAtMost390) {
    struct Case {
        int32_t px, py, x, y;
    };
    for (const Case& c : {Case{100, 100, 72, 62}, Case{0, 0, 0, 0}, Case{639, 479, 584, 390}, Case{300, 420, 272, 382}}) {
        int32_t x = -1, y = -1;
        place_building_at_pointer(c.px, c.py, &x, &y);
        EXPECT_EQ(x, c.x) << c.px << "," << c.py;
        EXPECT_EQ(y, c.y) << c.px << "," << c.py;
    }
    char s[24];
    struct Weeks {
        int32_t days;
        const char* text;
    };
    // Weeks are whole days / 7, truncated: 13 days still read "1 Week", 215 read "30 Weeks", and
    // anything under 7, negative too, reads "<1 Week".
    for (const Weeks& w : {Weeks{6, "<1 Week"}, Weeks{7, "1 Week"}, Weeks{13, "1 Week"}, Weeks{14, "2 Weeks"},
                           Weeks{215, "30 Weeks"}, Weeks{-3, "<1 Week"}}) {
        format_building_weeks(s, sizeof s, w.days);
        EXPECT_STREQ(s, w.text) << w.days;
    }
}

// --- the screen ------------------------------------------------------------------------------------------

struct BuildingsScreenRun : InputScreen {
    // A fixed seed and team 9 make the started world repeatable; clicks go to the headquarters
    // command handler, and the hub callbacks, leave flag, sub-screen and goto screen are cleared
    // so the screen runs as if just entered from headquarters.
    BuildingsScreenRun() {
        random_seed(33);
        start_new_world({kBuildingsTeam});
        reset_money_rules();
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
    // Stops the timer and resets the runners, money rules and game state so the next test starts
    // from nothing running.
    ~BuildingsScreenRun() {
        stop_game_timer();
        reset_screen_runners();
        reset_money_rules();
        g_game_state = 0;
    }
    // ASSERT_TRUE in a void member only ends this call; the test goes on with whatever script was
    // parsed before.
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
    std::string trace() const { return platform.trace_text(); }
    // Returns the screen's result; the tests expect 0 after the leave button.
    int32_t run() { return run_location_screen(HubScreen::buildings, rsc::buildings_picture, 21); }
};

// Clicks the integer centre of a layout rectangle, then waits 8 so the screen takes the click
// before the next step.
std::string click_in(const buildings_layout::Rect& r) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait 8\n";
}
// Waits for the message box, clicks its button at 376, 230, and waits for it to close.
constexpr const char* kConfirmBox = "wait 20\nclick 376 230\nwait 20\n";

TEST(BuildingsScreen, ADesignPremiseOnATwentyPercentPlotTakes215DaysAndIsReadyWhenTheClockGetsThere) {
    namespace L = buildings_layout;
    BuildingsScreenRun s;
    TeamRecord& t = g_teams[g_current_team];
    t.money = 15'000'000;
    std::memset(g_ledger, 0, sizeof g_ledger);
    // The first free plot with 20 %, and the type's count before.
    int32_t site = 0;
    // Takes the first of these plots with no building on it, since the started world may already
    // use some.
    for (int32_t p : {1, 2, 3, 7, 23})
        if (site == 0 && find_building_on_site(p) == 0) site = p;
    ASSERT_NE(site, 0);
    // The build should fill this free slot, and the type's count should rise by one.
    const int32_t before = count_buildings(1);
    const int32_t slot = find_free_building_slot();
    const L::Rect plot = L::site_rect(site);
    // Design premises, build, over the plot (with a move elsewhere first), press, confirm, leave.
    s.script("wait_picture 0xBB7F03\nwait 20\n" + click_in(L::type_tab(1)) + click_in(L::kBuild) +
             "move 250 260\nwait 5\n" + click_in(plot) + kConfirmBox + click_in(L::kLeave));
    EXPECT_EQ(s.run(), 0);
    const std::string trace = s.trace();
    EXPECT_NE(trace.find("buildings built type 1 slot " + std::to_string(slot) + " site " + std::to_string(site) +
                         ": 215 days, money 10000000, ledger 117 5000000"),
              std::string::npos)
        << trace;
    EXPECT_EQ(count_buildings(1), before + 1);
    EXPECT_EQ(t.buildings[slot].days_left, 215);
    // A confirmed build leaves no placing pending.
    EXPECT_EQ(g_pending_building_slot, 0);
    // The clock runs 215 days on (the other dated events taken out, a sponsor
    // keeping the team in business): the ready event finishes it with its box.
    sign_season_sponsor();
    // Events due in year 99'999 and the building ready events are kept; every other dated event is
    // removed.
    for (int32_t i = 1; i < kCalendarSlots; ++i)
        if (g_calendar[i].kind != 0 && g_calendar[i].kind != kBuildingReadyEvent && g_calendar[i].due.year != 99'999)
            remove_calendar_event(i);
    std::string boxes;
    // Twelve answered boxes are queued for whatever boxes come up while the clock runs.
    for (int32_t i = 0; i < 12; ++i) boxes += kConfirmBox;
    s.script(boxes);
    GameDate due = g_date;
    add_hours_to_date(5'160, due);
    // The clock stops at the event; the screen loop (here the test) handles it.
    for (int32_t step = 0; step < 20 && g_pending_event == 0; ++step) advance_clock_hours(24 * 30, g_date);
    EXPECT_TRUE(is_same_day_and_hour(g_date, due));
    ASSERT_NE(g_pending_event, 0);
    handle_calendar_event(kAtHeadquarters);
    EXPECT_EQ(t.buildings[slot].days_left, 0);
    EXPECT_NE(s.trace().find("calendar building ready: type 1 slot " + std::to_string(slot)), std::string::npos)
        << s.trace();
}

// Type 1 allows four, and the fourth built here goes up, so a fifth order is refused although two
// are finished.
TEST(BuildingsScreen, TheMaximumCountsBuildingsGoingUpAndTheRightButtonEndsPlacingNotTheScreen) {
    namespace L = buildings_layout;
    BuildingsScreenRun s;
    TeamRecord& t = g_teams[g_current_team];
    t.money = 30'000'000;
    // Up to three design premises, the last still going up.
    int32_t have = count_buildings(1);
    while (have < 3) {
        const int32_t slot = find_free_building_slot();
        int32_t site = 1;
        while (find_building_on_site(site) != 0) ++site;
        t.buildings[slot] = {0, 0, have == 2 ? 100 : 0, 1, site};
        ++have;
    }
    const int32_t money = t.money;
    // Build (placing), the right button ends placing; build again and confirm
    // a fourth (which is going up too); a fifth is refused; leave.
    int32_t site = 1;
    while (find_building_on_site(site) != 0) ++site;
    // The right click ends the first placing without leaving; the second build goes on the free
    // plot and is confirmed; the third build only raises the refusal box.
    s.script("wait_picture 0xBB7F03\nwait 20\n" + click_in(L::type_tab(1)) + click_in(L::kBuild) +
             "move 100 100\nwait 4\nclick 100 100 right\nwait 10\n" + click_in(L::kBuild) + click_in(L::site_rect(site)) +
             kConfirmBox + click_in(L::kBuild) + kConfirmBox + click_in(L::kLeave));
    EXPECT_EQ(s.run(), 0);
    const std::string trace = s.trace();
    EXPECT_NE(trace.find("buildings placing ended"), std::string::npos) << trace;
    EXPECT_NE(trace.find("buildings built type 1"), std::string::npos) << trace;
    EXPECT_NE(trace.find("buildings refused: maximum"), std::string::npos) << trace;
    EXPECT_EQ(count_buildings(1), 4);
    EXPECT_EQ(count_finished_buildings(1), 2);
    // Only the fourth building was paid for; the ended placing and the refused order cost nothing.
    EXPECT_EQ(t.money, money - 5'000'000);
}

// While a building of the chosen type goes up, the card's last time is
// its time left, still under "Construction time :".
TEST(BuildingsScreen, ABuildingGoingUpShowsItsTimeLeftUnderConstructionTime) {
    namespace L = buildings_layout;
    BuildingsScreenRun s;
    TeamRecord& t = g_teams[g_current_team];
    const int32_t slot = find_free_building_slot();
    int32_t site = 1;
    while (find_building_on_site(site) != 0) ++site;
    // 100 days left: 100 / 7 = 14 whole weeks on the card.
    t.buildings[slot] = {0, 0, 100, 1, site};
    s.script("wait_picture 0xBB7F03\nwait 20\n" + click_in(L::type_tab(1)) + click_in(L::kLeave));
    EXPECT_EQ(s.run(), 0);
    EXPECT_NE(s.trace().find("buildings card: type 1, Construction time : 14 Weeks (going up)"), std::string::npos)
        << s.trace();
}

// The store card's transporter line follows the finished stores: the
// loading volume they give, a store still going up giving none yet.
TEST(BuildingsScreen, TheStoreCardsTransporterShowsTheVolumeOfTheFinishedStores) {
    namespace L = buildings_layout;
    const int32_t stores[] = {1, 2};
    for (const int32_t finished : stores) {
        BuildingsScreenRun s;
        TeamRecord& t = g_teams[g_current_team];
        // Removes every store the started world has, so only the three placed below count.
        for (BuildingSlot& b : t.buildings)
            if (b.type == kStoreBuildingType) b = {};
        for (int32_t k = 0; k < 3; ++k) {
            const int32_t slot = find_free_building_slot();
            int32_t site = 1;
            while (find_building_on_site(site) != 0) ++site;
            // The first `finished` stores are done; the rest still have 50 days to go.
            t.buildings[slot] = {0, 0, k < finished ? 0 : 50, kStoreBuildingType, site};
        }
        s.script("wait_picture 0xBB7F03\nwait 20\n" + click_in(L::type_tab(kStoreBuildingType)) + click_in(L::kLeave));
        EXPECT_EQ(s.run(), 0);
        // 2'000 per finished store, so 2000 for one and 4000 for two; the newline keeps a longer
        // figure from matching.
        EXPECT_NE(s.trace().find("buildings store card: transporter " + std::to_string(2'000 * finished) + "\n"),
                  std::string::npos)
            << s.trace();
    }
}

} // namespace
