/*
 * Renders the part data sheet and runs it as a pop-up. An element's item words become a
 * PartRecord, with a design turned into a scratch part, and compute_part_figures turns that part
 * into formatted dimensions, a weight and a class or marker result. draw_part_datasheet paints the
 * strip, frame, rows and rating bars from those figures. The pop-up keeps one sheet pointer and a
 * three-state machine in file-scope words. A screen calls open_sheet_popup and then
 * step_sheet_popup once per frame, and close_sheet_popup and reset_sheet_popup_words put the
 * machine back to closed.
 */
#include "development/part_datasheet.h"

#include <cstdio>
#include <cstring>

#include "development/car_workshop.h"
#include "development/design_office_screen.h"
#include "engine/element_paint.h"
#include "engine/format.h"
#include "engine/lines.h"
#include "engine/mouse.h"
#include "engine/frame_cycle.h"
#include "engine/screen_runner.h"
#include "engine/state_reset.h"
#include "engine/palette.h"
#include "engine/shade_tables.h"
#include "engine/text.h"
#include "engine/video.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/editor_services.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "screens/regulation_screens.h"
#include "world/regulations.h"
#include "world/service_calls.h"
#include "world/world_tables.h"

// Shared by every sheet; a frame_count of 0 means no sprite set is loaded, and a plain text title
// is drawn instead.
ScreenElement g_datasheet_title = {};

namespace {

constexpr int32_t kStyleLabel = 11;   // font D, left
constexpr int32_t kStyleNumber = 12;  // font D, centred
constexpr int32_t kStyleValue = 13;   // font D, right
constexpr int32_t kRowStep = 11;
constexpr int32_t kEngineFigures = 254;
constexpr int32_t kBoughtIn = 255;
constexpr int32_t kEngineKind = 9;
// Length, width and height in mm for an engine whose record has no length; they show as 60, 53 and
// 48 cm.
constexpr int32_t kDefaultEngineSize[3] = {605, 530, 480};

// Slot 0, out-of-range slots and slots with part kind 0 all count as no design.
const DesignRecord* design_at(int32_t d) {
    return d >= 1 && d < kDesignSlots && g_designs[d].part_kind != 0 ? &g_designs[d] : nullptr;
}

const EngineRecord* team_engine() {
    // With no team, or an engine index outside 1..kEngineCount, this gives null, and callers fall
    // back to defaults or stop.
    if (!has_current_team()) return nullptr;
    const int32_t e = g_teams[g_current_team].engine;
    return e >= 1 && e <= kEngineCount ? &g_engines[e] : nullptr;
}

// Integer division truncates: 605 mm shows as " 60 cm" and 1999 mm as "199 cm".
void format_cm(char* out, size_t size, int32_t mm) { std::snprintf(out, size, "%3d cm", mm / 10); }

void format_grams(char* out, size_t size, int32_t grams) {
    out[0] = 0;
    // A weight of zero or less leaves the text empty instead of printing a value.
    if (grams <= 0) return;
    char money[kFormatBufferSize];
    format_money(money, grams);
    std::snprintf(out, size, "%s g", money);
}

uint8_t nearest(int32_t r, int32_t g, int32_t b) {
    const int32_t c = ask_service("editor", g_editor_services.find_nearest_colour, "find_nearest_colour", int32_t{1},
                                  static_cast<const uint8_t*>(g_current_palette), r, g, b, int32_t{63}, int32_t{192});
    return static_cast<uint8_t>(c);
}

// The darkest of the screen's own colours (1..191) that is neither of the
// sheet's two inks: the body the rows stand on.
uint8_t darkest_screen_colour(uint8_t white, uint8_t warning) {
    // Only colours whose channel sum is below 192 can win, and index 1 is returned when none is.
    // The strict comparison gives ties to the lower index.
    int32_t best = 1, best_sum = 3 * 64;
    for (int32_t i = 1; i < 192; ++i) {
        if (i == white || i == warning) continue;
        const int32_t sum = g_current_palette[i * 3] + g_current_palette[i * 3 + 1] + g_current_palette[i * 3 + 2];
        if (sum < best_sum) {
            best = i;
            best_sum = sum;
        }
    }
    return static_cast<uint8_t>(best);
}

// A bounded copy of a record's short text field.
template <size_t N>
void copy_field(char* out, size_t size, const char (&field)[N], const char* unit) {
    // The field may fill all N bytes with no terminator, so it is copied into a buffer one byte
    // longer and ended there.
    char text[N + 1];
    std::memcpy(text, field, N);
    text[N] = 0;
    // A unit gets a separating space ("3000 ccm"); an empty unit adds nothing.
    std::snprintf(out, size, unit[0] ? "%s %s" : "%s%s", text, unit);
}

// The item as a part: a design item becomes a scratch part of the design's
// own kind and class with the weight a part built from it has.
bool form_item(const ScreenElement& e, PartRecord& part) {
    const int32_t item = e.param[kDatasheetItem];
    part = PartRecord{};
    // With the design flag set, the item is read as a design slot. set_part_weight gives the
    // scratch part the weight that a part built from the design would have.
    if (e.param[kDatasheetDesign] != 0) {
        const DesignRecord* d = design_at(item);
        if (d == nullptr) return false;
        part.kind = d->part_kind;
        part.design_class = design_class_of_kind(d->part_kind);
        part.design = item;
        part.entry_kind = kEntryOwn;
        set_part_weight(part);
        return true;
    }
    // A part item must be a used slot with kind 1..kPartKinds; anything else gives an empty sheet.
    if (item < 1 || item >= kPartSlots || g_parts[item].kind < 1 || g_parts[item].kind > kPartKinds) return false;
    part = g_parts[item];
    return true;
}

} // namespace

