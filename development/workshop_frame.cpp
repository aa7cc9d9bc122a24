/*
 * Runs a workshop screen, given as a WorkshopScreen table of callbacks, through the generic screen
 * runner, and supplies the helpers those screens paint with. run_workshop_screen points g_running
 * at the table for the run and restores the previous table afterwards, so one workshop screen can
 * run another. The runner's build, close, before-input and click hooks all reach the table through
 * that pointer. The painting helpers expect this order: load_clean_picture once in the build, then
 * for each repaint paint_clean_picture, the screen's own figures, and present_repaint. A data
 * sheet opened with open_workshop_sheet takes the presses until step_sheet_popup reports it
 * closed, and then the screen's repaint runs.
 */
#include "development/workshop_frame.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "development/part_datasheet.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_sprites.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "engine/screen_runner.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/calendar_events.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

namespace WFL = workshop_layout;

// The table of the workshop screen that is running, or null outside a run.
const WorkshopScreen* g_running = nullptr;
std::vector<uint8_t> g_frame_clean;
int32_t g_sheet_element = 0;   // the open data sheet's element, 0 none

// The clicks of the screen's elements go to its own handler, whatever
// location runs it.
void click_running_screen(ScreenElement* element, int32_t /*action*/) {
    // The element's value is the id the screen's click handler receives; with no running screen or
    // no element, nothing happens.
    if (g_running != nullptr && element != nullptr) g_running->click(element->value);
}

void build_workshop_screen() {
    const WorkshopScreen& s = *g_running;
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::car_development_palette);
    // Before the screen's build, elements 1..elements are made inert, so elements left from
    // another screen take no clicks.
    for (int32_t i = 1; i <= s.elements; ++i) make_click_area(g_screen_elements[i], kInert);
    show_busy_cursor();
    s.build(s.picture, s.elements);
    show_normal_cursor();
    redraw_mouse_cursor();
    // The fade-in comes last, so the finished build is what appears.
    fade_in_palette(kScreenFadeStep);
}

void close_workshop_screen() {
    fade_out_palette(kScreenFadeStep);
    // The sheet is closed before the screen's own close, and the clean picture is dropped, so
    // paint_clean_picture does nothing until it is loaded again.
    close_sheet_popup();
    g_sheet_element = 0;
    g_running->close();
    g_frame_clean.clear();
}

// While a data sheet is up it takes the presses; the one that closes it
// gives the screen back as it was.
void step_workshop_sheet() {
    // Acts only when the popup step reports a close and a sheet was opened here. The sheet's
    // element is made inert, and the screen's repaint paints over the sheet.
    if (!step_sheet_popup() || g_sheet_element == 0) return;
    make_click_area(g_screen_elements[g_sheet_element], kInert);
    g_sheet_element = 0;
    g_running->repaint();
}

} // namespace

void end_workshop_screen(int32_t next) { end_screen(next); }

void open_workshop_sheet(int32_t element, int32_t part, int32_t x, int32_t y) {
    // Parts 1..kPartSlots-1 and elements 1..kScreenElementCount-1 only; anything else opens
    // nothing and leaves the open sheet as it is.
    if (part < 1 || part >= kPartSlots || element < 1 || element >= kScreenElementCount) return;
    ScreenElement& sheet = g_screen_elements[element];
    place_element(sheet, x, y, 1, 0);
    make_datasheet_button(sheet, kInert, nullptr);
    set_datasheet_item(sheet, part, 0);
    open_sheet_popup(sheet);
    g_sheet_element = element;
    plat::trace("workshop", "data sheet part %d kind %d", part, g_parts[part].kind);
}

int32_t run_workshop_screen(const WorkshopScreen& s) {
    const WorkshopScreen* const outer_screen = g_running;
    g_running = &s;
    ScreenRun run;
    run.name = s.name;
    run.code = s.code;
    run.elements = s.elements;
    run.zones = s.hotspots;
    run.build = build_workshop_screen;
    run.close = close_workshop_screen;
    run.before_input = step_workshop_sheet;
    run.on_click = click_running_screen;
    // The runner's result is the follow-on request. The outer table is restored after it, so a
    // nested screen hands its caller back intact.
    const int32_t next = run_screen(run);
    g_running = outer_screen;
    return next;
}

void load_clean_picture(uint32_t picture) {
    g_frame_clean.assign(kScreenBytes, 0);
    load_picture(g_frame_clean.data(), kMainResourceFile, picture);
}

void paint_clean_picture() {
    // Copies only a full-size picture; before a load or after a close, this does nothing.
    if (g_frame_clean.size() == kScreenBytes) std::memcpy(g_work_buffer, g_frame_clean.data(), kScreenBytes);
}

void fill_box(const WFL::Box& b, uint8_t colour) {
    for (int32_t y = std::max(0, b.y); y < std::min(kScreenHeight, b.y + b.h); ++y)
        for (int32_t x = std::max(0, b.x); x < std::min(kScreenWidth, b.x + b.w); ++x)
            g_work_buffer[y * kScreenWidth + x] = colour;
}

