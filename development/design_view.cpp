/*
 * Lays the design view over the design office. Opening it hides the overview's elements and
 * hotspots, saves the panel rectangle and the site navigation bar's rows, paints the panel picture
 * into the background and shows elements 40..129 with hotspots 21..70. The draft in g_design_draft
 * is the shared state. A mode tab, class pick, dimension step or drag, or knob move changes it
 * through prepare_design_draft and the compute calls, and then redraws it through reload_draft or
 * one of the narrower show functions. step_design_view has to run every frame while the view is
 * open, because it carries the dimension drag and the name typing. Closing reverses the steps and
 * rebuilds the overview's lists in its own sort order.
 */
#include "development/design_view.h"
#include "development/name_rows.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "content/resources.h"
#include "development/design_draft.h"
#include "development/design_lists.h"
#include "development/design_office_screen.h"
#include "development/design_view_layout.h"
#include "development/part_datasheet.h"
#include "screens/development_hub.h"
#include "screens/hub_layout.h"
#include "engine/behaviours.h"
#include "engine/blitters.h"
#include "engine/element_constructors.h"
#include "engine/element_paint.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/help.h"
#include "engine/help_variants.h"
#include "engine/hotspots.h"
#include "engine/keyboard.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/cursor.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/renderer.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/screen_element.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/text_entry.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

// The selected row of g_pending_designs. Every show_design_queue pulls it back into 0..count-1
// before using it.
int32_t g_pending_row = 0;

namespace {

namespace V = design_view_layout;

// Colour of the view's ordinary texts; dimensions over the rule maximum switch to the red colour
// below.
constexpr int32_t kDesignViewTextColour = 29;
constexpr int32_t kLabelColour = 61;      // gold captions
constexpr int32_t kDesignViewAboveRuleColour = 76;  // the red ramp (the overview's warning colour)
// Class index of the fuel tank: its air-resistance knob and caption go away, and a cover is drawn
// over that track.
constexpr int32_t kDesignViewFuelTankClass = 7;
// Class index whose third dimension is labelled as a step height.
constexpr int32_t kDesignViewGroundPlateClass = 5;
// Passed to open_one_line_entry as the name entry's mark.
constexpr int32_t kNameMark = 62;
constexpr int32_t kNameChars = 23;        // a design name holds 24 bytes
// A held dimension grip changes the dimension once every this many frames.
constexpr int32_t kDragPeriod = 5;
// The sliders' readings in their grooves: a new design's air resistance and
// weight as its shape gives them, a development's start marks.
constexpr uint8_t kReadingColour = 89;      // the green ramp, as the volume's bar
constexpr uint8_t kReadingEndColour = 95;
constexpr uint8_t kStartMarkColour = 63;    // the gold ramp's lightest
// The strip starts 3 rows above the knob's top and is 14 rows tall, so the start marks' notch sits
// just over the knob.
constexpr int32_t kReadingTop = -3, kReadingRows = 14;   // the strip of a knob's row (from its top) the readings use

// Hotspot ids; the design office's own are 1..20.
enum DesignZone : int32_t {
    // Ids 21..70 belong to the view. Open and close switch this whole range on and off, and name
    // entry saves and clears ids 1..kDesignLastZone.
    kDesignFirstZone = 21,
    kDesignBackRightZone = 21,
    kDesignBackLeftZone = 22,
    kDesignModeNewZone = 23,
    kDesignModeDevelopZone = 24,
    kDesignOrderZone = 25,
    kDesignEraseZone = 26,
    kDesignTabOrderZone = 27,
    kDesignTabPendingZone = 28,
    // The order of the plus, minus and drag ids matches dimension indices 0..2, so a click's id
    // minus the first id is the dimension.
    kDesignPlusFirstZone = 29,    // 29..31 length, width, height + 1
    kDesignMinusFirstZone = 32,   // 32..34 - 1
    kDesignSlider1Zone = 35,
    kDesignSlider2Zone = 36,
    kDesignSlider3Zone = 38,
    kDesignSlider4Zone = 39,
    // Every class's hover id falls in 41..52. The click handler checks this range and then maps
    // the id back to a class.
    kDesignClassFirstZone = 41,   // 41..52 the classes on the car
    kDesignClassLastZone = 52,
    kDesignPendingPrevZone = 53,
    kDesignPendingNextZone = 54,
    kDesignCancelZone = 55,
    kDesignDateDayZone = 56,
    kDesignDateMonthZone = 57,
    kDesignBaseNextZone = 58,
    kDesignBasePrevZone = 59,
    kDesignBaseScrollZone = 60,
    kDesignPendingScrollZone = 61,
    kDesignNameZone = 62,
    kDesignSheetZone = 63,
    kDesignDragFirstZone = 64,   // 64..66 length, width, height
    kDesignLastZone = 70,
};
// Elements.
enum DesignElement : int32_t {
    // Element slots 40..129. is_view_element must cover exactly these; slots 92 and 114 fall
    // between them and belong to the overview.
    kDesignBackRight = 40,
    kDesignBackLeft = 41,
    kDesignModeTab = 42,   // 42, 43
    kDesignModeLabels = 44,
    kDesignModePanel = 45,   // under the erase button and the dimension buttons
    kDesignOrder = 46,
    kDesignErase = 47,
    kDesignPickerTab = 48,   // 48, 49
    kDesignRuleText = 50,    // 50..52
    kDesignDimText = 53,     // 53..55
    kDesignPlus = 56,        // 56..58
    kDesignMinus = 59,       // 59..61
    kDesignVolume = 62,
    kDesignSlider1 = 63,
    kDesignSlider2 = 64,
    kDesignTankCover = 65,
    kDesignSlider4 = 66,
    kDesignProgress = 67,
    kDesignExperience = 68,
    kDesignPrice1 = 69,
    kDesignDays1 = 70,
    kDesignQuality1 = 71,
    kDesignCar = 72,
    kDesignClassPart = 73,   // 73..81
    kDesignPartOfClass = 82,
    kDesignHover = 83,   // 83..91
    kDesignName = 93,
    kDesignBaseModel = 94,
    kDesignPrice2 = 95,
    kDesignDays2 = 96,
    kDesignQuality2 = 97,
    kDesignPendingModel = 98,
    kDesignPendingQuality = 99,
    kDesignPendingName = 100,
    kDesignPendingDays = 101,
    kDesignPendingPrice = 102,
    kDesignPendingPrev = 103,
    kDesignPendingNext = 104,
    kDesignCancel = 105,
    kDesignDate = 106,
    kDesignTotals = 107,   // 107..109
    kDesignChiefQuality = 110,
    kDesignChiefPhoto = 111,
    kDesignChiefJob = 112,
    kDesignChiefName = 113,
    kDesignBaseNext = 115,
    kDesignBasePrev = 116,
    kDesignBaseScroll = 117,
    kDesignPendingScroll = 118,
    kDesignSecondLabel = 119,
    kDesignSlider3 = 120,
    kDesignAirLabel = 121,
    kDesignHeightLabel = 122,   // 122, 123
    kDesignSheet = 124,
    kDesignDrag = 125,   // 125..127
    kDesignNameArea = 128,
    kDesignChiefName2 = 129,   // the chief designer's name's second row
};

// Hotspot ids of each class's box on the car drawing. The three classes with a non-zero second id
// (front wing, sides, ground plate) have two click boxes each.
const int32_t kFirstHoverId[V::kClasses] = {41, 42, 44, 45, 47, 48, 50, 51, 52};
const int32_t kSecondHoverId[V::kClasses] = {0, 43, 0, 46, 0, 49, 0, 0, 0};
const uint32_t kClassPartSprites[V::kClasses] = {rsc::dv_part_nose,      rsc::dv_part_front_wing, rsc::dv_part_monocoque,
                                                 rsc::dv_part_sides,     rsc::dv_part_hood,       rsc::dv_part_ground_plate,
                                                 rsc::dv_part_rear,      rsc::dv_part_fuel_tank,  rsc::dv_part_rear_wing};
const uint32_t kHoverSprites[V::kClasses] = {rsc::dv_hover_nose,      rsc::dv_hover_front_wing, rsc::dv_hover_monocoque,
                                             rsc::dv_hover_sides,     rsc::dv_hover_hood,       rsc::dv_hover_ground_plate,
                                             rsc::dv_hover_rear,      rsc::dv_hover_fuel_tank,  rsc::dv_hover_rear_wing};
// Caption of the second knob's row for each class.
const char* const kDesignViewSecondLabels[V::kClasses] = {"G-force", "G-force", "G-force",       "Air intake", "Air intake",
                                                "G-force", "G-force", "Tank capacity", "G-force"};
// Slider k's element and hotspot id, both indexed 0..3 like the draft's slider array.
const int32_t kSliderElements[4] = {kDesignSlider1, kDesignSlider2, kDesignSlider3, kDesignSlider4};
const int32_t kSliderIds[4] = {kDesignSlider1Zone, kDesignSlider2Zone, kDesignSlider3Zone, kDesignSlider4Zone};

// The panel's labels, drawn once into the captured screen.
struct PanelLabel {
    const char* text;
    int32_t x, y;
};
// Caption positions in screen pixels. draw_panel writes them once into the background, so element
// erases never remove them.
const PanelLabel kPanelLabels[] = {
    {"Design", 136, 340},         {"Length", V::kLeftLabelX, 71}, {"Width", V::kLeftLabelX, 103}, {"Volume", V::kLeftLabelX, 166},
    {"Maximum by", 172, 68},      {"Rules", 172, 78},          {"Stabilizing", 238, 96}, {"Weight", 238, 166},
    {"Total orders", 412, 222},   {"Production time", 412, 235}, {"Total cost", 412, 248}, {"Days", 564, 235},
    {"Cost up to", 345, 368},     {"Completion", 345, 378},    {"Days", 450, 372},   {"Length", 170, 92},
    {"Width", 170, 116},
};

// Either kDraftNewDesign or kDraftDevelopment. Every place that sets it maps any other value to
// new design, and development needs at least one finished design.
int32_t g_mode = kDraftDevelopment;
// Hotspot active states saved while the name is typed, restored by end_name_entry.
int32_t g_saved_active[kDesignLastZone + 1];
// The name before typing began, brought back when the entry is dropped or its callback restores
// it.
char g_old_name[28];
int32_t g_typing = 0;
// Also the drag's on/off switch: follow_dimension_drag does nothing while it is -1.
int32_t g_drag_dimension = -1;   // the dimension whose grip is held (-1 none)
int32_t g_drag_start_y = 0;
int32_t g_drag_frames = 0;
// The panel rectangle of the work and background buffers as they stood before the view opened.
// close_design_view puts both back.
std::vector<uint8_t> g_under_work, g_under_background;
std::vector<uint8_t> g_under_bar_work, g_under_bar_background;   // the navigation bar's rows, kept while it is hidden
std::vector<uint8_t> g_bare_tracks;   // the four tracks' strips as the panel draws them, under their readings

// Backing strings for the view's text elements, refilled before each placement.
char g_rule_texts[3][16], g_dim_texts[3][16];
char g_price_text[24], g_design_view_days_text[16], g_design_view_name_text[40];
char g_pending_name[40], g_pending_days[16], g_pending_price[24];
char g_total_texts[3][24];
char g_chief_name[40], g_chief_name_2[40];

// Clamped so that a stray class value can still index the per-class tables.
int32_t design_view_design_class() { return std::clamp(g_design_draft.design_class, 0, V::kClasses - 1); }
// The class picker's tab: 1 counts finished designs, 2 pending ones. An out-of-range stored choice
// is repaired in place to 1.
int32_t tab() {
    int32_t& t = g_design_office_choices[1];
    if (t < 1 || t > 2) t = 1;
    return t;
}

// Counts active hotspots in an inclusive id range; only the traces use it.
int32_t count_active(int32_t from, int32_t to) {
    int32_t n = 0;
    for (int32_t i = from; i <= to; ++i) n += g_screen_hotspots[i].active != 0;
    return n;
}

// Element slots that belong to the view. Every show, hide and redraw loop over
// 40..kDesignOfficeElements filters with this.
bool is_view_element(int32_t i) { return (i >= 40 && i <= 91) || (i >= 93 && i <= 113) || (i >= 115 && i <= 129); }
// Element slots that belong to the overview, hidden while the view is open and shown again when it
// closes.
bool is_overview_element(int32_t i) {
    return i == 1 || (i >= 6 && i <= 36) || i == 92 || i == 114 || (i >= 130 && i < kDesignOfficeElements);
}

// A hidden element here also stops receiving messages. The element is marked dirty so that the
// next draw picks up the change.
void show(int32_t i, bool shown) {
    ScreenElement& e = screen_el(i);
    e.hidden = shown ? 0 : kHiddenNoMessages;
    e.dirty = 1;
}

// A picture or gauge that goes away with its row: the panel is put back
// where it was (an opaque element's erase leaves its area alone) and the
// present still shows that.
void show_or_erase(int32_t i, bool shown) {
    ScreenElement& e = screen_el(i);
    // The panel is put back only on the change from visible to hidden. An already hidden element's
    // area is left alone.
    if (!shown && e.hidden == 0) restore_element_rect(e);
    e.hidden = shown ? 0 : kHiddenNotDrawn;
    e.dirty = 1;
}

// Marks every view element for drawing. It is used after something was painted over the panel,
// such as the mode pictures, a popup or the name entry.
void redraw_view() {
    for (int32_t i = 40; i < kDesignOfficeElements; ++i)
        if (is_view_element(i)) screen_el(i).dirty = 1;
}

// Loads the sprite set into the element and places it at the frame given, frame 1 by default.
void place_sprite(int32_t element, uint32_t sprites, int32_t x, int32_t y, int32_t frame = 1) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, frame, 1);
}

