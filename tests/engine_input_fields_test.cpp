// The data editors' text field and bar gauge, driven through the frame
// cycle's input pass and renderer, with keys through the keyboard handler.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game_link.h"
#include "engine/element_behaviours.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/sprite_sets.h"
#include "engine/text_entry.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine_text_font_support.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/scancodes.h"
#include "test_support.h"
#include "world/locations.h"

namespace {

constexpr uint8_t kBackground = 7;
constexpr int32_t kFieldId = 5;
constexpr int32_t kInputFieldAction = 1090;
constexpr int32_t kFieldX = 100, kFieldY = 100, kFieldWidth = 80, kFieldHeight = 9;
constexpr int32_t kEditColour = 40, kIdleColour = 41;

std::vector<int32_t> g_dispatched;   // the action of each dispatch
void input_fields_record_dispatch(ScreenElement*, int32_t action) { g_dispatched.push_back(action); }

struct FieldScreen {
    HeadlessPlatform platform;
    FieldScreen() {
        plat::set_mode(plat::Mode::Vga640);
        install_test_font_d();
        std::memset(g_background_buffer, kBackground, sizeof g_background_buffer);
        std::memcpy(g_work_buffer, g_background_buffer, sizeof g_work_buffer);
        install_element_behaviours();
        hook_keyboard_interrupt();
        g_game_link.on_click = input_fields_record_dispatch;
        g_dispatched.clear();
    }
    ~FieldScreen() {
        unhook_keyboard_interrupt();
        free_all_screen_element_frames();
        release_test_font_d();
    }
};

ScreenElement& field() { return g_screen_elements[1]; }

void make_field(void* bound, const char* mask, int32_t width = kFieldWidth, int32_t style = 10) {
    ScreenElement& e = field();
    place_element(e, kFieldX, kFieldY, 0, 0);
    make_text_field(e, bound, mask, kFieldId, width, kFieldHeight, kEditColour, kIdleColour, style, &g_font_d,
                    g_font_d_widths);
}

// One frame: the input pass with the hotspot hit and the left button, then
// the renderer.
void frame(int32_t hit, bool pressed = false) {
    g_left_pressed = pressed ? 1 : 0;
    g_left_held = pressed ? 1 : 0;
    dispatch_element_input(2, hit, 0, kInputFieldAction);
    render_screen_elements(2);
}

// A press over the field, released over it.
void click_field() {
    frame(kFieldId, true);
    frame(kFieldId);
    frame(kFieldId);
}

// Each key through the keyboard handler, one frame pressed and one released.
void key(uint8_t code) {
    plat::deliver_key(code);
    frame(kFieldId);
    plat::deliver_key(static_cast<uint8_t>(code | plat::key::Release));
    frame(kFieldId);
}

void type(const std::string& text) {
    for (char c : text) {
        uint8_t code = 0;
        bool shift = false;
        ASSERT_TRUE(plat::scan_code_for_char(c, code, shift)) << c;
        if (shift) plat::deliver_key(plat::key::LShift);
        key(code);
        if (shift) plat::deliver_key(static_cast<uint8_t>(plat::key::LShift | plat::key::Release));
    }
}

std::string display() { return text_field_display(field()); }

uint8_t work_pixel(int32_t x, int32_t y) { return g_work_buffer[y * kScreenWidth + x]; }

uint8_t glyph_colour(char c) { return static_cast<uint8_t>(kTestGlyphColourBase + g_char_map[static_cast<uint8_t>(c)]); }

} // namespace

TEST(TextField, MaskedNumberShowsAndStoresGroupedThousands) {
    FieldScreen screen;
    int32_t money = 1234567;
    make_field(&money, ".999999999");
    EXPECT_EQ(field().behaviour, &text_field_handle_event);
    EXPECT_EQ(display(), "1.234.567");
    const HotspotRect& spot = g_screen_hotspots[kFieldId];
    EXPECT_EQ(spot.active, 1);
    EXPECT_EQ(spot.x1, kFieldX);
    EXPECT_EQ(spot.x2, kFieldX + kFieldWidth);
    EXPECT_EQ(spot.y2, kFieldY + kFieldHeight);

    // Idle: the idle colour and the text right-aligned at the field's end.
    field().dirty = 1;
    frame(0);
    EXPECT_EQ(work_pixel(kFieldX + 1, kFieldY + 4), kIdleColour);
    EXPECT_EQ(work_pixel(kFieldX + kFieldWidth - 46, kFieldY), glyph_colour('1'));   // 7 digits, 2 dots

    click_field();
    EXPECT_EQ(g_text_entry_active, 1);
    EXPECT_EQ(display(), "1234567");
    EXPECT_EQ(g_text_cursor.index, 7);
    EXPECT_EQ(g_text_cursor.x, kFieldX + 7 * 6);
    // Editing: left-aligned on the edit colour.
    EXPECT_EQ(work_pixel(kFieldX, kFieldY), glyph_colour('1'));
    EXPECT_EQ(work_pixel(kFieldX + kFieldWidth - 1, kFieldY + 4), kEditColour);

    type("8");
    EXPECT_EQ(display(), "12345678");
    key(plat::key::Enter);
    EXPECT_EQ(money, 12345678);
    EXPECT_EQ(display(), "12.345.678");
    EXPECT_EQ(field().param[1], 1) << "changed";
    EXPECT_EQ(g_dispatched, std::vector<int32_t>{kInputFieldAction});
    EXPECT_EQ(g_text_entry_active, 0);
    EXPECT_EQ(field().param[0], kFieldHovered);

    // The mask takes nine digits: a tenth is refused.
    click_field();
    type("90");
    EXPECT_EQ(display(), "123456789");
}

