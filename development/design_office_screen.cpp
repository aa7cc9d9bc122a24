/*
 * Runs the design office screen, which shows the finished designs of one part class one at a time
 * with gauges, dimensions and a model picture, and renders four preview areas of the selected
 * model through the part-preview service. The screen's words live in one file-level record,
 * reached through global references; the sort key is kept in the live player's design office
 * choices. run_design_office_screen wires the build, the per-frame steps and the close into a
 * screen run. Clicks change the class, the row or the sort key, rebuild the lists, show the design
 * again and set g_preview_refresh, which the after-frame step turns into a new render. Each frame
 * also compares the game date, and when it has moved on the lists are rebuilt or the design view
 * is told.
 */
#include "development/design_office_screen.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "development/design_draft.h"
#include "development/design_lists.h"
#include "development/design_office_layout.h"
#include "development/design_view.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/part_model_names.h"
#include "world/part_preview_services.h"
#include "world/part_tables.h"
#include "world/live_player.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/regulations.h"
#include "screens/screen_runners.h"
#include "world/service_calls.h"
#include "world/team_engineer.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

// Holds the screen's own state. preview_model -1 means no model is shown, and each design list
// holds 100 entries, the size list_designs clears and fills.
struct DesignOfficeScreenWords {
    int32_t design_office_open = 0;
    int32_t preview_model = -1;
    int32_t preview_refresh = 0;
    int32_t design_view_open = 0;
    int32_t chief_designer = 0;
    int32_t finished_designs[100] = {};
    int32_t finished_count = 0;
    int32_t pending_designs[100] = {};
    int32_t pending_count = 0;
    int32_t finished_row = 0;
};
DesignOfficeScreenWords g_design_office_screen_record;

} // namespace

// The globals refer into the record, so assigning a fresh record resets every one of them at once.
int32_t& g_design_office_open = g_design_office_screen_record.design_office_open;
int32_t& g_preview_model = g_design_office_screen_record.preview_model;
int32_t& g_preview_refresh = g_design_office_screen_record.preview_refresh;
int32_t& g_design_view_open = g_design_office_screen_record.design_view_open;
int32_t& g_chief_designer = g_design_office_screen_record.chief_designer;
int32_t (&g_finished_designs)[100] = g_design_office_screen_record.finished_designs;
int32_t& g_finished_count = g_design_office_screen_record.finished_count;
int32_t (&g_pending_designs)[100] = g_design_office_screen_record.pending_designs;
int32_t& g_pending_count = g_design_office_screen_record.pending_count;
int32_t& g_finished_row = g_design_office_screen_record.finished_row;
// Index 0 holds the sort key; the array belongs to the live player, so the key outlives the
// screen.
int32_t (&g_design_office_choices)[4] = g_live_player.design_office_choices;

