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
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/message_box.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "platform/trace.h"
#include "world/person_words.h"

int32_t g_editor_driver_index = 0;

namespace {

constexpr int32_t kNameId = 9;
constexpr int32_t kPreviousId = 24;
constexpr int32_t kNextId = 25;
constexpr int32_t kScrollBarId = 26;
constexpr int32_t kFirstGaugeId = 27;
constexpr int32_t kLastGaugeId = 33;
constexpr int32_t kNationalityListId = 34;
constexpr int32_t kCharacterListId = 35;
constexpr int32_t kPhotoId = 95;

// Elements that are no control of their own.
constexpr int32_t kTeamText = 36;
constexpr int32_t kCharacterText = 37;
constexpr int32_t kNationalityText = 38;
constexpr int32_t kMonthsText = 39;
constexpr int32_t kFlagPicture = 102;
constexpr int32_t kStartNumberPicture = 103;
constexpr int32_t kStatusPicture = 104;
constexpr int32_t kPhotoPicture = 105;
constexpr int32_t kPhotoArea = 106;

constexpr EditorRows kRows = {43, 101, 36, 94, kDriverEditorElements, kDriverEditorHotspots, kDriverEditorScreen};

// The photo series of the user resource file: photo p at 64 + (p - 1) x 5,645.
constexpr uint32_t kPhotoSeries = 64;
constexpr uint32_t kPhotoStride = 5645;

struct NumberField {
    int32_t id;
    int32_t DriverRecord::*field;
    const char* mask;
    int32_t x, y, width, style;
    const char* label;
};

const NumberField kNumberFields[] = {
    {10, &DriverRecord::age, "99", 193, 146, 41, kStyleECentred, "Age:"},
    {11, &DriverRecord::height, "999", 356, 146, 41, kStyleECentred, "Height:"},
    {12, &DriverRecord::weight, "999", 356, 173, 41, kStyleECentred, "Weight:"},
    {13, &DriverRecord::career_points, "999", 115, 207, 41, kStyleECentred, "Points:"},
    {14, &DriverRecord::poles, "999", 115, 230, 41, kStyleECentred, "Poles:"},
    {15, &DriverRecord::races_started, "999", 262, 207, 41, kStyleECentred, "Races driven:"},
    {16, &DriverRecord::fastest_laps, "999", 262, 230, 41, kStyleECentred, "Fastest lap:"},
    {17, &DriverRecord::wins, "999", 408, 207, 41, kStyleECentred, "Won:"},
    // The figure is the races finished; its label has always read this way.
    {18, &DriverRecord::races_finished, "999", 408, 230, 41, kStyleECentred, "Race stopped:"},
    {19, &DriverRecord::titles, "9", 531, 207, 41, kStyleECentred, "World title:"},
    {20, &DriverRecord::accidents, "999", 531, 230, 41, kStyleECentred, "Accidents:"},
    {21, &DriverRecord::salary, ".99999999", 143, 298, 93, kStyleERight, "Basic salary:"},
    {22, &DriverRecord::point_bonus, ".999999", 463, 298, 93, kStyleERight, "Bonus for each WC point:"},
    {23, &DriverRecord::title_bonus, ".99999999", 463, 321, 93, kStyleERight, "Bonus for each world title:"},
};

struct Gauge {
    int32_t DriverRecord::*field;
    int32_t x, y;
    const char* label;
};
const Gauge kGauges[kLastGaugeId - kFirstGaugeId + 1] = {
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

DriverRecord& shown() { return g_drivers[g_editor_driver_index]; }

void draw_labels() {
    for (const NumberField& f : kNumberFields) draw_editor_label_right(f.x - 4, f.y + 1, f.label);
    draw_editor_label(401, 148, "cm");
    draw_editor_label(401, 175, "kg");
    draw_editor_label_right(139, 323, "Under contract:");
    draw_editor_label(190, 323, "Months");
    draw_editor_label_right(96, 265, "Team:");
    draw_editor_label_right(292, 265, "Driver status:");
    draw_editor_label_right(106, 361, "Character:");
    for (const Gauge& g : kGauges) draw_editor_label_right(g.x - 4, g.y + 1, g.label);
}

void show_stored_texts(const DriverRecord& d) {
    const int32_t team = team_entry_of(d.team);
    if (team >= 0)
        std::snprintf(g_team_text, sizeof g_team_text, "%.*s", stored_length(g_teams[team].name), g_teams[team].name);
    else
        g_team_text[0] = '\0';
    set_element_text(g_screen_elements[kTeamText], g_team_text);
    set_element_text(g_screen_elements[kCharacterText], character_name(d.character));
    set_element_text(g_screen_elements[kNationalityText], nationality_name(d.nationality));
    std::snprintf(g_months_text, sizeof g_months_text, "%d", d.contract_months);
    set_element_text(g_screen_elements[kMonthsText], g_months_text);
}

void build_driver_controls() {
    place_editor_field(kNameId, nullptr, "FFFFFFFFFFFFFFFFFFFF", 144, 122, 252, kStyleELeft, &g_font_e,
                       g_font_e_widths);
    for (const NumberField& f : kNumberFields)
        place_editor_field(f.id, nullptr, f.mask, f.x, f.y, f.width, f.style, &g_font_e, g_font_e_widths);
    place_record_navigation(kPreviousId, kPreviousId, 451, 564, 120, rsc::editor_scrollbar, 467, 123, kDriverCount);
    for (int32_t k = 0; k <= kLastGaugeId - kFirstGaugeId; ++k) {
        ScreenElement& e = g_screen_elements[kFirstGaugeId + k];
        load_sprite_set(e, rsc::editor_driver_gauges, 0);
        place_element(e, kGauges[k].x, kGauges[k].y, 1, 1);
        make_bar_gauge(e, nullptr, kFirstGaugeId + k, 36, 33);
    }
    place_list_button(kNationalityListId, kNationalityListId, 236, 169);
    place_list_button(kCharacterListId, kCharacterListId, 196, 352);
    place_editor_text(kTeamText, 100, 263, 180, kStyleDLeft);
    place_editor_text(kCharacterText, 110, 359, 84, kStyleDLeft);
    place_editor_text(kNationalityText, 169, 174, 64, kStyleDLeft);
    place_editor_text(kMonthsText, 143, 321, 44, kStyleDLeft);
    place_editor_picture(kFlagPicture, rsc::flags_and_small_tracks, 143, 169);
    place_editor_picture(kStartNumberPicture, rsc::start_numbers, 537, 151);
    place_editor_picture(kStatusPicture, rsc::editor_driver_status, 296, 262);
    ScreenElement& photo = g_screen_elements[kPhotoPicture];
    make_picture_element(photo);
    place_element(photo, 57, 113, 0, 1);
    place_click_area(kPhotoArea, kPhotoId, 57, 113, 131, 187);
}

// The seat of the driver in his team: 1 or 2 for a race seat, else 0.
int32_t race_seat_of(int32_t index, int32_t team) {
    if (team < 0) return 0;
    for (int32_t seat = 0; seat < 2; ++seat)
        if (g_teams[team].driver_slots[seat] == index + 1) return seat + 1;
    return 0;
}

bool on_driver_field(ScreenElement& e, int32_t id) {
    DriverRecord& d = shown();
    if (id == kNameId) {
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
    if (id == 17) set_text_field_value(g_screen_elements[13], &d.career_points);
    return field_accepted(e) != 0;
}

void fill_driver_names() { fill_driver_list(0); }

void choose_driver() {
    const int32_t n = choose_from_list(kRows, &g_font_d, g_font_d_widths, kFontDRowHeight, kStyleDLeft, kDriverCount,
                                       3, fill_driver_names);
    if (n > 0) show_editor_driver(n - 1);
}

void refresh_driver() { show_editor_driver(g_editor_driver_index); }

} // namespace

void show_editor_driver(int32_t index) {
    if (index < 0 || index >= kDriverCount) index = 0;
    g_editor_driver_index = index;
    DriverRecord& d = shown();
    update_reset_button();
    set_text_field_value(g_screen_elements[kNameId], d.name);
    for (const NumberField& f : kNumberFields) set_text_field_value(g_screen_elements[f.id], &(d.*f.field));
    for (int32_t k = 0; k <= kLastGaugeId - kFirstGaugeId; ++k)
        bind_bar_gauge(g_screen_elements[kFirstGaugeId + k], &(d.*kGauges[k].field));
    set_record_navigation(kScrollBarId, index, kDriverCount);
    show_stored_texts(d);
    show_picture_frame(kFlagPicture, d.nationality >= 0 && d.nationality <= kNationalityCount ? d.nationality + 1 : 0);
    const int32_t team = team_entry_of(d.team);
    show_picture_frame(kStatusPicture, race_seat_of(index, team));
    show_picture_frame(kStartNumberPicture, team >= 0 ? d.start_number : 0);
    show_user_picture(kPhotoPicture, kPhotoSeries, kPhotoStride, d.photo, kDriverCount);
}

void draw_driver_editor_screen(uint32_t picture, int32_t element_count) {
    start_editor_screen(picture);
    draw_labels();
    keep_editor_background();
    build_driver_controls();
    set_hotspots_active(0, 96, 110);
    show_editor_driver(0);
    present_editor_screen(element_count);
}

void on_driver_editor_click(ScreenElement* element, int32_t id) {
    if (handle_editor_frame_click(id, refresh_driver)) return;
    switch (id) {
    case kEditorRecordListId: choose_driver(); return;
    case kPreviousId:
        if (g_editor_driver_index > 0) show_editor_driver(g_editor_driver_index - 1);
        return;
    case kNextId:
        if (g_editor_driver_index < kDriverCount - 1) show_editor_driver(g_editor_driver_index + 1);
        return;
    case kScrollBarId: show_editor_driver(record_at_scroll_bar(kScrollBarId, kDriverCount)); return;
    case kNationalityListId:
        if (choose_into(kRows, kNationalityCount, 2, fill_nationality_list, shown().nationality)) show_editor_driver(g_editor_driver_index);
        return;
    case kCharacterListId:
        if (choose_into(kRows, kCharacterCount, 1, fill_character_list, shown().character)) show_editor_driver(g_editor_driver_index);
        return;
    case kPhotoId: request_editor_import(1, shown().photo); return;
    default: break;
    }
    if (id >= kFirstGaugeId && id <= kLastGaugeId) {
        mark_editor_changed(kDriverEditorElements);
        return;
    }
    if (id >= kNameId && id <= 23 && element != nullptr && on_driver_field(*element, id))
        mark_editor_changed(kDriverEditorElements);
}
