// The driver editor (screen 1090): one record of the drivers' table at a
// time, its names and figures in text fields checked by the career rules,
// its skills on gauges, nationality and character from pop-up lists.
#include <cstdio>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_lists.h"
#include "editors/editor_rules.h"
#include "editors/editor_screens.h"
#include "editors/editor_tables.h"
#include "editors/editor_widgets.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/message_box.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "platform/trace.h"
#include "world/person_words.h"
#include "engine/state_reset.h"
#include "editors/editors_state_reset.h"

// Index of the record on show; show_editor_driver is the only place in this file that sets it, and
// it first forces any value outside 0..kDriverCount-1 to 0.
int32_t g_editor_driver_index = 0;

namespace {

// Elements that are no control of their own.
enum DriverEditorElement : int32_t {
    kDriverEditorTeamText = 36,
    kDriverEditorCharacterText = 37,
    kDriverEditorNationalityText = 38,
    kDriverEditorMonthsText = 39,
    // The pop-up list borrows elements kDriverEditorPopupElement..101 for its rows, so no other
    // control of this screen may use an index in that range.
    kDriverEditorListFirstRow = kDriverEditorPopupElement,   // the pop-up list's rows 43..101
    kDriverEditorListLastRow = 101,
    kDriverEditorFlagPicture = 102,
    kDriverEditorStartNumberPicture = 103,
    kDriverEditorStatusPicture = 104,
    kDriverEditorPhotoPicture = 105,
    kDriverEditorPhotoArea = 106,
};

// The pop-up list's rows take hotspots 36..94 while it is open.
constexpr int32_t kDriverEditorListFirstZone = kDriverEditorPopupZone, kDriverEditorListLastZone = 94;
// Bundles the pop-up's element and hotspot ranges with the screen's totals and code, so that both
// choose_from_list and choose_into work over the same rows.
constexpr EditorRows kRows = {kDriverEditorListFirstRow, kDriverEditorListLastRow, kDriverEditorListFirstZone,
                              kDriverEditorListLastZone, kDriverEditorElements,    kDriverEditorHotspots,
                              kDriverEditorScreen};

// The photo series of the user resource file: photo p at 64 + (p - 1) x 5,645.
constexpr uint32_t kPhotoSeries = 64;
// For example, photo 3 starts at 64 + 2 x 5,645 = 11,354.
constexpr uint32_t kPhotoStride = 5645;

// One numeric text field: id serves as both the hotspot and the element index, and field selects
// the record's figure through a pointer to member. The label is drawn right-aligned 4 pixels left
// of the field and 1 pixel lower.
struct NumberField {
    int32_t id;
    int32_t DriverRecord::*field;
    const char* mask;
    int32_t x, y, width, style;
    const char* label;
};

// This table drives three loops: draw_labels, build_driver_controls and show_editor_driver. A new
// entry gets a label, a field and a binding, but on_driver_field checks its input only if its id
// lies between kDriverEditorNameZone and 23.
const NumberField kNumberFields[] = {
    {kDriverEditorAgeZone, &DriverRecord::age, "99", 193, 146, 41, kStyleECentred, "Age:"},
    {kDriverEditorHeightZone, &DriverRecord::height, "999", 356, 146, 41, kStyleECentred, "Height:"},
    {kDriverEditorWeightZone, &DriverRecord::weight, "999", 356, 173, 41, kStyleECentred, "Weight:"},
    {kDriverEditorPointsZone, &DriverRecord::career_points, "999", 115, 207, 41, kStyleECentred, "Points:"},
    {kDriverEditorPolesZone, &DriverRecord::poles, "999", 115, 230, 41, kStyleECentred, "Poles:"},
    {kDriverEditorRacesZone, &DriverRecord::races_started, "999", 262, 207, 41, kStyleECentred, "Races driven:"},
    {kDriverEditorFastestLapsZone, &DriverRecord::fastest_laps, "999", 262, 230, 41, kStyleECentred, "Fastest lap:"},
    {kDriverEditorWinsZone, &DriverRecord::wins, "999", 408, 207, 41, kStyleECentred, "Won:"},
    // The figure is the races finished; its label has always read this way.
    {kDriverEditorFinishedZone, &DriverRecord::races_finished, "999", 408, 230, 41, kStyleECentred, "Race stopped:"},
    {kDriverEditorTitlesZone, &DriverRecord::titles, "9", 531, 207, 41, kStyleECentred, "World title:"},
    {kDriverEditorAccidentsZone, &DriverRecord::accidents, "999", 531, 230, 41, kStyleECentred, "Accidents:"},
    {kDriverEditorSalaryZone, &DriverRecord::salary, ".99999999", 143, 298, 93, kStyleERight, "Basic salary:"},
    {kDriverEditorPointBonusZone, &DriverRecord::point_bonus, ".999999", 463, 298, 93, kStyleERight,
     "Bonus for each WC point:"},
    {kDriverEditorTitleBonusZone, &DriverRecord::title_bonus, ".99999999", 463, 321, 93, kStyleERight,
     "Bonus for each world title:"},
};

struct Gauge {
    int32_t DriverRecord::*field;
    int32_t x, y;
    const char* label;
};
// Entry k belongs to gauge zone kDriverEditorFirstGaugeZone + k, both when it is built and when it
// is bound, so the order here must follow the zone order.
const Gauge kGauges[kDriverEditorLastGaugeZone - kDriverEditorFirstGaugeZone + 1] = {
    {&DriverRecord::experience, 115, 379, "Experience:"},
    {&DriverRecord::intelligence, 115, 400, "Intelligence:"},
    {&DriverRecord::talent, 293, 379, "Talent:"},
    {&DriverRecord::concentration, 293, 400, "Concentration:"},
    {&DriverRecord::form, 472, 357, "Motivation:"},
    {&DriverRecord::fitness, 472, 378, "Fitness:"},
    {&DriverRecord::aggressiveness, 472, 399, "Aggressiveness:"},
};

char g_team_text[48];
char g_months_text[32];

// Does no bounds check of its own; it relies on show_editor_driver having clamped
// g_editor_driver_index.
DriverRecord& shown() { return g_drivers[g_editor_driver_index]; }

// The team's box ends before the "Driver status:" label beside it.
constexpr int32_t kTeamTextX = 100, kStatusLabelRight = 292, kLabelGap = 6;
// The box runs from x 100 to 6 pixels before the label's left edge. If "Driver status:" measures
// 80 pixels, the width is 292 - 80 - 6 - 100 = 106.
int32_t team_text_width() {
    return kStatusLabelRight - measure_text_width("Driver status:", g_font_d_widths) - kLabelGap - kTeamTextX;
}

void draw_labels() {
    for (const NumberField& f : kNumberFields) draw_editor_label_right(f.x - 4, f.y + 1, f.label);
    draw_editor_label(401, 148, "cm");
    draw_editor_label(401, 175, "kg");
    draw_editor_label_right(139, 323, "Under contract:");
    draw_editor_label(190, 323, "Months");
    draw_editor_label_right(96, 265, "Team:");
    draw_editor_label_right(kStatusLabelRight, 265, "Driver status:");
    draw_editor_label_right(106, 361, "Character:");
    for (const Gauge& g : kGauges) draw_editor_label_right(g.x - 4, g.y + 1, g.label);
}

// The team's name is copied only up to its stored_length and then trimmed with fit_words to the
// box's width. A driver with no team entry gets an empty team text.
void show_stored_texts(const DriverRecord& d) {
    const int32_t team = team_entry_of(d.team);
    if (team >= 0) {
        std::snprintf(g_team_text, sizeof g_team_text, "%.*s", stored_length(g_teams[team].name), g_teams[team].name);
        fit_words(g_team_text, team_text_width(), g_font_d_widths);
    } else
        g_team_text[0] = '\0';
    set_element_text(g_screen_elements[kDriverEditorTeamText], g_team_text);
    set_element_text(g_screen_elements[kDriverEditorCharacterText], character_name(d.character));
    set_element_text(g_screen_elements[kDriverEditorNationalityText], nationality_name(d.nationality));
    std::snprintf(g_months_text, sizeof g_months_text, "%d", d.contract_months);
    set_element_text(g_screen_elements[kDriverEditorMonthsText], g_months_text);
}

// Every control is placed here, but its values are filled in later by show_editor_driver. The
// photo's picture and its click area share the same top-left corner, 57,113.
void build_driver_controls() {
    place_editor_field(kDriverEditorNameZone, nullptr, "FFFFFFFFFFFFFFFFFFFF", 144, 122, 252, kStyleELeft, &g_font_e,
                       g_font_e_widths);
    for (const NumberField& f : kNumberFields)
        place_editor_field(f.id, nullptr, f.mask, f.x, f.y, f.width, f.style, &g_font_e, g_font_e_widths);
    place_record_navigation(kDriverEditorPreviousZone, kDriverEditorPreviousZone, 451, 564, 120, rsc::editor_scrollbar,
                            467, 123, kDriverCount);
    for (int32_t k = 0; k <= kDriverEditorLastGaugeZone - kDriverEditorFirstGaugeZone; ++k) {
        ScreenElement& e = g_screen_elements[kDriverEditorFirstGaugeZone + k];
        load_sprite_set(e, rsc::editor_driver_gauges, 0);
        place_element(e, kGauges[k].x, kGauges[k].y, 1, 1);
        make_bar_gauge(e, nullptr, kDriverEditorFirstGaugeZone + k, 36, 33);
    }
    place_list_button(kDriverEditorNationalityListZone, kDriverEditorNationalityListZone, 236, 169);
    place_list_button(kDriverEditorCharacterListZone, kDriverEditorCharacterListZone, 196, 352);
    place_editor_text(kDriverEditorTeamText, kTeamTextX, 263, team_text_width(), kStyleLeft);
    place_editor_text(kDriverEditorCharacterText, 110, 359, 84, kStyleLeft);
    place_editor_text(kDriverEditorNationalityText, 169, 174, 64, kStyleLeft);
    place_editor_text(kDriverEditorMonthsText, 143, 321, 44, kStyleLeft);
    place_editor_picture(kDriverEditorFlagPicture, rsc::flags_and_small_tracks, 143, 169);
    place_editor_picture(kDriverEditorStartNumberPicture, rsc::start_numbers, 537, 151);
    place_editor_picture(kDriverEditorStatusPicture, rsc::editor_driver_status, 296, 262);
    ScreenElement& photo = g_screen_elements[kDriverEditorPhotoPicture];
    make_picture_element(photo);
    place_element(photo, 57, 113, 0, 1);
    place_click_area(kDriverEditorPhotoArea, kDriverEditorPhotoZone, 57, 113, 131, 187);
}

// The seat of the driver in his team: 1 or 2 for a race seat, else 0.
int32_t race_seat_of(int32_t index, int32_t team) {
    // A negative team (no entry) has no seat.
    if (team < 0) return 0;
    // Team slots hold the driver's index + 1, so an empty slot (0) never matches. Driver index 4
    // found in the second slot (holding 5) returns seat 2.
    for (int32_t seat = 0; seat < 2; ++seat)
        if (g_teams[team].driver_slots[seat] == index + 1) return seat + 1;
    return 0;
}

// Returns true only when the input was taken, and the caller marks the data changed only in that
// case. The name field is checked by deriving the short name; every other field is checked by
// apply_driver_rule, and each path rejects with its own code.
bool on_driver_field(ScreenElement& e, int32_t id) {
    DriverRecord& d = shown();
    if (id == kDriverEditorNameZone) {
        if (!make_short_name(d.name, d.short_name, sizeof d.short_name, g_font_d_widths)) {
            reject_field_input(e, 0, kDriverEditorElements);
            tell_editor("Please insert first name AND", "surname !");
            return false;
        }
        return true;
    }
    if (!apply_driver_rule(d, id)) {
        reject_field_input(e, 1, kDriverEditorElements);
        return false;
    }
    // Wins may have raised the points.
    if (id == kDriverEditorWinsZone) set_text_field_value(g_screen_elements[kDriverEditorPointsZone], &d.career_points);
    return field_accepted(e) != 0;
}

void fill_driver_names() { fill_driver_list(0); }

// The list reports a 1-based row: row n shows record n - 1, and 0 (no choice) leaves the shown
// driver as it is.
void show_chosen_driver(int32_t n) {
    if (n > 0) show_editor_driver(n - 1);
}

void choose_driver() {
    choose_from_list(kRows, &g_font_d, g_font_d_widths, kFontDRowHeight, kStyleLeft, kDriverCount, 3,
                     fill_driver_names, show_chosen_driver);
}

// The refresh callback used after save, reload, reset and list choices; it shows the current
// record again so that every field matches the tables.
void refresh_driver() { show_editor_driver(g_editor_driver_index); }

} // namespace