namespace {

namespace DOL = design_office_layout;

constexpr int32_t kOfficeElementCount = kDesignOfficeElements;
constexpr int32_t kOfficeHotspotCount = 70;
constexpr int32_t kOfficeChiefDesignerJob = 1;
constexpr int32_t kOfficeTextColour = 29;
constexpr int32_t kOfficeTitleColour = 31;
constexpr int32_t kOfficeAboveRuleColour = 76;   // the red ramp: this palette's 180 is no warning colour
constexpr int32_t kCaptionColour = 61;   // gold
constexpr uint8_t kPreviewBackdrop = 35;  // what the preview clears to

// Hotspot ids.
enum DesignOfficeZone : int32_t {
    kDesignOfficeFreeViewZone = 1,
    kDesignOfficeClassPrevZone = 2,
    kDesignOfficeClassNextZone = 3,
    kDesignOfficeModelZone = 4,
    kDesignOfficeDevelopZone = 5,
    kDesignOfficeDesignPrevZone = 6,
    kDesignOfficeDesignNextZone = 7,
    kDesignOfficeNewDesignZone = 8,
    kDesignOfficeSortFirstZone = 10,   // 10..14: sort keys 1..5
    kDesignOfficeScrollZone = 15,      // the finished designs' scroll bar
    kDesignOfficeViewFirstZone = 21,   // 21..70: the design view's
};
// Elements.
enum DesignOfficeElement : int32_t {
    kDesignOfficeRatingPanel = 1,
    kDesignOfficeClassPrev = 6,
    kDesignOfficeClassNext = 7,
    kDesignOfficeDesignPrev = 8,
    kDesignOfficeDesignNext = 9,
    kDesignOfficeNewDesign = 10,
    kDesignOfficeDesignLabel = 12,   // 12..15: "Design", "Length", "Width", "Height"
    kDesignOfficeSortBy = 16,
    kDesignOfficeCost = 17,
    kDesignOfficeRowLabel = 18,   // 18..21
    kDesignOfficeName = 22,
    kDesignOfficeDimension = 23,    // 23..25
    kDesignOfficeGauge = 26,        // 26..30
    kDesignOfficeSortButton = 31,   // 31..35
    kDesignOfficeDevelop = 36,
    kDesignOfficeModel = 92,
    kDesignOfficeScroll = 114,   // the finished designs' scroll bar
    kDesignOfficeClassName = 130,
    kDesignOfficePreviewFirst = 131,   // 131..134: the areas' present-only rectangles
    kDesignOfficeCaptionFirst = 135,   // 135..138: the areas' captions

};

// The class names and second rating labels.
const char* const kOfficeClassNames[kDesignClasses] = {"Nose",         "Front wing", "Monocoque", "Sides",    "Hood",
                                                  "Ground plate", "Rear",       "Fuel tank", "Rear wing"};
const char* const kOfficeSecondLabels[kDesignClasses] = {"G-force",    "G-force", "G-force",       "Air intake", "Air intake",
                                                   "G-force",    "G-force", "Tank capacity", "G-force"};
// The model picture shown for a class with no finished design; the element frame used is this
// value + 1.
const int32_t kDefaultModels[kDesignClasses] = {52, 23, 1, 66, 36, 43, 58, 46, 10};
constexpr int32_t kOfficeFuelTankClass = 7;
constexpr int32_t kOfficeGroundPlateClass = 5;

// One buffer per preview area, kPreviewAreaWidth × kPreviewAreaHeight bytes row by row; an empty
// buffer means the area was never rendered.
std::vector<uint8_t> g_preview_pixels[DOL::kPreviewAreas];
char g_office_name_text[40];
char g_dimension_texts[3][24];
int32_t g_shown_model = -1;
int32_t g_drag_x = 0, g_drag_y = 0, g_office_dragging = 0;
// Compared byte for byte with g_date each frame to notice that a day has passed.
GameDate g_office_date{};   // the date the lists were built on

int32_t sort_key() { return design_sort_key(); }

// The draft's class is clamped so the per-class tables are always indexed in range.
int32_t office_design_class() { return std::clamp(g_design_draft.design_class, 0, kDesignClasses - 1); }

void office_rebuild_lists() { rebuild_design_lists(sort_key()); }

// Design 0 stands for an empty list; the row is assumed to lie inside the list.
int32_t office_selected_design() { return g_finished_count > 0 ? g_finished_designs[g_finished_row] : 0; }

void prepare_draft(int32_t mode) { prepare_design_draft(mode); }

void office_place_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text, int32_t colour,
                int32_t style = kStyleDLeft) {
    place_office_text(element, x, y, width, text, colour, style);
}

} // namespace

// The rating panel for the class: rows, gauges, sort buttons and their hotspots.
void lay_out_rating_panel() {
    const bool tank = office_design_class() == kOfficeFuelTankClass;
    // The fuel tank uses panel frame 2 with three rows. Gauge 0, sort button 0 and zone 10 serve
    // the cost row at the panel top, and row r uses index r + 1.
    set_element_frame(screen_el(kDesignOfficeRatingPanel), tank ? 2 : 1);
    place_element(screen_el(kDesignOfficeGauge), DOL::kGaugeX, DOL::kCostGaugeY, 1, 1);
    office_place_text(kDesignOfficeCost, DOL::kLabelX, DOL::kCostLabelY, 70, "Cost", kOfficeTextColour);
    place_element(screen_el(kDesignOfficeSortButton), DOL::kSortButtonX, DOL::kCostLabelY + 1, 1, 1);
    set_hotspot_rect(kDesignOfficeSortFirstZone, "design office", DOL::kRowHotspotLeft, DOL::kPanelY, DOL::kRowHotspotRight,
                     DOL::kPanelY + DOL::kRowHotspotHeight, 1);
    static const char* const kTankLabels[3] = {"Volume", "Tank capacity", "Stabilizing"};
    for (int32_t r = 0; r < 4; ++r) {
        const bool shown = !tank || r < 3;
        // The tank's fourth row keeps the normal position but gets an empty label and an inactive
        // hotspot, so sort key 5 cannot be picked for a tank.
        const int32_t y = tank ? (r < 3 ? DOL::kTankRowY[r] : DOL::kRowY[r]) : DOL::kRowY[r];
        const int32_t gauge_y = tank ? (r < 3 ? DOL::kTankGaugeY[r] : DOL::kRowGaugeY[r]) : DOL::kRowGaugeY[r];
        const char* label = tank ? (r < 3 ? kTankLabels[r] : "")
                                 : (r == 0 ? "Volume" : r == 1 ? kOfficeSecondLabels[office_design_class()]
                                                    : r == 2 ? "Air resistance" : "Stabilizing");
        office_place_text(kDesignOfficeRowLabel + r, DOL::kLabelX, y, 76, label, kOfficeTextColour);
        place_element(screen_el(kDesignOfficeGauge + 1 + r), DOL::kGaugeX, gauge_y, 1, 1);
        place_element(screen_el(kDesignOfficeSortButton + 1 + r), DOL::kSortButtonX, y + 1, 1, 1);
        set_hotspot_rect(kDesignOfficeSortFirstZone + 1 + r, "design office", DOL::kRowHotspotLeft, y - 1,
                         DOL::kRowHotspotRight, y - 1 + DOL::kRowHotspotHeight, shown ? 1 : 0);
    }
    for (int32_t k = 1; k <= 5; ++k) {
        ScreenElement& b = screen_el(kDesignOfficeSortButton + k - 1);
        // Sort buttons 1..5 light only the one matching the current key.
        b.param[0] = k == sort_key() ? 1 : 0;
        mark_element_dirty(b);
    }
}

