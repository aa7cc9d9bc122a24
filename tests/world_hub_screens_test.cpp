// The hub screens' runner, the advertising-area pickers, the objectives box
// of the options screen and the new-regulations screen with the designs and
// parts a rule change has made illegal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "test_paths.h"
#include "content/resources.h"
#include "editors_support.h"
#include "engine/element_lists.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/global_sprites.h"
#include "world/players.h"
#include "world/hot_seat.h"
#include "engine/video.h"
#include "engine/turn_bar.h"
#include "engine/sprite_sets.h"
#include "engine/blitters.h"
#include "engine/keyboard.h"
#include "platform/scancodes.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "screens/headquarters_hub.h"
#include "screens/hub_common.h"
#include "screens/hub_runner.h"
#include "world/hub_words.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/objectives.h"
#include "screens/options_screen.h"
#include "world/part_tables.h"
#include "screens/regulation_screens.h"
#include "world/regulations.h"

namespace {

// --- the pickers -------------------------------------------------------------------

std::vector<int32_t>& picked() {
    static std::vector<int32_t> ids;
    return ids;
}
void record_pick(ScreenElement* /*element*/, int32_t id) { picked().push_back(id); }

struct PickerTest : ::testing::Test {
    // Exactly one screen of mask on the heap, so that a read past it is caught.
    std::unique_ptr<uint8_t[]> mask{new uint8_t[kAdvertMaskWidth * kAdvertMaskHeight]()};
    const size_t bytes = kAdvertMaskWidth * kAdvertMaskHeight;
    uint8_t classes[200] = {};
    void SetUp() override {
        for (int32_t i = 0; i <= kAreaClassDisplay; ++i) g_screen_elements[i] = ScreenElement{};
        for (int32_t i = kFirstAreaElement; i <= kLastAreaElement; ++i) g_screen_elements[i].value = 100 + i;
        picked().clear();
        g_left_pressed = 0;
    }
    void fill(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t code) {
        for (int32_t r = y; r < y + h; ++r) std::memset(&mask[static_cast<size_t>(r) * kAdvertMaskWidth + x], code, w);
    }
    void hover(int32_t x, int32_t y, bool press) {
        g_hit_x = x;
        g_hit_y = y;
        g_left_pressed = press ? 1 : 0;
        pick_advert_area_in_offer(mask.get(), bytes, classes, sizeof classes, record_pick);
    }
};

TEST_F(PickerTest, TheMaskIsReadWithinItsBytesAtEveryEdge) {
    fill(0, 0, 640, 480, 120);
    struct Case {
        int32_t x, y;
        size_t bytes;
        int32_t code;
    } cases[] = {
        {0, 0, bytes, 120},   {639, 479, bytes, 120},   // the last pixel
        {640, 479, bytes, 0}, {639, 480, bytes, 0},     // the hit point of a pointer at (639, 479)
        {640, 480, bytes, 0}, {-1, 5, bytes, 0},
        {639, 479, bytes - 1, 0},                       // a mask shorter than the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(advert_area_code_at(mask.get(), c.bytes, c.x, c.y), c.code) << c.x << "," << c.y;
    // The picker itself with the pointer in the corner: nothing past the mask is read.
    hover(640, 480, true);
    EXPECT_TRUE(picked().empty());
}

TEST_F(PickerTest, AnAreaHighlightsShowsItsClassAndTakesOneClickPerPress) {
    // Codes and their class-table index, the four bands of the map.
    const int32_t index_cases[][2] = {{7, 7}, {32, 7}, {79, 54}, {80, 30}, {111, 61}, {112, 41}, {158, 87}};
    for (const auto& c : index_cases) EXPECT_EQ(advert_area_class_index(c[0]), c[1]) << c[0];

    fill(100, 100, 20, 10, 120);   // element 20's area (code 120)
    classes[advert_area_class_index(120)] = 4;
    hover(105, 105, false);
    EXPECT_EQ(g_screen_elements[20].param[0], 1);
    EXPECT_EQ(g_screen_elements[kAreaClassDisplay].value, 4);
    hover(105, 105, true);
    hover(106, 105, true);
    EXPECT_EQ(picked(), std::vector<int32_t>{220}) << "one click until the button is released";
    hover(106, 105, false);
    hover(106, 105, true);
    EXPECT_EQ(picked().size(), 2u);
    hover(300, 300, false);
    EXPECT_EQ(g_screen_elements[20].param[0], 0);
    EXPECT_EQ(g_screen_elements[kAreaClassDisplay].value, 0);
}

// --- the objectives box ------------------------------------------------------------

TEST(OptionsMissionsBox, HeightAndLinesFollowTheSetObjectives) {
    struct Case {
        const char* what;
        int32_t off;
        int32_t mission[kMissionWords];
        int32_t top, height;
        std::vector<std::string> lines;
    } cases[] = {
        {"objectives off", 1, {}, 404, 19, {"no objective set"}},
        {"seasons only", 0, {0, 2}, 404, 19, {"Seasons: to end 1998"}},
        {"seasons, drivers' title and points: one of them",
         0,
         {0, 2, 1, 1, 0, 0, 40},
         364,
         59,
         {"Seasons: to end 1998", "1 x 1 place in the drivers wc", "min. 40 wc points per season", "",
          "Only one objective is to be fulfilled."}},
        {"all of places and constructors",
         0,
         {1, 0, 0, 0, 2, 3, 0, 2, 5},
         374,
         49,
         {"2 x 3 place in the constructors wc", "min. 5 x 2 place per season", "",
          "All objectives are to be fulfilled !"}},
    };
    for (const Case& c : cases) {
        g_objectives_off = c.off;
        std::memcpy(g_mission, c.mission, sizeof g_mission);
        int32_t top = 0, height = 0;
        missions_box_extent(top, height);
        EXPECT_EQ(top, c.top) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
        EXPECT_EQ(top + height - 1, 422) << c.what << ": the bottom stays";
        std::vector<std::string> lines;
        char line[80];
        for (int32_t i = 0; missions_box_line(i, line, sizeof line); ++i) lines.push_back(line);
        EXPECT_EQ(lines, c.lines) << c.what;
    }
    g_objectives_off = 0;
    std::memset(g_mission, 0, sizeof g_mission);
}

// --- the runner and the new regulations ----------------------------------------------

struct HubScreenBench : InputScreen {
    HubScreenBench() {
        start_editors_engine();
        install_world_screens();
        g_game_link.on_click = dispatch_headquarters_command;
        g_hub_build_callback = nullptr;
        g_hub_leave_callback = nullptr;
        g_active_leave_flag = nullptr;
        g_location_mode = kAtHeadquarters;
        g_sub_screen_open = 0;
    }
    ~HubScreenBench() { stop_game_timer(); }
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
};

std::vector<std::string>& hub_calls() {
    static std::vector<std::string> calls;
    return calls;
}
void record_leave(int32_t a, int32_t b) { hub_calls().push_back("leave " + std::to_string(a) + std::to_string(b)); }
void record_build(int32_t redraw) { hub_calls().push_back("build " + std::to_string(redraw)); }
// A screen that is done as soon as it is built, leaving a follow-on code.
int32_t g_follow_on = 0;
void build_done_screen(uint32_t picture, int32_t) {
    show_picture(kMainResourceFile, picture);
    g_next_screen = g_follow_on;
    g_screen_done = 1;
}
void close_nothing(uint32_t) {}

TEST(HubRunner, AChainOfScreensFadesInTheOfficePaletteOnceAndPaintsTheHubOnlyAtItsEnd) {
    HubScreenBench run;
    g_hub_leave_callback = record_leave;
    g_hub_build_callback = record_build;
    hub_calls().clear();
    const HubScreenPlan plan = {build_done_screen, close_nothing, 4, 3, HubSide::callbacks, TickWait::timer,
                                HubRedraw::without_follow_on, nullptr, 0, "test"};
    g_follow_on = 200;
    EXPECT_EQ(run_hub_screen(plan, rsc::regulations_flags_picture, 1000), 200);
    EXPECT_EQ(g_sub_screen_open, 1);
    g_follow_on = 0;
    EXPECT_EQ(run_hub_screen(plan, rsc::regulations_design_picture, 200), 0);
    EXPECT_EQ(hub_calls(), (std::vector<std::string>{"leave 01", "build 0", "leave 00", "build 1"}));
    EXPECT_EQ(count_of(run.platform.trace_text(), " palette 0x9C525F"), 1) << run.platform.trace_text();
}

// The objectives box waits for its click while the turn's playing time
// runs: the turn bar steps on under it and stays where it stepped to when
// the box puts back what it covered; a turn whose time runs out while the
// box is open has its end raised then, not when the box has closed.
TEST(OptionsMissionsBox, TheTurnTimeRunsWhileTheBoxWaitsForItsClick) {
    struct Case {
        const char* what;
        int32_t bar_x;
        int32_t least_x;      // where the bar has got to at least
        int32_t time_up;      // the turn signal as the box closes
    } const cases[] = {
        {"a turn under way", 100, 140, 0},
        {"the turn's last step", kTurnBarSteps - 1, kTurnBarSteps, 1},
    };
    HubScreenBench run;
    load_sprite_set(g_turn_bar_element, rsc::turn_bar, 0);
    start_game_timer();
    g_timer_paused = 0;
    g_hot_seat = 1;
    g_players_left = 2;
    g_turn_time_minutes = 1;   // a step every 11 ticks
    g_objectives_off = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_turn_signal = 0;
        g_turn_time_up_latch = 0;
        fill_pattern(g_background_buffer, 3);
        std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
        place_turn_bar(c.bar_x, kTurnBarY);
        draw_turn_bar();
        present_screen();
        g_turn_ticks = 0;
        run.script("wait 600\nclick 200 200\nwait 5\n");
        open_missions_box();
        EXPECT_GE(g_turn_bar_element.x, c.least_x);
        EXPECT_EQ(g_turn_signal, c.time_up);
        // The whole screen as it was, the bar where it stepped to.
        std::vector<uint8_t> expected(g_background_buffer, g_background_buffer + kScreenBytes);
        draw_element_clipped_to_screen(expected.data(), g_turn_bar_element);
        int32_t off = 0;
        for (int32_t i = 0; i < kScreenBytes; ++i) off += g_work_buffer[i] != expected[i];
        EXPECT_EQ(off, 0) << "pixels off the screen under the box and the bar";
    }
    g_hot_seat = 0;
    g_players_left = 1;
    g_turn_signal = 0;
    free_element_frames(g_turn_bar_element, 1);
}

// Every objective at its widest (ten titles in 24th place, all the points
// of a season, 17 places): each line's count, its dash and its unit stand
// clear of the line's text and of each other, inside the box's frame; the
// box is as wide as the screen's layout gives it at least, and wider only
// as its lines need.
TEST(OptionsMissionsBox, TheWidestLinesKeepTheirCountsClearOfTheirTexts) {
    g_objectives_off = 0;
    g_drivers_title_progress = g_constructors_title_progress = 10;
    g_season_points_progress = 357;
    g_season_places_progress = 17;
    struct Case {
        const char* what;
        int32_t mission[kMissionWords];
        bool wider;
    } const cases[] = {
        {"the drivers' title and points", {0, 0, 1, 1, 0, 0, 40, 0, 0}, false},
        {"the constructors' title in first place", {0, 0, 0, 0, 1, 1, 0, 0, 0}, true},
        {"every objective at its widest", {1, 10, 10, 24, 10, 24, 357, 24, 17}, true},
    };
    constexpr int32_t kBoxLeft = 133, kBoxRight = 133 + 203 - 1, kBoxFrame = 192;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HubScreenBench run;
        // The options screen's font.
        load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
        unpack_font_glyphs();
        std::memcpy(g_mission, c.mission, sizeof g_mission);
        std::memset(g_work_buffer, 0, kScreenBytes);
        // The texts and the box's right edge as the open box shows them.
        static std::vector<text_log::Box> inks;
        static int32_t right;
        inks.clear();
        plat::set_script_probe([] {
            for (int32_t i = 0; i < text_log::run_count(); ++i) inks.push_back(text_log::run_at(i).ink);
            right = kBoxLeft;
            while (right + 1 < kScreenWidth && g_work_buffer[422 * kScreenWidth + right + 1] == kBoxFrame) ++right;
        });
        text_log::set_text_log_on(true);
        text_log::clear_text_log();
        run.script("wait 5\nprobe\nclick 200 200\nwait 5\n");
        open_missions_box();
        text_log::reset_text_log();
        plat::set_script_probe(nullptr);
        EXPECT_EQ(right > kBoxRight, c.wider) << "the box's right edge at " << right;
        EXPECT_GE(right, kBoxRight);
        ASSERT_GE(inks.size(), 4u) << "a counted line's text, dash, count and unit";
        for (size_t a = 0; a < inks.size(); ++a) {
            EXPECT_GT(inks[a].x1, kBoxLeft) << "text " << a;
            EXPECT_LT(inks[a].x2, right) << "text " << a;
            for (size_t b = a + 1; b < inks.size(); ++b) {
                const bool rows = inks[a].y1 <= inks[b].y2 && inks[b].y1 <= inks[a].y2;
                const bool columns = inks[a].x1 <= inks[b].x2 && inks[b].x1 <= inks[a].x2;
                EXPECT_FALSE(rows && columns) << "texts " << a << " and " << b;
            }
        }
        free_element_frames(g_font_d_source, kCodedFontGlyphs);
        free_element_frames(g_font_d, kCodedFontGlyphs);
    }
    std::memset(g_mission, 0, sizeof g_mission);
    g_drivers_title_progress = g_constructors_title_progress = g_season_points_progress = g_season_places_progress = 0;
}

