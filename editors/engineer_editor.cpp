// The engineer editor (screen 1091): one record of the engineers' table at
// a time; his names, age, experience and pay in text fields checked by the
// rules, motivation on a gauge, quality as a row of symbols.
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
#include "engine/element_sprites.h"
#include "engine/fonts.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "world/person_words.h"

int32_t g_editor_engineer_index = 0;

namespace {

constexpr int32_t kNameId = 9;
constexpr int32_t kLastFieldId = 15;
constexpr int32_t kGaugeId = 16;
constexpr int32_t kPreviousId = 17;
constexpr int32_t kNextId = 18;
constexpr int32_t kScrollBarId = 19;
constexpr int32_t kFirstQualityId = 20;
constexpr int32_t kLastQualityId = 24;
constexpr int32_t kNationalityListId = 25;
constexpr int32_t kCharacterListId = 26;
constexpr int32_t kPhotoId = 103;
constexpr int32_t kMostQuality = 5;
constexpr int32_t kJobCount = 5;

constexpr int32_t kTeamText = 27;
constexpr int32_t kJobText = 28;
constexpr int32_t kCharacterText = 29;
constexpr int32_t kNationalityText = 30;
constexpr int32_t kMonthsText = 31;
constexpr int32_t kQualityBox = 32;
constexpr int32_t kFlagPicture = 33;
constexpr int32_t kPhotoPicture = 110;
constexpr int32_t kPhotoArea = 111;

constexpr EditorRows kRows = {34, 109, 27, 102, kEngineerEditorElements, kEngineerEditorHotspots,
                              kEngineerEditorScreen};

// Engineer photo q of the user resource file: 1,896,036 + (q - 1) x 5,645.
constexpr uint32_t kPhotoSeries = 1896036;
constexpr uint32_t kPhotoStride = 5645;

const char* const kJobNames[kJobCount + 1] = {
    "", "Chief-Designer", "Development Engineer", "Chief-Aerodynamic", "Chief-Mechanic", "Technical Director",
};

struct NumberField {
    int32_t id;
    int32_t EngineerRecord::*field;
    const char* mask;
    int32_t x, y, width, style;
    const char* label;
};
const NumberField kNumberFields[] = {
    {10, &EngineerRecord::age, "99", 193, 146, 41, kStyleECentred, "Age:"},
    {11, &EngineerRecord::experience_years, "99", 156, 210, 41, kStyleECentred, "Prof. experience:"},
    {12, &EngineerRecord::championship_years, "99", 156, 233, 41, kStyleECentred, "QX experience:"},
    {13, &EngineerRecord::salary, ".99999999", 440, 290, 93, kStyleERight, "Basic salary:"},
    {14, &EngineerRecord::point_bonus, ".999999", 440, 313, 93, kStyleERight, "Bonus for each WC point:"},
    {15, &EngineerRecord::title_bonus, ".99999999", 440, 336, 93, kStyleERight, "Bonus for each world title:"},
};

const int32_t kQualityX[kMostQuality] = {458, 482, 504, 527, 550};
const int32_t kQualityRight[kMostQuality] = {474, 497, 520, 543, 566};

char g_team_text[48];
char g_months_text[32];

EngineerRecord& shown() { return g_engineers[g_editor_engineer_index]; }

void draw_labels() {
    for (const NumberField& f : kNumberFields) draw_editor_label_right(f.x - 4, f.y + 1, f.label);
    draw_editor_label(200, 212, "Years");
    draw_editor_label(200, 235, "Years");
    draw_editor_label_right(380, 212, "Character:");
    draw_editor_label_right(391, 234, "Motivation:");
    draw_editor_label_right(96, 270, "Team:");
    draw_editor_label_right(96, 315, "Job:");
    draw_editor_label_right(436, 270, "Under contract:");
    draw_editor_label(480, 270, "Months");
    draw_editor_label(480, 156, "Qualification:");
}

void build_engineer_controls() {
    place_editor_field(kNameId, nullptr, "FFFFFFFFFFFFFFFFFFFF", 144, 122, 252, kStyleELeft, &g_font_e,
                       g_font_e_widths);
    for (const NumberField& f : kNumberFields)
        place_editor_field(f.id, nullptr, f.mask, f.x, f.y, f.width, f.style, &g_font_e, g_font_e_widths);
    ScreenElement& gauge = g_screen_elements[kGaugeId];
    load_sprite_set(gauge, rsc::editor_engineer_gauge, 0);
    place_element(gauge, 395, 232, 1, 1);
    make_bar_gauge(gauge, nullptr, kGaugeId, 36, 33);
    place_record_navigation(kPreviousId, kPreviousId, 451, 564, 120, rsc::editor_scrollbar, 467, 123,
                            kEngineerCount);
    for (int32_t q = 0; q < kMostQuality; ++q)
        place_click_area(kFirstQualityId + q, kFirstQualityId + q, kQualityX[q], 171, kQualityRight[q], 186);
    place_list_button(kNationalityListId, kNationalityListId, 236, 169);
    place_list_button(kCharacterListId, kCharacterListId, 491, 205);
    place_editor_text(kTeamText, 100, 268, 180, kStyleDLeft);
    place_editor_text(kJobText, 100, 313, 180, kStyleDLeft);
    place_editor_text(kCharacterText, 384, 210, 100, kStyleDLeft);
    place_editor_text(kNationalityText, 169, 174, 64, kStyleDLeft);
    place_editor_text(kMonthsText, 440, 268, 36, kStyleDLeft);
    free_element_frames(g_counter_symbol, kMaxElementFrames);
    load_sprite_set(g_counter_symbol, rsc::quality_symbols, 0);
    ScreenElement& box = g_screen_elements[kQualityBox];
    place_element(box, 455, 168, 1, 1);
    make_counter_box(box, 0);
    place_editor_picture(kFlagPicture, rsc::flags_and_small_tracks, 143, 169);
    ScreenElement& photo = g_screen_elements[kPhotoPicture];
    make_picture_element(photo);
    place_element(photo, 57, 113, 0, 1);
    place_click_area(kPhotoArea, kPhotoId, 57, 113, 131, 187);
}

void show_quality(int32_t quality) {
    ScreenElement& box = g_screen_elements[kQualityBox];
    box.value = quality >= 1 && quality <= kMostQuality ? quality : 0;
    box.dirty = 1;
}

bool on_engineer_field(ScreenElement& e, int32_t id) {
    EngineerRecord& r = shown();
    if (id == kNameId) {
        if (!make_short_name(r.name, r.short_name, sizeof r.short_name, g_font_d_widths)) {
            reject_field_input(e, 0, kEngineerEditorElements);
            tell_editor("Please insert first name AND", "surname !");
            return false;
        }
        return true;
    }
    if (!apply_engineer_rule(r, id)) {
        reject_field_input(e, 1, kEngineerEditorElements);
        return false;
    }
    return field_accepted(e) != 0;
}

void choose_engineer() {
    const int32_t n = choose_from_list(kRows, &g_font_d, g_font_d_widths, kFontDRowHeight, kStyleDLeft,
                                       kEngineerCount, 3, fill_engineer_list);
    if (n > 0) show_editor_engineer(n - 1);
}

void refresh_engineer() { show_editor_engineer(g_editor_engineer_index); }

} // namespace