namespace {

void set_gauge(int32_t index, int32_t rating, bool shown) {
    ScreenElement& g = screen_el(kDesignOfficeGauge + index);
    // Ratings are clamped to 0..100 and scaled by 1000, so a rating of 73 sets 73000; a hidden
    // gauge shows 0.
    set_element_value(g, shown ? std::clamp(rating, 0, 100) * 1000 : 0);
    mark_element_dirty(g);
}

int32_t rule_maximum(int32_t dimension) {
    const int32_t c = office_design_class();
    // Dimension 0 is the length, 1 the width and 2 the height limit for the current class.
    return dimension == 0 ? g_max_length[c] : dimension == 1 ? g_max_width[c] : g_max_height[c];
}

void copy_area_into_screen(int32_t area) {
    const std::vector<uint8_t>& px = g_preview_pixels[area];
    if (px.empty()) return;
    for (int32_t y = 0; y < DOL::kPreviewAreaHeight; ++y) {
        // A row starts at (area top + y) × kScreenWidth + area left, so row 0 of area 1 starts at
        // 5 × kScreenWidth + 270. The pixels go into the background as well, so elements redrawn
        // over the area restore the part picture.
        const size_t at = static_cast<size_t>(DOL::kPreviewY[area] + y) * kScreenWidth + DOL::kPreviewX[area];
        std::memcpy(g_work_buffer + at, px.data() + static_cast<size_t>(y) * DOL::kPreviewAreaWidth, DOL::kPreviewAreaWidth);
        std::memcpy(g_background_buffer + at, px.data() + static_cast<size_t>(y) * DOL::kPreviewAreaWidth,
                    DOL::kPreviewAreaWidth);
    }
    mark_element_dirty(screen_el(kDesignOfficePreviewFirst + area));
    mark_element_dirty(screen_el(kDesignOfficeCaptionFirst + area));
}

void render_area(int32_t area) {
    std::vector<uint8_t>& px = g_preview_pixels[area];
    // The buffer is refilled with zeros on every call. Without a model it stays zeroed and is not
    // copied to the screen.
    px.assign(static_cast<size_t>(DOL::kPreviewAreaWidth) * DOL::kPreviewAreaHeight, 0);
    if (g_preview_model < 0) return;   // the picture's empty area stays
    // The service draws the view listed for the area, so area 1, captioned Front, is drawn with
    // view 2.
    call_service("part-preview", g_part_preview_services.render_part_preview, "render_part_preview", px.data(),
                 DOL::kPreviewView[area]);
    copy_area_into_screen(area);
}

// Puts the clean picture back under an area that has nothing to show.
void clear_area(int32_t area) {
    ScreenElement& e = screen_el(kDesignOfficePreviewFirst + area);
    (void)e;
    mark_element_dirty(e);
}

// A drag can only start with the left button held inside the free view box. Once it has started it
// goes on outside the box until the button is released.
void on_free_view_drag() {
    if (g_design_view_open || g_preview_model < 0) {
        g_office_dragging = 0;
        return;
    }
    const bool over = g_mouse_x >= 270 && g_mouse_x <= 512 && g_mouse_y >= 228 && g_mouse_y <= 434;
    if (!g_left_held || (!g_office_dragging && !over)) {
        g_office_dragging = 0;
        return;
    }
    // The first held frame only records the position; turning starts with the next movement.
    if (!g_office_dragging) {
        g_office_dragging = 1;
        g_drag_x = g_mouse_x;
        g_drag_y = g_mouse_y;
        return;
    }
    const int32_t dx = g_mouse_x - g_drag_x, dy = g_mouse_y - g_drag_y;
    g_drag_x = g_mouse_x;
    g_drag_y = g_mouse_y;
    if (dx == 0 && dy == 0) return;
    // The mouse movement since the last frame turns the model, and only the free area is rendered
    // again.
    call_service("part-preview", g_part_preview_services.turn_part_preview, "turn_part_preview", dx, dy);
    render_area(DOL::kFreeArea);
}

// A day that passed inside the office (a calendar event, the chief
// designer's midnight work) may have finished, added or moved designs: the
// lists and the panel are built again, the row kept where it still exists.
void office_follow_the_date() {
    if (std::memcmp(&g_office_date, &g_date, sizeof g_date) == 0) return;
    g_office_date = g_date;
    // While the design view is open, only the view follows the date.
    if (g_design_view_open) {
        // The overview is built again when the view closes.
        follow_date_in_design_view();
        return;
    }
    const int32_t old_model = g_preview_model;
    office_rebuild_lists();
    show_finished_design(g_finished_row);
    // The preview is redrawn only when the selected design's model changed.
    if (g_preview_model != old_model) g_preview_refresh = 1;
}

} // namespace

