// The locations' routing: the site's navigation bar, the two click
// dispatchers, the hubs' zone codes, the chains of follow-on screens with
// the hours they cost, and the status panel's lights.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/element_lists.h"
#include "engine/game_link.h"
#include "engine/frame_cycle.h"
#include "screens/development_hub.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/headquarters_hub.h"
#include "world/hot_seat.h"
#include "screens/hub_common.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/season.h"
#include "screens/status_panel.h"
#include "world/world_tables.h"
#include "world_clock_support.h"

namespace {

// Function-local static log shared by every test in this file; SetUp clears it, and each entry has
// the form "screen:id".
std::vector<std::string>& clicks() {
    static std::vector<std::string> log;
    return log;
}

// One recorder is instantiated per HubScreen value, so the log names the screen whose click
// handler ran; the element pointer is ignored.
template <HubScreen s>
void record_click(ScreenElement* /*element*/, int32_t id) {
    clicks().push_back(std::to_string(static_cast<int>(s)) + ":" + std::to_string(id));
}

// The fold expression installs a recorder for each screen index from 0 up to HubScreen::count - 1.
template <int... screens>
void install_click_recorders(std::integer_sequence<int, screens...>) {
    (install_screen_click(static_cast<HubScreen>(screens), record_click<static_cast<HubScreen>(screens)>), ...);
}

// Builds the same "screen:id" string that record_click logs, so expected values compare directly
// with clicks().
std::string click_of(HubScreen s, int32_t id) { return std::to_string(static_cast<int>(s)) + ":" + std::to_string(id); }

struct LocationsTest : ::testing::Test {
    // Runners are reset and recorders installed before the log is cleared, and the date, end
    // reason, team and leave flag are fixed so each test starts from the same state.
    void SetUp() override {
        reset_screen_runners();
        install_click_recorders(std::make_integer_sequence<int, static_cast<int>(HubScreen::count)>{});
        clicks().clear();
        install_clock_step_recorders();
        g_date = clock_date(9, 1, 1, 1997);
        g_end_reason = 0;
        g_current_team = 0;
        g_active_leave_flag = nullptr;
    }
};

TEST_F(LocationsTest, NavigationBarLeadsToTheRoomsAndLeavesTheCurrentOneAlone) {
    // Hotspot per site screen 0..8; screens 0 and 8 map to 0, so they have no navigation button.
    const int32_t button_of[] = {0, 7, 6, 5, 3, 2, 4, 1, 0};
    for (int32_t s = 0; s <= 8; ++s) EXPECT_EQ(get_site_nav_hotspot(s), button_of[s]) << s;

    struct Case {
        int32_t room, id;
        int32_t next_room, leaves;
    } cases[] = {
        {1, 6, 2, 1},    // hub -> design office
        {1, 1, 7, 1},    // hub -> ramp
        {4, 3, 4, 0},    // the assembly hall's own button: stays, no leave
        {4, 7, 1, 1},    // the hub button
        {5, 8, 1, 1},    // zones 8 and 9 inside it lead to the hub too
        {5, 9, 1, 1},
        {3, 12, 3, 0},   // no such zone
    };
    for (const Case& c : cases) {
        // Every global element is reset to frame 1 with value equal to its index, so an element's
        // value is the button id that the dispatcher reads.
        for (int i = 0; i < kGlobalElementCount; ++i) {
            g_global_elements[i].frame = 1;
            g_global_elements[i].value = i;
        }
        int32_t done = 0;
        g_active_leave_flag = &done;
        g_site_screen = c.room;
        // Ids below 10 are dispatched through the element with that index; an id of 10 or more
        // dispatches element 0 and then calls select_site_nav_button with the id directly, as in
        // the case of zone 12, which changes nothing.
        dispatch_site_command(&g_global_elements[c.id < 10 ? c.id : 0], 0);
        if (c.id >= 10) select_site_nav_button(nullptr, c.id);
        const std::string what = std::to_string(c.room) + " button " + std::to_string(c.id);
        EXPECT_EQ(g_site_screen, c.next_room) << what;
        EXPECT_EQ(done, c.leaves) << what;
        // The destination's button must show pressed (frame 2); this is checked only when that
        // room has a button and the id came through an element.
        const int32_t pressed = get_site_nav_hotspot(c.next_room);
        if (pressed != 0 && c.id < 10) {
            EXPECT_EQ(g_global_elements[pressed].frame, 2) << what;
        }
        // After leaving a room, its old button must fall back to frame 1, unless it is the same
        // button as the new one.
        const int32_t left = get_site_nav_hotspot(c.room);
        if (c.leaves && left != pressed) {
            EXPECT_EQ(g_global_elements[left].frame, 1) << what;
        }
    }
}

TEST_F(LocationsTest, DispatchersRouteScreenIdsToTheirScreensAndDropTheRest) {
    ScreenElement e{};
    // Value 42 ends every expected click string, which shows that the dispatcher hands on the
    // clicked element itself.
    e.value = 42;
    struct Case {
        void (*dispatch)(ScreenElement*, int32_t);
        int32_t screen_id;
        int32_t telemetry;
        const char* expected;   // "" = no handler
    };
    const std::string fax = click_of(HubScreen::fax_inbox, 42);
    const std::string options = click_of(HubScreen::options, 42);
    const std::string graph = click_of(HubScreen::telemetry_graph, 42);
    const std::string files = click_of(HubScreen::telemetry_choice, 42);
    const std::string market = click_of(HubScreen::driver_market, 42);
    // The options screen answers to site id 10 and headquarters id 16, while site 16 and
    // headquarters 116 both reach the driver market.
    const Case cases[] = {
        {dispatch_site_command, 12, 0, ""},   // the site has no fax room
        {dispatch_headquarters_command, 12, 0, fax.c_str()},
        {dispatch_site_command, 10, 0, options.c_str()},   // one screen, two ids
        {dispatch_headquarters_command, 16, 0, options.c_str()},
        {dispatch_site_command, 16, 0, market.c_str()},
        {dispatch_headquarters_command, 116, 0, market.c_str()},
        {dispatch_site_command, 2463, 0, graph.c_str()},
        {dispatch_site_command, 2463, 2, files.c_str()},
        {dispatch_site_command, 2463, 3, ""},
        {dispatch_headquarters_command, 0, 0, ""},
        {dispatch_site_command, 8925, 0, ""},
        {dispatch_headquarters_command, 1828, 0, ""},
        {dispatch_site_command, 8923, 0, ""},   // the weekend's set-up: its own dispatcher
    };
    for (const Case& c : cases) {
        clicks().clear();
        // For id 2463 this selects the screen: 0 gives the telemetry graph, 2 the file choice, and
        // 3 no handler at all.
        g_telemetry_screen = c.telemetry;
        c.dispatch(&e, c.screen_id);
        const std::string what = "screen id " + std::to_string(c.screen_id);
        // Exactly one click is expected; any extra or missing handler call fails the comparison.
        if (*c.expected) EXPECT_EQ(clicks(), std::vector<std::string>{c.expected}) << what;
        else EXPECT_TRUE(clicks().empty()) << what;
    }
}

TEST_F(LocationsTest, HubIconsEndTheHubWithTheRightDestination) {
    g_hot_seat = 0;
    struct Case {
        bool site;
        int32_t id;
        // done and leave are read from the flags of whichever hub the case uses; state,
        // site_screen and hq_screen are 0 where the icon must leave them untouched.
        int32_t done, leave, state, site_screen, hq_screen;
    } cases[] = {
        {true, 1, 1, 0, 0, 3, 0},   {true, 2, 1, 0, 0, 2, 0},  {true, 5, 1, 1, kStateHeadquarters, 0, 2},
        {true, 6, 0, 0, 0, 0, 0},   {true, 7, 1, 0, 0, 7, 0},  {false, 2, 1, 1, kStateDevelopmentSite, 1, 0},
        {false, 3, 1, 1, kStateDevelopmentSite, 7, 0},          {false, 5, 1, 0, 0, 0, 5},
        {false, 7, 1, 0, 0, 0, 1827},                            {false, 9, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // All flags, the game state and both screen numbers are cleared each case, so every result
        // comes from the single icon call.
        g_site_hub_done = g_hq_hub_done = g_site_leave = g_hq_leave = 0;
        g_game_state = 0;
        g_site_screen = g_hq_screen = 0;
        if (c.site) on_development_hub_icon(nullptr, c.id);
        else on_headquarters_hub_icon(nullptr, c.id);
        const std::string what = std::string(c.site ? "site " : "headquarters ") + std::to_string(c.id);
        EXPECT_EQ(c.site ? g_site_hub_done : g_hq_hub_done, c.done) << what;
        EXPECT_EQ(c.site ? g_site_leave : g_hq_leave, c.leave) << what;
        EXPECT_EQ(g_game_state, c.state) << what;
        EXPECT_EQ(g_site_screen, c.site_screen) << what;
        EXPECT_EQ(g_hq_screen, c.hq_screen) << what;
    }
}

// Each case sets g_rule_notice first: site zone 16 becomes 1004 with notice 1, and headquarters
// zone 6 becomes 1004 with notice 2; zones without a mapping, such as 3, 11 and 19, pass through
// unchanged.
TEST_F(LocationsTest, ZonesBecomeScreenCodes) {
    struct Case {
        int32_t (*translate)(int32_t);
        int32_t zone, notice, code;
    } cases[] = {
        {translate_development_hub_zone, 8, 0, 75},     {translate_development_hub_zone, 12, 0, 2463},
        {translate_development_hub_zone, 14, 0, 1001},  {translate_development_hub_zone, 15, 0, 7861},
        {translate_development_hub_zone, 16, 0, 1003},  {translate_development_hub_zone, 16, 1, 1004},
        {translate_development_hub_zone, 3, 0, 3},      {translate_headquarters_hub_zone, 13, 0, 1001},
        {translate_headquarters_hub_zone, 6, 0, 1003},  {translate_headquarters_hub_zone, 6, 2, 1004},
        {translate_headquarters_hub_zone, 11, 0, 11},   {translate_headquarters_hub_zone, 19, 0, 19},
    };
    for (const Case& c : cases) {
        g_rule_notice = c.notice;
        EXPECT_EQ(c.translate(c.zone), c.code) << c.zone << " notice " << c.notice;
    }
    // Besides returning 11, translating zone 11 resets the office selection to 0.
    g_office_selection = 5;
    translate_headquarters_hub_zone(11);
    EXPECT_EQ(g_office_selection, 0) << "the supplier contract opens on its first choice";
    // Cleared so the notice set by the last case does not reach later tests.
    g_rule_notice = 0;
}

// Hours from before to g_date (within a month).
int32_t hours_since(const GameDate& before) { return (g_date.day - before.day) * 24 + g_date.hour - before.hour; }

// Runners that log their code and return the next code of a script.
std::vector<int32_t>& runs() {
    static std::vector<int32_t> log;
    return log;
}
std::vector<int32_t>& results() {
    static std::vector<int32_t> queue;
    return queue;
}
// Each call logs the code it ran with and pops the next scripted result; an empty queue returns 0,
// which ends the chain.
int32_t scripted_runner(uint32_t /*picture*/, int32_t code) {
    runs().push_back(code);
    if (results().empty()) return 0;
    const int32_t r = results().front();
    results().erase(results().begin());
    return r;
}

TEST_F(LocationsTest, FollowOnCodesChainWithTheirHoursAndUnknownCodesEndTheChain) {
    // Every screen gets the scripted runner, so whichever route a chain takes, it is logged.
    for (int i = 0; i < static_cast<int>(HubScreen::count); ++i)
        install_screen_runner(static_cast<HubScreen>(i), scripted_runner);
    // The second field of each row is the hours the screen costs: request 1001 (0 h) followed by
    // 13 (5 h) gives the 5 hours of the first case.
    const HubRoute routes[] = {
        {1001, 0, HubScreen::two_way_choice, 1}, {13, 5, HubScreen::sponsor_contacts, 2},
        {99, 0, HubScreen::negotiation, 3},      {502, 5, HubScreen::driver_market, 4},
    };
    int32_t done = 0, leave = 0;
    // headquarters_follow_on translates a screen's result before the route lookup; in the second
    // case the negotiation's 16 becomes 502, the driver market row.
    const HubDispatch hub = {routes, 4, kAtHeadquarters, &done, &leave, nullptr, headquarters_follow_on};
    struct Case {
        const char* what;
        int32_t request;
        std::vector<int32_t> results;
        std::vector<int32_t> runs;
        int32_t hours;
        int32_t end_reason;
    } cases[] = {
        {"bank or sponsors, then the contacts", 1001, {13, 0}, {1001, 13}, 5, 0},
        // The negotiation's 16 is the driver market, 502 at the headquarters.
        {"negotiation back to the market", 99, {16, 0}, {99, 502}, 5, 0},
        {"a code no row holds ends the chain", 1001, {4711}, {1001}, 0, 0},
        {"a zone of the click handler only", 5, {}, {}, 0, 0},
        {"a game ended by the clock opens nothing", 13, {}, {}, 5, 1},
    };
    for (const Case& c : cases) {
        runs().clear();
        results() = c.results;
        done = leave = 0;
        const GameDate before = g_date;
        // The clock step sets a debt end during the 5 hours that route 13 costs, and the runner
        // must then not be called; the hook is cleared right after the dispatch so later cases
        // keep a plain clock.
        if (c.end_reason) clock_step_side_effect() = [](int32_t) { g_end_reason = kEndCareerOverByDebt; };
        dispatch_hub_request(hub, c.request);
        clock_step_side_effect() = nullptr;
        EXPECT_EQ(runs(), c.runs) << c.what;
        EXPECT_EQ(hours_since(before), c.hours) << c.what;
        // The chain by itself never ends the hub, whatever the outcome of the case.
        EXPECT_EQ(done, 0) << c.what;
        g_end_reason = 0;
    }
}

TEST_F(LocationsTest, ADecidedMissionEndsTheHubAfterTheScreen) {
    install_screen_runner(HubScreen::notebook, scripted_runner);
    const HubRoute routes[] = {{75, 1, HubScreen::notebook, 1}};
    int32_t done = 0, leave = 0;
    const HubDispatch hub = {routes, 1, kAtDevelopmentSite, &done, &leave, nullptr, nullptr};
    // Turn position 1 holds player 2, whose mission is marked achieved, so the hub must end once
    // the notebook screen returns.
    g_turn_position = 1;
    g_turn_order[1] = 2;
    g_mission_achieved[2] = 1;
    runs().clear();
    dispatch_hub_request(hub, 75);
    EXPECT_EQ(runs(), std::vector<int32_t>{75});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(leave, 1);
    EXPECT_EQ(g_game_link.status_panel_shown, 0) << "a hub that is done shows no panel";
    // Reset so the achieved mission does not leak into other tests that share these globals.
    g_mission_achieved[2] = 0;
}

} // namespace