int32_t datasheet_height(int32_t kind) {
    switch (kind) {
    // These kinds show only the weight row. The fuel tank drops one 11-pixel rating row from the
    // full 150.
    case 1: case 4: case 5: case 7: case 10: return 38;
    case kPartFuelTank: return 139;
    default: return 150;
    }
}

int32_t compute_part_figures(const PartRecord& part, PartFigures& out) {
    out = PartFigures{};
    // The defaults of 1 mean that kinds without dimensions never draw in the warning colour.
    out.length_ok = out.width_ok = out.height_ok = 1;
    format_grams(out.weight, sizeof out.weight, part.weight);
    if (is_designed_kind(part.kind)) {
        const DesignRecord* d = design_at(part.design);
        // The design's own class, never a screen's current one.
        const int32_t c = design_class_of_kind(part.kind);
        // A designed part whose design slot is gone is shown like a bought-in part, with the
        // weight only.
        if (d == nullptr || c < 0) return kBoughtIn;
        format_cm(out.length, sizeof out.length, d->length_mm);
        format_cm(out.width, sizeof out.width, d->width_mm);
        format_cm(out.height, sizeof out.height, d->height_mm);
        // Each dimension is checked on its own, so a design that is too long can still have a
        // width within the rule.
        out.length_ok = d->length_mm <= g_max_length[c];
        out.width_ok = d->width_mm <= g_max_width[c];
        out.height_ok = d->height_mm <= g_max_height[c];
        return c;
    }
    if (part.kind == kEngineKind) {
        const EngineRecord* engine = team_engine();
        // An engine record with length 0 counts as unsized, and then all three default sizes are
        // used together.
        const bool sized = engine != nullptr && engine->length != 0;
        format_cm(out.length, sizeof out.length, sized ? engine->length : kDefaultEngineSize[0]);
        format_cm(out.width, sizeof out.width, sized ? engine->width : kDefaultEngineSize[1]);
        format_cm(out.height, sizeof out.height, sized ? engine->height : kDefaultEngineSize[2]);
        // When the team has an engine, its type's weight replaces the part's own weight.
        if (engine != nullptr) format_grams(out.weight, sizeof out.weight, engine->weight);
        return kEngineFigures;
    }
    return kBoughtIn;
}

void set_datasheet_item(ScreenElement& e, int32_t item, int32_t design) {
    e.param[kDatasheetItem] = item;
    e.param[kDatasheetDesign] = design ? 1 : 0;
    e.dirty = 1;
}

void draw_value_bar(int32_t value, int32_t width, int32_t x, int32_t y, uint8_t colour) {
    // Worked example: value 50 and width 98 give a length of 49, and the +1 makes the fill 50
    // pixels wide. A value of 0 still draws one pixel.
    const int32_t length = static_cast<int32_t>(value * 0.01 * width);
    fill_area(g_work_buffer, {x, y - 1, length + 1, 8}, colour);
}

