// The driver and engineer markets and the agency: from a quick start the
// agency opens the driver market (5 hours), a test driver's release makes
// a seat, a free driver is signed in the negotiation room and drives at
// once, the market shows his new team, and the way back costs no hours.
// In the process: the refusals in their order with their words, the
// lists' filters and stable sorts, the compensation of a release.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <strings.h>

#include "content/resources.h"
#include "development/test_drive.h"
#include "editors_support.h"
#include "engine/fades.h"
#include "engine/game_link.h"
#include "engine/text_log.h"
#include "engine/main_state.h"
#include "engine/timer.h"
#include "office/market_layout.h"
#include "office/market_screens.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_model.h"
#include "office/person_lists.h"
#include "office/screens.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "test_support.h"
#include "world/calendar_words.h"
#include "world/ledger.h"
#include "world/player_blocks.h"
#include "screens/headquarters_hub.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "screens/screen_runners.h"
#include "world/game_state.h"
#include "world/locations.h"
#include "platform/platform.h"
#include "world/records/player_state.h"
#include "world/team_engineer.h"
#include "world_game_support.h"

namespace fs = std::filesystem;

namespace {

constexpr int32_t kMarketTeam = 9;

// Headquarters -> agency -> driver market; the team's first logo (the
// quick start's team), its second driver released; the market view's
// first driver negotiated with: seat 2, salary raised by ten millions; the
// market left for the agency and entered again (5 more hours).
constexpr const char* kSigningScript =
    "wait_picture 0x4ED5DB\nwait 50\nclick 500 160\nwait_picture 0x413F30\nwait 40\n"
    "click 584 422\nwait_picture 0x15E73F7\nwait 40\n"
    "click 309 67\nwait 20\nclick 521 115\nwait 10\nclick 150 400\nwait 30\nclick 376 230\nwait 30\n"
    "click 230 66\nwait 20\nclick 387 400\nwait 120\n"
    "click 480 344\nwait 60\nclick 604 311\nwait 10\nclick 562 311\nwait 60\n"
    "click 290 258\nwait 60\nclick 17 225\nwait 10\nclick 149 225\nwait 60\n"
    "click 343 387\nwait 20\nclick 376 230\nwait 60\n"
    "click 491 400\nwait 100\nclick 584 422\nwait 100\n";

TEST(Markets, TheAgencySignsAFreeDriverWhoDrivesAtOnce) {
    const ProgramRun run = Program().run(kSigningScript, kQuickStartTeam9, "market");
    EXPECT_EQ(run.code, 0) << run.out;
    const std::string& trace = run.trace;
    const size_t agency = trace.find("screen 1827 agency 0x413F30");
    ASSERT_NE(agency, std::string::npos) << trace;
    // Two market visits of 5 hours; the room and the way back cost nothing.
    EXPECT_EQ(count_of(trace.substr(agency), "clock +"), 2) << trace;
    EXPECT_NE(trace.find("clock +5 hours", agency), std::string::npos);
    EXPECT_NE(trace.find("picture 0x15E73F7", agency), std::string::npos);
    EXPECT_NE(trace.find("market release asks"), std::string::npos) << trace;
    const size_t box = trace.find("negotiation box ");
    ASSERT_NE(box, std::string::npos) << trace;
    const std::string line = trace.substr(box, trace.find('\n', box) - box);
    EXPECT_NE(line.find(" / will drive for Pennick / immediately"), std::string::npos) << line;
    // Back in the market his card shows the team.
    const size_t negotiated = trace.find("market negotiate with ");
    ASSERT_NE(negotiated, std::string::npos);
    const int person = std::atoi(trace.c_str() + negotiated + std::strlen("market negotiate with "));
    EXPECT_NE(trace.find("market card " + std::to_string(person) + " team 9", box), std::string::npos) << trace;
}

struct MarketWorld {
    InputScreen screen;
    MarketWorld() {
        start_editors_engine();
        start_one_player_world(kMarketTeam);
        reset_person_lists();
        reset_negotiation_booking();
    }
    ~MarketWorld() {
        stop_game_timer();
        g_test_run = 0;
        g_quit_requested = 0;
        g_screen_faded_out = 0;
    }
};

// A driver of no team, free, as the market finds one.
int32_t find_free_driver() {
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        if (r.team == 0 && r.pending_team == 0 && r.contract_months == 0 && r.retiring == 0 && r.post_release != 2)
            return d;
    }
    return 0;
}