// A hub's loop names its hub for as long as it runs: a screen opened from
// an inner hub (the agency's lobby in the headquarters) leaves and builds
// that one, and when the inner loop ends the outer hub is the running one
// again; with no hub running a screen leaves and builds nothing.
TEST(HubRunner, AnInnerHubGivesTheOuterOneBackAndWithoutAHubNothingIsLeftOrBuilt) {
    HubScreenBench run;
    hub_calls().clear();
    leave_running_hub(1, 0);
    build_running_hub(1);
    EXPECT_TRUE(hub_calls().empty());
    {
        const RunningHub outer(record_build, record_leave);
        leave_running_hub(1, 1);
        {
            const RunningHub inner([](int32_t redraw) { hub_calls().push_back("inner build " + std::to_string(redraw)); },
                                   [](int32_t a, int32_t b) {
                                       hub_calls().push_back("inner leave " + std::to_string(a) + std::to_string(b));
                                   });
            leave_running_hub(0, 1);
            build_running_hub(0);
        }
        build_running_hub(1);
    }
    EXPECT_EQ(g_hub_build_callback, nullptr);
    EXPECT_EQ(g_hub_leave_callback, nullptr);
    EXPECT_EQ(hub_calls(), (std::vector<std::string>{"leave 11", "inner leave 01", "inner build 0", "build 1"}));
}