void draw_part_datasheet(ScreenElement& e) {
    const bool open = e.param[kDatasheetOpen] != 0;
    const bool office = g_design_office_open != 0;
    const int32_t left = e.x, top = e.y;
    if (!open) {
        // A closed sheet shows only frame 1 of the title sprite, and only when the sprite is
        // loaded.
        if (g_datasheet_title.frame_count > 0) stamp_sprite(g_work_buffer, g_datasheet_title, left, top, 1);
        return;
    }

    PartRecord part{};
    const bool item = form_item(e, part);
    // An item that cannot be formed still gets the full 150-pixel frame, but no rows.
    const int32_t height = item ? datasheet_height(part.kind) : 150;
    const PaintArea sheet{left, top, kDatasheetWidth, height};
    // The title strip darkened (its picture lies over it); the body one dark
    // colour, so no text of the screen behind shows between the rows, and a
    // sheet drawn again looks the same.
    uint8_t darker[256];
    build_shade_table(darker, g_current_palette);
    remap_area(g_work_buffer, {left, top, kDatasheetWidth, kDatasheetTitleHeight}, darker);
    remap_area(g_work_buffer, {left, top, kDatasheetWidth, kDatasheetTitleHeight}, darker);
    // Both inks are excluded, so the body colour never matches the text or warning colour.
    fill_area(g_work_buffer, {left, top + kDatasheetTitleHeight, kDatasheetWidth, height - kDatasheetTitleHeight},
              darkest_screen_colour(nearest(63, 63, 63), nearest(55, 0, 0)));
    if (g_datasheet_title.frame_count > 0) {
        stamp_sprite(g_work_buffer, g_datasheet_title, left, top, 2);
    } else {
        // Without a title sprite, the strip is filled with the shade of colour 15's shade and
        // labelled in plain text.
        fill_area_within(g_work_buffer, {left, top, kDatasheetWidth, kDatasheetTitleHeight}, sheet, darker[darker[15]]);
        draw_text_coloured(nearest(63, 63, 63), left + 5, top + 6, 0, "Data sheet", kStyleLabel, 0, 0);
    }
    const uint8_t frame = office ? 254 : 192;
    const uint8_t bar = office ? 217 : 230;
    const int32_t right = left + kDatasheetWidth - 1, bottom = top + height - 1;
    draw_line(left, top + kDatasheetTitleHeight, right, top + kDatasheetTitleHeight, frame);
    draw_line(left, bottom, right, bottom, frame);
    draw_line(left, top + kDatasheetTitleHeight, left, bottom, frame);
    draw_line(right, top + kDatasheetTitleHeight, right, bottom, frame);
    if (!item) return;

    PartFigures f;
    const int32_t result = compute_part_figures(part, f);
    plat::trace("datasheet", "%s %d kind %d size \"%s\" \"%s\" \"%s\" weight \"%s\"",
                e.param[kDatasheetDesign] ? "design" : "part", e.param[kDatasheetItem], part.kind, f.length, f.width,
                f.height, f.weight);
    const uint8_t white = nearest(63, 63, 63), warning = nearest(55, 0, 0);
    const int32_t x = left + 5;
    int32_t y = top + 25;
    // Each row draws the label, then a colon 82 pixels to its right, then the value in the
    // right-aligned style. Callers advance y between rows.
    auto row = [&](const char* label, const char* value, uint8_t colour) {
        draw_text_coloured(white, x, y, 100, label, kStyleLabel, 0, 0);
        draw_text_coloured(white, x + 82, y, 0, ":", kStyleLabel, 0, 0);
        draw_text_coloured(colour, 0, 0, 80, value, kStyleValue, x + 190, y);
    };
    auto separator = [&](int32_t at) { draw_line(left, at, right, at, frame); };

    // Weight-only kinds get a 38-pixel frame, so a single row at top + 25 is all that fits.
    if (datasheet_height(part.kind) == 38) {
        row("Weight", f.weight, white);
        return;
    }
    row("Length", f.length, f.length_ok ? white : warning);
    y += kRowStep;
    row("Width", f.width, f.width_ok ? white : warning);
    y += kRowStep;
    row("Height", f.height, f.height_ok ? white : warning);
    // Worked layout, measured from top: length at 25, width at 36, height at 47, separator at 61,
    // weight at 69, separator at 83. The engine or rating rows then start at 91 in steps of 11.
    separator(y + 14);
    y += 22;
    row("Weight", f.weight, white);
    separator(y + 14);
    y += 22;

    if (result == kEngineFigures) {
        const EngineRecord* engine = team_engine();
        if (engine == nullptr) return;
        char text[48];
        copy_field(text, sizeof text, engine->cylinders_text, "");
        row("Cylinders", text, white);
        y += kRowStep;
        copy_field(text, sizeof text, engine->valves_text, "");
        row("Valves", text, white);
        y += kRowStep;
        copy_field(text, sizeof text, engine->capacity_text, "ccm");
        row("Cubic capacity", text, white);
        y += kRowStep;
        copy_field(text, sizeof text, engine->revs_text, "rpm");
        row("Max. rpm", text, white);
        y += kRowStep;
        std::snprintf(text, sizeof text, "%d Horse power", engine->power);
        row("Performance", text, white);
        return;
    }
    // Bought-in kinds stop after the weight row; only a class result goes on to draw ratings.
    if (result < 0 || result >= kDesignClasses) return;
    const DesignRecord* d = design_at(part.design);
    if (d == nullptr) return;
    // The third rating's label depends on the class: class 7 is tank capacity, classes 3 and 4 are
    // air intake, and every other class is G-force.
    const char* second = result == 7 ? "Tank capacity" : (result == 3 || result == 4) ? "Air intake" : "G-force";
    struct Rating {
        const char* label;
        int32_t value;
    };
    const Rating ratings[5] = {{"Cost", d->cost_rating},
                               {"Volume", d->volume_rating},
                               {second, d->attribute_rating},
                               {"Air resistance", d->air_resistance},
                               {"Stabilizing", d->stabilizing}};
    // The bar area is 98 pixels wide, starting at left + 90, with the number centred over it.
    const int32_t bar_width = kDatasheetWidth - 102;
    plat::trace("datasheet", "ratings %d %d %d %d %d", d->cost_rating, d->volume_rating, d->attribute_rating,
                part.kind == kPartFuelTank ? -1 : d->air_resistance, d->stabilizing);
    for (int32_t i = 0; i < 5; ++i) {
        const Rating& r = ratings[i];
        // Skipping one row leaves four rows at 91, 102, 113 and 124, which fit inside the
        // 139-pixel tank sheet.
        if (i == 3 && part.kind == kPartFuelTank) continue;   // a tank has no air resistance
        draw_text_coloured(white, x, y, 100, r.label, kStyleLabel, 0, 0);
        // The bar is clamped to 0..100, but the number prints the raw rating, so a rating of 120
        // draws a full bar labelled 120.
        draw_value_bar(r.value < 0 ? 0 : r.value > 100 ? 100 : r.value, bar_width, left + 90, y + 1, bar);
        char number[12];
        std::snprintf(number, sizeof number, "%d", r.value);
        draw_text_coloured(white, left + 90, y, bar_width, number, kStyleNumber, 0, 0);
        y += kRowStep;
    }
}

