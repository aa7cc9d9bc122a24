/*
 * Holds the machinery that every start-menu screen shares: pieces loaded beside the screen and
 * slid in groups, the confirm button's drop and rise, copies between element frames and the
 * background picture, a generic screen runner and the players slider. run_menu_screen packs a
 * MenuScreenLoop into a ScreenRun whose plain-function callbacks reach the loop, step and
 * after-work through the file-static g_menu pointer. It saves the previous pointer and restores
 * it, so one menu run can nest inside another. Each frame the runner calls the step before input,
 * then mark_elements_under_marked, then the after-frame hook, which ends the screen once an answer
 * exists. The slider routines need g_slider_digits loaded before render_slider_value stamps its
 * glyphs.
 */
#include "screens/start_menu_kit.h"

#include <cstdio>
#include <cstring>

#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_slides.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/main_state.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_runner.h"
#include "engine/state_reset.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "content/resources.h"
#include "platform/platform.h"
#include "screens/screens_state_reset.h"
#include "screens/start_menu_layout.h"

// Unpacked glyph frames indexed by digit_glyph's numbers; loaded and freed by the two functions
// further down.
ScreenElement g_slider_digits;

namespace {

// The value elements are cleared to this dark grey, under light digits.
constexpr uint8_t kValueFill = 4;
// The one-pixel border colour that render_slider_value draws round the fill of each value element.
constexpr uint8_t kValueEdge = 18;

// True only when the element has a positive size and lies wholly inside kScreenWidth x
// kScreenHeight; the background copies rely on this to index g_background_buffer rows without
// clipping.
bool lies_on_screen(const ScreenElement& e) {
    return e.x >= 0 && e.y >= 0 && e.x + e.width <= kScreenWidth && e.y + e.height <= kScreenHeight &&
           e.width > 0 && e.height > 0;
}

// Glyph of a value character, 0 for none.
int32_t digit_glyph(char c) {
    // Digits 1..9 map to their own glyph numbers and '0' maps to the last digit slot, 10; for
    // example '4' gives 4 and '0' gives 10.
    if (c >= '1' && c <= '9') return c - '0';
    if (c == '0') return 10;
    if (c == 'x') return 11;
    if (c == '.') return 12;
    return 0;
}

// What an element's next erase covers, in screen pixels; false when none.
bool element_area(const ScreenElement& e, int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2) {
    // An empty erase rectangle means the element uncovers nothing, so it cannot force others to be
    // redrawn.
    if (e.rect_width <= 0 || e.rect_height <= 0) return false;
    // A clipped element whose clip rectangle is flagged empty covers nothing either.
    if (e.clipped && e.param[kClipRectNotEmpty] == 0) return false;
    // rect_offset is a linear offset y * kScreenWidth + x into the screen; for example 2 *
    // kScreenWidth + 20 splits into x 20, y 2.
    x1 = e.rect_offset % kScreenWidth;
    y1 = e.rect_offset / kScreenWidth;
    // The corners are inclusive, so a 10-pixel-wide rectangle at x 20 ends at x 29.
    x2 = x1 + e.rect_width - 1;
    y2 = y1 + e.rect_height - 1;
    return true;
}

// An element on frame 0 or hidden draws nothing, so there is no point in marking it.
bool shows(const ScreenElement& e) { return e.frame != 0 && e.hidden == 0; }

} // namespace

void mark_elements_under_marked(int32_t n) {
    // Clamps n so that the index j stays inside g_screen_elements; element 0 is skipped because
    // both loops start at 1.
    if (n >= kScreenElementCount) n = kScreenElementCount - 1;
    // Repeats until a pass marks nothing new, because a newly marked element can overlap others
    // that only a later pass reaches. This ends because each repeat needs at least one element
    // whose dirty flag goes from 0 to 1, and flags are never cleared here.
    for (bool more = true; more;) {
        more = false;
        for (int32_t i = 1; i <= n; ++i) {
            int32_t ax1, ay1, ax2, ay2;
            if (!g_screen_elements[i].dirty || !element_area(g_screen_elements[i], ax1, ay1, ax2, ay2)) continue;
            for (int32_t j = 1; j <= n; ++j) {
                ScreenElement& other = g_screen_elements[j];
                int32_t bx1, by1, bx2, by2;
                if (other.dirty || !shows(other) || !element_area(other, bx1, by1, bx2, by2)) continue;
                // Two rectangles meet unless one lies wholly left of, right of, above or below the
                // other; with inclusive corners, rectangles that only touch still count as
                // meeting.
                if (ax1 > bx2 || bx1 > ax2 || ay1 > by2 || by1 > ay2) continue;
                other.dirty = 1;
                more = true;
            }
        }
    }
}