TEST(TextField, MaskChoosesTheCharactersAndTheFieldItsWidth) {
    struct Case {
        const char* mask;
        int32_t width;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"AAAAAAAAAA", 200, "Ab 9!x", "Ab 9x"},
        {"FFFFFFFFFF", 200, "Ab 9!x", "Ab x"},
        {"XXXXXXXXXX", 200, "Ab 9!x", "Ab 9!x"},
        {"AAA", 200, "abcd", "abc"},
        // Three letters are 18 pixels; a fourth would reach the field's 20.
        {"AAAAAAAAAA", 20, "abcd", "abc"},
    };
    FieldScreen screen;
    for (const Case& c : cases) {
        char name[16] = {};
        make_field(name, c.mask, c.width);
        click_field();
        type(c.typed);
        EXPECT_EQ(display(), c.shown) << c.mask << " " << c.typed;
        key(plat::key::Enter);
        EXPECT_STREQ(name, c.shown) << c.mask;
    }
}

TEST(TextField, KeysMoveTheCursorAndTypingOverwrites) {
    FieldScreen screen;
    char name[16] = "Hello";
    make_field(name, "AAAAAAAAAA");
    click_field();
    struct Step {
        uint8_t key;
        const char* text;   // typed instead of the key when set
        const char* shown;
        int32_t index;
    };
    const Step steps[] = {
        {plat::key::Home, nullptr, "Hello", 0},
        {0, "J", "Jello", 1},          // overwrites the character at the cursor
        {plat::key::Right, nullptr, "Jello", 2},
        {plat::key::Del, nullptr, "Jelo", 2},
        {plat::key::Left, nullptr, "Jelo", 1},
        {plat::key::Backspace, nullptr, "elo", 0},
        {plat::key::End, nullptr, "elo", 3},
        {0, "w", "elow", 4},          // at the end it is appended
    };
    for (const Step& s : steps) {
        if (s.text)
            type(s.text);
        else
            key(s.key);
        EXPECT_EQ(display(), s.shown) << s.shown;
        EXPECT_EQ(g_text_cursor.index, s.index) << s.shown;
        EXPECT_EQ(g_text_cursor.x, kFieldX + 6 * s.index) << s.shown;
    }
    key(plat::key::Enter);
    EXPECT_STREQ(name, "elow");
}

TEST(TextField, EmptyEnterEscAndAPressElsewhereBringTheOldValueBack) {
    FieldScreen screen;
    int32_t money = 1234567;
    make_field(&money, ".999999999");

    // Enter on an empty display restores and stores the old number.
    click_field();
    for (int i = 0; i < 7; ++i) key(plat::key::Backspace);
    EXPECT_EQ(display(), "");
    key(plat::key::Enter);
    EXPECT_EQ(money, 1234567);
    EXPECT_EQ(display(), "1.234.567");
    EXPECT_EQ(field().param[1], 0);
    EXPECT_EQ(g_dispatched.size(), 1u);

    // Esc: the old display, nothing stored, nothing dispatched.
    click_field();
    type("8");
    key(plat::key::Esc);
    EXPECT_EQ(display(), "1.234.567");
    EXPECT_EQ(money, 1234567);
    EXPECT_EQ(g_text_entry_active, 0);
    EXPECT_EQ(g_dispatched.size(), 1u);

    // A press outside drops the entry silently.
    click_field();
    type("8");
    frame(0, true);
    frame(0);
    EXPECT_EQ(display(), "1.234.567");
    EXPECT_EQ(field().param[0], kFieldIdle);
    EXPECT_EQ(g_text_entry_active, 0);
    EXPECT_EQ(money, 1234567);
    EXPECT_EQ(g_dispatched.size(), 1u);

    // A passive field hands its click to the dispatcher and never edits.
    set_text_field_passive(field());
    click_field();
    EXPECT_EQ(field().param[0], kFieldHovered);
    EXPECT_EQ(g_text_entry_active, 0);
    EXPECT_EQ(g_dispatched.size(), 2u);
}