TEST(RegulationScreens, TheNoticeOpensTheNewRulesWhichCountEraseAndClearIt) {
    HubScreenBench run;
    reset_regulations();
    std::memset(g_designs, 0, sizeof g_designs);
    std::memset(g_parts, 0, sizeof g_parts);
    std::memset(g_design_slots, 0, sizeof g_design_slots);
    const auto design = [](int32_t i, int32_t kind, int32_t length, int32_t width, int32_t finished) {
        DesignRecord& d = g_designs[i];
        d.part_kind = kind;
        d.length_mm = length;
        d.width_mm = width;
        d.finished = finished;
        d.development_days = 2;
    };
    design(1, kPartFrontWing, 2000, 100, 1);   // too long
    design(2, kPartRearWing, 100, 100, 1);
    design(3, kPartFloor, 100, 2000, 0);       // too wide, in development in work slot 1
    g_designs[3].in_development = 1;
    g_design_slots[0] = 3;
    design(4, kPartRearWing, 100, 100, 0);     // waiting in the queue
    const auto part = [](int32_t i, int32_t kind, int32_t design_index, int32_t entry, int32_t location) {
        PartRecord& p = g_parts[i];
        p.kind = kind;
        p.design = design_index;
        p.entry_kind = entry;
        p.location = location;
    };
    part(1, kPartFrontWing, 1, kEntryOwn, kInStore);
    part(2, kPartFrontWing, 1, kEntryOwn, kOnTransporter);   // not counted
    part(3, kPartFrontWing, 1, kEntryOrdered, kOnCar1);
    part(4, kPartFrontWing, 1, kEntryOwn, kInStore);
    g_parts[4].design_class = 255;                         // bought in: not counted
    g_rule_changed[3] = 50;

    // With a notice the zone opens the new regulations, without it the design tab.
    g_rule_notice = 0;
    EXPECT_EQ(translate_headquarters_hub_zone(6), kDesignTabCode);
    g_rule_notice = 1;
    EXPECT_EQ(translate_headquarters_hub_zone(6), kNewRegulationsCode);
    // The frame's global check has shown the notice's box by then.
    g_rule_notice = 3;

    // Erase designs, yes; then OK.
    run.script("wait_picture 0x117C2DA\nwait 30\nclick 250 380\nwait 20\nclick 370 230\nwait 30\nclick 480 440\n"
               "wait 30\n");
    EXPECT_EQ(run_location_screen(HubScreen::regulations, rsc::new_regulations_picture, kNewRegulationsCode), 0);
    const std::string trace = run.platform.trace_text();
    EXPECT_NE(trace.find("regulations affected 1 1 1 1"), std::string::npos) << trace;
    EXPECT_NE(trace.find("regulations 2 designs erased"), std::string::npos) << trace;
    EXPECT_NE(trace.find("regulations affected 0 0 0 0"), std::string::npos) << trace;
    EXPECT_EQ(g_rule_notice, 0) << "closing the new regulations clears the notice";
    // The designs that stay moved down; the work slot took the queued one.
    EXPECT_EQ(g_designs[1].part_kind, kPartRearWing);
    EXPECT_EQ(g_designs[3].part_kind, 0);
    EXPECT_EQ(g_design_slots[0], 2);
    EXPECT_EQ(g_designs[2].in_development, 1);
    EXPECT_EQ(g_parts[1].design_class, 255) << "only the bought-in part of the erased design stays";
    EXPECT_EQ(g_parts[2].kind, 0);
    std::memset(g_rule_changed, 0, sizeof g_rule_changed);
}

