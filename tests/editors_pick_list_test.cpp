// The pop-up list chooser: its measures (cut to the screen and to the
// caller's ranges), choosing on the press, cancelling, the screen as before
// afterwards, and the release of the choosing press reaching nothing. The
// list is shown over a screen of the runner whose frames run on under it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors/pick_list.h"
#include "engine/game_link.h"
#include "engine/cursor.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "editors_support.h"
#include "engine_input_support.h"
#include "platform/script.h"
#include "platform/trace.h"
#include "world/locations.h"

namespace {

constexpr int32_t kFirstElement = 43, kLastElement = 101, kFirstHotspot = 36, kLastHotspot = 94;

// Every glyph 6 pixels wide: widths are easy to count.
uint8_t g_even_widths[256];
ScreenElement g_dummy_glyphs;

void open_even_list(int32_t count, int32_t columns, int32_t row_height, int32_t last_hotspot = kLastHotspot) {
    init_char_map();
    std::memset(g_even_widths, 6, sizeof g_even_widths);
    open_pick_list(kFirstElement, kLastElement, kFirstHotspot, last_hotspot, 8, row_height, &g_dummy_glyphs,
                   g_even_widths, count, columns);
}

std::string name_of_length(int n, char c) { return std::string(static_cast<size_t>(n), c); }

int g_clicks = 0;
int32_t g_clicked_id = 0;
void count_click(ScreenElement* e, int32_t) {
    ++g_clicks;
    g_clicked_id = e->value;
    plat::trace("test", "click %d", e->value);
}

// The screen under the list: it shows the list opened before and ends with
// the choice, or, when it keeps going after it, once a click reached one of
// its own elements or its frames ran out.
int32_t g_choice = -1;
int32_t g_frames_after_choice = 0;
void (*g_screen_under_list)() = nullptr;

// The rows as the choice finds them: the list closed before it, every row
// an inert click area, every row's hotspot off.
bool g_rows_let_go = false;

void take_choice(int32_t choice) {
    g_choice = choice;
    g_rows_let_go = g_pick_list == nullptr;
    for (int32_t k = 0; k <= kLastElement - kFirstElement; ++k) {
        const ScreenElement& row = g_screen_elements[kFirstElement + k];
        g_rows_let_go = g_rows_let_go && element_has_behaviour(row, kBehaviourClickArea) && row.value == 255;
    }
    for (int32_t h = kFirstHotspot; h <= kLastHotspot; ++h) g_rows_let_go = g_rows_let_go && !g_screen_hotspots[h].active;
    if (g_frames_after_choice == 0) end_screen(0);
}

void show_list_over_screen() {
    if (g_screen_under_list != nullptr) g_screen_under_list();
    show_pick_list(take_choice);
}

void count_frames_after_choice() {
    if (g_choice < 0) return;
    if (g_clicks > 0 || --g_frames_after_choice <= 0) end_screen(0);
}

int32_t run_list_screen(int32_t frames_after_choice = 0, void (*build)() = nullptr) {
    g_choice = -1;
    g_frames_after_choice = frames_after_choice;
    g_screen_under_list = build;
    const ScreenRun run = {.name = "list",
                           .code = 1090,
                           .elements = kLastElement,
                           .zones = kLastHotspot,
                           .build = show_list_over_screen,
                           .before_input = step_pick_list,
                           .after_frame = count_frames_after_choice,
                           .right_button = cancel_pick_list};
    run_screen(run);
    return g_choice;
}

// The real interface font and a running screen behind the list.
struct ListScreen : InputScreen {
    std::vector<uint8_t> work, background;
    ListScreen() {
        init_char_map();
        install_element_behaviours();
        load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
        unpack_font_glyphs();
        start_game_timer();
        reset_mouse_state();
        redraw_mouse_cursor();
        g_clicks = 0;
        g_game_link.on_click = count_click;
        work.assign(g_work_buffer, g_work_buffer + kScreenBytes);
        background.assign(g_background_buffer, g_background_buffer + kScreenBytes);
    }
    ~ListScreen() {
        close_pick_list();
        stop_game_timer();
        g_game_link.on_click = [](ScreenElement*, int32_t) {};
        free_element_frames(g_font_d, 96);
        free_element_frames(g_font_d_source, 96);
    }
    void open(int32_t count, int32_t columns, const std::string& stem) {
        open_pick_list(kFirstElement, kLastElement, kFirstHotspot, kLastHotspot, 8, 9, &g_font_d, g_font_d_widths, count,
                       columns);
        for (int32_t k = 1; k <= count; ++k) set_pick_list_entry(k, (stem + std::to_string(k)).c_str());
    }
    void script(const std::string& s) {
        std::string error;
        ASSERT_TRUE(plat::script_parse(s, error)) << error;
    }
    void expect_screen_as_before() {
        EXPECT_EQ(first_difference(work.data(), g_work_buffer, kScreenBytes), -1) << "work buffer";
        EXPECT_EQ(first_difference(background.data(), g_background_buffer, kScreenBytes), -1) << "background";
        EXPECT_EQ(g_editor_list_open, 0);
    }
};

} // namespace