// Push buttons and press buttons share one placement. The hotspot box is inclusive, so it ends at
// x + w - 1, and it starts inactive until open_design_view switches its range on.
void design_view_place_button(int32_t element, int32_t id, uint32_t sprites, const V::Box& b, bool push) {
    place_sprite(element, sprites, b.x, b.y);
    if (push) make_push_button(screen_el(element), id);
    else make_press_button(screen_el(element), id);
    set_hotspot_rect(id, "design view", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 0);
}

void design_view_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* t, int32_t colour = kDesignViewTextColour) {
    place_office_text(element, x, y, width, t, colour);
}

// The knob of slider k (0..3) at a position; a drag takes it no further
// than the draft allows.
void place_knob(int32_t k, int32_t x) {
    // The position is first held to the groove's ends. Param 2 then gets the draft's limit for
    // this knob, or the position itself when the knob already stands beyond that limit.
    x = std::clamp(x, V::kSliderX, V::kSliderX + V::kSliderSteps);
    ScreenElement& e = screen_el(kSliderElements[k]);
    param_of(e, 2) = std::max(x, draft_knob_limit(k + 1));
    // A knob the drag already moved this frame keeps the rectangle that
    // covers where it was: moving it to the same place again would forget
    // that, and its old picture would stay on the track.
    if (e.x != x || e.y != V::kSliderY[k]) move_element(e, x, V::kSliderY[k]);
    e.dirty = 1;
    // The knob's hotspot moves with it and keeps its current active state.
    set_hotspot_rect(kSliderIds[k], "design view slider", x, V::kSliderY[k], x + V::kKnobWidth - 1,
                     V::kSliderY[k] + V::kKnobHeight - 1, g_screen_hotspots[kSliderIds[k]].active);
}

const char* class_name_of(int32_t c) {
    static const char* const kNames[V::kClasses] = {"Nose",         "Front wing", "Monocoque", "Sides",    "Hood",
                                                    "Ground plate", "Rear",       "Fuel tank", "Rear wing"};
    // An out-of-range class reads as the nearest end of the list.
    return kNames[std::clamp(c, 0, V::kClasses - 1)];
}

// The draft's header: rule maxima, labels, name, quality and pictures.
void show_draft_header() {
    const int32_t c = design_view_design_class();
    const bool tank = c == kDesignViewFuelTankClass;
    // The maxima the rules allow, shown beside the dimensions. step_dimension holds values to the
    // class's construction range instead, so a dimension can pass these and then shows in red.
    const int32_t maxima[3] = {g_max_length[c], g_max_width[c], g_max_height[c]};
    for (int32_t i = 0; i < 3; ++i) {
        // For example, a maximum of 450 gives "450 mm".
        std::snprintf(g_rule_texts[i], sizeof g_rule_texts[i], "%d mm", maxima[i]);
        design_view_text(kDesignRuleText + i, 172, 102 + 24 * i, 56, g_rule_texts[i]);
    }
    design_view_text(kDesignSecondLabel, 238, 62, 120, kDesignViewSecondLabels[c], kLabelColour);
    // The cover hides the air-resistance track of the fuel tank; the other
    // classes' tracks show their readings.
    set_element_frame(screen_el(kDesignTankCover), tank ? 2 : 1);
    show_or_erase(kDesignTankCover, tank);
    design_view_text(kDesignAirLabel, 238, 132, 120, tank ? "" : "Air resistance", kLabelColour);
    show(kDesignSlider3, !tank);
    // Only the fuel tank loses the air-resistance knob's zone. set_mode_controls never touches it,
    // so this is the only switch for that zone.
    set_hotspots_active(tank ? 0 : 1, kDesignSlider3Zone, kDesignSlider3Zone);
    const char* height = c == kDesignViewGroundPlateClass ? "Step height" : "Height";
    design_view_text(kDesignHeightLabel, V::kLeftLabelX, 135, V::kPlusX - V::kLeftLabelX, height, kLabelColour);
    design_view_text(kDesignHeightLabel + 1, 170, 140, 60, height, kLabelColour);
    const DesignDraft& w = g_design_draft;
    // A development shows the design it starts from, with its version.
    const bool developing = g_mode == kDraftDevelopment && w.base_design >= 1 && w.base_design < kDesignSlots;
    format_design_name(g_design_view_name_text, sizeof g_design_view_name_text, w.name,
                       developing ? g_designs[w.base_design].version : 0);
    // The name is shortened to fit the name box minus a 6-pixel margin, measured in font D.
    fit_numbered_name(g_design_view_name_text, V::kNameBox.w - 6, g_font_d_widths);
    design_view_text(kDesignName, V::kNameTextX, V::kNameTextY, V::kNameBox.w - 6, g_design_view_name_text);
    if (g_mode == kDraftDevelopment) {
        const int32_t model = w.base_design >= 1 && w.base_design < kDesignSlots ? g_designs[w.base_design].model : 0;
        // Model numbers 0..68 map to picture frames 1..69; quality maps to frames 1..5.
        set_element_frame(screen_el(kDesignBaseModel), std::clamp(model, 0, 68) + 1);
        set_element_frame(screen_el(kDesignQuality2), std::clamp(w.quality, 1, 5));
    } else {
        set_element_frame(screen_el(kDesignQuality1), std::clamp(w.quality, 1, 5));
    }
    // All three pictures are redrawn, since which one is shown depends on the mode.
    screen_el(kDesignBaseModel).dirty = screen_el(kDesignQuality1).dirty = screen_el(kDesignQuality2).dirty = 1;
    // The class's part picture takes the part kind as its frame number.
    set_element_frame(screen_el(kDesignPartOfClass), kDesignClassPartKind[c]);
    screen_el(kDesignPartOfClass).dirty = 1;
}