// The texts a probe of the running screen finds drawn, every probe's.
std::vector<std::string>& probed_texts() {
    static std::vector<std::string> texts;
    return texts;
}
void collect_drawn_texts() {
    for (int32_t i = 0; i < text_log::run_count(); ++i) probed_texts().push_back(text_log::run_at(i).text);
}

// The regulations write the date in its long form, as every screen but the
// hubs, the limits in four digits and their changes in four digits behind
// their sign.
TEST(RegulationScreens, TheDateIsTheLongFormAndTheLimitsHaveFourDigits) {
    HubScreenBench run;
    reset_regulations();
    g_date = GameDate{10, 7, 3, 1998, 10 * 360'000};
    g_rule_changed[3 * 8] = 50;       // rear wing, length: 800 mm
    g_rule_changed[3 * 0 + 1] = -20;  // front, width: 390 mm
    g_max_length[8] = 850;
    g_max_width[0] = 370;
    g_rule_notice = 3;
    text_log::set_text_log_on(true);
    plat::set_script_probe(collect_drawn_texts);
    struct Case {
        const char* what;
        uint32_t picture;
        int32_t code;
        const char* ok;
        std::vector<std::string> texts;
    } cases[] = {
        {"design tab", rsc::regulations_design_picture, kDesignTabCode, "click 480 410\n",
         {"07.03.1998", "0850", "0370", "0880"}},
        {"new regulations", rsc::new_regulations_picture, kNewRegulationsCode, "click 480 440\n",
         {"07.03.1998", "0850", "+ 0050", "0370", "- 0020"}},
    };
    for (const Case& c : cases) {
        probed_texts().clear();
        run.script(std::string("wait_picture ") + std::to_string(c.picture) + "\nwait 30\nprobe\n" + c.ok + "wait 30\n");
        EXPECT_EQ(run_location_screen(HubScreen::regulations, c.picture, c.code), 0) << c.what;
        for (const std::string& t : c.texts)
            EXPECT_NE(std::find(probed_texts().begin(), probed_texts().end(), t), probed_texts().end())
                << c.what << ": no \"" << t << "\"";
        EXPECT_EQ(std::find(probed_texts().begin(), probed_texts().end(), "07.03"), probed_texts().end()) << c.what;
    }
    plat::set_script_probe(nullptr);
    text_log::reset_text_log();
    std::memset(g_rule_changed, 0, sizeof g_rule_changed);
    g_rule_notice = 0;
}

} // namespace