TEST(PickList, MeasuresAreCutToTheScreenAndToTheCallersRanges) {
    struct Case {
        const char* what;
        int32_t count, filled, columns, row_height, name_length, last_hotspot;
        int32_t laid_out, rows, widest, width, height;
    };
    const Case cases[] = {
        {"59 in 3 columns", 59, 59, 3, 9, 5, kLastHotspot, 59, 20, 30, 3 * 30 + 80, 20 * 11 + 40},
        {"one entry", 1, 1, 1, 11, 5, kLastHotspot, 1, 1, 30, 30 + 40, 11 + 42},
        {"39 characters in 3 columns", 59, 59, 3, 9, 39, kLastHotspot, 59, 20, 186, 638, 260},
        {"more entries than hotspots", 59, 59, 3, 9, 5, kFirstHotspot + 39, 40, 14, 30, 170, 14 * 11 + 40},
        {"more rows than the screen", 100, 100, 1, 9, 5, kFirstHotspot + 99, 40, 40, 30, 70, 480},
        {"blank entries at the end", 10, 3, 1, 9, 5, kLastHotspot, 3, 3, 30, 70, 3 * 11 + 40},
    };
    for (const Case& c : cases) {
        open_even_list(c.count, c.columns, c.row_height, c.last_hotspot);
        for (int32_t k = 1; k <= c.filled; ++k) set_pick_list_entry(k, name_of_length(c.name_length, 'a').c_str());
        const PickListLayout l = measure_pick_list();
        EXPECT_EQ(l.count, c.laid_out) << c.what;
        EXPECT_EQ(l.rows, c.rows) << c.what;
        EXPECT_EQ(l.widest, c.widest) << c.what;
        EXPECT_EQ(l.width, c.width) << c.what;
        EXPECT_EQ(l.height, c.height) << c.what;
        EXPECT_LE(l.width, 640) << c.what;
        EXPECT_LE(l.height, 480) << c.what;
        close_pick_list();
    }
    // 59 in 3 columns: the last column holds 19.
    open_even_list(59, 3, 9);
    for (int32_t k = 1; k <= 59; ++k) set_pick_list_entry(k, "abc");
    EXPECT_EQ(59 - 2 * measure_pick_list().rows, 19);
    // A blank entry before others stays and is measured as its placeholder.
    set_pick_list_entry(5, "");
    const PickListLayout l = measure_pick_list();
    EXPECT_EQ(l.count, 59);
    EXPECT_EQ(l.widest, 6 * static_cast<int32_t>(std::strlen(kPickBlankEntry)));
    close_pick_list();
    // Entries are cut to 39 characters and a terminator.
    open_even_list(1, 1, 9);
    set_pick_list_entry(1, name_of_length(60, 'x').c_str());
    EXPECT_EQ(std::strlen(g_pick_list->entries[1]), 39u);
    close_pick_list();
}

TEST(PickList, ALeftPressOnARowChoosesItAtOnce) {
    ListScreen screen;
    screen.open(59, 3, "Driver ");
    int x = 0, y = 0;
    pick_row_centre(measure_pick_list(), 25, 9, x, y);   // column 2, row 5
    screen.script("wait 20\nmove " + std::to_string(x) + " " + std::to_string(y) + "\nwait 5\ndown\nwait 40\nup\nwait 5\n");
    EXPECT_EQ(run_list_screen(), 25);
    EXPECT_EQ(g_left_held, 1) << "chosen on the press, before the release";
    screen.expect_screen_as_before();
    EXPECT_EQ(g_clicks, 0);
    EXPECT_TRUE(g_rows_let_go) << "the list closed, its rows inert, before the choice was taken";
}

