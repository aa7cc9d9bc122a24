// The multi-line text entry: its line buffer and word wrap, its keys
// through the real keyboard handler, its owners and its drawing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/fonts.h"
#include "engine/keyboard.h"
#include "engine/mouse.h"
#include "engine/settings.h"
#include "engine/text_entry.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "engine_text_font_support.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "test_support.h"

namespace {

constexpr uint8_t kTextEntryBackground = 7;
constexpr EditBox kNotebookBox = {286, 77, 520, 349};

// The headless platform in the 640 x 480 mode with the test font, the
// keyboard handler and the game timer running; the script types.
struct EntryScreen {
    HeadlessPlatform platform;
    explicit EntryScreen(const std::string& script = "") : platform(false, script) {
        plat::set_mode(plat::Mode::Vga640);
        install_test_font_d();
        install_test_cursor_mark();
        std::memset(g_background_buffer, kTextEntryBackground, sizeof g_background_buffer);
        std::memcpy(g_work_buffer, g_background_buffer, sizeof g_work_buffer);
        hook_keyboard_interrupt();
        start_game_timer();
        g_timer_paused = 0;
    }
    ~EntryScreen() {
        stop_game_timer();
        unhook_keyboard_interrupt();
        release_test_font_d();
    }
};

// A notebook page of 31 lines with the given text, the cursor behind the
// text of the line (before its carriage return).
void open_notebook(const std::vector<std::string>& lines, int32_t cursor_line) {
    g_edit_box = kNotebookBox;
    g_edit_line_count = kEditMaxLines;
    clear_edit_lines();
    for (size_t i = 0; i < lines.size(); ++i) set_edit_line(static_cast<int32_t>(i) + 1, lines[i].c_str());
    g_text_cursor.line = cursor_line;
    move_text_cursor_to_line_end();
    g_cursor_blink = kCursorBlinkPeriod;
    open_text_entry(kEntryOwnerNotebook, 1, nullptr);
}

std::vector<std::string> page_lines(int32_t count) {
    std::vector<std::string> out;
    for (int32_t i = 1; i <= count; ++i) out.push_back(edit_line(i));
    return out;
}

// One frame of an owner: the last key into the widget, one tick.
void run_entry_frame() {
    wait_timer_tick();
    g_edit_key = g_last_key;
    run_text_edit_tick();
}

void run_script_to_end() {
    while (plat::script_running()) run_entry_frame();
    for (int i = 0; i < 3; ++i) run_entry_frame();
}

// A key pressed and released, straight into the widget.
void press_key(uint8_t code) {
    g_edit_key = code;
    run_text_edit_tick();
    g_edit_key = static_cast<uint8_t>(code | plat::key::Release);
    run_text_edit_tick();
}

int32_t width_of(const std::string& text) {
    int32_t w = 0;
    for (char c : text) w += g_font_d_widths[g_char_map[static_cast<uint8_t>(c)]];
    return w;
}

// Seven five-letter words: 7 x 30 + 6 x 3 = 228 pixels of the 234 the box holds.
const std::string kFullLine = "alpha bravo carol delta ellen fancy gorge";

} // namespace

TEST(TextEntryLines, MeasuresAndLineEditsKeepTheirBounds) {
    EntryScreen screen;
    open_notebook({"ab cd\r", "efg hi", "", "last"}, 1);
    g_edit_line_count = 4;
    EXPECT_EQ(text_line_width(1), 6 * 4 + 3 + 4);
    EXPECT_EQ(first_word_width(2), 18);
    EXPECT_EQ(first_word_width(3), kNotebookBox.right + 1) << "an empty line never fits";
    EXPECT_EQ(line_has_cr(1), 1);
    EXPECT_EQ(line_has_cr(2), 0);

    // Moving the last word down: a space goes between it and the text there.
    EXPECT_EQ(wrap_last_word(2), kNotebookBox.left + 18 + 3);
    EXPECT_EQ(std::string(edit_line(2)), "efg");
    EXPECT_EQ(std::string(edit_line(3)), "hi");
    EXPECT_EQ(wrap_last_word(2), kNotebookBox.left);
    EXPECT_EQ(std::string(edit_line(3)), "efg hi");
    EXPECT_TRUE(pull_up_word(2));
    EXPECT_EQ(std::string(edit_line(2)), "efg");
    EXPECT_EQ(std::string(edit_line(3)), "hi");

    // Line n holds text: a new line would push it off the page.
    open_line_after(1);
    EXPECT_EQ(page_lines(4), (std::vector<std::string>{"ab cd\r", "efg", "hi", "last"}));
    // The last line does not wrap below the page.
    EXPECT_EQ(wrap_last_word(4), -1);
    EXPECT_EQ(std::string(edit_line(4)), "last");
    set_edit_line(4, "");
    open_line_after(1);
    EXPECT_EQ(page_lines(4), (std::vector<std::string>{"ab cd\r", "", "efg", "hi"}));

    // A line takes at most 120 characters.
    set_edit_line(2, std::string(kEditLineChars, 'x').c_str());
    EXPECT_FALSE(insert_text_char(5, 2, 'y'));
    EXPECT_EQ(std::string(edit_line(2)), std::string(kEditLineChars, 'x'));
    EXPECT_EQ(std::string(edit_line(3)), "efg");
    EXPECT_FALSE(pull_up_word(1)) << "a word that does not fit the line's characters stays";
}