// Width of the groove strip in pixels, counting both ends.
constexpr int32_t kTrackStripWidth = V::kGrooveX2 - V::kGrooveX1 + 1;

// Copies the four tracks' strips between the background and a store.
void copy_track_strips(bool keep) {
    const size_t strip = static_cast<size_t>(kTrackStripWidth) * kReadingRows;
    if (keep) g_bare_tracks.resize(4 * strip);
    if (g_bare_tracks.size() != 4 * strip) return;
    for (int32_t k = 0; k < 4; ++k)
        for (int32_t r = 0; r < kReadingRows; ++r) {
            uint8_t* screen = g_background_buffer + static_cast<size_t>(V::kSliderY[k] + kReadingTop + r) * kScreenWidth +
                              V::kGrooveX1;
            uint8_t* kept = g_bare_tracks.data() + k * strip + static_cast<size_t>(r) * kTrackStripWidth;
            if (keep) std::memcpy(kept, screen, kTrackStripWidth);
            else std::memcpy(screen, kept, kTrackStripWidth);
        }
}

// The middle of the knob that stands for a value in 1/100,000, within the groove.
int32_t reading_x(int32_t value) { return std::min(knob_of_cap(value) + V::kKnobWidth / 2, V::kGrooveX2); }

// The tracks' readings, drawn into the background under the knobs: in a
// new design the air resistance and the weight its shape gives (those
// knobs stay at the left end), in a development the start marks where the
// base design's class attribute and stabilizing stand.
void show_slider_readings() {
    // close_design_view clears the store, so nothing is drawn after the view is gone.
    if (g_bare_tracks.empty()) return;   // the view is closed
    const DesignDraft& w = g_design_draft;
    const bool tank = design_view_design_class() == kDesignViewFuelTankClass;
    // The bare strips go back first, so readings from the last draft vanish before the new ones
    // are drawn.
    copy_track_strips(false);
    for (int32_t k = 0; k < 4; ++k) {
        const int32_t y = V::kSliderY[k];
        // In a new design only the weight row, and the air-resistance row except on the fuel tank,
        // show what the shape gives. Those knobs are not what sets these values.
        const bool shape = g_mode == kDraftNewDesign && (k == 3 || (k == 2 && !tank));
        if (shape) {
            const int32_t x = reading_x(k == 2 ? w.air_resistance : w.weight);
            // The groove is filled from its left end up to the reading, with a one-pixel column 2
            // rows taller at the end.
            fill_area(g_background_buffer, {V::kGrooveX1, y + V::kGrooveTop, x - V::kGrooveX1, V::kGrooveRows}, kReadingColour);
            fill_area(g_background_buffer, {x, y + V::kGrooveTop - 1, 1, V::kGrooveRows + 2}, kReadingEndColour);
        }
        // In development only the first two knobs get a start mark, set at slider_ref plus half a
        // knob from the slider's left end.
        if (g_mode == kDraftDevelopment && k < 2) {
            // A notch over the knob's row, seen while the knob stands on it,
            // and a line across the groove.
            const int32_t x = std::min(kSliderLeft + w.slider_ref[k] + V::kKnobWidth / 2, V::kGrooveX2);
            // A downward notch: widths 5, 3 and 1 pixels, each centred on x.
            for (int32_t r = 0; r < 3; ++r)
                fill_area(g_background_buffer, {x - 2 + r, y + kReadingTop + r, 5 - 2 * r, 1}, kStartMarkColour);
            fill_area(g_background_buffer, {x, y + V::kGrooveTop - 1, 1, V::kGrooveRows + 2}, kStartMarkColour);
        }
        // Once the background strip is redrawn, the same strip is brought to the screen and
        // presented, and the knob is marked dirty so that it is drawn over its reading.
        restore_screen_area(V::kGrooveX1, y + kReadingTop, kTrackStripWidth, kReadingRows);
        present_screen_area(V::kGrooveX1, y + kReadingTop, kTrackStripWidth, kReadingRows);
        screen_el(kSliderElements[k]).dirty = 1;
    }
    screen_el(kDesignTankCover).dirty = 1;
}

// The dimensions, the volume and the knobs as the draft has them.
void show_draft_figures() {
    const DesignDraft& w = g_design_draft;
    const int32_t c = design_view_design_class();
    // Each dimension is shown next to its rule maximum. One over the maximum is drawn in red: 460
    // mm against 450 mm is red.
    const int32_t mm[3] = {w.length, w.width, w.height};
    const int32_t maxima[3] = {g_max_length[c], g_max_width[c], g_max_height[c]};
    for (int32_t i = 0; i < 3; ++i) {
        std::snprintf(g_dim_texts[i], sizeof g_dim_texts[i], "%d mm", mm[i]);
        const V::Box& b = V::kDimensionBox;
        design_view_text(kDesignDimText + i, b.x + 2, b.y + 2 + V::kDimensionRowStep * i, b.w - 3, g_dim_texts[i],
             mm[i] > maxima[i] ? kDesignViewAboveRuleColour : kDesignViewTextColour);
    }
    // The volume gauge takes 0..100000; values outside that range are held to it.
    set_element_value(screen_el(kDesignVolume), std::clamp(w.volume, 0, 100000));
    screen_el(kDesignVolume).dirty = 1;
    for (int32_t k = 0; k < 4; ++k) place_knob(k, w.slider[k]);
    show_slider_readings();
    // The base design's scroll bar follows the finished list.
    set_scrollbar_position(screen_el(kDesignBaseScroll), g_finished_count, g_finished_row);
}

// A new design shows price, days and quality in the upper block. A development uses its own
// positions and also the experience bar.
void show_price_and_time() {
    const DesignDraft& w = g_design_draft;
    format_money(g_price_text, w.price);
    std::snprintf(g_design_view_days_text, sizeof g_design_view_days_text, "%d", w.development_days);
    if (g_mode == kDraftNewDesign) {
        design_view_text(kDesignPrice1, 498, 117, 70, g_price_text);
        design_view_text(kDesignDays1, 498, 136, 40, g_design_view_days_text);
        set_element_frame(screen_el(kDesignQuality1), std::clamp(w.quality, 1, 5));
        screen_el(kDesignQuality1).dirty = 1;
    } else {
        design_view_text(kDesignPrice2, 495, 95, 70, g_price_text);
        design_view_text(kDesignDays2, 495, 109, 40, g_design_view_days_text);
        set_element_frame(screen_el(kDesignQuality2), std::clamp(w.quality, 1, 5));
        screen_el(kDesignQuality2).dirty = 1;
        // Earned points, marked where the base used them and where this order ends.
        ScreenElement& bar = screen_el(kDesignExperience);
        // Points are capped at 160 and scaled to the gauge's 0..100000. Earned 80, used 40 and 20
        // more ordered give 50000, 25000 and 37500.
        const int32_t earned = std::clamp(w.base_experience, 0, 160);
        const int32_t used = std::clamp(w.base_experience_used, 0, 160);
        const int32_t after = std::clamp(w.base_experience_used + w.points, 0, 160);
        bar.value = earned * 100000 / 160;
        bar.param[0] = used * 100000 / 160;
        bar.param[1] = after * 100000 / 160;
        bar.dirty = 1;
    }
}

// The draft again from its class and mode: header, scores, knobs, price.
void reload_draft() {
    // Runs in this order: name, knobs from the mode, scores, then price and time. The three
    // display steps then read what these filled into the draft.
    make_design_name(0, g_mode, design_view_design_class());
    set_draft_sliders(g_mode);
    compute_draft_scores(g_mode);
    compute_draft_price_and_time(g_mode);
    show_draft_header();
    show_draft_figures();
    show_price_and_time();
    const DesignDraft& w = g_design_draft;
    plat::trace("design-view", "draft mode %d base %d knobs %d %d %d %d points %d of %d limits %d %d %d %d name \"%s\"", g_mode,
                w.base_design, w.slider[0], w.slider[1], w.slider[2], w.slider[3], w.points,
                w.base_experience - w.base_experience_used, draft_knob_limit(1), draft_knob_limit(2), draft_knob_limit(3),
                draft_knob_limit(4), g_design_view_name_text);
}

// The view's help: the progress bar has its own only while a design on
// order shows it.
void reload_view_help(bool progress_shown) {
    // The progress bar's help area is dropped while the bar is hidden, so hovering the empty place
    // shows no help for it.
    reload_screen_help();
    if (!progress_shown)
        drop_help_hotspot(V::kProgressBar.x, V::kProgressBar.y, V::kProgressBar.x + V::kProgressBar.w - 1,
                          V::kProgressBar.y + V::kProgressBar.h - 1);
}