TEST(Markets, RefusalsComeInTheirOrderWithTheirWords) {
    MarketWorld world;
    TeamRecord& team = g_teams[kMarketTeam];
    const int32_t d = find_free_driver();
    ASSERT_GE(d, 1);
    const DriverRecord saved = g_drivers[d];
    const TeamRecord saved_team = team;
    const int32_t other = team.driver_slots[0];
    struct Case {
        const char* what;
        void (*set)(int32_t d, TeamRecord& t, int32_t other);
        int32_t person;   // 0: the free driver, -1: our race driver, -2: nobody
        MarketRefusal refusal;
        const char* words;
    } cases[] = {
        {"nobody", [](int32_t, TeamRecord&, int32_t) {}, -2, MarketRefusal::nobody, "A driver has not been chosen. /  / "},
        {"our drivers on the technical director's test run",
         [](int32_t, TeamRecord&, int32_t) {
             g_test_run = 1;
             g_test_drive.crew = kTestCrewDirector;
         },
         -1, MarketRefusal::test_run, "At the moment your drivers are / on a test run. / "},
        {"refusal mark", [](int32_t d, TeamRecord&, int32_t) { g_drivers[d].post_release = 2; }, 0,
         MarketRefusal::not_interested, " / is not interested / in a partnership."},
        {"13 months", [](int32_t d, TeamRecord&, int32_t) { g_drivers[d].team = 3; g_drivers[d].contract_months = 13; }, 0,
         MarketRefusal::contract, " / already has a contract / for next season."},
        {"retiring", [](int32_t d, TeamRecord&, int32_t) { g_drivers[d].retiring = 1; }, 0, MarketRefusal::retiring,
         " / would like to end / his career soon."},
        {"signed with us", [](int32_t d, TeamRecord& t, int32_t) { t.pending_drivers[3] = d; }, 0,
         MarketRefusal::signed_with_us, " / has already signed a contract / with you for next season."},
        {"every seat filled now and next season",
         [](int32_t, TeamRecord& t, int32_t other) {
             for (int32_t s = 0; s < 5; ++s) t.driver_slots[s] = t.driver_slots[s] ? t.driver_slots[s] : other;
             for (int32_t s = 0; s < 5; ++s) t.pending_drivers[s] = other;
         },
         0, MarketRefusal::all_filled, "All the driver vacancies / for this season and the / next have been filled."},
        {"signed elsewhere", [](int32_t d, TeamRecord&, int32_t) { g_drivers[d].pending_team = 3; }, 0,
         MarketRefusal::signed_elsewhere, " / has already signed / a contract with "},
    };
    for (const Case& c : cases) {
        g_drivers[d] = saved;
        team = saved_team;
        g_test_run = 0;
        c.set(d, team, other);
        const int32_t who = c.person == 0 ? d : c.person == -1 ? other : 0;
        EXPECT_EQ(check_driver_negotiation(who), c.refusal) << c.what;
        MarketRefusalLines l;
        market_refusal_lines(c.refusal, true, who, l);
        const std::string words = std::string(l.line[0]) + " / " + l.line[1] + " / " + l.line[2];
        EXPECT_NE(words.find(c.words), std::string::npos) << c.what << ": " << words;
    }
    g_drivers[d] = saved;
    team = saved_team;
    g_test_run = 0;
    // An engineer: only the technical director is kept back by a test run.
    const int32_t director = find_team_engineer(kMarketTeam, 5);
    ASSERT_GE(director, 1);
    g_test_run = 1;
    g_test_drive.crew = kTestCrewDirector;
    EXPECT_EQ(check_engineer_negotiation(director), MarketRefusal::test_run);
    MarketRefusalLines l;
    market_refusal_lines(MarketRefusal::test_run, false, director, l);
    EXPECT_EQ(std::string(l.line[0]), std::string("At the moment ") + g_engineers[director].name + " is");
    const int32_t mechanic = find_team_engineer(kMarketTeam, 4);
    ASSERT_GE(mechanic, 1);
    EXPECT_NE(check_engineer_negotiation(mechanic), MarketRefusal::test_run);
    EXPECT_EQ(check_engineer_negotiation(0), MarketRefusal::nobody);
    // A test the racing team books for itself keeps nobody back: its
    // drivers and director are at home until its departure.
    g_test_drive.crew = kTestCrewTeam;
    EXPECT_NE(check_engineer_negotiation(director), MarketRefusal::test_run);
    EXPECT_NE(check_driver_negotiation(other), MarketRefusal::test_run);
    g_test_run = 0;
}