int32_t design_sort_key() {
    int32_t& k = g_design_office_choices[0];
    // A stored key outside 1..5 is written back as 1.
    if (k < 1 || k > 5) k = 1;
    return k;
}

void rebuild_design_lists(int32_t key) {
    const int32_t kind = kDesignClassPartKind[office_design_class()];
    g_finished_count = list_designs(1, g_finished_designs, kind, key);
    // The pending list is never sorted; key 0 keeps table order.
    g_pending_count = list_designs(0, g_pending_designs, kind, 0);
    // A row past the end moves to the last entry, so 5 entries and row 7 give row 4; an empty list
    // gives row 0.
    if (g_finished_row >= g_finished_count) g_finished_row = std::max(0, g_finished_count - 1);
}

void rebuild_design_lists_keeping_design(int32_t key) {
    const int32_t shown = office_selected_design();
    rebuild_design_lists(key);
    // The selection follows the design number through the new order and falls back to row 0 when
    // that design is gone.
    g_finished_row = 0;
    for (int32_t i = 0; i < g_finished_count; ++i)
        if (g_finished_designs[i] == shown) g_finished_row = i;
}

void prepare_design_draft(int32_t mode) {
    const int32_t d = office_selected_design();
    // The base design changes only when a finished design is selected.
    if (d > 0) g_design_draft.base_design = d;
    g_design_draft.mode = mode;
    // Development with nothing selected names the draft as a new design.
    make_design_name(0, mode == kDraftDevelopment && d == 0 ? kDraftNewDesign : mode, office_design_class());
}

void place_office_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text, int32_t colour,
                       int32_t style) {
    ScreenElement& e = screen_el(element);
    place_element(e, x, y, 1, 0);
    // Text elements are 9 pixels high with the given width and style.
    make_styled_text_element(e, colour, width, 9, style);
    e.text = text;
    mark_element_dirty(e);
}

int32_t default_design_model(int32_t c) { return kDefaultModels[std::clamp(c, 0, kDesignClasses - 1)]; }