namespace {

TEST(HubScreenShapes, EveryScreenHasItsPicturePaletteAndAHelpFileThatExists) {
    struct Case {
        HubScreen screen;
        const char* help;
        uint32_t palette;
    } cases[] = {
        {HubScreen::test_drive, "M12", rsc::common_office_palette},
        {HubScreen::options, "ESAVE", rsc::common_office_palette},
        {HubScreen::regulations, "FIA", rsc::common_office_palette},
        {HubScreen::newspaper, "PRESSE", rsc::common_office_palette},
        {HubScreen::team_morale, "ING", rsc::common_office_palette},
        {HubScreen::section_staff, "MECH", rsc::common_office_palette},
        {HubScreen::supplier_contract, "VERTRAG", rsc::common_office_palette},
        {HubScreen::buildings, "GEBAEUDE", rsc::buildings_palette},
        {HubScreen::sponsor_contacts, "SPONSOR1", rsc::common_office_palette},
        {HubScreen::sponsor_contracts, "SPONSOR2", rsc::common_office_palette},
        {HubScreen::sponsor_offer, "SPONSOR3", rsc::offer_screens_palette},
        {HubScreen::advertising_areas, "SPONSOR4", rsc::offer_screens_palette},
        {HubScreen::supplier_offers, "SPONSOR5", rsc::offer_screens_palette},
        {HubScreen::bank, "BANK", rsc::bank_palette},
        {HubScreen::fax_inbox, "MELDUNG", rsc::common_office_palette},
        {HubScreen::section_leaders, "AUTO", rsc::common_office_palette},
        {HubScreen::negotiation, "LOCA1", rsc::negotiation_palette},
        {HubScreen::balance_sheet, "BILANZ", rsc::common_office_palette},
        {HubScreen::season_history, "STAT", rsc::common_office_palette},
        {HubScreen::notebook, "ENOTIZ", rsc::common_office_palette},
        {HubScreen::two_way_choice, "BAORSP", rsc::common_office_palette},
        {HubScreen::driver_market, "VFAHRER", rsc::common_office_palette},
        {HubScreen::engineer_market, "VINGS", rsc::common_office_palette},
        {HubScreen::telemetry_graph, "TELEA", rsc::telemetry_palette},
        {HubScreen::telemetry_details, "TELEB", rsc::telemetry_palette},
        {HubScreen::telemetry_choice, "TELEC", rsc::telemetry_palette},
    };
    for (const Case& c : cases) {
        const HubScreenShape* s = find_hub_screen_shape(c.screen);
        ASSERT_NE(s, nullptr) << c.help;
        EXPECT_EQ(s->palette, c.palette) << c.help;
        const char* help = find_picture_help_name(s->picture);
        ASSERT_NE(help, nullptr) << c.help;
        EXPECT_STREQ(help, c.help);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(KORVANTA_GAME_DIR) / "ONLINE_E" /
                                            (std::string(c.help) + ".HLP")))
            << c.help;
    }
    // The other regulation pictures select their own help.
    EXPECT_STREQ(find_picture_help_name(rsc::regulations_design_picture), "FIAR");
    EXPECT_STREQ(find_picture_help_name(rsc::new_regulations_picture), "FIANR");
}

} // namespace