void load_menu_piece(int32_t index, const char* file, uint32_t offset, int32_t x, int32_t y) {
    ScreenElement& e = g_screen_elements[index];
    load_sprite_set_unpacked(e, file, offset, 0);
    make_picture_element(e);
    place_element_clipped(e, x, y, 1, 0);
}

void run_slide_group(const PieceSlide* slides, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        // All slides are set up before the first frame, so each delay counts from the same start;
        // in the main menu, entry i waits 2 * i frames.
        ScreenElement& e = g_screen_elements[slides[i].index];
        set_element_slide(e, slides[i].target_x, slides[i].target_y, 0, slides[i].delay);
    }
    // A group ends when every member has stopped; a quit ends it at once
    // (the frame count bounds it besides: the ramp and the delays are finite).
    for (int32_t frame = 0; frame < 1000 && !plat::quit_requested(); ++frame) {
        // Each slide frame does the same housekeeping as a screen frame, over all global elements,
        // before any piece steps.
        run_frame_housekeeping(0, g_global_element_count);
        int32_t moving = 0;
        for (int32_t i = 0; i < count; ++i) {
            // The speed is set and one element is stepped at a time; g_slides_moving is read after
            // each single-element step, so moving stays nonzero while any member still travels.
            set_element_slide_speed(slides[i].index, slides[i].direction);
            step_element_slides(slides[i].index, slides[i].index);
            moving |= g_slides_moving;
        }
        // The tick wait paces the slide at timer rate, and the frame counter advances as it does
        // in a normal frame.
        wait_timer_tick();
        ++g_frame_counter;
        if (!moving) break;
    }
    // If the loop was cut off by the frame limit or a quit, a piece may stand short of its target;
    // this moves it there, so the layout the build or close expects holds afterwards.
    for (int32_t i = 0; i < count; ++i) {
        ScreenElement& e = g_screen_elements[slides[i].index];
        if (e.x != slides[i].target_x || e.y != slides[i].target_y)
            move_element_clipped(e, slides[i].target_x, slides[i].target_y);
    }
}

void drop_confirm_button(int32_t index, int32_t zone) {
    // The hot area goes inactive before the button slides away, so it cannot be hit while it is
    // off its place. Frame 1 is set afterwards, so a later raise starts from the plain look.
    set_hotspots_active(0, zone, zone);
    run_element_slide(index, kConfirmX, kConfirmDownY, kConfirmStep);
    g_screen_elements[index].frame = 1;
}

void raise_confirm_button(int32_t index, int32_t zone) {
    // The plain look is set before the rise, and the hot area is switched on only once the button
    // stands at kConfirmY again.
    g_screen_elements[index].frame = 1;
    run_element_slide(index, kConfirmX, kConfirmY, -kConfirmStep);
    set_hotspots_active(1, zone, zone);
}

void capture_element_background(ScreenElement& e, int32_t k, int32_t allocate) {
    // With allocate set, frame k is replaced by a fresh width * height buffer. Without it, the
    // existing frame k is reused and must already be that size.
    if (!lies_on_screen(e) || k < 1 || k > kMaxElementFrames) return;
    const int32_t size = e.width * e.height;
    if (allocate) {
        release_element_frame(e, k);
        allocate_element_frame(e, k, size);
    }
    uint8_t* frame = e.frames[k];
    if (frame == nullptr) return;
    // The copy goes row by row, because the frame packs width bytes per row while background rows
    // lie kScreenWidth apart.
    for (int32_t row = 0; row < e.height; ++row)
        std::memcpy(frame + row * e.width, g_background_buffer + (e.y + row) * kScreenWidth + e.x,
                    static_cast<size_t>(e.width));
}

void put_back_element_background(ScreenElement& e, int32_t k) {
    if (!lies_on_screen(e) || k < 1 || k > kMaxElementFrames || e.frames[k] == nullptr) return;
    // Every byte is copied, colour 0 included, so the captured picture wholly replaces whatever
    // was drawn there since.
    for (int32_t row = 0; row < e.height; ++row)
        std::memcpy(g_background_buffer + (e.y + row) * kScreenWidth + e.x, e.frames[k] + row * e.width,
                    static_cast<size_t>(e.width));
}

void draw_element_frame_on_screen(ScreenElement& e, int32_t k) {
    if (!lies_on_screen(e) || k < 1 || k > kMaxElementFrames || e.frames[k] == nullptr) return;
    const uint8_t* frame = e.frames[k];
    for (int32_t row = 0; row < e.height; ++row) {
        uint8_t* dst = g_background_buffer + (e.y + row) * kScreenWidth + e.x;
        for (int32_t col = 0; col < e.width; ++col)
            if (frame[row * e.width + col] != 0) dst[col] = frame[row * e.width + col];
    }
}