TEST(TextEntryTyping, ScriptedTypingWrapsTheLastWordToTheNextLine) {
    EntryScreen screen("wait 3\ntype  hhhhh\n");
    const int32_t help = g_config.online_help;
    open_notebook({"Notes\r", "\r", kFullLine}, 3);
    run_script_to_end();
    EXPECT_EQ(page_lines(5), (std::vector<std::string>{"Notes\r", "\r", kFullLine, "hhhhh", ""}));
    EXPECT_EQ(g_text_cursor.line, 4);
    EXPECT_EQ(g_text_cursor.index, 5);
    EXPECT_EQ(g_text_cursor.x, kNotebookBox.left + 30);
    EXPECT_EQ(g_text_cursor.y, kNotebookBox.top + 27);
    // H went into the entry, not to the help toggle.
    EXPECT_EQ(g_config.online_help, help);
    EXPECT_NE(g_text_entry_active, 0);
}

TEST(TextEntryTyping, MovedWordsStartANewLineInsteadOfJoiningTheNextParagraph) {
    EntryScreen screen("wait 3\ntype  hhhhh\n");
    open_notebook({kFullLine + "\r", "next paragraph\r"}, 1);
    run_script_to_end();
    EXPECT_EQ(page_lines(4), (std::vector<std::string>{kFullLine, "hhhhh\r", "next paragraph\r", ""}));
    EXPECT_EQ(g_text_cursor.line, 2);
    EXPECT_EQ(g_text_cursor.index, 5);
}