// The pending list's selected design with the queue totals.
void show_design_queue() {
    // The totals cover the whole queue, whichever row is selected.
    const DesignQueueTotals t = compute_design_queue_totals();
    std::snprintf(g_total_texts[0], sizeof g_total_texts[0], "%d", t.count);
    std::snprintf(g_total_texts[1], sizeof g_total_texts[1], "%d", t.days);
    // The price is a 64-bit sum and is capped at 2,000,000,000 so that it fits the int32 that
    // format_money takes.
    format_money(g_total_texts[2], static_cast<int32_t>(std::min<int64_t>(t.price, 2000000000)));
    for (int32_t i = 0; i < 3; ++i) design_view_text(kDesignTotals + i, 498, 222 + 13 * i, 64, g_total_texts[i]);

    // An empty list leaves row 0 and design 0, which hides the model, quality and progress and
    // switches off cancel and the data sheet.
    if (g_pending_row >= g_pending_count) g_pending_row = std::max(0, g_pending_count - 1);
    const int32_t d = g_pending_count > 0 ? g_pending_designs[g_pending_row] : 0;
    const bool any = d >= 1 && d < kDesignSlots;
    g_pending_name[0] = g_pending_days[0] = g_pending_price[0] = 0;
    int32_t progress = 0;
    if (any) {
        const DesignRecord& r = g_designs[d];
        // A development carries its family's version, as its parts will.
        format_design_name(g_pending_name, sizeof g_pending_name, r.name, r.version);
        fit_numbered_name(g_pending_name, V::kPendingName.w, g_font_d_widths);
        int32_t days = r.development_days;
        // A design in development counts the days still left until its completion date, never
        // fewer than 0.
        if (r.in_development) days = std::max(0, count_days_until(r.completion));
        std::snprintf(g_pending_days, sizeof g_pending_days, "%d", days);
        format_money(g_pending_price, r.development_cost);
        // The bar shows the share of days still left. With 10 days in total and 4 left it reads
        // 40000 of 100000, and a design not in development reads full.
        progress = r.in_development && r.development_days > 0
                       ? static_cast<int32_t>(int64_t{std::min(days, r.development_days)} * 100000 / r.development_days)
                       : 100000;
        set_element_frame(screen_el(kDesignPendingModel), std::clamp(r.model, 0, 68) + 1);
        set_element_frame(screen_el(kDesignPendingQuality), std::clamp(r.quality, 1, 5));
    }
    show_or_erase(kDesignPendingModel, any);
    show_or_erase(kDesignPendingQuality, any);
    show_or_erase(kDesignProgress, any);
    set_element_value(screen_el(kDesignProgress), progress);
    // The help is reloaded here only while the view owns the help page. open_design_view sets that
    // page after its first queue call and reloads the help itself.
    if (g_design_office_mode == 1) reload_view_help(any);
    design_view_text(kDesignPendingName, V::kPendingName.x, V::kPendingName.y, V::kPendingName.w, g_pending_name);
    design_view_text(kDesignPendingDays, 414, 373, 34, g_pending_days);
    design_view_text(kDesignPendingPrice, 269, 373, 70, g_pending_price);
    set_hotspots_active(any ? 1 : 0, kDesignCancelZone, kDesignCancelZone);
    set_hotspots_active(any ? 1 : 0, kDesignSheetZone, kDesignSheetZone);
    // Paging and the scroll bar only work when there are two or more pending designs.
    set_hotspots_active(g_pending_count > 1 ? 1 : 0, kDesignPendingPrevZone, kDesignPendingNextZone);
    set_datasheet_item(screen_el(kDesignSheet), d, 1);
    set_scrollbar_position(screen_el(kDesignPendingScroll), g_pending_count, g_pending_row);
    set_hotspots_active(g_pending_count > 1 ? 1 : 0, kDesignPendingScrollZone, kDesignPendingScrollZone);
    plat::trace("design-view", "queue %d days %d price %lld pending %d row %d name \"%s\" design %d", t.count, t.days,
                static_cast<long long>(t.price), g_pending_count, g_pending_row, g_pending_name, d);
}

// Counts the designs of the class's part kind in the finished (1) or pending (0) list; the listing
// goes into a scratch array.
int32_t count_of_class(int32_t c, int32_t finished) {
    int32_t list[kDesignListSize];
    return list_designs(finished, list, kDesignClassPartKind[c], 0);
}

// Param 0 highlights the class's hover picture and param 1 keeps it up after the mouse leaves.
void light_class(int32_t c, bool lit) {
    ScreenElement& e = screen_el(kDesignHover + c);
    e.param[0] = lit ? 1 : 0;   // highlighted
    e.param[1] = lit ? 1 : 0;   // kept up
    e.dirty = 1;
}

// The car's class picker for the tab: which parts are drawn and pickable.
void show_order_list_classes(int32_t t) {
    for (int32_t c = 0; c < V::kClasses; ++c) light_class(c, false);
    for (int32_t c = 0; c < V::kClasses; ++c) {
        // On tab 1 in new-design mode every class is pickable. Otherwise a class needs at least
        // one design in the tab's list.
        const bool pickable = (t == 1 && g_mode == kDraftNewDesign) || count_of_class(c, t == 1 ? 1 : 0) > 0;
        show(kDesignClassPart + c, pickable);
        show(kDesignHover + c, pickable);
        set_hotspots_active(pickable ? 1 : 0, kFirstHoverId[c], kFirstHoverId[c]);
        if (kSecondHoverId[c]) set_hotspots_active(pickable ? 1 : 0, kSecondHoverId[c], kSecondHoverId[c]);
    }
    bool lit = true;
    if (!(t == 1 && g_mode == kDraftNewDesign)) {
        // List key 6 is the one every rebuild in the view uses. The current class is lit only when
        // the tab's list for it is not empty.
        rebuild_design_lists(6);
        lit = (t == 1 ? g_finished_count : g_pending_count) > 0;
    }
    light_class(design_view_design_class(), lit);
    for (int32_t k = 0; k < 2; ++k) {
        // Latches the tab that is in use and releases the other one.
        screen_el(kDesignPickerTab + k).param[0] = k + 1 == t ? 1 : 0;
        screen_el(kDesignPickerTab + k).dirty = 1;
    }
}

void set_mode_controls(int32_t mode) {
    // The mode tabs follow the mode numbers: tab 0 latches for mode 1, which is new design here.
    const bool one = mode == kDraftNewDesign;
    for (int32_t k = 0; k < 2; ++k) {
        screen_el(kDesignModeTab + k).param[0] = k + 1 == mode ? 1 : 0;
        screen_el(kDesignModeTab + k).dirty = 1;
    }
    set_element_frame(screen_el(kDesignModeLabels), mode);
    set_element_frame(screen_el(kDesignModePanel), mode);
    // Both lie under texts and buttons that erase to the background: they
    // belong to it. Drawn again, they cover what lies on them (the order
    // and erase buttons among it): all of it is drawn again too.
    draw_element_guarded(g_background_buffer, screen_el(kDesignModeLabels));
    draw_element_guarded(g_background_buffer, screen_el(kDesignModePanel));
    redraw_view();
    // New design enables the dimension steps, grips and name. Development enables erase, base
    // paging and its scroll bar instead.
    set_hotspots_active(one ? 0 : 1, kDesignEraseZone, kDesignEraseZone);
    set_hotspots_active(one ? 1 : 0, kDesignPlusFirstZone, kDesignMinusFirstZone + 2);
    set_hotspots_active(one ? 0 : 1, kDesignBaseNextZone, kDesignBaseScrollZone);
    set_hotspots_active(one ? 1 : 0, kDesignNameZone, kDesignNameZone);
    set_hotspots_active(one ? 1 : 0, kDesignDragFirstZone, kDesignDragFirstZone + 2);
    // Every knob takes drags in both modes; the air-resistance knob's zone
    // follows the class (the fuel tank has none, show_draft_header).
    set_hotspots_active(1, kDesignSlider1Zone, kDesignSlider2Zone);
    set_hotspots_active(1, kDesignSlider4Zone, kDesignSlider4Zone);
    for (int32_t i = 0; i < 3; ++i) {
        show(kDesignPlus + i, one);
        show(kDesignMinus + i, one);
    }
    for (int32_t i : {kDesignPrice1, kDesignDays1, kDesignQuality1}) show(i, one);
    for (int32_t i : {kDesignErase, kDesignBaseModel, kDesignPrice2, kDesignDays2, kDesignQuality2, kDesignExperience,
                      kDesignBaseNext, kDesignBasePrev, kDesignBaseScroll})
        show(i, !one);
}

void load_chief_designer() {
    const int32_t e = g_chief_designer;
    // Only ids 1..kEngineerCount count as a chief designer; 0 or anything else shows the "No chief
    // designer" caption and hides the photo and quality.
    const bool known = e >= 1 && e <= kEngineerCount;
    g_chief_name[0] = g_chief_name_2[0] = 0;
    if (known) {
        char name[40];
        // Holds the full name to 39 characters before it is split over the two 124-pixel rows.
        std::snprintf(name, sizeof name, "%.39s", g_engineers[e].name);
        fit_person_name_to_rows(name, g_engineers[e].short_name, 124, g_font_d_widths, g_chief_name, g_chief_name_2,
                                sizeof g_chief_name);
    }
    design_view_text(kDesignChiefJob, 474, 274, 124, known ? "Chief designer" : "No chief designer", kLabelColour);
    // A name too wide for its row starts a row higher and goes on under it.
    const bool two_rows = g_chief_name_2[0] != 0;
    design_view_text(kDesignChiefName, 474, two_rows ? 300 : 311, 124, g_chief_name);
    design_view_text(kDesignChiefName2, 474, 311, 124, g_chief_name_2);
    show(kDesignChiefQuality, known);
    // The photo shows only when its number is one of frames 1..76.
    show(kDesignChiefPhoto, known && g_engineers[e].photo >= 1 && g_engineers[e].photo <= 76);
    if (known) {
        set_element_frame(screen_el(kDesignChiefQuality), std::clamp(g_engineers[e].quality, 1, 5));
        set_element_frame(screen_el(kDesignChiefPhoto), std::clamp(g_engineers[e].photo, 1, 76));
    }
}

void capture_under_panel(std::vector<uint8_t>& out, const uint8_t* buffer) {
    // Copies the panel rectangle out of the buffer row by row, into one contiguous store.
    out.resize(static_cast<size_t>(V::kPanel.w) * V::kPanel.h);
    for (int32_t y = 0; y < V::kPanel.h; ++y)
        std::memcpy(out.data() + static_cast<size_t>(y) * V::kPanel.w,
                    buffer + static_cast<size_t>(V::kPanel.y + y) * kScreenWidth + V::kPanel.x, V::kPanel.w);
}

