/*
 * Pops up a chooser box centred on the screen. open_pick_list creates the single PickList record
 * and set_pick_list_entry fills its 1-based entries. show_pick_list measures the entries, builds a
 * three-frame shaded box from the current screen, draws the fitted entries into its darkened frame
 * and binds each row to one of the caller's screen elements and hotspots. From then on
 * step_pick_list takes each frame's hit, and a left press on a row of an armed box ends the list,
 * while cancel_pick_list ends it with 0. Ending clears the shown state, puts the screen back from
 * the box's saved frames and frees the record, all before the callback runs.
 */
#include "editors/pick_list.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/shade_tables.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/utilities.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "engine/state_reset.h"

// The one open list, or null. open_pick_list closes any list already here before making a new one.
PickList* g_pick_list = nullptr;

namespace {

constexpr int32_t kMargin = 20;       // from the box's edge to the first row and column
constexpr int32_t kColumnGap = 20;
// The id given to the row elements by close_pick_list, so they stay inert click areas after the
// list is gone.
constexpr int32_t kInertId = 255;
// The divisor is used only while the box's shade table is built; open_shaded_box then leaves the
// global at kScreenShadeDivisor.
constexpr int32_t kBoxShadeDivisor = 4;
constexpr int32_t kScreenShadeDivisor = 3;

// Frames of the box: 1 the darkened screen with the rows, 2 the screen as
// it was, 3 the background buffer as it was.
constexpr int32_t kShadedFrame = 1;
constexpr int32_t kPlainFrame = 2;
constexpr int32_t kBackgroundFrame = 3;

// Reused by every list; its three frames exist only from show_pick_list until the list ends.
ScreenElement g_pick_box;
// Maps each palette index to its darkened index. It is rebuilt from the current palette whenever a
// box opens.
uint8_t g_pick_shade_table[256];

// The box on show: who hears of the choice, the rows' hotspots, and whether
// a press may choose (the button has been up since the box came).
struct ShownList {
    void (*chosen)(int32_t choice);
    // The hotspot ids the rows answer on; a hit outside first .. last is no choice.
    int32_t first, last;
    // Set only while the left button is up, so a press that began before the box opened cannot
    // choose a row.
    bool armed;
    bool shown;
};
ShownList g_shown_list;

// Every glyph one wide: widths counted in characters.
constexpr std::array<uint8_t, 256> kOnePerCharacter = [] {
    std::array<uint8_t, 256> widths{};
    widths.fill(1);
    return widths;
}();

// An empty entry is drawn as the blank marker, so a blank row between named ones still has text to
// click.
const char* shown_text(const PickList& l, int32_t k) { return l.entries[k][0] != '\0' ? l.entries[k] : kPickBlankEntry; }

// The most entries the caller's element and hotspot ranges can carry.
int32_t row_capacity(const PickList& l) {
    const int32_t first_element = std::max(l.first_element, 1);
    const int32_t last_element = std::min(l.last_element, kScreenElementCount - 1);
    const int32_t first_hotspot = std::max(l.first_hotspot, 1);
    const int32_t last_hotspot = std::min(l.last_hotspot, kScreenHotspotMax);
    if (first_element != l.first_element || first_hotspot != l.first_hotspot) return 0;
    return std::max(0, std::min(last_element - first_element, last_hotspot - first_hotspot) + 1);
}

// A person's name and its tag in brackets, fitted to width: the tag whole,
// the name before it as a person's name.
void fit_tagged_person_name(char* text, int32_t width, const uint8_t* widths) {
    const size_t length = std::strlen(text);
    // A tag counts only when the text ends in ')' and its last '(' follows a space that is not at
    // the start. For example, "J. Smith (FREE)" splits into the name "J. Smith" and the tag "
    // (FREE)".
    char* open = length > 0 && text[length - 1] == ')' ? std::strrchr(text, '(') : nullptr;
    if (open == nullptr || open == text || open[-1] != ' ') {
        fit_person_name(text, width, widths);
        return;
    }
    char tag[kPickEntryBytes];
    std::snprintf(tag, sizeof tag, " %s", open);
    // Ending the text at the space before '(' leaves the bare name to be fitted into whatever room
    // the tag leaves.
    open[-1] = '\0';
    const int32_t room = width - measure_text_width(tag, widths);
    if (room > 0) fit_person_name(text, room, widths);
    // The bound keeps the joined text within kPickEntryBytes. When the room is 0 or less, the name
    // is not fitted first.
    std::strncat(text, tag, kPickEntryBytes - 1 - std::strlen(text));
    // A tag wider than the column itself is cut with it.
    if (room <= 0) fit_text(1, text, width, widths);
}

// The entry's text as drawn: fitted to the column's width.
void fitted_text(const PickList& l, int32_t k, int32_t widest, char* out) {
    std::snprintf(out, kPickEntryBytes, "%s", shown_text(l, k));
    if (l.person_names != 0) fit_tagged_person_name(out, widest, l.font_widths);
    else fit_text(1, out, widest, l.font_widths);
}

// Call only after the box is placed, because box.x and box.y must be set. Each box row is copied
// from the work buffer (as it was) and from the background buffer, and shaded through the table
// into frame 1.
void copy_box_from_screen(ScreenElement& box) {
    uint8_t* shaded = box.frames[kShadedFrame];
    uint8_t* plain = box.frames[kPlainFrame];
    uint8_t* background = box.frames[kBackgroundFrame];
    for (int32_t row = 0; row < box.height; ++row) {
        // The screen buffers are kScreenWidth bytes per row, while the frames are packed at
        // box.width bytes per row.
        const size_t at = static_cast<size_t>(box.y + row) * kScreenWidth + static_cast<size_t>(box.x);
        const size_t to = static_cast<size_t>(row) * static_cast<size_t>(box.width);
        std::memcpy(plain + to, g_work_buffer + at, static_cast<size_t>(box.width));
        std::memcpy(background + to, g_background_buffer + at, static_cast<size_t>(box.width));
        for (int32_t column = 0; column < box.width; ++column)
            shaded[to + static_cast<size_t>(column)] = g_pick_shade_table[g_work_buffer[at + static_cast<size_t>(column)]];
    }
}

void build_box(const PickListLayout& layout) {
    // The layout keeps the box inside the screen, so the halves are never negative.
    open_shaded_box(g_pick_box, kScreenWidth / 2 - layout.width / 2, kScreenHeight / 2 - layout.height / 2,
                    layout.width, layout.height);
}

// Entries fill each column from top to bottom before moving right. With 4 rows, entry 6 lands in
// column 1, row 1, at x = 20 + (widest + 20) and y = 20 + pitch.
void lay_out_rows(const PickList& l, const PickListLayout& layout) {
    ScreenElement& box = g_pick_box;
    const int32_t pitch = l.row_height + 2;
    for (int32_t k = 1; k <= layout.count; ++k) {
        const int32_t column = (k - 1) / layout.rows, row = (k - 1) % layout.rows;
        const int32_t x = kMargin + column * (layout.widest + kColumnGap), y = kMargin + row * pitch;
        char text[kPickEntryBytes];
        fitted_text(l, k, layout.widest, text);
        // The text goes into the shaded frame at box-relative coordinates. The element and hotspot
        // below take screen coordinates (box.x + x).
        render_proportional_text_into_element(kShadedFrame, box, x, y, text, *l.font_glyphs, l.font_widths);

        const int32_t hotspot = l.first_hotspot + k - 1;
        ScreenElement& e = g_screen_elements[l.first_element + k - 1];
        make_click_area(e, hotspot);
        e.width = e.rect_width = layout.widest;
        e.height = e.rect_height = l.row_height;
        place_element(e, box.x + x, box.y + y, 0, 0);
        set_hotspot_rect(hotspot, text, box.x + x, box.y + y, box.x + x + layout.widest, box.y + y + l.row_height, 1);
    }
}

void remove_box() {
    close_shaded_box(g_pick_box);
    g_editor_list_open = 0;
}

// The box goes and the list is closed; then the caller hears of the choice.
void end_pick_list(int32_t choice) {
    // The callback is copied before g_shown_list is cleared. It runs last, when the box and the
    // record are both gone, so it cannot read the entries but may open another list.
    void (*const chosen)(int32_t) = g_shown_list.chosen;
    g_shown_list = ShownList{};
    remove_box();
    close_pick_list();
    if (chosen != nullptr) chosen(choice);
}

} // namespace