TEST(TextEntryTyping, LongTypedTextWrapsAtWordsAndKeepsEveryLineInTheBox) {
    const std::string text =
        "the harbour held high hopes while the hills hid the heavy rain of march and the "
        "hauliers waited with their engines running for a sign from the harbour master "
        "who had gone home hours ago without telling anyone about it";
    EntryScreen screen("wait 3\ntype " + text + "\n");
    open_notebook({}, 1);
    run_script_to_end();
    std::string joined;
    int32_t used = 0;
    for (int32_t i = 1; i <= kEditMaxLines; ++i) {
        const std::string line = edit_line(i);
        if (line.empty()) break;
        ++used;
        EXPECT_LE(kNotebookBox.left + width_of(line), kNotebookBox.right) << "line " << i;
        EXPECT_NE(line.back(), ' ') << "line " << i;
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
    EXPECT_GE(used, 4);
    EXPECT_EQ(g_text_cursor.line, used);
    EXPECT_EQ(g_text_cursor.index, static_cast<int32_t>(std::strlen(edit_line(used))));
}

TEST(TextEntryTyping, EnterSplitsALineAndAFullPageRefusesIt) {
    EntryScreen screen("wait 3\nkey Enter\nwait 3\n");
    open_notebook({"Hello world\r", "next\r"}, 1);
    g_text_cursor.x = kNotebookBox.left + 30;
    place_text_cursor_at(g_text_cursor.x, g_text_cursor.y, g_text_cursor.line, g_text_cursor.index);
    ASSERT_EQ(g_text_cursor.index, 5);
    run_script_to_end();
    EXPECT_EQ(page_lines(4), (std::vector<std::string>{"Hello\r", " world\r", "next\r", ""}));
    EXPECT_EQ(g_text_cursor.line, 2);
    EXPECT_EQ(g_text_cursor.index, 0);
    EXPECT_NE(g_text_entry_active, 0) << "the notebook keeps the keyboard";

    // A page whose last line holds text has no room for another line.
    std::vector<std::string> full;
    for (int32_t i = 1; i <= kEditMaxLines; ++i) full.push_back("line " + std::to_string(i) + "\r");
    open_notebook(full, 3);
    press_key(plat::key::Enter);
    EXPECT_EQ(page_lines(kEditMaxLines), full);
}

TEST(TextEntryTyping, DeletingPullsTheNextWordsUpUnlessTheLineEndsAParagraph) {
    struct Case {
        std::vector<std::string> before;
        int32_t cursor_line;   // the cursor behind its text
        uint8_t key;
        std::vector<std::string> after;
    };
    const Case cases[] = {
        {{"aaaaa bbbbb", "ccccc ddddd eeeee"}, 1, plat::key::Backspace, {"aaaaa bbbb ccccc ddddd eeeee", ""}},
        {{"aaaaa bbbbb\r", "ccccc ddddd eeeee"}, 1, plat::key::Backspace, {"aaaaa bbbb\r", "ccccc ddddd eeeee"}},
        // Del on the carriage return joins the next paragraph.
        {{"aaaaa bbbbb\r", "ccccc"}, 1, plat::key::Del, {"aaaaa bbbbb ccccc", ""}},
        // "h" fits the 6 pixels left on the line above, but not with its space.
        {{kFullLine, "h xy"}, 2, plat::key::Backspace, {kFullLine, "h x"}},
    };
    EntryScreen screen;
    for (const Case& c : cases) {
        open_notebook(c.before, c.cursor_line);
        press_key(c.key);
        EXPECT_EQ(page_lines(2), c.after) << c.before[0];
    }

    // A shortened first word moves up to the line above, the cursor with it.
    const std::string six = "alpha bravo carol delta ellen fancy";   // 195 pixels
    open_notebook({six, "ccccccc ddd"}, 2);
    g_text_cursor.x = kNotebookBox.left + 18;
    place_text_cursor_at(g_text_cursor.x, g_text_cursor.y, g_text_cursor.line, g_text_cursor.index);
    press_key(plat::key::Backspace);
    EXPECT_EQ(page_lines(2), (std::vector<std::string>{six + " cccccc", "ddd"}));
    EXPECT_EQ(g_text_cursor.line, 1);
    EXPECT_EQ(g_text_cursor.index, 35 + 1 + 2);
    EXPECT_EQ(g_text_cursor.x, kNotebookBox.left + 195 + 3 + 12);
}

TEST(TextEntryTyping, EditsThatWouldBreakALinesBoundAreRefused) {
    EntryScreen screen;
    // "i" and the space one pixel, "a" and "b" two: many characters fit the box.
    install_test_font_d([](uint8_t glyph) -> int32_t {
        if (glyph == 38 || glyph == kSpaceGlyph) return 1;
        return 2;
    });
    const std::string first = std::string(100, 'a') + " " + std::string(16, 'b');   // 233 pixels
    const std::string second(110, 'i');
    open_notebook({first, second, "zzz"}, 1);
    // The moved word would make line 2 128 characters long.
    press_key(0x30);   // b
    EXPECT_EQ(page_lines(3), (std::vector<std::string>{first, second, "zzz"}));
    EXPECT_EQ(g_text_cursor.index, static_cast<int32_t>(first.size()));

    // Typing into a line of 120 characters.
    const std::string full(kEditLineChars, 'i');
    open_notebook({full, "zzz"}, 1);
    press_key(0x17);   // i
    EXPECT_EQ(page_lines(2), (std::vector<std::string>{full, "zzz"}));

    // Text pushed below the last line would be lost.
    install_test_font_d();
    open_notebook({kFullLine, kFullLine}, 1);
    g_edit_line_count = 2;
    press_key(plat::key::Space);
    press_key(0x23);   // h
    EXPECT_EQ(page_lines(3), (std::vector<std::string>{kFullLine + " ", kFullLine, ""}));
}

TEST(TextEntryKeys, HeldCursorKeyRepeatsAfterTheDelay) {
    EntryScreen screen("wait 5\nkeydown Right\nwait 100\nkeyup Right\nwait 20\n");
    open_notebook({std::string(60, 'a')}, 1);
    g_text_cursor.x = kNotebookBox.left;
    place_text_cursor_at(g_text_cursor.x, g_text_cursor.y, g_text_cursor.line, g_text_cursor.index);
    ASSERT_EQ(g_text_cursor.index, 0);
    std::vector<int> moves;
    int frame = 0, index = 0;
    while (plat::script_running()) {
        run_entry_frame();
        ++frame;
        if (g_text_cursor.index != index) moves.push_back(frame);
        index = g_text_cursor.index;
    }
    ASSERT_GE(moves.size(), 5u);
    std::vector<int> gaps;
    for (size_t i = 1; i < moves.size(); ++i) gaps.push_back(moves[i] - moves[i - 1]);
    // Acts at once, 31 ticks later, then every 4 ticks while held.
    EXPECT_EQ(gaps[0], 31);
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 4) << "repeat " << i;
    EXPECT_NEAR(static_cast<double>(moves.size()), 2 + (100 - 31) / 4, 1.0);
    EXPECT_EQ(g_text_cursor.index, static_cast<int32_t>(moves.size()));
}

