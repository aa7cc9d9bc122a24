// The negotiation room, opened as the markets open it, for a free driver
// with an empty race seat waiting: the room comes in on its own picture and
// palette, an offer raised on the salary plaque is accepted and he drives
// for the team at once; the same offer twice breaks the talks off; leaving,
// the market and the right button book nothing. And the plaques' digit
// arithmetic.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/main_state.h"
#include "engine/help_variants.h"
#include "engine/screen_probe.h"
#include "engine/settings.h"
#include "engine/timer.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_layout.h"
#include "office/negotiation_model.h"
#include "office/negotiation_screen.h"
#include "platform/script.h"
#include "screens/location_loops.h"
#include "world/hub_words.h"
#include "world/locations.h"
#include "screens/screen_runners.h"
#include "world_game_support.h"
#include "engine/behaviours.h"

namespace {

namespace NG = negotiation_layout;
constexpr int32_t kRoomTeam = 9;
// Script pieces at the room's places (office/negotiation_layout.h).
constexpr const char* kOpenSalary = "wait 40\nclick 290 258\nwait 60\n";
constexpr const char* kTenMillionsUp = "click 17 225\nwait 10\n";
constexpr const char* kConfirmField = "click 149 225\nwait 60\n";
constexpr const char* kSubmit = "click 343 387\nwait 20\n";
constexpr const char* kAcceptBox = "click 376 230\nwait 20\n";

// One room run on a platform of its own (a script's end ends the run).
struct RoomRun {
    InputScreen screen;
    int32_t driver = 0;
    int32_t seat_holder = 0;
    RoomRun() {
        start_editors_engine();
        start_one_player_world(kRoomTeam);
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
        reset_negotiation_screen();
        reset_negotiation_booking();
        // Race seat 1 is empty; a free driver is chosen as the driver market would.
        TeamRecord& t = g_teams[kRoomTeam];
        seat_holder = t.driver_slots[0];
        t.driver_slots[0] = 0;
        if (seat_holder >= 1) {
            g_drivers[seat_holder].team = 0;
            g_drivers[seat_holder].contract_months = 0;
        }
        for (int32_t d = 1; d <= kDriverCount && driver == 0; ++d) {
            const DriverRecord& r = g_drivers[d];
            if (d != seat_holder && r.team == 0 && r.pending_team == 0 && r.contract_months == 0 &&
                r.pledged_money == 0 && r.post_release != 2)
                driver = d;
        }
        g_negotiation_kind = 1;
        g_negotiation_person = driver;
    }
    ~RoomRun() {
        stop_game_timer();
        reset_negotiation_screen();
        g_screen_done = 0;
        g_next_screen = 0;
        // The script's end asked the program to quit; the next case starts afresh.
        g_quit_requested = 0;
        g_offer_field = 0;
        // The room fades out for the hub behind it, which is not built here.
        g_screen_faded_out = 0;
    }
    int32_t run(const std::string& script) {
        std::string error;
        EXPECT_TRUE(plat::script_parse(script, error)) << error;
        return run_location_screen(HubScreen::negotiation, rsc::negotiation_picture, 99);
    }
    std::string trace() const { return screen.platform.trace_text(); }
    // The last "negotiation offer ... answer a reaction r" line's answer and reaction.
    std::pair<int, int> last_answer() const {
        const std::string t = trace();
        const size_t at = t.rfind(" answer ");
        if (at == std::string::npos) return {0, 0};
        int a = 0, r = 0;
        std::sscanf(t.c_str() + at, " answer %d reaction %d", &a, &r);
        return {a, r};
    }
};

TEST(NegotiationRoom, ARaisedOfferSignsTheFreeDriverAtOnce) {
    RoomRun room;
    const int32_t driver = room.driver;
    ASSERT_GE(driver, 1);
    const int32_t next = room.run(std::string(kOpenSalary) + "shot negotiation_open_field.png\n" + kTenMillionsUp +
                             kConfirmField + "shot negotiation_room.png\n" + kSubmit + "shot negotiation_box.png\n" +
                             kAcceptBox);
    const std::string t = room.trace();
    EXPECT_NE(t.find(" picture 0x413F30"), std::string::npos) << t;
    EXPECT_NE(t.find(" palette 0x9C5B6B"), std::string::npos) << t;
    EXPECT_NE(t.find("negotiation field 8 open"), std::string::npos) << t;
    EXPECT_EQ(room.last_answer(), std::make_pair(1, 1)) << t;
    const std::string box = std::string("negotiation box ") + g_drivers[driver].name + " / will drive for " +
                            g_teams[kRoomTeam].name + " / immediately";
    EXPECT_NE(t.find(box), std::string::npos) << t;
    EXPECT_EQ(next, 16);
    EXPECT_EQ(g_drivers[driver].team, kRoomTeam);
    EXPECT_EQ(g_teams[kRoomTeam].driver_slots[0], driver);
    EXPECT_GE(g_drivers[driver].salary, 10'000'000);
}

TEST(NegotiationRoom, WaysOutBookOnlyWhatWasAgreed) {
    const struct {
        const char* what;
        std::string script;
        int32_t next;
        int32_t paused;
        bool broken;
    } cases[] = {
        // The same offer twice: the second is not above the first.
        {"the same offer twice", std::string("wait 40\n") + kSubmit + kSubmit + "wait 20\nclick 376 230\nwait 20\n", 16,
         0, true},
        {"leave", "wait 40\nclick 470 387\nwait 20\n", 16, 0, false},
        {"the market, keeping the talks", "wait 40\nclick 357 148\nwait 20\n", 16, 1, false},
        {"the right button", "wait 40\nclick 320 100 right\nwait 20\n", 0, 0, false},
    };
    for (const auto& c : cases) {
        RoomRun room;
        const int32_t driver = room.driver;
        ASSERT_GE(driver, 1);
        const int32_t next = room.run(c.script);
        EXPECT_EQ(next, c.next) << c.what;
        EXPECT_EQ(g_drivers[driver].team, 0) << c.what;
        EXPECT_EQ(g_teams[kRoomTeam].driver_slots[0], 0) << c.what;
        EXPECT_EQ(g_negotiation_paused, c.paused) << c.what;
        EXPECT_EQ(g_drivers[driver].post_release, c.broken ? 2 : 0) << c.what << room.trace();
        if (c.broken) {
            EXPECT_EQ(room.last_answer(), std::make_pair(5, 5)) << room.trace();
            EXPECT_NE(room.trace().find("negotiation box  / Negotiations have broken down. / "), std::string::npos);
        }
    }
}

// The tick of the first trace line after `from` that starts with `line`
// (after its tick), -1 when there is none.
long long tick_of(const std::string& trace, const std::string& line, size_t from = 0) {
    const size_t at = trace.find(" " + line, from);
    if (at == std::string::npos) return -1;
    const size_t start = trace.rfind('\n', at);
    return std::atoll(trace.c_str() + (start == std::string::npos ? 0 : start + 1));
}

// At the development site only the room's own buttons end it: the right
// button does nothing there, and the global checks (the new season's rule
// notice here) wait for the hub. A break-off is given two seconds before
// the room's last word. At the headquarters neither holds: the right button
// leaves without a word.
TEST(NegotiationRoom, AtTheSiteOnlyItsButtonsEndItAndItsLastWordWaits) {
    RoomRun room;
    ASSERT_GE(room.driver, 1);
    g_location_mode = kAtDevelopmentSite;
    g_game_link.on_click = dispatch_site_command;
    g_rule_notice = 1;
    const int32_t next = room.run(std::string("wait 40\nclick 320 100 right\nwait 20\n") + kSubmit + kSubmit +
                                  "wait 300\n" + kAcceptBox);
    const int32_t notice = g_rule_notice;
    g_rule_notice = 0;
    const std::string t = room.trace();
    EXPECT_EQ(next, 16) << t;
    EXPECT_EQ(room.last_answer(), std::make_pair(5, 5)) << t;
    EXPECT_EQ(notice, 1) << "the rule notice waits for the hub";
    const long long pause = tick_of(t, "negotiation pause 2000 ms");
    const long long word = tick_of(t, "negotiation box  / Negotiations have broken down. / ");
    ASSERT_GE(pause, 0) << t;
    ASSERT_GE(word, 0) << t;
    EXPECT_GE(word - pause, 200) << t;

    RoomRun headquarters;
    EXPECT_EQ(headquarters.run("wait 40\nclick 320 100 right\nwait 20\n" + std::string(kSubmit) + kSubmit), 0);
    EXPECT_EQ(headquarters.trace().find("negotiation pause"), std::string::npos);
}

// Three plaques clicked one after another before the first has slid out:
// the last one clicked opens its field, the two before go home (left out,
// they stayed out for good under the open field's buttons).
TEST(NegotiationPlaques, PlaquesClickedQuicklyLeaveOnlyTheLastOut) {
    RoomRun room;
    ASSERT_GE(room.driver, 1);
    room.run("wait 40\nclick 290 258\nwait 2\nclick 290 301\nwait 2\nclick 290 344\nwait 150\n"
             "shot negotiation_three_plaques.png\n");
    const std::string t = room.trace();
    EXPECT_NE(t.find("negotiation field 10 open"), std::string::npos) << t;
    EXPECT_EQ(t.find("negotiation field 8 open"), std::string::npos) << t;
    EXPECT_EQ(t.find("negotiation field 9 open"), std::string::npos) << t;
    EXPECT_NE(t.find("negotiation plaque of field 10 kept out"), std::string::npos) << t;
}

TEST(NegotiationPlaques, DigitsStepWithoutCarryAndShowWithoutLeadingZeros) {
    const struct {
        int64_t value;
        int32_t column;
        bool up;
        int64_t after;
    } steps[] = {
        {1'250'000, 0, true, 11'250'000},   {95'000'000, 0, true, 5'000'000},   {5'000'000, 0, false, 95'000'000},
        {1'250'000, 1, true, 2'250'000},    {9'250'000, 1, true, 250'000},      {250'000, 1, false, 9'250'000},
        {1'250'000, 2, true, 1'350'000},    {1'950'000, 2, true, 1'050'000},    {1'050'000, 2, false, 1'950'000},
        {1'250'000, 4, true, 1'251'000},    {1'259'000, 4, true, 1'250'000},    {1'250'000, 4, false, 1'259'000},
        {99'999'000, 3, true, 99'909'000},  {0, 3, false, 90'000},              {1'250'000, 5, true, 1'250'000},
    };
    for (const auto& s : steps)
        EXPECT_EQ(step_offer_amount(s.value, s.column, s.up), s.after) << s.value << " column " << s.column;

    const struct {
        int64_t value;
        bool open;
        int32_t digits[5];
    } shown[] = {
        {1'250'000, false, {-1, 1, 2, 5, 0}}, {1'250'000, true, {0, 1, 2, 5, 0}},
        {0, false, {-1, -1, -1, -1, 0}},      {12'345'000, false, {1, 2, 3, 4, 5}},
        {50'000, false, {-1, -1, -1, 5, 0}},  {150'000'000, false, {9, 9, 9, 9, 9}},
    };
    for (const auto& s : shown) {
        int32_t d[5];
        split_offer_amount(s.value, s.open, d);
        for (int k = 0; k < 5; ++k) EXPECT_EQ(d[k], s.digits[k]) << s.value << " column " << k;
    }
}

} // namespace

// The plaques a kind of talks leaves out (a driver's extra units at
// (433, 241)-(531, 276), an engineer's seat) have no help rectangle either:
// online help shows none where nothing is.
TEST(NegotiationRoom, OnlyThePlaquesShownHaveHelp) {
    struct Case {
        int32_t kind;
        bool extra_units_help, seat_help;
    };
    for (const Case c : {Case{1, false, true}, Case{2, true, false}}) {
        RoomRun room;
        ASSERT_GE(room.driver, 1);
        g_negotiation_kind = c.kind;
        if (c.kind == 2) {
            g_negotiation_person = 0;
            for (int32_t e = 1; e <= kEngineerCount && g_negotiation_person == 0; ++e)
                if (g_engineers[e].team == 0) g_negotiation_person = e;
            ASSERT_GE(g_negotiation_person, 1);
        }
        g_config.online_help = 1;
        g_agency_mode = 1;   // the room's own help file, as the agency opens it
        plat::set_script_probe(trace_screen_probe);
        room.run("wait 40\nprobe\n");
        plat::set_script_probe(nullptr);
        g_agency_mode = 0;
        const std::string t = room.trace();
        const size_t probe = t.find("probe screen ");
        ASSERT_NE(probe, std::string::npos) << t;
        auto has_help = [&](int32_t f) {
            const NG::Rect& r = NG::panel(f).home;
            char line[64];
            std::snprintf(line, sizeof line, "probe help %d %d %d %d marks ", r.x1, r.y1, r.x2, r.y2);
            return t.find(line, probe) != std::string::npos;
        };
        EXPECT_EQ(has_help(11), c.extra_units_help) << "kind " << c.kind << "\n" << t.substr(probe, 2000);
        EXPECT_EQ(has_help(12), c.seat_help) << "kind " << c.kind;
        EXPECT_TRUE(has_help(8)) << "kind " << c.kind;
    }
}

// The room opened from a market that a hub other than the agency runs (at
// the site, at the weekend): its help is the room's own page, which names
// its fields and buttons, not the agency's; the agency's word is as before
// once the room is left.
TEST(NegotiationRoom, OpenedFromAnyHubItShowsItsOwnHelp) {
    RoomRun room;
    ASSERT_EQ(g_agency_mode, 0);
    g_config.online_help = 1;
    plat::set_script_probe(trace_screen_probe);
    room.run("wait 40\nprobe\nclick 470 387\nwait 20\n");
    plat::set_script_probe(nullptr);
    const std::string t = room.trace();
    EXPECT_NE(t.find("probe screen LOCA1V.HLP "), std::string::npos) << t;
    EXPECT_EQ(g_agency_mode, 0);
}