TEST(Markets, ListsFilterAndSortStably) {
    MarketWorld world;
    EXPECT_EQ(fill_driver_rows(255, 3, 5, 5), 0) << "a contract filter other than 3, 4, 19 takes none";
    EXPECT_EQ(fill_engineer_rows(255, 3, 7), 0) << "a free filter other than 3 and 4 takes none";
    const int32_t all = fill_driver_rows(255, 3, 3, 5);
    EXPECT_EQ(all, kDriverCount);
    for (int32_t i = 0; i + 1 < all; ++i)
        EXPECT_LE(strcasecmp(g_drivers[g_person_rows[i]].short_name, g_drivers[g_person_rows[i + 1]].short_name), 0);
    EXPECT_EQ(g_person_rows[all], 0);
    // Equal keys keep index order.
    for (int32_t d = 1; d <= kDriverCount; ++d) g_drivers[d].career_points = d % 3;
    fill_driver_rows(255, 3, 3, 6);
    for (int32_t i = 0; i + 1 < all; ++i) {
        const DriverRecord &a = g_drivers[g_person_rows[i]], &b = g_drivers[g_person_rows[i + 1]];
        EXPECT_GE(a.career_points, b.career_points);
        if (a.career_points == b.career_points) {
            EXPECT_LT(g_person_rows[i], g_person_rows[i + 1]);
        }
    }
    const int32_t free = fill_driver_rows(255, 3, 4, 5), bound = fill_driver_rows(255, 3, 19, 5);
    EXPECT_EQ(free + bound, kDriverCount);
    // By team: the race seats by car number first, then the others.
    const int32_t ours = fill_driver_rows(kMarketTeam, 3, 3, 5);
    ASSERT_GE(ours, 2);
    EXPECT_EQ(driver_car_number(g_person_rows[0]), 1);
    EXPECT_EQ(driver_car_number(g_person_rows[1]), 2);
    EXPECT_EQ(find_row_by_surname(g_drivers[g_person_rows[1]].short_name), 1);
    EXPECT_EQ(find_row_by_surname("NOBODY-AT-ALL"), -1);
    // Engineers by salary, highest first.
    const int32_t engineers = fill_engineer_rows(255, 3, 3);
    EXPECT_EQ(engineers, kEngineerCount);
    for (int32_t i = 0; i + 1 < engineers; ++i)
        EXPECT_GE(g_engineers[g_person_rows[i]].salary, g_engineers[g_person_rows[i + 1]].salary);
    EXPECT_STREQ(nationality_word(99), " ");
    EXPECT_STREQ(nationality_word(23), "Sweden");
}