void restore_under_panel(const std::vector<uint8_t>& in, uint8_t* buffer) {
    // A store of the wrong size, such as one never captured, is ignored and the buffer is left as
    // it is.
    if (in.size() != static_cast<size_t>(V::kPanel.w) * V::kPanel.h) return;
    for (int32_t y = 0; y < V::kPanel.h; ++y)
        std::memcpy(buffer + static_cast<size_t>(V::kPanel.y + y) * kScreenWidth + V::kPanel.x,
                    in.data() + static_cast<size_t>(y) * V::kPanel.w, V::kPanel.w);
}

// The panel picture's non-zero pixels and its labels, into both buffers.
void draw_panel() {
    // The picture is loaded into a full-screen scratch buffer. Only its non-zero pixels are copied
    // into the background inside the panel, so zero works as transparent.
    std::vector<uint8_t> picture(kScreenBytes, 0);
    load_picture(picture.data(), kMainResourceFile, rsc::e72_picture);
    for (int32_t y = V::kPanel.y; y < V::kPanel.y + V::kPanel.h; ++y)
        for (int32_t x = V::kPanel.x; x < V::kPanel.x + V::kPanel.w; ++x) {
            const size_t at = static_cast<size_t>(y) * kScreenWidth + x;
            if (picture[at] != 0) g_background_buffer[at] = picture[at];
        }
    // The labels go into the background, so erasing an element keeps them.
    std::vector<uint8_t> work(g_work_buffer, g_work_buffer + kScreenBytes);
    std::memcpy(g_work_buffer, g_background_buffer, kScreenBytes);
    for (const PanelLabel& l : kPanelLabels) draw_text_coloured(kLabelColour, l.x, l.y, 0, l.text, kStyleDLeft, 0, 0);
    // The car's blueprint lies under the class parts and their highlights,
    // which erase to it.
    stamp_sprite(g_work_buffer, screen_el(kDesignCar), V::kCar.x, V::kCar.y, 1);
    std::memcpy(g_background_buffer, g_work_buffer, kScreenBytes);
    std::memcpy(g_work_buffer, work.data(), kScreenBytes);
}

void pick_class(int32_t c) {
    // Picking the class already shown changes nothing.
    if (c == design_view_design_class()) return;
    g_design_draft.design_class = c;
    // A new class starts at the first row of both lists.
    g_finished_row = 0;
    g_pending_row = 0;
    rebuild_design_lists(6);
    // Development needs a finished design, so a class without one falls back to new design.
    if (g_mode == kDraftDevelopment && g_finished_count == 0) g_mode = kDraftNewDesign;
    set_mode_controls(g_mode);
    prepare_design_draft(g_mode);
    reload_draft();
    show_order_list_classes(tab());
    show_design_queue();
    plat::trace("design-view", "class %d mode %d finished %d pending %d air slider %d", c, g_mode, g_finished_count,
                g_pending_count, g_screen_hotspots[kDesignSlider3Zone].active);
}

int32_t class_of_hover_id(int32_t id) {
    for (int32_t c = 0; c < V::kClasses; ++c)
        if (id == kFirstHoverId[c] || id == kSecondHoverId[c]) return c;
    return -1;
}

void order_draft() {
    const DesignQueueTotals t = compute_design_queue_totals();
    // An order is refused only when the queue already holds more than kPendingDesignLimit designs.
    if (t.count > kPendingDesignLimit) {
        plat::trace("design-view", "order refused: %d pending", t.count);
        show_message_box("Order list is full.", "", "");
        return;
    }
    // Money and the ledger amount are read before the order only to trace them against the amounts
    // after it.
    const int32_t money = current_team_money();
    const LedgerEntry entry = ledger_entry(LedgerEntry::Design, kDesignClassPartKind[design_view_design_class()]);
    const int32_t ledger = ledger_amount(entry);
    const int32_t d = create_design(design_view_design_class(), g_mode, 0);
    plat::trace("design-view", "order %d class %d mode %d price %d money %d -> %d ledger %d %d -> %d", d, design_view_design_class(),
                g_mode, g_design_draft.price, money,
                current_team_money(), number_of(entry), ledger, ledger_amount(entry));
    // create_design returns 0 when no design was made; the lists and the draft then stay as they
    // were.
    if (d == 0) return;
    rebuild_design_lists(6);
    // The new order is the selected pending design.
    for (int32_t i = 0; i < g_pending_count; ++i)
        if (g_pending_designs[i] == d) g_pending_row = i;
    prepare_design_draft(g_mode);
    reload_draft();
    show_order_list_classes(tab());
    show_design_queue();
}

void erase_selected_design() {
    const int32_t d = g_finished_count > 0 ? g_finished_designs[g_finished_row] : 0;
    if (d == 0) return;
    // The class's last finished design cannot be erased.
    if (g_finished_count == 1) {
        show_message_box("There must be at least", "one design available.", "Cannot be erased !");
        return;
    }
    const int32_t n = count_design_parts(d);
    char line[40];
    // A count above 10000 asks with the car-parts warning, 1 or more asks with the module count,
    // and 0 erases without asking. A "no" leaves everything as it was.
    if (n > 10000) {
        if (!show_message_box("Warning: parts of your car", "are being erased !", "Do you want to erase design ?")) return;
    } else if (n == 1) {
        if (!show_message_box("One module", "is being erased as well !", "Do you want to erase design ?")) return;
    } else if (n > 1) {
        std::snprintf(line, sizeof line, "%d modules", n);
        if (!show_message_box(line, "are being erased as well !", "Do you want to erase design ?")) return;
    }
    erase_finished_design(d);
    plat::trace("design-view", "erased %d", d);
    rebuild_design_lists(6);
    // With nothing finished left, development is impossible, so the view switches to new design.
    if (g_finished_count == 0) {
        g_finished_row = 0;
        set_design_mode(kDraftNewDesign);
    } else {
        // Removing the last row moves the selection to the new last row.
        if (g_finished_row >= g_finished_count) g_finished_row = g_finished_count - 1;
        prepare_design_draft(g_mode);
        reload_draft();
    }
    show_order_list_classes(tab());
    show_design_queue();
    redraw_view();
}

void cancel_selected_order() {
    const int32_t d = g_pending_count > 0 ? g_pending_designs[g_pending_row] : 0;
    if (d == 0) return;
    const int32_t refund = cancel_design_order(d);
    plat::trace("design-view", "cancelled %d refund %d", d, refund);
    rebuild_design_lists(6);
    // Row 0 is selected again after a cancel, whichever row was cancelled.
    g_pending_row = 0;
    // A cancelled family version may change the next development's name.
    prepare_design_draft(g_mode);
    reload_draft();
    show_order_list_classes(tab());
    show_design_queue();
}

// Slider k (0..3) moved: its knob's place is the value, within what the
// shape and the points allow.
void move_slider(int32_t k) {
    DesignDraft& w = g_design_draft;
    // The slider's hotspot has followed the knob, so its left edge is the knob's new place.
    const int32_t x = g_screen_hotspots[kSliderIds[k]].x1;
    // If the draft refuses the new place and keeps another, the knob is put back where the draft
    // has it.
    if (x != w.slider[k] && move_draft_knob(k + 1, x) != x) place_knob(k, w.slider[k]);
    plat::trace("design-view", "knob %d at %d", k + 1, w.slider[k]);
    compute_draft_price_and_time(g_mode);
    show_price_and_time();
}

// One millimetre step of a dimension (0 length, 1 width, 2 height) within
// the class's construction range.
void step_dimension(int32_t which, int32_t step) {
    DesignDraft& w = g_design_draft;
    // Steps are held to the class's construction range, not to the rule maxima, which only decide
    // the colour.
    const DesignClassInfo& c = kDesignClassInfo[design_view_design_class()];
    int32_t* value[3] = {&w.length, &w.width, &w.height};
    const int32_t lo[3] = {c.min_length, c.min_width, c.min_height};
    const int32_t hi[3] = {c.max_length, c.max_width, c.max_height};
    *value[which] = std::clamp(*value[which] + step, lo[which], hi[which]);
    compute_draft_scores(g_mode);
    // A smaller shape lowers what the first two knobs may reach.
    w.slider[0] = std::min(w.slider[0], draft_knob_limit(1));
    w.slider[1] = std::min(w.slider[1], draft_knob_limit(2));
    compute_draft_price_and_time(g_mode);
    show_draft_figures();
    show_price_and_time();
}

// Drag of a dimension's grip: while the left button is held, every fifth
// frame the dimension moves by 0.3 x the mouse's distance from the start
// (1..8 mm), up when the mouse is above the start. A frame step of the
// running office: the drag lasts as long as the button is held.
void start_dimension_drag(int32_t which) {
    // Records which dimension is held and the mouse row where the drag began; the frame counter
    // starts again from 0.
    g_drag_dimension = which;
    g_drag_start_y = g_mouse_y;
    g_drag_frames = 0;
}

void follow_dimension_drag() {
    if (g_drag_dimension < 0) return;
    // Letting go of the left button ends the drag.
    if (!g_left_held) {
        plat::trace("design-view", "drag %d ends at %d %d %d", g_drag_dimension, g_design_draft.length,
                    g_design_draft.width, g_design_draft.height);
        g_drag_dimension = -1;
        return;
    }
    if (++g_drag_frames % kDragPeriod == 0 && g_mouse_y != g_drag_start_y) {
        const int32_t distance = std::abs(g_mouse_y - g_drag_start_y);
        // 0.3 of the vertical distance, at least 1 and at most 8 mm: 20 pixels give 6 mm, 2 pixels
        // 1 mm, 40 pixels 8 mm. A mouse above the start makes the dimension larger.
        const int32_t mm = std::clamp(static_cast<int32_t>(0.3 * distance), 1, 8);
        step_dimension(g_drag_dimension, g_mouse_y < g_drag_start_y ? mm : -mm);
    }
}