// Fills every control from the record, and the gauges are bound to the record's members rather
// than to copies. The flag shows frame nationality + 1 (so nationality 0 shows frame 1) when the
// nationality is within 0..kNationalityCount, and frame 0 otherwise. The start number shows only
// for a driver with a team entry.
void show_editor_driver(int32_t index) {
    if (index < 0 || index >= kDriverCount) index = 0;
    g_editor_driver_index = index;
    DriverRecord& d = shown();
    // The reset button is updated from the changed flag each time a record is shown, so it stays
    // inert until something has been edited.
    update_reset_button();
    set_text_field_value(g_screen_elements[kDriverEditorNameZone], d.name);
    for (const NumberField& f : kNumberFields) set_text_field_value(g_screen_elements[f.id], &(d.*f.field));
    for (int32_t k = 0; k <= kDriverEditorLastGaugeZone - kDriverEditorFirstGaugeZone; ++k)
        bind_bar_gauge(g_screen_elements[kDriverEditorFirstGaugeZone + k], &(d.*kGauges[k].field));
    set_record_navigation(kDriverEditorScrollBarZone, index, kDriverCount);
    show_stored_texts(d);
    show_picture_frame(kDriverEditorFlagPicture,
                       d.nationality >= 0 && d.nationality <= kNationalityCount ? d.nationality + 1 : 0);
    const int32_t team = team_entry_of(d.team);
    show_picture_frame(kDriverEditorStatusPicture, race_seat_of(index, team));
    show_picture_frame(kDriverEditorStartNumberPicture, team >= 0 ? d.start_number : 0);
    show_editor_driver_photo();
}