// Frames left from a previous use are released before the element is reset. Three frames of width
// × height are then allocated, the box is placed at (x, y) showing frame 1, and all three are
// filled from the screen.
void open_shaded_box(ScreenElement& box, int32_t x, int32_t y, int32_t width, int32_t height) {
    g_shade_divisor = kBoxShadeDivisor;
    build_shade_table(g_pick_shade_table, g_current_palette);
    g_shade_divisor = kScreenShadeDivisor;
    for (int32_t f = 1; f <= kBackgroundFrame; ++f) release_element_frame(box, f);
    box = ScreenElement{};
    box.width = box.rect_width = width;
    box.height = box.rect_height = height;
    box.frame_count = kBackgroundFrame;
    box.opaque = 1;
    for (int32_t f = 1; f <= kBackgroundFrame; ++f) allocate_element_frame(box, f, width * height);
    place_element(box, x, y, kShadedFrame, 0);
    copy_box_from_screen(box);
}

// Showing the plain frame at once restores the screen. Drawing the background frame into the
// background buffer restores what later redraws erase to. Only then are the frames freed.
void close_shaded_box(ScreenElement& box) {
    box.frame = kPlainFrame;
    present_element_now(box, 0);
    box.frame = kBackgroundFrame;
    draw_element(g_background_buffer, box);
    for (int32_t f = 1; f <= kBackgroundFrame; ++f) release_element_frame(box, f);
}