namespace {

TEST(BankQuickIcons, EachIconEndsTheBankForItsScreen) {
    struct Case {
        int32_t icon;
        int32_t state, hq_screen, site_screen, goto_screen, site_leave, hq_leave, done;
    } cases[] = {
        {1, kStateHeadquarters, 2, 0, 11, 1, 0, 1},  {2, kStateHeadquarters, 2, 0, 12, 1, 0, 1},
        {3, kStateHeadquarters, 2, 0, 21, 1, 0, 1},  {4, kStateHeadquarters, 2, 0, 15, 1, 0, 1},
        {8, kStateHeadquarters, 2, 0, 502, 1, 0, 1}, {5, kStateDevelopmentSite, 0, 7, 1, 0, 1, 1},
        {6, kStateDevelopmentSite, 0, 4, 104, 0, 1, 1}, {7, kStateDevelopmentSite, 0, 4, 104, 0, 1, 1},
        {9, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int32_t location_done = 0;
        g_active_leave_flag = &location_done;
        g_game_state = 0;
        g_hq_screen = g_site_screen = g_goto_screen = g_site_leave = g_hq_leave = g_screen_done = 0;
        g_sub_screen_open = 1;
        open_shortcut_from_bank(c.icon);
        EXPECT_EQ(g_game_state, c.state) << c.icon;
        EXPECT_EQ(g_hq_screen, c.hq_screen) << c.icon;
        EXPECT_EQ(g_site_screen, c.site_screen) << c.icon;
        EXPECT_EQ(g_goto_screen, c.goto_screen) << c.icon;
        EXPECT_EQ(g_site_leave, c.site_leave) << c.icon;
        EXPECT_EQ(g_hq_leave, c.hq_leave) << c.icon;
        EXPECT_EQ(g_screen_done, c.done) << c.icon;
        EXPECT_EQ(location_done, c.done) << c.icon;
        EXPECT_EQ(g_sub_screen_open, c.done ? 0 : 1) << c.icon;
    }
    g_active_leave_flag = nullptr;
    g_game_state = 0;
    g_hq_screen = 2;
    g_site_screen = 1;
    g_goto_screen = g_site_leave = g_hq_leave = g_screen_done = g_sub_screen_open = 0;
}

// The hubs' E and W end a game only for the scripts that drive it: a
// player's keyboard at a hub never does.
TEST(HubScriptKeys, OnlyAScriptEndsTheGameByAKey) {
    const int32_t kept_state = g_game_state;
    for (const bool scripted : {false, true}) {
        HeadlessPlatform platform(false, scripted ? "wait 100\n" : "");
        int32_t done = 0, leave = 0;
        g_last_key = plat::key::E;
        EXPECT_EQ(take_hub_script_key(kStateHeadquarters, &done, &leave), scripted ? 1 : 0) << scripted;
        EXPECT_EQ(done, scripted ? 1 : 0) << scripted;
        EXPECT_EQ(g_game_state, scripted ? kStateEndOfGame : kept_state) << scripted;
        g_game_state = kept_state;
        g_last_key = 0;
    }
}

} // namespace