void stamp_unpacked_frame(ScreenElement& target, int32_t x, int32_t y, const ScreenElement& source, int32_t k) {
    if (k < 1 || k > kMaxElementFrames || source.frames[k] == nullptr || target.frames[1] == nullptr) return;
    // The glyph must fit wholly inside the target; for example, a 17-pixel-high glyph at y 2 fits
    // a 21-pixel-high value element.
    if (x < 0 || y < 0 || x + source.width > target.width || y + source.height > target.height) return;
    const uint8_t* src = source.frames[k];
    for (int32_t row = 0; row < source.height; ++row) {
        uint8_t* dst = target.frames[1] + (y + row) * target.width + x;
        for (int32_t col = 0; col < source.width; ++col)
            if (src[row * source.width + col] != 0) dst[col] = src[row * source.width + col];
    }
}

namespace {

// The start-menu screen running now (a card may run over another's build).
struct RunningMenu {
    // Pointers to the caller's objects, which live in run_menu_screen's frame for the whole
    // run_screen call.
    const MenuScreenLoop* loop;
    const MenuStep* step;
    const MenuAfterFrame* after;
    // Empty until the step returns a value; both the input-stage hook and the after-frame hook
    // test it.
    std::optional<int32_t> answer;
};
// Null outside any run; nested runs chain through the outer pointer that run_menu_screen keeps.
RunningMenu* g_menu = nullptr;

// The screen's help first: the runner's clean start has emptied the
// rectangles of the screen before. The screen names its file itself, as
// these screens run in a game too (a player who joins).
void build_menu_screen() {
    g_start_menu_help_page = g_menu->loop->help_page;
    set_screen_help(start_menu_help_name(g_menu->loop->help_page));
    // Both build and close are optional std::functions; an empty one is skipped.
    if (g_menu->loop->build) g_menu->loop->build();
}

// The pieces slide out in frames of their own: the timer runs for them.
void close_menu_screen() {
    g_timer_paused = 0;
    if (g_menu->loop->close) g_menu->loop->close();
    g_timer_paused = 1;
}

// An answer ends the screen at once, or after its frame's render, tick and
// after-work.
void step_menu_screen() {
    // The press as the frame began: a confirm button's drop takes frames, in
    // which the button may be released.
    const int32_t hit = g_screen_request;
    const bool pressed = g_left_pressed != 0;
    g_left_pressed = 0;
    g_menu->answer = (*g_menu->step)(hit, pressed);
    // A screen without answer_at_once keeps its answer until after_menu_frame ends the screen at
    // the end of the frame.
    if (g_menu->answer && g_menu->loop->answer_at_once) end_screen(0);
}

// Only the screen's own elements, 1 .. element_count, are checked before the render.
void mark_menu_screen() { mark_elements_under_marked(g_menu->loop->element_count); }

void after_menu_frame() {
    // The hook is told that an answer exists, so it can skip work such as raising the confirm
    // button on the frame that ends the screen.
    if (*g_menu->after) (*g_menu->after)(g_menu->answer.has_value());
    if (g_menu->answer) end_screen(0);
}

} // namespace

void reset_menu_runner_words() { reset_to_zero(g_menu); }

int32_t run_menu_screen(const MenuScreenLoop& loop, const MenuStep& step, const MenuAfterFrame& after) {
    // The running state lives on this stack frame, and the outer pointer is put back after
    // run_screen returns, so an enclosing menu run finds its own objects again.
    RunningMenu menu{&loop, &step, &after, std::nullopt};
    RunningMenu* const outer = g_menu;
    g_menu = &menu;
    ScreenRun run;
    run.name = loop.name;
    run.code = loop.action;
    run.elements = loop.element_count;
    run.zones = loop.zone_count;
    run.build = build_menu_screen;
    run.before_input = step_menu_screen;
    run.after_input = mark_menu_screen;
    run.after_frame = after_menu_frame;
    run.close = close_menu_screen;
    run.right_button = keep_right_button;
    // The calendar hold and the global-checks hold both follow loop.holds_checks.
    run.holds_calendar = run.holds_global_checks = loop.holds_checks ? 1 : 0;
    run_screen(run);
    g_menu = outer;
    // A run that ended without an answer, or with either quit flag set, gives loop.quit_answer, so
    // the caller always gets a defined result.
    if (!menu.answer || g_quit_requested || plat::quit_requested()) return loop.quit_answer;
    return *menu.answer;
}

void load_slider_digits() {
    load_sprite_set_unpacked(g_slider_digits, kMainResourceFile, rsc::slider_digit_font, 0);
}

// Frees every frame slot, up to kMaxElementFrames.
void free_slider_digits() { free_element_frames(g_slider_digits, kMaxElementFrames); }