TEST(Markets, AReleaseCostsItsCompensationAndADeclineCostsMotivation) {
    EXPECT_EQ(compute_release_compensation(260, 7), 150'000);
    EXPECT_EQ(compute_release_compensation(2'600'000, 12), 1'200'000);
    EXPECT_EQ(compute_release_compensation(2'600'000, 0), 150'000);
    MarketWorld world;
    const int32_t d = g_teams[kMarketTeam].driver_slots[1];
    ASSERT_GE(d, 1);
    g_drivers[d].contract_months = 0;
    g_drivers[d].form = 60;
    std::string error;
    // Declined (the box's left button): he stays, his motivation falls.
    ASSERT_TRUE(plat::script_parse("wait 5\nclick 264 230\nwait 60\nclick 376 230\nwait 30\n", error)) << error;
    EXPECT_EQ(release_driver_for_compensation(d), 0);
    EXPECT_EQ(g_drivers[d].form, 10);
    EXPECT_EQ(g_drivers[d].team, kMarketTeam);
    const int32_t money = g_teams[kMarketTeam].money, ledger = g_ledger[23];
    EXPECT_EQ(release_driver_for_compensation(d), 1);
    EXPECT_EQ(g_drivers[d].team, 0);
    EXPECT_EQ(g_teams[kMarketTeam].driver_slots[1], 0);
    EXPECT_EQ(g_teams[kMarketTeam].money, money - 150'000);
    EXPECT_EQ(g_ledger[23], ledger + 150'000);
}

// The card's "Races stopped" is the record's races finished, the figure the
// driver editor shows beside its "Race stopped:": 16 races driven and 11
// finished show 11 (not the 5 not finished).
// The driver market run from the headquarters as far as its first card;
// the texts as the probe finds them.
std::vector<text_log::Run> first_driver_card_texts() {
    install_office_screens();
    g_game_link.on_click = dispatch_headquarters_command;
    g_hub_build_callback = nullptr;
    g_hub_leave_callback = nullptr;
    g_active_leave_flag = nullptr;
    g_location_mode = kAtHeadquarters;
    g_sub_screen_open = 0;
    // Kept past the screen's close.
    static std::vector<text_log::Run> runs;
    runs.clear();
    plat::set_script_probe([] {
        for (int32_t i = 0; i < text_log::run_count(); ++i) runs.push_back(text_log::run_at(i));
    });
    text_log::set_text_log_on(true);
    char wait[48];
    std::snprintf(wait, sizeof wait, "wait_picture 0x%X\nwait 20\nprobe\n", rsc::driver_market_picture);
    std::string error;
    EXPECT_TRUE(plat::script_parse(wait, error)) << error;
    run_location_screen(HubScreen::driver_market, rsc::driver_market_picture, 16);
    text_log::reset_text_log();
    plat::set_script_probe(nullptr);
    reset_screen_runners();
    g_game_state = 0;
    return runs;
}

// The texts on the line of the label, right of it up to the column's right.
std::vector<const text_log::Run*> beside(const std::vector<text_log::Run>& runs, const char* text, int32_t right) {
    const text_log::Run* label = nullptr;
    for (const text_log::Run& r : runs)
        if (std::string(r.text) == text) label = &r;
    std::vector<const text_log::Run*> out;
    if (label == nullptr) return out;
    out.push_back(label);
    for (const text_log::Run& r : runs)
        if (&r != label && r.ink.x1 > label->ink.x1 && r.ink.x1 <= right && r.ink.y1 <= label->ink.y2 &&
            r.ink.y2 >= label->ink.y1)
            out.push_back(&r);
    return out;
}

TEST(Markets, TheDriverCardsRacesStoppedIsTheRecordsRacesFinished) {
    MarketWorld world;
    for (int32_t d = 1; d <= kDriverCount; ++d) {
        g_drivers[d].races_started = 16;
        g_drivers[d].races_finished = 11;
    }
    const std::vector<text_log::Run> runs = first_driver_card_texts();
    // The figure on the label's line, right of it in the card's left column.
    const std::vector<const text_log::Run*> line = beside(runs, "Races stopped", market_layout::kLeftValueRight);
    ASSERT_FALSE(line.empty()) << "no driver card shown";
    std::vector<std::string> figures;
    for (size_t k = 1; k < line.size(); ++k) figures.push_back(line[k]->text);
    EXPECT_EQ(figures, std::vector<std::string>{"11"});
}

// A driver signed for next season names that team under "Next season": a
// team name of as many letters as its record holds (all "W", one word)
// shows as the team's short name, right of the caption and within the
// card's column.
TEST(Markets, TheCardsNextSeasonTeamKeepsBesideItsCaption) {
    MarketWorld world;
    for (int32_t t = 1; t <= kTeamCount; ++t) {
        std::memset(g_teams[t].name, 'W', sizeof g_teams[t].name - 1);
        g_teams[t].name[sizeof g_teams[t].name - 1] = '\0';
    }
    // Every driver signed by the first team for next season.
    for (int32_t d = 1; d <= kDriverCount; ++d) g_drivers[d].pending_team = 1;
    const std::vector<text_log::Run> runs = first_driver_card_texts();
    const std::vector<const text_log::Run*> line = beside(runs, "Next season", market_layout::kRightValueRight);
    ASSERT_EQ(line.size(), 2u) << "no driver card shown, or no team beside its caption";
    EXPECT_EQ(std::string(line[1]->text), std::string(g_teams[1].short_name));
    EXPECT_GT(line[1]->ink.x1, line[0]->ink.x2) << line[1]->text;
    EXPECT_LE(line[1]->ink.x2, market_layout::kRightValueRight);
}

TEST(Markets, EachPlayersChoicesTravelInHisBlock) {
    auto block = std::make_unique<PlayerState>();
    g_market.kind = 2;
    g_market.sort = 7;
    g_market.job = 16;
    g_market.driver_view = 1;
    g_market.cursor = 4;
    g_market.strip_top = 4;
    store_live_player(*block);
    EXPECT_EQ(block->market_first_line, 4) << "the logo strip";
    EXPECT_EQ(block->driver_market_buttons[0], 2);
    EXPECT_EQ(block->driver_market_buttons[2], 7);
    EXPECT_EQ(block->engineer_market_buttons[0], 16);
    EXPECT_EQ(block->driver_market_word, 1);
    reset_market_choices();
    g_market.cursor = 9;
    take_live_player(*block);
    EXPECT_EQ(g_market.kind, 2);
    EXPECT_EQ(g_market.sort, 7);
    EXPECT_EQ(g_market.job, 16);
    EXPECT_EQ(g_market.driver_view, 1);
    EXPECT_EQ(g_market.strip_top, 4);
    EXPECT_EQ(g_market.cursor, 9) << "the list position is one for the game";
}

} // namespace

// The person list's scroll bar: its thumb dragged 40 pixels down shows the
// 41st person (one pixel a person); the engineer card shows the yearly
// salaries and the premiums of the engineer's section.
TEST(Markets, TheScrollBarsThumbIsDraggedAndTheEngineerCardShowsItsSection) {
    const std::string to_agency = "wait_picture 0x4ED5DB\nwait 50\nclick 500 160\nwait_picture 0x413F30\nwait 40\n";
    const ProgramRun run = Program().run(
        to_agency +
            "click 584 422\nwait_picture 0x15E73F7\nwait 40\nclick 230 66\nwait 20\n"
            "move 556 110\ndown\nwait 5\nmove 556 130\nwait 5\nmove 556 150\nwait 5\nup\nwait 10\n"
            "click 491 400\nwait 100\nclick 480 422\nwait_picture 0x1611DC1\nwait 40\n",
        kQuickStartTeam9, "scroll");
    ASSERT_EQ(run.code, 0) << run.out << run.trace;
    EXPECT_NE(run.trace.find(" at 41/59\n"), std::string::npos) << run.trace;
    const size_t at = run.trace.find("market section ");
    ASSERT_NE(at, std::string::npos) << run.trace;
    int section = 0, staff = 0, salaries = 0, premiums = 0;
    ASSERT_EQ(std::sscanf(run.trace.c_str() + at, "market section %d: staff %d, salaries %d, premiums %d", &section, &staff,
                          &salaries, &premiums),
              4);
    EXPECT_EQ(staff > 0, salaries > 0) << run.trace.substr(at, 80);
}