void refresh_part_preview() {
    show_busy_cursor();
    // The previous preview model is freed before another is loaded.
    call_service("part-preview", g_part_preview_services.free_part_preview, "free_part_preview");
    g_shown_model = g_preview_model;
    int32_t loaded = 0;
    if (g_preview_model >= 0 && g_preview_model < kPartModels)
        loaded = ask_service("part-preview", g_part_preview_services.load_part_preview, "load_part_preview",
                             int32_t{0}, kPartModelNames[g_preview_model]);
    // An out-of-range model or a failed load leaves no model, so the areas are cleared.
    if (!loaded) g_preview_model = -1;
    for (int32_t a = 0; a < DOL::kPreviewAreas; ++a) {
        if (g_preview_model >= 0) render_area(a);
        else clear_area(a);
    }
    if (g_preview_model < 0) {
        // Without a part the clean areas of the picture show.
        load_picture(g_background_buffer, kMainResourceFile, rsc::design_office_picture);
        std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
        for (int32_t i = 1; i <= kOfficeElementCount; ++i) mark_element_dirty(screen_el(i));
        mark_location_elements_dirty(g_global_element_count);
    }
    // What each area shows: its part pixels and a hash of its picture.
    char line[160];
    int32_t at = std::snprintf(line, sizeof line, "preview model %d", g_preview_model);
    for (int32_t a = 0; a < DOL::kPreviewAreas && g_preview_model >= 0; ++a) {
        // A 32-bit FNV-1a hash of each area's pixels, plus the count of pixels differing from the
        // backdrop, goes to the trace.
        uint32_t hash = 2166136261u;
        int32_t part = 0;
        for (uint8_t px : g_preview_pixels[a]) {
            hash = (hash ^ px) * 16777619u;
            part += px != kPreviewBackdrop;
        }
        at += std::snprintf(line + at, sizeof line - static_cast<size_t>(at), " %d:%08x", part, hash);
    }
    plat::trace("design-office", "%s", line);
    // The refresh request is cleared only after the render, so a click made during it still waits
    // for the next frame.
    g_preview_refresh = 0;
    show_normal_cursor();
}

void draw_free_part_preview() { render_area(DOL::kFreeArea); }

void show_finished_design(int32_t row) {
    // The row is clamped to the list; with no finished designs it becomes 0.
    g_finished_row = std::clamp(row, 0, std::max(0, g_finished_count - 1));
    const int32_t d = office_selected_design();
    const int32_t c = office_design_class();
    const bool tank = c == kOfficeFuelTankClass;
    office_place_text(kDesignOfficeClassName, 520, DOL::kClassNameY, 118, kOfficeClassNames[c], kOfficeTitleColour, kStyleDCentred);
    // Without a design, the name and dimensions are blanked, all gauges are zeroed, the model
    // picture shows the class default and the preview drops its model.
    if (d == 0) {
        g_office_name_text[0] = 0;
        for (auto& t : g_dimension_texts) t[0] = 0;
        for (int32_t i = 0; i < 5; ++i) set_gauge(i, 0, false);
        g_preview_model = -1;
        set_element_frame(screen_el(kDesignOfficeModel), default_design_model(c) + 1);
    } else {
        const DesignRecord& r = g_designs[d];
        format_design_name(g_office_name_text, sizeof g_office_name_text, r.name, r.version);
        fit_numbered_name(g_office_name_text, DOL::kNameWidth, g_font_d_widths);
        const int32_t mm[3] = {r.length_mm, r.width_mm, r.height_mm};
        // Millimetres are shown as whole centimetres, so 1234 mm reads "123 cm".
        for (int32_t i = 0; i < 3; ++i) std::snprintf(g_dimension_texts[i], sizeof g_dimension_texts[i], "%2d cm", mm[i] / 10);
        set_gauge(0, r.cost_rating, true);
        set_gauge(1, r.volume_rating, true);
        set_gauge(2, r.attribute_rating, true);
        // For a tank the fourth gauge shows stabilizing and the fifth is hidden.
        set_gauge(3, tank ? r.stabilizing : r.air_resistance, true);
        set_gauge(4, r.stabilizing, !tank);
        g_preview_model = std::clamp(r.model, 0, kPartModels - 1);
        set_element_frame(screen_el(kDesignOfficeModel), g_preview_model + 1);
    }
    mark_element_dirty(screen_el(kDesignOfficeModel));
    office_place_text(kDesignOfficeName, DOL::kValueX, DOL::kNameY, DOL::kNameWidth, g_office_name_text, kOfficeTextColour);
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t mm = d ? (i == 0 ? g_designs[d].length_mm : i == 1 ? g_designs[d].width_mm : g_designs[d].height_mm) : 0;
        // A dimension above the class's rule maximum is drawn in the red ramp colour.
        office_place_text(kDesignOfficeDimension + i, DOL::kValueX, DOL::kDimensionValueY[i], 60, g_dimension_texts[i],
                   d && mm > rule_maximum(i) ? kOfficeAboveRuleColour : kOfficeTextColour);
    }
    office_place_text(kDesignOfficeDesignLabel + 3, DOL::kLabelX, DOL::kDimensionLabelY[2], 70,
               c == kOfficeGroundPlateClass ? "Step height" : "Height", kOfficeTextColour);
    // Develop needs a selected design, and the pager and scroll bar need at least two.
    // show_finished_design does not request a preview refresh; callers compare the old model.
    set_hotspots_active(d != 0 ? 1 : 0, kDesignOfficeDevelopZone, kDesignOfficeDevelopZone);
    set_hotspots_active(g_finished_count > 1 ? 1 : 0, kDesignOfficeDesignPrevZone, kDesignOfficeDesignNextZone);
    set_scrollbar_position(screen_el(kDesignOfficeScroll), g_finished_count, g_finished_row);
    set_hotspots_active(g_finished_count > 1 ? 1 : 0, kDesignOfficeScrollZone, kDesignOfficeScrollZone);
    plat::trace("design-office", "class %d key %d row %d design %d model %d name \"%s\"", c, sort_key(), g_finished_row, d,
                g_preview_model, g_office_name_text);
}