TEST(TextField, BoundVariablesAreNeverOverrun) {
    FieldScreen screen;
    // A ten-digit mask may not take a number past the int32 range.
    int32_t big = 0;
    make_field(&big, "9999999999", 200);
    click_field();
    key(plat::key::Backspace);
    type("2147483648");
    EXPECT_EQ(display(), "214748364");
    type("7");
    key(plat::key::Enter);
    EXPECT_EQ(big, 2147483647);

    // A text field reads and writes no more than its mask's characters.
    struct Record {
        char name[5];
        char next[8];
    } record = {{'R', 'o', 'b', 'e', 'r'}, "KEEP"};
    make_field(record.name, "AAAA", 200);
    EXPECT_EQ(display(), "Robe");
    click_field();
    key(plat::key::Backspace);
    type("y");
    key(plat::key::Enter);
    EXPECT_STREQ(record.name, "Roby");
    EXPECT_STREQ(record.next, "KEEP");

    // Binding another variable takes the backup along: a restore never
    // writes the first variable's value into the second.
    int32_t first = 5, second = 7;
    make_field(&first, "999");
    set_text_field_value(field(), &second);
    commit_text_field(field());
    EXPECT_EQ(second, 7);
    EXPECT_EQ(first, 5);
    EXPECT_EQ(display(), "7");
}

TEST(TextField, HTypesIntoTheFieldAndHeldKeysRepeat) {
    FieldScreen screen;
    start_game_timer();
    g_timer_paused = 0;
    const int32_t help = g_config.online_help;
    char name[32] = "abcdefghij";
    make_field(name, "XXXXXXXXXXXXXXXXXXXX", 200);
    click_field();
    plat::deliver_key(plat::key::H);
    on_timer_tick();   // the hotkeys look at the key before the field does
    frame(kFieldId);
    EXPECT_EQ(g_config.online_help, help);
    EXPECT_EQ(display(), "abcdefghijh");
    plat::deliver_key(static_cast<uint8_t>(plat::key::H | plat::key::Release));
    frame(kFieldId);

    // Held Left: at once, 31 frames later, then every 4.
    plat::deliver_key(plat::key::Left);
    std::vector<int> moves;
    int32_t index = g_text_cursor.index;
    for (int f = 0; f < 44; ++f) {
        frame(kFieldId);
        if (g_text_cursor.index != index) moves.push_back(f);
        index = g_text_cursor.index;
    }
    EXPECT_EQ(moves, (std::vector<int>{0, 31, 35, 39, 43}));
    stop_game_timer();
}

TEST(TextField, EditStylesKeepTheirFontLeftAligned) {
    struct Case {
        int32_t style, edit_style;
    };
    const Case cases[] = {{8, 8},   {9, 8},   {10, 8}, {11, 8}, {13, 8}, {14, 14}, {15, 14},
                          {16, 14}, {1, 1},   {3, 1},  {5, 1},  {2, 2},  {4, 2},   {6, 2}};
    for (const Case& c : cases) EXPECT_EQ(text_field_edit_style(c.style), c.edit_style) << c.style;
    // Font C has no left-aligned style: a debug build stops there, a
    // release build edits in font D.
    EXPECT_DEBUG_CHECK_DEATH(text_field_edit_style(7), "left-aligned");
    if (!kDebugChecks) {
        EXPECT_EQ(text_field_edit_style(7), 8);
    }
}

TEST(BarGauge, ClickSetsTheShareOfItsWidth) {
    FieldScreen screen;
    ScreenElement& gauge = g_screen_elements[2];
    gauge.width = 60;
    gauge.height = 8;
    gauge.opaque = 1;
    uint8_t* picture = allocate_element_frame(gauge, 1, 60 * 8);
    std::memset(picture, 90, 60 * 8);
    place_element(gauge, 200, 300, 1, 0);
    int32_t share = 0;
    make_bar_gauge(gauge, &share, 7, 11, 12);
    EXPECT_EQ(gauge.behaviour, &bar_gauge_handle_event);
    EXPECT_EQ(g_screen_hotspots[7].x2, 260);

    struct Case {
        int32_t dx, value;
    };
    const Case cases[] = {{30, 50}, {45, 75}, {0, 0}, {60, 100}, {59, 98}, {1, 2}, {3, 5}};
    for (const Case& c : cases) {
        g_hit_x = 200 + c.dx;
        frame(7, true);
        EXPECT_EQ(share, c.value) << c.dx;
    }
    EXPECT_EQ(g_dispatched.size(), std::size(cases));

    // Half the bar shows the picture, the rest the hover colour; idle once
    // the pointer leaves.
    g_hit_x = 230;
    frame(7, true);
    EXPECT_EQ(work_pixel(229, 303), 90);
    EXPECT_EQ(work_pixel(230, 303), 11);
    EXPECT_EQ(work_pixel(259, 307), 11);
    frame(0);
    EXPECT_EQ(gauge.param[8], 0);
    EXPECT_EQ(work_pixel(230, 303), 12);
    EXPECT_EQ(share, 50);
}

TEST(EditorTabs, TabChoosesTheEditorScreenAndMarksItsButton) {
    for (int32_t tab = 1; tab <= 3; ++tab) {
        g_screen_done = 0;
        select_editor_tab(tab);
        EXPECT_EQ(g_next_screen, 1089 + tab);
        EXPECT_EQ(g_screen_done, 1);
        for (int32_t i = 1; i <= 3; ++i) EXPECT_EQ(g_screen_elements[i].param[0], i == tab ? 1 : 0);
    }
}