void outline_box(const WFL::Box& b, uint8_t colour) {
    // Four 2-pixel strips inside the box.
    fill_box({b.x, b.y, b.w, 2}, colour);
    fill_box({b.x, b.y + b.h - 2, b.w, 2}, colour);
    fill_box({b.x, b.y, 2, b.h}, colour);
    fill_box({b.x + b.w - 2, b.y, 2, b.h}, colour);
}

void write_text(int32_t colour, int32_t x, int32_t y, const char* text) {
    draw_text_coloured(colour, x, y, 0, text, kStyleLeft, 0, 0);
}

void write_text_centred(int32_t colour, const WFL::Box& b, const char* text) {
    // Centred across the box's width, starting h/2 - 4 rows down; for example, a height of 20
    // starts 6 rows down.
    draw_text_coloured(colour, b.x, b.y + b.h / 2 - 4, b.w, text, kStyleCentred, 0, 0);
}

void paint_bar(const WFL::Box& b, int32_t value, int32_t full, uint8_t colour) {
    fill_box(b, kInkDark);
    if (full <= 0) return;
    // Computed in 64 bits. For example, a width of 200, a value of 30 and a full of 120 give 50. A
    // full of 0 or less leaves only the dark box.
    const int64_t w = int64_t{b.w} * std::clamp(value, 0, full) / full;
    fill_box({b.x, b.y, static_cast<int32_t>(w), b.h}, colour);
}

void present_repaint(int32_t elements) {
    // Saved before the redraw, so the elements are drawn over the painted figures.
    save_screen_background();
    for (int32_t i = 1; i <= elements; ++i) g_screen_elements[i].dirty = 1;
    redraw_all_dirty_elements(elements);
    present_screen();
    redraw_mouse_cursor();
}

void make_zone(int32_t element, int32_t id, const WFL::Box& b, int32_t active) {
    make_click_area(g_screen_elements[element], id);
    // Hot zones are inclusive: a box at x 10 with width 20 covers 10..29.
    set_hotspot_rect(id, "workshop", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, active);
}

ScreenElement& place_workshop_control(int32_t element, int32_t id, uint32_t sprites, const WFL::Box& b,
                                      const char* zone_name) {
    ScreenElement& e = g_screen_elements[element];
    load_sprite_set(e, sprites, 0);
    place_element(e, b.x, b.y, 1, 0);
    set_hotspot_rect(id, zone_name, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
    return e;
}

void set_workshop_button(int32_t element, int32_t id, const WFL::Box& b, const char* zone_name, bool active) {
    ScreenElement& e = g_screen_elements[element];
    if (active) make_push_button(e, id);
    else make_picture_element(e);
    // An active button is a push button on frame 1 with its zone on. An inactive one is a picture
    // on frame 3 with its zone off.
    set_element_frame(e, active ? 1 : 3);
    e.hidden = 0;
    mark_element_dirty(e);
    set_hotspot_rect(id, zone_name, b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, active ? 1 : 0);
}

void press_workshop_button(int32_t element) {
    // Frame 2 is set without any release, so the button stays down.
    set_element_frame(g_screen_elements[element], 2);
    mark_element_dirty(g_screen_elements[element]);
}

// The marker's scale: from new (its left end) to worn.
constexpr int32_t kConditionScaleKind = 2;

void show_condition_marker(ScreenElement& marker, int32_t x, int32_t y, int32_t condition) {
    namespace L = workshop_layout;
    // A one-pixel ruler under the marker, with five ticks at quarters, 3 pixels tall at the ends
    // and middle and 2 between. For example, a length of 100 puts ticks at 0, 25, 50, 75 and 100.
    fill_box({x, y + L::kScaleMarkerHeight + 1, L::kScaleLength + 1, 1}, kInkGrey);
    for (int32_t t = 0; t <= 4; ++t)
        fill_box({x + t * L::kScaleLength / 4, y + L::kScaleMarkerHeight + 1 - (t % 2 ? 2 : 3), 1, t % 2 ? 2 : 3}, kInkGrey);
    // The display starts half a marker to the left and is one marker wider than the ruler, so the
    // marker's centre can reach both ends.
    make_scale_marker_display(marker, x - L::kScaleMarkerWidth / 2, y, L::kScaleLength + L::kScaleMarkerWidth,
                              L::kScaleMarkerHeight, std::clamp(condition, 0, 100));
    marker.param[0] = kConditionScaleKind;
    mark_element_dirty(marker);
}

void clear_condition_marker(ScreenElement& marker) {
    make_scale_marker_display(marker, 0, 0, 1, 1, 0);
    marker.param[0] = 0;   // no scale: nothing drawn
}

void open_condition_markers() { load_sprite_set(g_marker_sprite, rsc::workshop_scale_markers, 0); }

// No other screen loads the marker sprite: it goes back to none.
void close_condition_markers() {
    // The frames are freed before the element is zeroed.
    free_element_frames(g_marker_sprite, kMaxElementFrames);
    reset_to_zero(g_marker_sprite);
}

void open_workshop_fonts() {
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    // The coded font is unpacked from its source set, which is why close frees both.
    unpack_font_glyphs();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);   // the date's
}

void close_workshop_fonts() {
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_element_frames(g_font_b, kFixedFontGlyphs);
}

void reset_workshop_frame_words() {
    reset_to_zero(g_frame_clean);
    reset_to_zero(g_running);
    reset_to_zero(g_sheet_element);
}