void draw_design_office_screen() {
    // Every opening starts on class 0 in development mode at row 0, and records today's date so
    // the first frame does not rebuild.
    g_design_draft.design_class = 0;
    g_design_draft.mode = kDraftDevelopment;
    g_chief_designer = find_team_engineer(g_current_team, kOfficeChiefDesignerJob);
    g_finished_row = 0;
    g_office_date = g_date;
    office_rebuild_lists();
    // All 70 hotspots are switched off and all elements made inert first, so only the hotspots set
    // below become active.
    set_hotspots_active(0, 1, kOfficeHotspotCount);
    for (int32_t i = 1; i <= kOfficeElementCount; ++i) make_click_area(screen_el(i), kInert);

    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();

    ScreenElement& panel = screen_el(kDesignOfficeRatingPanel);
    load_sprite_set(panel, rsc::design_rating_panel, 0);
    make_picture_element(panel);
    place_element(panel, DOL::kPanelX, DOL::kPanelY, 1, 1);

    struct Button {
        int32_t element, id, x, y, w, h;
        uint32_t sprites;
    };
    const Button buttons[] = {
        {kDesignOfficeClassPrev, kDesignOfficeClassPrevZone, DOL::kClassPrevX, DOL::kClassButtonY, DOL::kClassButtonSize,
         DOL::kClassButtonSize, rsc::design_class_prev},
        {kDesignOfficeClassNext, kDesignOfficeClassNextZone, DOL::kClassNextX, DOL::kClassButtonY, DOL::kClassButtonSize,
         DOL::kClassButtonSize, rsc::design_class_next},
        {kDesignOfficeDesignPrev, kDesignOfficeDesignPrevZone, DOL::kDesignPagerX, DOL::kDesignPrevY, DOL::kDesignPagerSize,
         DOL::kDesignPagerSize, rsc::design_prev_btn},
        {kDesignOfficeDesignNext, kDesignOfficeDesignNextZone, DOL::kDesignPagerX, DOL::kDesignNextY, DOL::kDesignPagerSize,
         DOL::kDesignPagerSize, rsc::design_next_btn},
        {kDesignOfficeNewDesign, kDesignOfficeNewDesignZone, DOL::kOrderButtonX, DOL::kNewDesignY, DOL::kOrderButtonWidth,
         DOL::kOrderButtonHeight, rsc::design_new_btn},
        {kDesignOfficeDevelop, kDesignOfficeDevelopZone, DOL::kOrderButtonX, DOL::kDevelopY, DOL::kOrderButtonWidth,
         DOL::kOrderButtonHeight, rsc::design_develop_btn},
    };
    for (const Button& b : buttons) {
        ScreenElement& e = screen_el(b.element);
        load_sprite_set(e, b.sprites, 0);
        place_element(e, b.x, b.y, 1, 1);
        // New design and Develop are push buttons; the class and design pager buttons are press
        // buttons.
        if (b.element == kDesignOfficeNewDesign || b.element == kDesignOfficeDevelop) make_push_button(e, b.id);
        else make_press_button(e, b.id);
        // The class buttons click with sounds of their own.
        constexpr int32_t kClassPrevSample = 9, kClassNextSample = 8;
        if (b.element == kDesignOfficeClassPrev || b.element == kDesignOfficeClassNext)
            set_element_click_sound(e, b.element == kDesignOfficeClassPrev ? kClassPrevSample : kClassNextSample, kClickRate, 0,
                                    kClickVolume);
        // Hotspot corners are inclusive, so the right edge is x + width - 1.
        set_hotspot_rect(b.id, "design office", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 1);
    }
    set_hotspot_rect(kDesignOfficeFreeViewZone, "design office free view", 270, 228, 512, 434, 1);
    // 605 and 62 are kModelX + kModelWidth - 1 and kModelY + kModelHeight - 1.
    set_hotspot_rect(kDesignOfficeModelZone, "design office model", DOL::kModelX, DOL::kModelY, 605, 62, 1);

    office_place_text(kDesignOfficeDesignLabel, DOL::kLabelX, DOL::kDesignLabelY, 70, "Design", kOfficeTitleColour);
    office_place_text(kDesignOfficeDesignLabel + 1, DOL::kLabelX, DOL::kDimensionLabelY[0], 70, "Length", kOfficeTitleColour);
    office_place_text(kDesignOfficeDesignLabel + 2, DOL::kLabelX, DOL::kDimensionLabelY[1], 70, "Width", kOfficeTitleColour);
    office_place_text(kDesignOfficeSortBy, DOL::kSortByX, DOL::kSortByY, 70, "Sort by", kOfficeTitleColour);

    for (int32_t i = 0; i < 5; ++i) {
        ScreenElement& g = screen_el(kDesignOfficeGauge + i);
        load_sprite_set(g, rsc::design_gauge, 0);
        make_wipe_display(g, 0);
        ScreenElement& s = screen_el(kDesignOfficeSortButton + i);
        load_sprite_set(s, rsc::design_sort_btn, 0);
        make_select_button(s, kDesignOfficeSortFirstZone + i, 0);
    }
    ScreenElement& model = screen_el(kDesignOfficeModel);
    load_sprite_set(model, rsc::design_model_pics, 0);
    make_picture_element(model);
    place_element(model, DOL::kModelX, DOL::kModelY, 1, 1);
    for (int32_t a = 0; a < DOL::kPreviewAreas; ++a)
        make_present_only_element(screen_el(kDesignOfficePreviewFirst + a), DOL::kPreviewX[a], DOL::kPreviewY[a],
                                  DOL::kPreviewAreaWidth, DOL::kPreviewAreaHeight);

    for (int32_t a = 0; a < DOL::kPreviewAreas; ++a)
        office_place_text(kDesignOfficeCaptionFirst + a, DOL::kPreviewX[a] + 4, DOL::kPreviewY[a] + 3, 200, DOL::kPreviewCaptions[a],
                   kCaptionColour);
    ScreenElement& scroll = screen_el(kDesignOfficeScroll);
    load_sprite_set(scroll, rsc::design_scrollbar, 0);
    place_element(scroll, DOL::kScrollX, DOL::kScrollY, 1, 1);
    make_vertical_scrollbar(scroll, kDesignOfficeScrollZone, 1);
    // The draft is prepared and the panel and first design shown before build_design_view runs.
    prepare_draft(kDraftDevelopment);
    lay_out_rating_panel();
    show_finished_design(0);
    build_design_view();
}

