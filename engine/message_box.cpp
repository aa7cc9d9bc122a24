/*
 * Shows a modal two-button box over the current screen and waits for a click. show_message_box
 * loads and places the standard box picture. run_message_box then borrows screen hotspots 1 and 2,
 * loads the glyph set and buttons, keeps the screen rectangle that the box and its lines will
 * cover, draws and presents the box, and loops on the turn timer until a button is pressed.
 * Afterwards it presents the kept rectangle, restores both hotspots and frees every frame it
 * loaded, so the box's own elements can be used again by the next call.
 */
#include "engine/screen_codes.h"
#include "engine/message_box.h"

#include <algorithm>
#include <initializer_list>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/fonts.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "engine/text.h"
#include "engine/text_log.h"
#include "engine/timer.h"
#include "engine/turn_bar.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "engine/frame_cycle.h"
#include "platform/platform.h"
#include "platform/trace.h"

int32_t g_message_box_open = 0;
int32_t g_box_font_override = 0;

namespace {

// Where the standard box stands; its text field starts kTextBoxDx pixels in from the box's left
// edge and is kTextBoxWidth pixels wide.
constexpr int32_t kBoxX = 185;
constexpr int32_t kBoxY = 172;
constexpr int32_t kTextBoxDx = 26;
constexpr int32_t kTextBoxWidth = 218;
// The hotspot ids equal the button indexes, so a hit test result can index g_box_buttons and
// kButtons directly.
constexpr int32_t kLeftAnswer = 1;    // hotspot 1
constexpr int32_t kRightAnswer = 2;   // hotspot 2

// The box's own elements: its glyphs never borrow a font of the screen
// behind, so freeing them cannot take that screen's text away.
ScreenElement g_box_element;
ScreenElement g_box_glyphs;
ScreenElement g_box_buttons[3];   // 1 left, 2 right
// The screen under the box and under its lines: a line wider than the
// box's text field starts left of it, by the centring, and may run past it.
ScreenElement g_box_under;

struct ButtonPlace {
    uint32_t offset;
    int32_t dx, dy, right_dx, bottom_dy;
};

// Slot 0 is unused, so buttons 1 and 2 index the table by their own number. dx, dy is the button's
// top-left offset from the box and right_dx, bottom_dy its hotspot's far corner: with the box at
// (185, 172), the left hotspot is (213, 219)-(315, 241).
const ButtonPlace kButtons[3] = {
    {0, 0, 0, 0, 0},
    {rsc::message_box_left_button, 28, 47, 130, 69},
    {rsc::message_box_right_button, 140, 47, 242, 69},
};

bool in(int32_t v, std::initializer_list<int32_t> set) {
    for (int32_t s : set)
        if (v == s) return true;
    return false;
}

constexpr int32_t kLineDy[3] = {10, 20, 30};

void draw_box_line(const ScreenElement& box, int32_t dy, const char* line) {
    // A null line is skipped; an empty one is passed on and draws nothing.
    if (line == nullptr) return;
    draw_text_centred(box.x + kTextBoxDx, box.y + dy, kTextBoxWidth, line, g_box_glyphs, g_font_b_widths, g_char_map);
}

// The box and its lines as they will be drawn (centred as draw_text_centred
// centres, the last glyph's frame past its advance), held to the screen.
void place_box_under(const ScreenElement& box, const char* const (&lines)[3]) {
    // Starts as the box's own rectangle and grows to take in each non-empty line.
    int32_t x1 = box.x, y1 = box.y, x2 = box.x + box.width, y2 = box.y + box.height;
    for (int i = 0; i < 3; ++i) {
        if (lines[i] == nullptr || lines[i][0] == '\0') continue;
        const int32_t width = measure_text_width_by_char(lines[i], g_font_b_widths);
        // The same centring draw_text_centred uses. A 100-pixel line starts at 185 + 26 + 59 = 270
        // when the box is at x 185. g_box_glyphs must already be loaded, because its width is read
        // below.
        const int32_t start = box.x + kTextBoxDx + ((kTextBoxWidth - width) >> 1);
        x1 = std::min(x1, start);
        x2 = std::max(x2, start + width + g_box_glyphs.width);
        y1 = std::min(y1, box.y + kLineDy[i]);
        y2 = std::max(y2, box.y + kLineDy[i] + g_box_glyphs.height);
    }
    // Held to the screen so the saved frame's size matches what save_element_rect can copy.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, kScreenWidth);
    y2 = std::min(y2, kScreenHeight);
    // Rebuilt from scratch on every call as a fresh single opaque frame.
    g_box_under = ScreenElement{};
    g_box_under.width = x2 - x1;
    g_box_under.height = y2 - y1;
    g_box_under.frame_count = 1;
    g_box_under.opaque = 1;
    place_element(g_box_under, x1, y1, 1, 0);
}

} // namespace