namespace {

// closed means no pop-up. shown waits for a release and then a press. closing swallows the closing
// press until both buttons are up.
enum class SheetPopup : int32_t { closed, shown, closing };
SheetPopup g_sheet_popup = SheetPopup::closed;
ScreenElement* g_popup_sheet = nullptr;
// Set once both buttons have been up since opening, so a button still held from the opening click
// cannot close the sheet.
int32_t g_popup_released = 0;

bool buttons_up() { return !g_left_held && !g_right_held; }

} // namespace

void open_sheet_popup(ScreenElement& sheet) {
    // step_sheet_popup writes through the stored pointer when it closes, so the element must stay
    // alive until then.
    sheet.param[kDatasheetOpen] = 1;
    sheet.dirty = 1;
    g_popup_sheet = &sheet;
    g_popup_released = 0;
    g_sheet_popup = SheetPopup::shown;
}

void close_sheet_popup() {
    g_sheet_popup = SheetPopup::closed;
    g_popup_sheet = nullptr;
}

bool sheet_popup_open() { return g_sheet_popup != SheetPopup::closed; }

bool step_sheet_popup() {
    if (g_sheet_popup == SheetPopup::closed) return false;
    // In every frame while the pop-up is up, the screen request and location hit are cleared and
    // the right button is held. This keeps anything under the sheet from reacting.
    g_screen_request = 0;
    g_location_hit = 0;
    g_right_button_kept = 1;
    if (g_sheet_popup == SheetPopup::closing) {
        // The left press is cleared every frame until both buttons are up; only then does the
        // right button go back to the screen.
        g_left_pressed = 0;
        if (buttons_up()) {
            g_sheet_popup = SheetPopup::closed;
            g_right_button_kept = 0;
        }
        return false;
    }
    if (buttons_up()) {
        g_popup_released = 1;
        return false;
    }
    // A button that is still down before any release has been seen is ignored.
    if (!g_popup_released) return false;
    g_left_pressed = 0;
    g_sheet_popup = SheetPopup::closing;
    if (g_popup_sheet) {
        g_popup_sheet->param[kDatasheetOpen] = 0;
        g_popup_sheet->param[0] = 0;
        g_popup_sheet->dirty = 1;
    }
    // This returns true only in the frame of the closing press, so the screen can repaint what the
    // sheet covered.
    return true;
}

void reset_sheet_popup_words() {
    g_sheet_popup = SheetPopup::closed;
    reset_to_zero(g_popup_sheet);
    reset_to_zero(g_popup_released);
}