void on_design_office_click(ScreenElement* /*element*/, int32_t id) {
    const int32_t old_model = g_preview_model;
    switch (id) {
    case kDesignOfficeClassPrevZone:
    case kDesignOfficeClassNextZone: {
        g_design_draft.design_class =
            (office_design_class() + (id == kDesignOfficeClassNextZone ? 1 : kDesignClasses - 1)) % kDesignClasses;
        g_finished_row = 0;
        // Key 5 has no tank row, so it becomes key 4, which for a tank also sorts by stabilizing.
        if (office_design_class() == kOfficeFuelTankClass && sort_key() == 5) g_design_office_choices[0] = 4;
        office_rebuild_lists();
        prepare_draft(g_design_draft.mode);
        lay_out_rating_panel();
        show_finished_design(0);
        g_preview_refresh = 1;
        break;
    }
    case kDesignOfficeDesignPrevZone:
    case kDesignOfficeDesignNextZone: {
        // The previous or next finished design when there is one.
        const int32_t row = g_finished_row + (id == kDesignOfficeDesignNextZone ? 1 : -1);
        // At either end of the list the row stays where it is.
        show_finished_design(row >= 0 && row < g_finished_count ? row : g_finished_row);
        if (g_preview_model != old_model) g_preview_refresh = 1;
        break;
    }
    case kDesignOfficeSortFirstZone:
    case kDesignOfficeSortFirstZone + 1:
    case kDesignOfficeSortFirstZone + 2:
    case kDesignOfficeSortFirstZone + 3:
    case kDesignOfficeSortFirstZone + 4:
        // Zones 10..14 give keys 1..5, so zone 12 selects key 3.
        g_design_office_choices[0] = id - kDesignOfficeSortFirstZone + 1;
        g_finished_row = 0;
        office_rebuild_lists();
        lay_out_rating_panel();
        show_finished_design(0);
        g_preview_refresh = 1;
        break;
    case kDesignOfficeScrollZone:
        if (g_finished_count == 0) break;
        // The scroll bar's position is read from its param[3] and clamped to the list.
        show_finished_design(std::clamp(screen_el(kDesignOfficeScroll).param[3], 0, g_finished_count - 1));
        if (g_preview_model != old_model) g_preview_refresh = 1;
        break;
    case kDesignOfficeDevelopZone:
    case kDesignOfficeNewDesignZone:
        open_design_view(id == kDesignOfficeNewDesignZone ? kDraftNewDesign : kDraftDevelopment);
        break;
    default:
        // Zones from 21 up go to the design view, but only while it is open.
        if (id >= kDesignOfficeViewFirstZone && g_design_view_open) on_design_view_click(nullptr, id);
        break;
    }
}