void show_base_design(int32_t row) {
    if (g_finished_count == 0) return;
    // The row wraps both ways: with 5 finished designs, -1 becomes 4 and 5 becomes 0.
    g_finished_row = (row % g_finished_count + g_finished_count) % g_finished_count;
    prepare_design_draft(kDraftDevelopment);
    reload_draft();
}

void restore_name_after_entry(int32_t /*mark*/) {
    std::memcpy(g_design_draft.name, g_old_name, sizeof g_old_name);
    set_edit_line(1, g_design_draft.name);
}

void end_name_entry() {
    g_typing = 0;
    // Every hotspot gets back the state it had before typing began.
    for (int32_t i = 1; i <= kDesignLastZone; ++i) g_screen_hotspots[i].active = g_saved_active[i];
    // While g_screen_refresh is still 0 the typed text is kept. Otherwise the name saved at the
    // start comes back. The flag is cleared either way.
    if (g_screen_refresh == 0) {
        // The typed name, bounded to what the record holds.
        char name[kNameChars + 1] = {};
        // The typed text is cut to 23 characters and the record is padded with zeros to its full
        // size.
        std::snprintf(name, sizeof name, "%s", edit_line(1));
        std::memset(g_design_draft.name, 0, sizeof g_design_draft.name);
        std::memcpy(g_design_draft.name, name, sizeof name);
    } else {
        std::memcpy(g_design_draft.name, g_old_name, sizeof g_old_name);
    }
    g_screen_refresh = 0;
    show(kDesignName, true);
    show_draft_header();
    redraw_view();
    plat::trace("design-view", "name \"%s\"", g_design_draft.name);
}

void start_name_entry() {
    g_typing = 1;
    // Saves the name so that a dropped entry can put it back.
    std::memcpy(g_old_name, g_design_draft.name, sizeof g_old_name);
    // Every hotspot, the office's and the view's, is switched off, so clicks cannot act while the
    // name is typed.
    for (int32_t i = 1; i <= kDesignLastZone; ++i) {
        g_saved_active[i] = g_screen_hotspots[i].active;
        g_screen_hotspots[i].active = 0;
    }
    // The name text is hidden and its box restored, so the edit line draws on a clear area.
    show(kDesignName, false);
    restore_screen_area(V::kNameBox.x, V::kNameBox.y, V::kNameBox.w, V::kNameBox.h);
    g_edit_line_count = 1;
    open_one_line_entry(EditBox{V::kNameTextX, V::kNameTextY, V::kNameTextX + V::kNameEntryWidth, V::kNameTextY + 8},
                        g_design_draft.name, kEntryOwnerDesignName, kNameMark, restore_name_after_entry);
}

// The data sheet of the selected pending design until the next click.
void open_pending_sheet() {
    // The view is drawn again over what the popup covered.
    open_sheet_popup(screen_el(kDesignSheet));
    redraw_view();
}

} // namespace

// Builds every view element and hotspot once; open_design_view only shows them. Everything ends
// hidden and inactive. It also loads font B, the text cursor and the data sheet title, which
// free_design_view releases.
void build_design_view() {
    g_typing = 0;
    g_drag_dimension = -1;
    close_sheet_popup();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_text_cursor_element, rsc::options_text_cursor, 0);
    load_sprite_set(g_datasheet_title, rsc::datasheet_title_design, 0);

    // Both back buttons close the view.
    design_view_place_button(kDesignBackRight, kDesignBackRightZone, rsc::dv_back1, V::kBackRight, true);
    design_view_place_button(kDesignBackLeft, kDesignBackLeftZone, rsc::dv_back2, V::kBackLeft, true);
    const uint32_t tabs[2] = {rsc::dv_tab_new, rsc::dv_tab_develop};
    for (int32_t k = 0; k < 2; ++k) {
        place_sprite(kDesignModeTab + k, tabs[k], V::kModeTab[k].x, V::kModeTab[k].y);
        make_select_button(screen_el(kDesignModeTab + k), kDesignModeNewZone + k, 0);
        set_hotspot_rect(kDesignModeNewZone + k, "design view mode", V::kModeTab[k].x, V::kModeTab[k].y,
                         V::kModeTab[k].x + V::kModeTab[k].w - 1, V::kModeTab[k].y + V::kModeTab[k].h - 1, 0);
    }
    place_sprite(kDesignModeLabels, rsc::dv_mode_labels, V::kModeLabels.x, V::kModeLabels.y);
    make_picture_element(screen_el(kDesignModeLabels));
    place_sprite(kDesignModePanel, rsc::dv_mode_panel, V::kModePanel.x, V::kModePanel.y);
    make_picture_element(screen_el(kDesignModePanel));
    design_view_place_button(kDesignOrder, kDesignOrderZone, rsc::dv_order_btn, V::kOrder, true);
    design_view_place_button(kDesignErase, kDesignEraseZone, rsc::dv_erase_btn, V::kErase, true);
    const uint32_t picker[2] = {rsc::dv_picker_tab1, rsc::dv_picker_tab2};
    for (int32_t k = 0; k < 2; ++k) {
        const V::Box& b = V::kPickerTab[k];
        place_sprite(kDesignPickerTab + k, picker[k], b.x, b.y);
        make_select_button(screen_el(kDesignPickerTab + k), kDesignTabOrderZone + k, 0);
        set_hotspot_rect(kDesignTabOrderZone + k, "design view tab", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 0);
    }
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t y = V::kDimensionRowY[i];
        place_sprite(kDesignPlus + i, rsc::dv_dim_plus, V::kPlusX, y);
        // Plus and minus repeat while held, with 30 passed as their repeat setting.
        make_repeat_button(screen_el(kDesignPlus + i), kDesignPlusFirstZone + i, 30, 0);
        set_hotspot_rect(kDesignPlusFirstZone + i, "design view +1", V::kPlusX, y, V::kPlusX + V::kRepeatSize - 1,
                         y + V::kRepeatSize - 1, 0);
        place_sprite(kDesignMinus + i, rsc::dv_dim_minus, V::kMinusX, y);
        make_repeat_button(screen_el(kDesignMinus + i), kDesignMinusFirstZone + i, 30, 0);
        set_hotspot_rect(kDesignMinusFirstZone + i, "design view -1", V::kMinusX, y, V::kMinusX + V::kRepeatSize - 1,
                         y + V::kRepeatSize - 1, 0);
        // The grips are bare click areas with hotspots from kDragX1..kDragX2 over each dimension's
        // rows.
        make_click_area(screen_el(kDesignDrag + i), kDesignDragFirstZone + i);
        set_hotspot_rect(kDesignDragFirstZone + i, "design view drag", V::kDragX1, V::kDragY1[i], V::kDragX2,
                         V::kDragY2[i], 0);
    }
    place_sprite(kDesignVolume, rsc::dv_bar, V::kVolumeBar.x, V::kVolumeBar.y);
    // The volume is a wipe gauge fed 0..100000 by show_draft_figures.
    make_wipe_display(screen_el(kDesignVolume), 0);
    for (int32_t k = 0; k < 4; ++k) {
        place_sprite(kSliderElements[k], rsc::dv_slider_knob, V::kSliderX, V::kSliderY[k]);
        // The knob runs from kSliderX to kSliderX + kSliderSteps, the same range place_knob holds
        // positions to.
        make_horizontal_slider(screen_el(kSliderElements[k]), kSliderIds[k], V::kSliderX, V::kSliderX + V::kSliderSteps);
        // The knob is opaque: the area it leaves is restored, and a drag that
        // outruns it still reports where it stopped, so the draft and the
        // knob never part.
        param_of(screen_el(kSliderElements[k]), 8) = kSliderExtraDispatch;
        set_hotspot_rect(kSliderIds[k], "design view slider", V::kSliderX, V::kSliderY[k], V::kSliderX + V::kKnobWidth - 1,
                         V::kSliderY[k] + V::kKnobHeight - 1, 0);
    }
    place_sprite(kDesignTankCover, rsc::dv_tank_cover, V::kTankCover.x, V::kTankCover.y);
    make_picture_element(screen_el(kDesignTankCover));
    place_sprite(kDesignProgress, rsc::dv_long_bar, V::kProgressBar.x, V::kProgressBar.y);
    make_wipe_display(screen_el(kDesignProgress), 0);
    place_sprite(kDesignExperience, rsc::dv_long_bar, V::kExperienceBar.x, V::kExperienceBar.y);
    // The experience bar's value and two params are the earned, used and after-order marks that
    // show_price_and_time sets.
    make_bar_gauge_display(screen_el(kDesignExperience), 0, 0, 0);
    for (int32_t i : {kDesignQuality1, kDesignQuality2, kDesignPendingQuality, kDesignChiefQuality}) {
        // Screen positions of the two draft quality pictures, the pending design's quality and the
        // chief designer's quality, in that order.
        static const int32_t kAt[4][2] = {{468, 90}, {443, 73}, {132, 367}, {469, 285}};
        const int32_t k = i == kDesignQuality1 ? 0 : i == kDesignQuality2 ? 1 : i == kDesignPendingQuality ? 2 : 3;
        place_sprite(i, rsc::design_symbols_b, kAt[k][0], kAt[k][1]);
        make_picture_element(screen_el(i));
    }
    place_sprite(kDesignCar, rsc::dv_car_drawing, V::kCar.x, V::kCar.y);
    make_picture_element(screen_el(kDesignCar));
    for (int32_t c = 0; c < V::kClasses; ++c) {
        const V::CarClass& k = V::kCarClass[c];
        place_sprite(kDesignClassPart + c, kClassPartSprites[c], k.x, k.y);
        make_picture_element(screen_el(kDesignClassPart + c));
        place_sprite(kDesignHover + c, kHoverSprites[c], k.x, k.y);
        // Classes with two click boxes get a hover button that answers to both ids.
        if (kSecondHoverId[c])
            make_hover_button_two_hotspots(screen_el(kDesignHover + c), kFirstHoverId[c], kSecondHoverId[c]);
        else make_hover_button(screen_el(kDesignHover + c), kFirstHoverId[c]);
        for (int32_t s = 0; s < 2; ++s) {
            const V::Box& b = k.spot[s];
            const int32_t id = s == 0 ? kFirstHoverId[c] : kSecondHoverId[c];
            if (id == 0) continue;
            set_hotspot_rect(id, class_name_of(c), b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, 0);
        }
    }
    place_sprite(kDesignPartOfClass, rsc::dv_class_part, V::kClassPart.x, V::kClassPart.y);
    make_picture_element(screen_el(kDesignPartOfClass));
    make_click_area(screen_el(kDesignNameArea), kDesignNameZone);
    set_hotspot_rect(kDesignNameZone, "design view name", V::kNameBox.x, V::kNameBox.y,
                     V::kNameBox.x + V::kNameBox.w - 1, V::kNameBox.y + V::kNameBox.h - 1, 0);
    place_sprite(kDesignBaseModel, rsc::design_model_pics, V::kBaseModel.x, V::kBaseModel.y);
    make_picture_element(screen_el(kDesignBaseModel));
    place_sprite(kDesignPendingModel, rsc::design_model_pics, 78, 337);
    make_picture_element(screen_el(kDesignPendingModel));
    place_sprite(kDesignPendingPrev, rsc::design_prev_btn, V::kPendingPrevX, V::kPendingPrevY);
    make_press_button(screen_el(kDesignPendingPrev), kDesignPendingPrevZone);
    set_hotspot_rect(kDesignPendingPrevZone, "design view pending", V::kPendingPrevX, V::kPendingPrevY,
                     V::kPendingPrevX + 11, V::kPendingPrevY + 11, 0);
    place_sprite(kDesignPendingNext, rsc::design_next_btn, V::kPendingPrevX, V::kPendingNextY);
    make_press_button(screen_el(kDesignPendingNext), kDesignPendingNextZone);
    set_hotspot_rect(kDesignPendingNextZone, "design view pending", V::kPendingPrevX, V::kPendingNextY,
                     V::kPendingPrevX + 11, V::kPendingNextY + 11, 0);
    design_view_place_button(kDesignCancel, kDesignCancelZone, rsc::dv_cancel_btn, V::kCancel, true);
    ScreenElement& date = screen_el(kDesignDate);
    place_element(date, V::kDate.x, V::kDate.y, 1, 0);
    // The date text advances by day or month through its own two zones; both lead to
    // follow_date_in_design_view.
    make_date_advance_text(date, V::kDate.w, V::kDate.h, 6, kDesignDateDayZone, kDesignDateMonthZone);
    // The chief designer's photo comes from the user resource file.
    load_sprite_set_from(screen_el(kDesignChiefPhoto), g_resource_files[kUserResourceFile], rsc::engineer_photos50, 0);
    place_element(screen_el(kDesignChiefPhoto), V::kPhoto.x, V::kPhoto.y, 1, 1);
    make_picture_element(screen_el(kDesignChiefPhoto));
    design_view_place_button(kDesignBaseNext, kDesignBaseNextZone, rsc::dv_base_next, V::kBaseNext, false);
    design_view_place_button(kDesignBasePrev, kDesignBasePrevZone, rsc::dv_base_prev, V::kBasePrev, false);
    place_sprite(kDesignBaseScroll, rsc::dv_base_scroll, V::kBaseScroll.x, V::kBaseScroll.y);
    // The base scroll bar is set from the finished list. The pending one below it is vertical and
    // set from the pending list.
    make_horizontal_scrollbar(screen_el(kDesignBaseScroll), kDesignBaseScrollZone, 1);
    place_sprite(kDesignPendingScroll, rsc::dv_pending_scroll, V::kPendingScroll.x, V::kPendingScroll.y);
    make_vertical_scrollbar(screen_el(kDesignPendingScroll), kDesignPendingScrollZone, 1);
    ScreenElement& sheet = screen_el(kDesignSheet);
    place_element(sheet, V::kSheetButton.x, V::kSheetButton.y, 1, 0);
    make_datasheet_button(sheet, kDesignSheetZone, nullptr);
    set_hotspot_rect(kDesignSheetZone, "design view data sheet", V::kSheetButton.x, V::kSheetButton.y,
                     V::kSheetButton.x + V::kSheetButton.w - 1, V::kSheetButton.y + V::kSheetButton.h - 1, 0);
    for (int32_t i = 40; i < kDesignOfficeElements; ++i)
        if (is_view_element(i)) screen_el(i).hidden = kHiddenNoMessages;
    // All of the view's hotspots start switched off.
    set_hotspots_active(0, kDesignFirstZone, kDesignLastZone);
}