int32_t slider_value_at(int32_t knob_offset, int32_t minimum, int32_t maximum) {
    // The + 1 gives each value an equal stretch of the track. For min 1, max 4 and a travel of
    // 396: offsets 0..98 give 1, 99..197 give 2, and offset 396 gives 5, which the clamp turns
    // into 4.
    const float v = static_cast<float>(knob_offset) * static_cast<float>(maximum - minimum + 1) /
                        static_cast<float>(kSliderTravel) +
                    static_cast<float>(minimum);
    int32_t value = static_cast<int32_t>(v);
    if (value > maximum) value = maximum;
    if (value < minimum) value = minimum;
    return value;
}

void render_slider_value(const SliderSetting& s, ScreenElement& value) {
    uint8_t* frame = value.frames[1];
    // Frame 1 must hold width * height bytes; build_main_menu_screen reallocates it to the
    // display's size for this.
    if (frame == nullptr) return;
    const int32_t w = value.width, h = value.height;
    std::memset(frame, kValueFill, static_cast<size_t>(w) * static_cast<size_t>(h));
    // Draws the top and bottom rows, then the left and right columns, in the edge colour.
    for (int32_t x = 0; x < w; ++x) frame[x] = frame[(h - 1) * w + x] = kValueEdge;
    for (int32_t y = 0; y < h; ++y) frame[y * w] = frame[y * w + w - 1] = kValueEdge;
    int32_t x = kSliderTextX;
    // Centres the glyphs vertically: a 21-pixel display with 17-pixel glyphs gives y 2. Taller
    // glyphs are drawn from y 0 instead.
    const int32_t y = (h - g_slider_digits.height) / 2;
    // The loop stops at the terminator or at the end of the text array, whichever comes first.
    for (const char* c = s.text; *c != '\0' && c < s.text + sizeof s.text; ++c) {
        const int32_t glyph = digit_glyph(*c);
        // Characters without a glyph draw nothing and take no room.
        if (glyph == 0) continue;
        stamp_unpacked_frame(value, x, y < 0 ? 0 : y, g_slider_digits, glyph);
        // Each glyph moves the pen by its own width, so "4" is stamped at x 8 and the next glyph
        // would go at x 22.
        x += kDigitAdvance[glyph];
    }
    // Marked so that the next render draws the new value.
    value.dirty = 1;
}

void set_up_slider(ScreenElement& knob, int32_t zone, const ScreenElement& track, ScreenElement& value,
                   SliderSetting& s, int32_t maximum) {
    // The text is formatted before the first draw, so the display shows s.value even before any
    // drag.
    std::snprintf(s.text, sizeof s.text, "%1d", s.value);
    render_slider_value(s, value);
    // The stored maximum is the one drag_slider_knob passes to slider_value_at.
    s.maximum = maximum;
    // The knob stands kSliderKnobRise above the track, at the saved offset, so it returns where it
    // was left when the setting is kept between visits.
    const int32_t x = track.x + s.knob_offset, y = track.y - kSliderKnobRise;
    move_element_clipped(knob, x, y);
    set_hotspot_rect(zone, "slider knob", x, y, x + kSliderKnobWidth - 1, y + kSliderKnobHeight - 1, 1);
}

void drag_slider_knob(int32_t zone, ScreenElement& knob, SliderSetting& s, ScreenElement& value, int32_t n) {
    // The pointer's distance into the knob at the press; keeping it stops the knob from jumping to
    // the pointer's position.
    const int32_t grab = g_hit_x - knob.x;
    // The drag lasts while the button stays down; a quit ends it.
    while (g_left_held && !plat::quit_requested()) {
        run_frame_housekeeping(n, g_global_element_count);
        int32_t x = g_mouse_x + 1 - grab;
        // Holds the knob between x 120 and 516 of the track.
        if (x < kSliderTrackX) x = kSliderTrackX;
        if (x > kSliderTrackX + kSliderTravel) x = kSliderTrackX + kSliderTravel;
        // The hotspot shifts by the same dx, so its hit area stays over the knob; the value and
        // its text are recomputed only when the knob actually moves.
        if (x != knob.x) {
            const int32_t dx = x - knob.x;
            g_screen_hotspots[zone].x1 += dx;
            g_screen_hotspots[zone].x2 += dx;
            move_element_clipped(knob, x, knob.y);
            s.knob_offset = x - kSliderTrackX;
            s.value = slider_value_at(s.knob_offset, s.minimum, s.maximum);
            std::snprintf(s.text, sizeof s.text, "%1d", s.value);
            render_slider_value(s, value);
        }
        // The display and every piece under a marked one are redrawn each frame, because the
        // knob's erase can uncover the pieces it overlaps.
        value.dirty = 1;
        mark_elements_under_marked(n);
        render_screen_elements(n);
        wait_timer_tick();
        ++g_frame_counter;
    }
    // Clears the press that started the drag, so the menu's step does not act on it again.
    g_left_pressed = 0;
}