void close_design_office_screen() {
    free_design_view();
    // The preview model and the pixel buffers are released before the font and element frames.
    call_service("part-preview", g_part_preview_services.free_part_preview, "free_part_preview");
    for (auto& px : g_preview_pixels) px.clear();
    g_shown_model = -1;
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

namespace {

uint32_t g_office_picture = 0;

void build_design_office() {
    g_design_office_open = 1;
    // The palette is blacked out before the office palette and picture load.
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::design_office_palette);
    load_picture(g_work_buffer, kMainResourceFile, g_office_picture);
    // The background is saved before elements are drawn, so preview copies and redraws rest on the
    // bare picture.
    save_screen_background();
    draw_design_office_screen();
    press_site_nav_button(kDesignOfficeScreen);
    refresh_part_preview();
    reveal_site_room(kOfficeElementCount);
}

void step_office_sheet() {
    // The design view's sheet is stepped before input only while the view is open.
    if (g_design_view_open) step_design_view_sheet();
}

void step_design_office() {
    if (g_design_view_open) step_design_view();
    // Dragging is checked after the design view's step, so a view opened this frame stops any
    // drag.
    on_free_view_drag();
}

// A refresh takes its time: it comes after the frame's wait.
void follow_design_office() {
    // A pending refresh waits while the design view is open and runs on the first frame after it
    // closes.
    if (g_preview_refresh && !g_design_view_open) refresh_part_preview();
    office_follow_the_date();
}

void close_design_office() {
    // The palette fades out before the screen's resources are freed.
    fade_out_palette(kScreenFadeStep);
    close_design_office_screen();
    g_design_office_open = 0;
}

} // namespace

int32_t run_design_office_screen(uint32_t picture, int32_t /*code*/) {
    const int32_t scene = ask_service("part-preview", g_part_preview_services.race_scene_exists, "race_scene_exists",
                                      int32_t{0});
    assert(scene == 0 && "the design office never runs beside a race scene");
    // With a race scene present, the office is refused and the player is sent back to the hub
    // screen.
    if (scene != 0) {
        plat::trace("design-office", "refused: a race scene exists");
        g_site_screen = kSiteHubScreen;
        return 0;
    }
    // The picture id is kept for build_design_office, which runs inside run_screen.
    g_office_picture = picture;
    ScreenRun run = make_site_room_run("design_office", kDesignOfficeScreen, kOfficeElementCount, kOfficeHotspotCount);
    run.build = build_design_office;
    run.before_input = step_office_sheet;
    run.after_input = step_design_office;
    run.after_frame = follow_design_office;
    run.close = close_design_office;
    run_screen(run);
    return 0;
}

void install_design_office_screen() {
    install_screen_runner(HubScreen::design_office, run_design_office_screen);
    install_screen_click(HubScreen::design_office, on_design_office_click);
    // Installing the screen also resets the stored choices, including the sort key.
    reset_design_office_choices();
}

void reset_design_office_choices() {
    const int32_t fresh[4] = {1, 1, 0, 0};   // sorted by the first key, class tab 1
    std::copy(std::begin(fresh), std::end(fresh), g_design_office_choices);
}

void reset_design_office_screen_words() {
    // Resets the file-level words that are outside the record; g_shown_model goes back to -1,
    // meaning no model.
    reset_to_zero(g_dimension_texts);
    reset_to_zero(g_drag_x);
    reset_to_zero(g_drag_y);
    reset_to_zero(g_office_dragging);
    reset_to_zero(g_office_name_text);
    reset_to_zero(g_office_date);
    reset_to_zero(g_office_picture);
    reset_to_zero(g_preview_pixels);
    g_shown_model = -1;
}

// A fresh record restores every field's default, including preview_model -1.
void reset_design_office_screen_record() { g_design_office_screen_record = DesignOfficeScreenWords{}; }