TEST(PickList, APressBesideTheRowsKeepsItOpenAndTheRightButtonCancels) {
    ListScreen screen;
    screen.open(5, 1, "Entry ");
    const PickListLayout l = measure_pick_list();
    const int inside_x = 320 - l.width / 2 + 4, inside_y = 240 - l.height / 2 + 4;
    screen.script("wait 20\nclick " + std::to_string(inside_x) + " " + std::to_string(inside_y) +
                  "\nwait 20\nclick 10 10\nwait 20\nshot open.png\nclick 600 20 right\nwait 5\n");
    EXPECT_EQ(run_list_screen(), 0);
    EXPECT_NE(screen.platform.trace_text().find("shot open.png"), std::string::npos) << "still open after two presses";
    screen.expect_screen_as_before();
    EXPECT_EQ(g_clicks, 0);
}

namespace {

int g_button_x = 0, g_button_y = 0;

// A push button of the screen under the first row.
void place_button_under_first_row() {
    ScreenElement& button = g_screen_elements[1];
    make_push_button(button, 1);
    button.frame = 1;
    set_hotspot_rect(1, "button", g_button_x - 10, g_button_y - 5, g_button_x + 10, g_button_y + 5, 1);
}

} // namespace

TEST(PickList, TheReleaseOfTheChoosingPressReachesNoButton) {
    ListScreen screen;
    screen.open(59, 3, "Driver ");
    pick_row_centre(measure_pick_list(), 1, 9, g_button_x, g_button_y);
    const std::string at = std::to_string(g_button_x) + " " + std::to_string(g_button_y);
    // The screen's frames go on after the choice: the release 30 ticks after
    // the press fires nothing; a new click on the button does.
    screen.script("wait 20\nmove " + at + "\nwait 5\ndown\nwait 30\nup\nwait 30\nshot released.png\nclick " + at +
                  "\nwait 30\n");
    ASSERT_EQ(run_list_screen(200, place_button_under_first_row), 1);
    const std::string trace = screen.platform.trace_text();
    const size_t released = trace.find("shot released.png");
    ASSERT_NE(released, std::string::npos) << "the screen ran past the release";
    EXPECT_NE(trace.find("test click 1", released), std::string::npos) << trace;
    EXPECT_EQ(g_left_held, 0);
    EXPECT_EQ(g_clicks, 1) << "only the new click, not the release of the choosing press";
    EXPECT_EQ(g_clicked_id, 1);
}

TEST(PickList, LongNamesInThreeColumnsStayOnTheScreen) {
    ListScreen screen;
    screen.open(59, 3, name_of_length(37, 'W'));
    const PickListLayout l = measure_pick_list();
    EXPECT_LE(l.width, 640);
    EXPECT_GE(320 - l.width / 2, 0);
    screen.script("wait 20\nshot long.png\nclick 5 5 right\nwait 5\n");
    EXPECT_EQ(run_list_screen(), 0);
    screen.expect_screen_as_before();
}

// A person's name with its team's tag longer than an entry's 39 characters
// keeps the tag whole: the name gives up its first name to the initial (the
// team editor's lists of drivers and leaders at the records' widest names).
TEST(PickList, ALongPersonsNameKeepsItsTagWhole) {
    open_even_list(3, 1, 9);
    g_pick_list->person_names = 1;
    const std::string name = "Wolfgang " + name_of_length(30, 'W');
    set_pick_list_entry(1, (name + " (WWWWWWWWWWWWWWWW)").c_str());
    set_pick_list_entry(2, (name + " (FREE)").c_str());
    set_pick_list_entry(3, "Ann Lee (FREE)");
    for (const auto& [k, tag] : {std::pair{1, std::string(" (WWWWWWWWWWWWWWWW)")}, std::pair{2, std::string(" (FREE)")}}) {
        const std::string entry = g_pick_list->entries[k];
        ASSERT_GE(entry.size(), tag.size()) << entry;
        EXPECT_EQ(entry.substr(entry.size() - tag.size()), tag) << entry;
        EXPECT_EQ(entry.substr(0, 3), "W. ") << entry;
        EXPECT_LE(entry.size(), 39u) << entry;
    }
    EXPECT_EQ(std::string(g_pick_list->entries[3]), "Ann Lee (FREE)");
    close_pick_list();
}