namespace {

// The site's navigation bar is hidden while the view is open: its zones
// off, its rows kept and painted over with the room's row above them (the
// room goes on down to the screen's foot); the view's close puts the rows
// back and shows the bar.
int32_t site_nav_bar_top() {
    // The top of the nav bar is the smallest y among its visible elements, or the screen's height
    // when none is visible.
    int32_t top = kScreenHeight;
    for (int32_t i = 1; i <= kSiteNavElements; ++i)
        if (g_global_elements[i].frame != 0) top = std::min(top, g_global_elements[i].y);
    return top;
}

void wipe_site_nav_bar() {
    hide_site_nav_bar();
    const int32_t top = site_nav_bar_top();
    // With no bar found, or a bar on the top row with no row above it to copy, nothing is painted
    // over.
    if (top < 1 || top >= kScreenHeight) return;
    // The rows from the bar's top down to the screen's foot are kept from both buffers before the
    // row above is copied over each of them.
    const size_t rows = static_cast<size_t>(kScreenHeight - top) * kScreenWidth;
    const size_t at = static_cast<size_t>(top) * kScreenWidth;
    g_under_bar_work.assign(g_work_buffer + at, g_work_buffer + at + rows);
    g_under_bar_background.assign(g_background_buffer + at, g_background_buffer + at + rows);
    for (int32_t y = top; y < kScreenHeight; ++y) {
        std::memcpy(g_work_buffer + y * kScreenWidth, g_work_buffer + (top - 1) * kScreenWidth, kScreenWidth);
        std::memcpy(g_background_buffer + y * kScreenWidth, g_background_buffer + (top - 1) * kScreenWidth, kScreenWidth);
    }
}

void bring_back_site_nav_bar() {
    const size_t rows = g_under_bar_work.size();
    // The kept rows are the screen's tail, so they go back at kScreenBytes minus their size.
    // Stores of mismatched or oversized length are not copied.
    if (rows > 0 && rows == g_under_bar_background.size() && rows <= static_cast<size_t>(kScreenBytes)) {
        const size_t at = static_cast<size_t>(kScreenBytes) - rows;
        std::memcpy(g_work_buffer + at, g_under_bar_work.data(), rows);
        std::memcpy(g_background_buffer + at, g_under_bar_background.data(), rows);
    }
    g_under_bar_work.clear();
    g_under_bar_background.clear();
    show_site_nav_bar();
    mark_location_elements_dirty(kSiteNavElements);
}

} // namespace

void open_design_view(int32_t mode) {
    g_design_view_open = 1;
    // Asking for development without any finished design opens in new design.
    g_mode = mode == kDraftDevelopment && g_finished_count > 0 ? kDraftDevelopment : kDraftNewDesign;
    for (int32_t i = 1; i < kDesignOfficeElements; ++i)
        if (is_overview_element(i)) screen_el(i).hidden = kHiddenNoMessages;
    set_hotspots_active(0, 1, kDesignFirstZone - 1);
    // Development starts from the design the overview showed.
    rebuild_design_lists_keeping_design(6);
    g_pending_row = 0;
    // Both buffers are captured before draw_panel writes into them; the bare tracks are kept only
    // after the panel has been drawn.
    capture_under_panel(g_under_work, g_work_buffer);
    capture_under_panel(g_under_background, g_background_buffer);
    draw_panel();
    copy_track_strips(true);
    restore_screen_area(V::kPanel.x, V::kPanel.y, V::kPanel.w, V::kPanel.h);
    wipe_site_nav_bar();
    present_screen();
    redraw_mouse_cursor();
    // The car drawing stays hidden because draw_panel already stamped it into the background.
    for (int32_t i = 40; i < kDesignOfficeElements; ++i)
        if (is_view_element(i)) show(i, i != kDesignCar);
    set_hotspots_active(1, kDesignBackRightZone, kDesignBackLeftZone);
    set_hotspots_active(1, kDesignModeNewZone, kDesignOrderZone);
    set_hotspots_active(1, kDesignTabOrderZone, kDesignTabPendingZone);
    set_date_zones_active(screen_el(kDesignDate), 1);
    set_element_date(screen_el(kDesignDate), g_date);
    load_chief_designer();
    // Prepares the draft and shows it for the mode chosen above; the class picker and queue
    // follow.
    set_design_mode(g_mode);
    show_order_list_classes(tab());
    show_design_queue();
    load_palette(g_current_palette, kMainResourceFile, rsc::second_team_colours_palette_a);
    write_dac_palette(g_current_palette);
    // Set before the help reload so the help comes from the view's page.
    g_design_office_mode = 1;   // the view's help page
    reload_view_help(!screen_el(kDesignProgress).hidden);
    plat::trace("design-view", "open mode %d class %d hotspots %d %d", g_mode, design_view_design_class(), count_active(1, 20),
                count_active(21, kDesignLastZone));
}