TEST(TextEntryCursor, SnapsToTheNearestCharacterEdge) {
    EntryScreen screen;
    open_notebook({"abc", "de\r", "", ""}, 1);
    const int32_t left = kNotebookBox.left, top = kNotebookBox.top;
    struct Case {
        int32_t x, y;
        int32_t line, index, snapped_x;
    };
    const Case cases[] = {
        {left, top, 1, 0, left},
        {left + 2, top + 4, 1, 0, left},           // more than half a character left of its right edge
        {left + 3, top, 1, 1, left + 6},           // half way: the right edge
        {left + 100, top, 1, 3, left + 18},        // behind the text
        {left + 100, top + 9, 2, 2, left + 12},    // the carriage return is not counted
        {left + 15, top + 10, 2, 2, left + 12},    // never behind the carriage return
        {left + 50, top + 9 * 6, 3, 0, left},      // below the text: the first empty line
    };
    for (const Case& c : cases) {
        int32_t x = c.x, y = c.y, line = 0, index = 0;
        place_text_cursor_at(x, y, line, index);
        EXPECT_EQ(line, c.line) << c.x << "," << c.y;
        EXPECT_EQ(index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(x, c.snapped_x) << c.x << "," << c.y;
        EXPECT_EQ(y, top + 9 * (c.line - 1));
    }

    // A click into the box puts the cursor there (the hit point is the
    // mouse position + 1).
    g_left_pressed = 1;
    g_mouse_x = left + 9 - 1;
    g_mouse_y = top + 9 * 20 - 1;
    g_edit_key = 0;
    run_text_edit_tick();
    g_left_pressed = 0;
    EXPECT_EQ(g_text_cursor.line, 3);
    EXPECT_EQ(g_text_cursor.index, 0);
}

namespace {

std::vector<int32_t> g_restored;
void record_restore(int32_t mark) { g_restored.push_back(mark); }

constexpr EditBox kSlotBox = {100 + 37, 200 + 10, 100 + 37 + 148, 200 + 10 + 9};

} // namespace

TEST(TextEntryOwners, EscInAOneLineEntryRestoresTheOldText) {
    EntryScreen screen("wait 3\ntype  xyz\nkey 0x0E\nwait 2\nkey Esc\nwait 2\n");
    g_restored.clear();
    open_one_line_entry(kSlotBox, "Season 97", kEntryOwnerSaveSlot, 3, record_restore);
    EXPECT_EQ(g_text_entry_active, 3);
    EXPECT_EQ(g_text_cursor.index, 9);
    bool typed = false;
    while (plat::script_running()) {
        run_entry_frame();
        if (std::string(edit_line(1)) == "Season 97 xy") typed = true;
    }
    EXPECT_TRUE(typed);
    EXPECT_EQ(std::string(edit_line(1)), "Season 97");
    EXPECT_EQ(g_text_entry_active, 0);
    EXPECT_EQ(g_screen_refresh, 1);
    EXPECT_EQ(g_restored, std::vector<int32_t>{3});
    EXPECT_EQ(g_last_key, 0);
}

TEST(TextEntryOwners, EndingKeysRestoreTheStateOfTheOwnerThatOpened) {
    struct Case {
        int32_t kind;     // kEntryOwnerNone: the mark written without an owner
        int32_t mark;
        const char* typed;
        uint8_t key;
        size_t restores;
        int32_t active_after;
        int32_t refresh_after;
        const char* line_after;
    };
    const Case cases[] = {
        {kEntryOwnerSaveSlot, 4, "typed", plat::key::Esc, 1, 0, 1, "old"},
        {kEntryOwnerSaveSlot, 4, "", plat::key::Enter, 0, 0, 0, ""},
        {kEntryOwnerDesignName, 1, "", plat::key::Enter, 1, 0, 1, ""},
        {kEntryOwnerDesignName, 1, "Wing", plat::key::Enter, 0, 0, 0, "Wing"},
        {kEntryOwnerDesignName, 1, "Wing", plat::key::Esc, 1, 0, 1, "Wing"},
        {kEntryOwnerSetupName, 3, "x", plat::key::Esc, 0, 3, 0, "x"},
        {kEntryOwnerSetupName, 3, "", plat::key::Enter, 0, 0, 0, ""},
        {kEntryOwnerNone, 2, "x", plat::key::Esc, 0, 2, 0, "x"},
        {kEntryOwnerNone, 2, "", plat::key::Enter, 0, 0, 0, ""},
    };
    EntryScreen screen;
    for (const Case& c : cases) {
        g_restored.clear();
        g_screen_refresh = 0;
        open_one_line_entry(kSlotBox, "old", c.kind, c.mark, record_restore);
        if (c.kind == kEntryOwnerNone) {
            close_text_entry();
            g_text_entry_active = c.mark;
        }
        set_edit_line(1, c.typed);
        move_text_cursor_to_line_end();
        press_key(c.key);
        const std::string what = std::to_string(c.kind) + " key " + std::to_string(c.key);
        EXPECT_EQ(g_restored.size(), c.restores) << what;
        EXPECT_EQ(g_text_entry_active, c.active_after) << what;
        EXPECT_EQ(g_screen_refresh, c.refresh_after) << what;
        EXPECT_EQ(std::string(edit_line(1)), c.line_after) << what;
        close_text_entry();
    }

    // The design office's entry ended before the options screen opened a
    // slot's: Esc there restores the slot, never the design office.
    std::vector<int32_t> design_restores;
    static std::vector<int32_t>* s_design = &design_restores;
    open_one_line_entry(kSlotBox, "", kEntryOwnerDesignName, 1, [](int32_t m) { s_design->push_back(m); });
    set_edit_line(1, "Nose");
    press_key(plat::key::Enter);
    g_restored.clear();
    open_one_line_entry(kSlotBox, "Slot one", kEntryOwnerSaveSlot, 1, record_restore);
    press_key(0x1E);   // a
    press_key(plat::key::Esc);
    EXPECT_TRUE(design_restores.empty());
    EXPECT_EQ(g_restored, std::vector<int32_t>{1});
    EXPECT_EQ(std::string(edit_line(1)), "Slot one");
}

TEST(TextEntryDrawing, LinesAndTheBlinkingCursorReachTheDisplay) {
    EntryScreen screen;
    const int32_t left = kNotebookBox.left, top = kNotebookBox.top;
    // 45 letters: 270 pixels, wider than the box; glyphs past right + 9 stay undrawn.
    open_notebook({std::string(45, 'a'), "b"}, 2);
    draw_text_edit_lines(1, 2);
    const uint8_t* display = plat::display_memory();
    auto at = [&](int32_t x, int32_t y) { return display[y * kScreenWidth + x]; };
    const uint8_t a = static_cast<uint8_t>(kTestGlyphColourBase + g_char_map['a']);
    EXPECT_EQ(at(left, top), a);
    EXPECT_EQ(at(left + 39 * 6 + 5, top + 8), a);
    for (int32_t x = left + 40 * 6; x < left + 45 * 6; ++x)
        EXPECT_EQ(g_work_buffer[top * kScreenWidth + x], kTextEntryBackground) << "nothing past the erase area, x " << x;

    // The mark shows behind "b" for 25 ticks, then hides for 25.
    const int32_t mark_x = left + 6, mark_y = top + 9;
    g_cursor_blink = kCursorBlinkPeriod;
    g_edit_key = 0;
    std::vector<int> shown;
    for (int tick = 0; tick < 100; ++tick) {
        run_text_edit_tick();
        shown.push_back(at(mark_x, mark_y) == kTestMarkColour ? 1 : 0);
    }
    for (int tick = 0; tick < 100; ++tick) EXPECT_EQ(shown[tick], (tick % 50) < 25 ? 1 : 0) << "tick " << tick;
    EXPECT_EQ(at(left, mark_y), static_cast<uint8_t>(kTestGlyphColourBase + g_char_map['b']));
}