void show_editor_engineer(int32_t index) {
    if (index < 0 || index >= kEngineerCount) index = 0;
    g_editor_engineer_index = index;
    EngineerRecord& r = shown();
    update_reset_button();
    set_text_field_value(g_screen_elements[kNameId], r.name);
    for (const NumberField& f : kNumberFields) set_text_field_value(g_screen_elements[f.id], &(r.*f.field));
    bind_bar_gauge(g_screen_elements[kGaugeId], &r.motivation);
    set_record_navigation(kScrollBarId, index, kEngineerCount);
    const int32_t team = team_entry_of(r.team);
    if (team >= 0)
        std::snprintf(g_team_text, sizeof g_team_text, "%.*s", stored_length(g_teams[team].name), g_teams[team].name);
    else
        g_team_text[0] = '\0';
    set_element_text(g_screen_elements[kTeamText], g_team_text);
    set_element_text(g_screen_elements[kJobText], r.job >= 1 && r.job <= kJobCount ? kJobNames[r.job] : "");
    set_element_text(g_screen_elements[kCharacterText], character_name(r.character));
    set_element_text(g_screen_elements[kNationalityText], nationality_name(r.nationality));
    std::snprintf(g_months_text, sizeof g_months_text, "%d", r.contract_months);
    set_element_text(g_screen_elements[kMonthsText], g_months_text);
    show_picture_frame(kFlagPicture, r.nationality >= 0 && r.nationality <= kNationalityCount ? r.nationality + 1 : 0);
    show_quality(r.quality);
    show_user_picture(kPhotoPicture, kPhotoSeries, kPhotoStride, r.photo, kEngineerCount);
}

void draw_engineer_editor_screen(uint32_t picture, int32_t element_count) {
    start_editor_screen(picture);
    draw_labels();
    keep_editor_background();
    build_engineer_controls();
    set_hotspots_active(0, 104, 115);
    show_editor_engineer(0);
    present_editor_screen(element_count);
}

void close_engineer_editor_screen() { free_element_frames(g_counter_symbol, kMaxElementFrames); }

void on_engineer_editor_click(ScreenElement* element, int32_t id) {
    if (handle_editor_frame_click(id, refresh_engineer)) return;
    switch (id) {
    case kEditorRecordListId: choose_engineer(); return;
    case kPreviousId:
        if (g_editor_engineer_index > 0) show_editor_engineer(g_editor_engineer_index - 1);
        return;
    case kNextId:
        if (g_editor_engineer_index < kEngineerCount - 1) show_editor_engineer(g_editor_engineer_index + 1);
        return;
    case kScrollBarId: show_editor_engineer(record_at_scroll_bar(kScrollBarId, kEngineerCount)); return;
    case kNationalityListId:
        if (choose_into(kRows, kNationalityCount, 2, fill_nationality_list, shown().nationality)) show_editor_engineer(g_editor_engineer_index);
        return;
    case kCharacterListId:
        if (choose_into(kRows, kCharacterCount, 1, fill_character_list, shown().character)) show_editor_engineer(g_editor_engineer_index);
        return;
    case kPhotoId: request_editor_import(2, shown().photo); return;
    case kGaugeId: mark_editor_changed(kEngineerEditorElements); return;
    default: break;
    }
    if (id >= kFirstQualityId && id <= kLastQualityId) {
        shown().quality = id - kFirstQualityId + 1;
        show_quality(shown().quality);
        mark_editor_changed(kEngineerEditorElements);
        return;
    }
    if (id >= kNameId && id <= kLastFieldId && element != nullptr && on_engineer_field(*element, id))
        mark_editor_changed(kEngineerEditorElements);
}