void close_design_view() {
    if (g_typing) {
        close_text_entry();
        g_typing = 0;
    }
    g_design_view_open = 0;
    // An empty store stops show_slider_readings drawing onto the overview.
    g_bare_tracks.clear();
    bring_back_site_nav_bar();
    for (int32_t c = 0; c < V::kClasses; ++c) light_class(c, false);
    for (int32_t i = 40; i < kDesignOfficeElements; ++i)
        if (is_view_element(i)) screen_el(i).hidden = kHiddenNoMessages;
    set_hotspots_active(0, kDesignFirstZone, kDesignLastZone);
    // The panel rectangles go back into both buffers before the overview's elements are shown
    // again over them.
    restore_under_panel(g_under_background, g_background_buffer);
    restore_under_panel(g_under_work, g_work_buffer);
    present_screen();
    redraw_mouse_cursor();
    for (int32_t i = 1; i < kDesignOfficeElements; ++i)
        if (is_overview_element(i)) show(i, true);
    set_hotspots_active(1, 1, kDesignFirstZone - 1);
    // Closing on the fuel tank class turns a sort key of 5 into 4.
    if (design_view_design_class() == kDesignViewFuelTankClass && g_design_office_choices[0] == 5) g_design_office_choices[0] = 4;
    // The overview shows the design last chosen in the view, in its own order.
    rebuild_design_lists_keeping_design(design_sort_key());
    prepare_design_draft(kDraftDevelopment);
    lay_out_rating_panel();
    show_finished_design(g_finished_row);
    load_palette(g_current_palette, kMainResourceFile, rsc::design_office_palette);
    write_dac_palette(g_current_palette);
    // Asks the overview to change the model its previews show.
    g_preview_refresh = 1;
    g_design_draft.mode = kDraftDevelopment;
    g_design_office_mode = 0;
    reload_screen_help();
    plat::trace("design-view", "closed class %d hotspots %d %d", design_view_design_class(), count_active(1, 20),
                count_active(21, kDesignLastZone));
}

void set_design_mode(int32_t mode) {
    // Any mode but development means new design. Controls come first, then the draft, then its
    // display.
    g_mode = mode == kDraftDevelopment ? kDraftDevelopment : kDraftNewDesign;
    set_mode_controls(g_mode);
    prepare_design_draft(g_mode);
    reload_draft();
}

void follow_date_in_design_view() {
    // Follows a change of date: the lists are rebuilt, the finished row is held in range and the
    // last pending row is selected.
    set_element_date(screen_el(kDesignDate), g_date);
    rebuild_design_lists(6);
    if (g_finished_row >= g_finished_count) g_finished_row = std::max(0, g_finished_count - 1);
    g_pending_row = std::max(0, g_pending_count - 1);
    // A class whose finished designs are all gone drops back to new design.
    if (g_mode == kDraftDevelopment && g_finished_count == 0) g_mode = kDraftNewDesign;
    set_mode_controls(g_mode);
    show_order_list_classes(tab());
    prepare_design_draft(g_mode);
    reload_draft();
    show_design_queue();
}

void step_design_view_sheet() {
    // Redraws only when the popup's step reports a change.
    if (!step_sheet_popup()) return;
    redraw_view();
    show_design_queue();
}

void step_design_view() {
    // Runs every frame while the view is open.
    follow_dimension_drag();
    // The parts' boxes overlap on the car and erase to the bare blueprint:
    // when one is drawn again, all are.
    bool any = false;
    // One dirty part or hover picture marks all of them dirty, since their boxes overlap and erase
    // to the same blueprint.
    for (int32_t c = 0; c < V::kClasses; ++c) any = any || screen_el(kDesignHover + c).dirty || screen_el(kDesignClassPart + c).dirty;
    for (int32_t c = 0; c < V::kClasses && any; ++c) screen_el(kDesignHover + c).dirty = screen_el(kDesignClassPart + c).dirty = 1;
    if (!g_typing) return;
    // A full name takes no more characters, only editing keys.
    run_owned_text_entry_tick(kNameChars);
    // When the entry has ended, the name is taken over or reverted.
    if (g_text_entry_active == 0) end_name_entry();
}

void on_design_view_click(ScreenElement* /*element*/, int32_t id) {
    // Clicks are ignored while the name is being typed.
    if (g_typing) return;
    switch (id) {
    case kDesignBackRightZone:
    case kDesignBackLeftZone: close_design_view(); break;
    case kDesignModeNewZone:
        if (g_mode != kDraftNewDesign) set_design_mode(kDraftNewDesign);
        // The picker and tabs are redrawn even when the mode did not change.
        show_order_list_classes(tab());
        set_mode_controls(g_mode);
        break;
    case kDesignModeDevelopZone:
        rebuild_design_lists(6);
        // The lists are rebuilt first, so a class whose finished designs all went stays in new
        // design.
        if (g_mode != kDraftDevelopment && g_finished_count > 0) set_design_mode(kDraftDevelopment);
        show_order_list_classes(tab());
        set_mode_controls(g_mode);   // without a finished design the new-design tab stays latched
        break;
    case kDesignOrderZone: order_draft(); break;
    case kDesignEraseZone: erase_selected_design(); break;
    case kDesignTabOrderZone:
    case kDesignTabPendingZone:
        // Tab zones 27 and 28 store tab 1 or 2 in the player's choices.
        g_design_office_choices[1] = id - kDesignTabOrderZone + 1;
        show_order_list_classes(tab());
        show_design_queue();
        break;
    case kDesignPlusFirstZone:
    case kDesignPlusFirstZone + 1:
    case kDesignPlusFirstZone + 2: step_dimension(id - kDesignPlusFirstZone, 1); break;
    case kDesignMinusFirstZone:
    case kDesignMinusFirstZone + 1:
    case kDesignMinusFirstZone + 2: step_dimension(id - kDesignMinusFirstZone, -1); break;
    case kDesignSlider1Zone: move_slider(0); break;
    case kDesignSlider2Zone: move_slider(1); break;
    case kDesignSlider3Zone: move_slider(2); break;
    case kDesignSlider4Zone: move_slider(3); break;
    case kDesignPendingPrevZone:
    case kDesignPendingNextZone: {
        // The previous or next pending design when there is one.
        const int32_t row = g_pending_row + (id == kDesignPendingNextZone ? 1 : -1);
        // Stepping past either end of the list keeps the row where it is.
        if (row >= 0 && row < g_pending_count) g_pending_row = row;
        show_design_queue();
        break;
    }
    case kDesignCancelZone: cancel_selected_order(); break;
    case kDesignDateDayZone:
    case kDesignDateMonthZone: follow_date_in_design_view(); break;
    case kDesignBaseNextZone: show_base_design(g_finished_row + 1); break;
    case kDesignBasePrevZone: show_base_design(g_finished_row - 1); break;
    case kDesignBaseScrollZone:
        // Param 3 is the scroll bar's position and is held to the list's rows.
        show_base_design(std::clamp(screen_el(kDesignBaseScroll).param[3], 0, std::max(0, g_finished_count - 1)));
        break;
    case kDesignPendingScrollZone:
        g_pending_row = std::clamp(screen_el(kDesignPendingScroll).param[3], 0, std::max(0, g_pending_count - 1));
        show_design_queue();
        break;
    case kDesignNameZone: start_name_entry(); break;
    case kDesignSheetZone: open_pending_sheet(); break;
    case kDesignDragFirstZone:
    case kDesignDragFirstZone + 1:
    case kDesignDragFirstZone + 2: start_dimension_drag(id - kDesignDragFirstZone); break;
    default:
        if (id >= kDesignClassFirstZone && id <= kDesignClassLastZone) {
            const int32_t c = class_of_hover_id(id);
            // Maps the hover id back to its class; an id no class owns is ignored.
            if (c >= 0) pick_class(c);
        }
        break;
    }
}

void free_design_view() {
    // The nav bar's rows are only put back when the view is still open, since only then are they
    // painted over.
    if (g_design_view_open) bring_back_site_nav_bar();
    if (g_typing) close_text_entry();
    g_typing = 0;
    g_design_view_open = 0;
    g_design_office_mode = 0;
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_text_cursor_element, 1);
    free_element_frames(g_datasheet_title, 2);
    // The title element is emptied after its frames are freed.
    g_datasheet_title = ScreenElement{};
    g_under_work.clear();
    g_under_background.clear();
    g_bare_tracks.clear();
    (void)kCodedFontGlyphs;
}

// Returns the view's words to their start-up values; the mode returns to development and the drag
// returns to none (-1).
void reset_design_view_words() {
    reset_to_zero(g_chief_name);
    reset_to_zero(g_chief_name_2);
    reset_to_zero(g_design_view_days_text);
    reset_to_zero(g_dim_texts);
    g_mode = kDraftDevelopment;
    reset_to_zero(g_design_view_name_text);
    reset_to_zero(g_old_name);
    reset_to_zero(g_pending_days);
    reset_to_zero(g_pending_name);
    reset_to_zero(g_pending_price);
    reset_to_zero(g_price_text);
    reset_to_zero(g_rule_texts);
    reset_to_zero(g_saved_active);
    reset_to_zero(g_total_texts);
    reset_to_zero(g_typing);
    g_drag_dimension = -1;
    reset_to_zero(g_drag_start_y);
    reset_to_zero(g_drag_frames);
    reset_to_zero(g_under_background);
    reset_to_zero(g_under_work);
    reset_to_zero(g_under_bar_background);
    reset_to_zero(g_under_bar_work);
    reset_to_zero(g_bare_tracks);
}