void show_editor_driver_photo() {
    show_user_picture(kDriverEditorPhotoPicture, kPhotoSeries, kPhotoStride, shown().photo, kDriverCount);
}

// The labels are drawn before keep_editor_background and the controls are built after it. Each
// time the screen is built, it opens on record 0.
void draw_driver_editor_screen(uint32_t picture, int32_t element_count) {
    start_editor_screen(picture);
    draw_labels();
    keep_editor_background();
    build_driver_controls();
    set_hotspots_active(0, kDriverEditorPhotoZone + 1, kDriverEditorHotspots);
    show_editor_driver(0);
    present_editor_screen(element_count);
}

// The frame's buttons (tabs, save, reload, reset, leave) are tried first. The clicks that remain
// go to navigation, the lists, the photo, the gauges and the text fields, in that order.
void on_driver_editor_click(ScreenElement* element, int32_t id) {
    if (handle_editor_frame_click(id, refresh_driver)) return;
    switch (id) {
    case kEditorRecordListZone: choose_driver(); return;
    case kDriverEditorPreviousZone:
        // Previous on the first record and next on the last do nothing; there is no wrap-around.
        if (g_editor_driver_index > 0) show_editor_driver(g_editor_driver_index - 1);
        return;
    case kDriverEditorNextZone:
        if (g_editor_driver_index < kDriverCount - 1) show_editor_driver(g_editor_driver_index + 1);
        return;
    case kDriverEditorScrollBarZone:
        // The result is clamped again by show_editor_driver, so a scroll position past the end
        // shows record 0.
        show_editor_driver(record_at_scroll_bar(kDriverEditorScrollBarZone, kDriverCount));
        return;
    case kDriverEditorNationalityListZone:
        // The chosen entry is written straight into the shown record, and refresh_driver then
        // redraws the name and the flag.
        choose_into(kRows, kNationalityCount, 2, fill_nationality_list, &shown().nationality, refresh_driver);
        return;
    case kDriverEditorCharacterListZone:
        choose_into(kRows, kCharacterCount, 1, fill_character_list, &shown().character, refresh_driver);
        return;
    case kDriverEditorPhotoZone: request_editor_import(1, shown().photo); return;
    default: break;
    }
    // A gauge already writes into the record through its binding, so all that is left to do is
    // mark the data changed.
    if (id >= kDriverEditorFirstGaugeZone && id <= kDriverEditorLastGaugeZone) {
        mark_editor_changed(kDriverEditorElements);
        return;
    }
    // Ids from the name zone to 23 are text fields; a null element is skipped because the field
    // check needs it.
    if (id >= kDriverEditorNameZone && id <= 23 && element != nullptr && on_driver_field(*element, id))
        mark_editor_changed(kDriverEditorElements);
}

// Clears both text buffers shown by the team and months elements.
void reset_driver_editor_words() {
    reset_to_zero(g_months_text);
    reset_to_zero(g_team_text);
}