uint32_t message_box_glyph_set() {
    // The override comes first, then the game's answer, then the listed screens; any other screen
    // gets font B's glyphs.
    if (g_box_font_override) return rsc::message_box_glyphs_dark;
    // The game's choice (weekend, end of a career) comes before the screens'.
    if (const uint32_t chosen = ask_service("game-question", g_game_questions.message_box_glyphs, "message_box_glyphs", uint32_t{0}); chosen != 0) return chosen;
    if (in(g_screen_action, {kNegotiationScreen, kTelemetryScreen, kSponsorOfferScreen, kAdvertisingAreasScreen,
                             kSupplierOffersScreen}))
        return rsc::message_box_glyphs_dark;
    return rsc::font_b_glyphs;
}

int32_t run_message_box(ScreenElement& box, const char* line1, const char* line2, const char* line3) {
    g_message_box_open = 1;
    // Hotspots 1 and 2 are overwritten by the buttons, so they are kept here and put back once the
    // box closes.
    const HotspotRect saved_zones[2] = {g_screen_hotspots[1], g_screen_hotspots[2]};
    for (int32_t b = 1; b <= 2; ++b) {
        const ButtonPlace& p = kButtons[b];
        set_hotspot_rect(b, "", box.x + p.dx, box.y + p.dy, box.x + p.right_dx, box.y + p.bottom_dy, 1);
    }

    // Loaded before place_box_under, which reads the glyph width.
    load_sprite_set(g_box_glyphs, message_box_glyph_set(), 0);
    for (int32_t b = 1; b <= 2; ++b) {
        const ButtonPlace& p = kButtons[b];
        load_sprite_set(g_box_buttons[b], p.offset, 0);
        place_element(g_box_buttons[b], box.x + p.dx, box.y + p.dy, 1, 0);
    }

    // What the box and its lines cover is kept, to be put back when it closes.
    const char* const lines[3] = {line1, line2, line3};
    place_box_under(box, lines);
    // Frame 1 is sized to the clipped rectangle and filled from the work buffer before the box is
    // drawn over it.
    uint8_t* under = allocate_element_frame(g_box_under, 1, g_box_under.width * g_box_under.height);
    save_element_rect(g_work_buffer, under, g_box_under);

    // The mouse handler must not move the cursor while this code draws into the work buffer. The
    // cursor is composed in only for the present and then taken out, so the work buffer stays free
    // of it.
    g_cursor_enabled = 0;
    box.frame = 1;
    draw_element(g_work_buffer, box);
    {
        const text_log::PanelScope panel(box.x, box.y, box.width, box.height);
        for (int i = 0; i < 3; ++i) draw_box_line(box, kLineDy[i], lines[i]);
    }
    draw_cursor_into_work_buffer();
    g_present_rect(g_work_buffer, g_box_under);
    remove_cursor_from_work_buffer();
    g_cursor_enabled = 1;
    plat::note_box(rsc::message_box_picture, line1 != nullptr ? line1 : "");

    int32_t answer = 0;
    // Clears any pending press, so a click made before the box opened cannot answer it.
    g_left_pressed = 0;
    const int32_t paused = g_timer_paused;
    // The timer is unpaused so run_turn_timer keeps the turn bar moving; the caller's pause state
    // returns after the loop.
    g_timer_paused = 0;
    do {
        run_turn_timer(1);
        if (g_left_pressed) {
            answer = hit_test_hotspots(2);
            if (answer == kLeftAnswer || answer == kRightAnswer) {
                // The pressed button shows frame 2 on the display for 200 ms before the box
                // closes.
                g_box_buttons[answer].frame = 2;
                present_element_now(g_box_buttons[answer], 0);
                plat::delay_ms(200);
            }
        }
        wait_timer_tick();
    } while (answer == 0);

    g_tick_wanted = 1;
    g_timer_paused = paused;
    g_left_pressed = 0;

    // Presents the kept screen, so the display looks as it did before the box opened.
    present_element_now(g_box_under, 0);

    g_screen_hotspots[1] = saved_zones[0];
    g_screen_hotspots[2] = saved_zones[1];
    release_element_frame(g_box_under, 1);
    // Frees only the frames loaded above, leaving g_box_element to the caller (show_message_box
    // frees it).
    free_element_frames(g_box_glyphs, kFixedFontGlyphs);
    for (int32_t b = 1; b <= 2; ++b) free_element_frames(g_box_buttons[b], 2);

    g_message_box_open = 0;
    // The right button gives 1; any other ending answer gives 0.
    return answer == kRightAnswer ? 1 : 0;
}

int32_t show_message_box(const char* line1, const char* line2, const char* line3) {
    // When the game mutes boxes, the answer is 0 and nothing is drawn or loaded.
    if (ask_service("game-question", g_game_questions.boxes_muted, "boxes_muted", int32_t{0})) return 0;
    ScreenElement& box = g_box_element;
    load_sprite_set(box, rsc::message_box_picture, 0);
    make_message_box_element(box);
    place_element(box, kBoxX, kBoxY, 1, 0);
    const int32_t answer = run_message_box(box, line1, line2, line3);
    free_element_frames(box, 1);
    return answer;
}

void reset_message_box_words() {
    reset_to_zero(g_box_element);
    reset_to_zero(g_box_glyphs);
    reset_to_zero(g_box_buttons);
    reset_to_zero(g_box_under);
}