void open_pick_list(int32_t first_element, int32_t last_element, int32_t first_hotspot, int32_t last_hotspot,
                    int32_t text_style, int32_t row_height, ScreenElement* font_glyphs,
                    const uint8_t* font_widths, int32_t entry_count, int32_t columns) {
    if (g_pick_list != nullptr) close_pick_list();
    // Value-initialised, so person_names is 0 and every entry is empty until the caller sets them.
    g_pick_list = new PickList{};
    PickList& l = *g_pick_list;
    l.first_element = first_element;
    l.last_element = last_element;
    l.first_hotspot = first_hotspot;
    l.last_hotspot = last_hotspot;
    l.text_style = text_style;
    l.row_height = row_height;
    l.font_glyphs = font_glyphs;
    l.font_widths = font_widths;
    l.entry_count = entry_count;
    l.columns = columns;
}

void set_pick_list_entry(int32_t k, const char* text) {
    // Out-of-range k is ignored, and so is any call with no list open. entries[0] is never
    // written.
    if (g_pick_list == nullptr || k < 1 || k > kPickListMaxEntries) return;
    if (text == nullptr) text = "";
    // A person's name with its tag longer than an entry holds is shortened
    // as a name is, counting characters, so that the tag stays whole.
    char shortened[256];
    // Shortening applies only in name lists, and only to text longer than an entry holds yet
    // shorter than the 256-byte buffer. A 50-character "name (TAG)" is cut to 39 characters with
    // the tag kept whole.
    if (g_pick_list->person_names != 0 && std::strlen(text) > kPickEntryBytes - 1 && std::strlen(text) < sizeof shortened) {
        std::snprintf(shortened, sizeof shortened, "%s", text);
        fit_tagged_person_name(shortened, kPickEntryBytes - 1, kOnePerCharacter.data());
        text = shortened;
    }
    // At most an entry's bytes less its NUL (longer text loses its end).
    std::snprintf(g_pick_list->entries[k], kPickEntryBytes, "%.*s", kPickEntryBytes - 1, text);
}

PickListLayout measure_pick_list() {
    PickListLayout layout{};
    if (g_pick_list == nullptr) return layout;
    const PickList& l = *g_pick_list;
    const int32_t row_height = std::max(l.row_height, 1);
    // The columns are clamped to 1..3, and the count is clamped to the entries and to the rows the
    // caller's ranges can carry.
    layout.columns = std::clamp(l.columns, 1, 3);
    int32_t count = std::clamp(l.entry_count, 0, kPickListMaxEntries);
    count = std::min(count, row_capacity(l));
    while (count > 0 && l.entries[count][0] == '\0') --count;
    // Without a font, nothing can be measured or drawn, so the box is laid out empty.
    if (l.font_glyphs == nullptr || l.font_widths == nullptr) count = 0;

    const int32_t gaps = 2 * kMargin + kColumnGap * (layout.columns - 1);
    for (int32_t k = 1; k <= count; ++k)
        layout.widest = std::max(layout.widest, measure_text_width(shown_text(l, k), l.font_widths));
    // Capping the width makes the columns plus the margins and gaps fit the screen width; wider
    // texts are cut later in fitted_text.
    layout.widest = std::min(layout.widest, (kScreenWidth - gaps) / layout.columns);

    const int32_t max_rows = (kScreenHeight - 2 * kMargin) / (row_height + 2);
    // The row count is rounded up. For example, 25 entries in 3 columns give 9 rows; if only 8 fit
    // the screen, the rows become 8 and the count becomes 24.
    layout.rows = (count + layout.columns - 1) / layout.columns;
    if (layout.rows > max_rows) {
        layout.rows = max_rows;
        count = std::min(count, max_rows * layout.columns);
    }
    layout.count = count;
    // The width is the columns plus two margins and the gaps between columns. For example, 2
    // columns of 100 give 200 + 40 + 20 = 260.
    layout.width = layout.columns * layout.widest + gaps;
    layout.height = layout.rows * (row_height + 2) + 2 * kMargin;
    return layout;
}

void outline_pick_box(ScreenElement& box, uint8_t colour) {
    uint8_t* f = box.frames[kShadedFrame];
    if (f == nullptr || box.width <= 0 || box.height <= 0) return;
    const size_t w = static_cast<size_t>(box.width);
    for (size_t column = 0; column < w; ++column) {
        f[column] = colour;
        f[static_cast<size_t>(box.height - 1) * w + column] = colour;
    }
    // Rows 0 and height − 1 were done above, and the columns 0 and width − 1 are done here, all in
    // frame 1.
    for (int32_t row = 0; row < box.height; ++row) {
        f[static_cast<size_t>(row) * w] = colour;
        f[static_cast<size_t>(row) * w + w - 1] = colour;
    }
    box.frame = kShadedFrame;
    present_element_now(box, 0);
}

// Does nothing when no list is open. The order matters: the box copies the screen before the rows
// are drawn into it, and the outline presents the finished frame.
void show_pick_list(void (*chosen)(int32_t choice)) {
    if (g_pick_list == nullptr) return;
    const PickList& l = *g_pick_list;
    g_editor_list_open = 1;

    const PickListLayout layout = measure_pick_list();
    build_box(layout);
    lay_out_rows(l, layout);
    outline_pick_box(g_pick_box, kPickOutlineColour);
    // A press that was already down when the box opened chooses nothing.
    g_shown_list = ShownList{chosen, l.first_hotspot, l.first_hotspot + layout.count - 1, g_left_held == 0, true};
}

bool pick_list_shown() { return g_shown_list.shown; }

// Each frame's request and location hit are consumed here, so the elements under the box never act
// on them. Only a hit inside first .. last is returned.
int32_t take_box_hit(int32_t first, int32_t last, bool& armed) {
    const int32_t hit = g_screen_request;
    g_screen_request = 0;
    g_location_hit = 0;
    if (!g_left_held) armed = true;
    return hit >= first && hit <= last ? hit : 0;
}

void step_pick_list() {
    if (!g_shown_list.shown) return;
    ShownList& s = g_shown_list;
    const int32_t hit = take_box_hit(s.first, s.last, s.armed);
    // A row is chosen only on a press, with the button held and the box armed. The choice is
    // 1-based: with first 40, a hit on 43 chooses entry 4.
    if (hit != 0 && s.armed && g_left_held) end_pick_list(hit - s.first + 1);
}

void cancel_pick_list() {
    if (g_shown_list.shown) end_pick_list(0);
}

// Like cancelling, but the callback is never called.
void dismiss_pick_list() {
    if (!g_shown_list.shown) return;
    remove_box();
    g_shown_list = ShownList{};
    close_pick_list();
}

void close_pick_list() {
    if (g_pick_list == nullptr) return;
    const PickList& l = *g_pick_list;
    // Every row the ranges could carry is reset, not just the rows shown, so no hotspot of the
    // list is left active.
    const int32_t capacity = row_capacity(l);
    for (int32_t k = 1; k <= capacity; ++k) {
        ScreenElement& e = g_screen_elements[l.first_element + k - 1];
        free_element_frames(e, kMaxElementFrames);
        make_click_area(e, kInertId);
    }
    if (capacity > 0) set_hotspots_active(0, l.first_hotspot, l.first_hotspot + capacity - 1);
    delete g_pick_list;
    g_pick_list = nullptr;
}

// Clears the shade table and the shown-box state; it does not touch g_pick_list.
void reset_pick_list_words() {
    reset_to_zero(g_pick_shade_table);
    reset_to_zero(g_shown_list);
}
