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
#include "engine/state_reset.h"
#include "editors/editors_state_reset.h"

// Index of the engineer record on screen; show_editor_engineer keeps it within 0 .. kEngineerCount
// - 1 and turns any other index into 0.
int32_t g_editor_engineer_index = 0;

namespace {

// Quality runs 1 .. 5, with one symbol per step; show_quality shows 0 for anything outside that
// range.
constexpr int32_t kMostQuality = 5;
constexpr int32_t kEngineerJobCount = 5;

// Elements that are no control of their own.
enum EngineerEditorElement : int32_t {
    kEngineerEditorTeamText = 27,
    kEngineerEditorJobText = 28,
    kEngineerEditorCharacterText = 29,
    kEngineerEditorNationalityText = 30,
    kEngineerEditorMonthsText = 31,
    kEngineerEditorQualityBox = 32,
    kEngineerEditorFlagPicture = 33,
    kEngineerEditorListFirstRow = kEngineerEditorPopupElement,   // the pop-up list's rows 34..109
    kEngineerEditorListLastRow = 109,
    kEngineerEditorPhotoPicture = 110,
    kEngineerEditorPhotoArea = 111,
};

// The pop-up list's rows take hotspots 27..102 while it is open.
constexpr int32_t kEngineerEditorListFirstZone = kEngineerEditorPopupZone, kEngineerEditorListLastZone = 102;
// The pop-up list's span is elements 34 .. 109 and hotspots 27 .. 102, 76 of each, so every row
// has one element and one hotspot. Every list on this screen (records, nationalities, characters)
// opens on it.
constexpr EditorRows kEngineerRows = {kEngineerEditorListFirstRow, kEngineerEditorListLastRow, kEngineerEditorListFirstZone,
                              kEngineerEditorListLastZone, kEngineerEditorElements,    kEngineerEditorHotspots,
                              kEngineerEditorScreen};

// Engineer photo q of the user resource file: 1,896,036 + (q - 1) x 5,645.
constexpr uint32_t kEngineerPhotoSeries = 1896036;
// For example, photo 3 starts at 1,896,036 + 2 × 5,645 = 1,907,326.
constexpr uint32_t kEngineerPhotoStride = 5645;

// Indexed directly by the record's job number, so entry 0 is an empty name; show_editor_engineer
// shows an empty text for any job outside 1 .. 5.
const char* const kJobNames[kEngineerJobCount + 1] = {
    "", "Chief-Designer", "Development Engineer", "Chief-Aerodynamic", "Chief-Mechanic", "Technical Director",
};

// One number field: its hotspot id, the record member it edits, its input mask, its place, width
// and style, and its label. The member pointer lets one loop place, label and fill all six fields.
struct EngineerNumberField {
    int32_t id;
    int32_t EngineerRecord::*field;
    const char* mask;
    int32_t x, y, width, style;
    const char* label;
};
const EngineerNumberField kEngineerNumberFields[] = {
    {kEngineerEditorAgeZone, &EngineerRecord::age, "99", 193, 146, 41, kStyleECentred, "Age:"},
    {kEngineerEditorExperienceZone, &EngineerRecord::experience_years, "99", 156, 210, 41, kStyleECentred,
     "Prof. experience:"},
    {kEngineerEditorChampionshipZone, &EngineerRecord::championship_years, "99", 156, 233, 41, kStyleECentred,
     "QX experience:"},
    {kEngineerEditorSalaryZone, &EngineerRecord::salary, ".99999999", 440, 290, 93, kStyleERight, "Basic salary:"},
    {kEngineerEditorPointBonusZone, &EngineerRecord::point_bonus, ".999999", 440, 313, 93, kStyleERight,
     "Bonus for each WC point:"},
    {kEngineerEditorTitleBonusZone, &EngineerRecord::title_bonus, ".99999999", 440, 336, 93, kStyleERight,
     "Bonus for each world title:"},
};

// Left and right edges of the five quality click areas, which all span rows 171 .. 186; area q
// sets quality q + 1.
const int32_t kQualityX[kMostQuality] = {458, 482, 504, 527, 550};
const int32_t kQualityRight[kMostQuality] = {474, 497, 520, 543, 566};

// Text shown for the team name and the contract months; snprintf cuts anything longer than these
// sizes.
char g_engineer_team_text[48];
char g_engineer_months_text[32];

// The record that g_editor_engineer_index names; it is valid only while that index is kept in
// range.
EngineerRecord& shown_engineer() { return g_engineers[g_editor_engineer_index]; }

// Drawn into the work buffer before keep_editor_background, so the labels become part of the
// background. Each number field's label ends 4 pixels left of its field and 1 pixel lower: the age
// field at 193, 146 gets a label ending at 189, 147.
void draw_engineer_labels() {
    for (const EngineerNumberField& f : kEngineerNumberFields) draw_editor_label_right(f.x - 4, f.y + 1, f.label);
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

// Places every control after start_editor_screen has cleared the elements. The fields and the
// gauge get no bound value here; show_editor_engineer fills them from the record.
void build_engineer_controls() {
    place_editor_field(kEngineerEditorNameZone, nullptr, "FFFFFFFFFFFFFFFFFFFF", 144, 122, 252, kStyleELeft, &g_font_e,
                       g_font_e_widths);
    for (const EngineerNumberField& f : kEngineerNumberFields)
        place_editor_field(f.id, nullptr, f.mask, f.x, f.y, f.width, f.style, &g_font_e, g_font_e_widths);
    ScreenElement& gauge = g_screen_elements[kEngineerEditorGaugeZone];
    load_sprite_set(gauge, rsc::editor_engineer_gauge, 0);
    place_element(gauge, 395, 232, 1, 1);
    make_bar_gauge(gauge, nullptr, kEngineerEditorGaugeZone, 36, 33);
    place_record_navigation(kEngineerEditorPreviousZone, kEngineerEditorPreviousZone, 451, 564, 120,
                            rsc::editor_scrollbar, 467, 123, kEngineerCount);
    for (int32_t q = 0; q < kMostQuality; ++q)
        place_click_area(kEngineerEditorFirstQualityZone + q, kEngineerEditorFirstQualityZone + q, kQualityX[q], 171,
                         kQualityRight[q], 186);
    place_list_button(kEngineerEditorNationalityListZone, kEngineerEditorNationalityListZone, 236, 169);
    place_list_button(kEngineerEditorCharacterListZone, kEngineerEditorCharacterListZone, 491, 205);
    place_editor_text(kEngineerEditorTeamText, 100, 268, 180, kStyleLeft);
    place_editor_text(kEngineerEditorJobText, 100, 313, 180, kStyleLeft);
    place_editor_text(kEngineerEditorCharacterText, 384, 210, 100, kStyleLeft);
    place_editor_text(kEngineerEditorNationalityText, 169, 174, 64, kStyleLeft);
    place_editor_text(kEngineerEditorMonthsText, 440, 268, 36, kStyleLeft);
    // The quality symbols are freed before they are loaded, so building the screen again does not
    // load a second set; close_engineer_editor_screen frees them on leaving.
    free_element_frames(g_counter_symbol, kMaxElementFrames);
    load_sprite_set(g_counter_symbol, rsc::quality_symbols, 0);
    ScreenElement& box = g_screen_elements[kEngineerEditorQualityBox];
    place_element(box, 455, 168, 1, 1);
    make_counter_box(box, 0);
    place_editor_picture(kEngineerEditorFlagPicture, rsc::flags_and_small_tracks, 143, 169);
    ScreenElement& photo = g_screen_elements[kEngineerEditorPhotoPicture];
    make_picture_element(photo);
    place_element(photo, 57, 113, 0, 1);
    // The photo's click area covers 75 × 75 pixels from the picture's corner at 57, 113.
    place_click_area(kEngineerEditorPhotoArea, kEngineerEditorPhotoZone, 57, 113, 131, 187);
}

// A quality outside 1 .. 5 shows an empty box (value 0); setting dirty has the box drawn again.
void show_quality(int32_t quality) {
    ScreenElement& box = g_screen_elements[kEngineerEditorQualityBox];
    box.value = quality >= 1 && quality <= kMostQuality ? quality : 0;
    box.dirty = 1;
}

// Checks a finished text field against the shown record. The name must split into first name and
// surname for the short name; otherwise the entry is undone and a message asks for both. Any other
// field goes through the engineer rules, and a refusal undoes the entry with the too-much-input
// message. True means the record changed.
bool on_engineer_field(ScreenElement& e, int32_t id) {
    EngineerRecord& r = shown_engineer();
    if (id == kEngineerEditorNameZone) {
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

// n is the list's 1-based choice; 0 (cancelled) leaves the screen as it is.
void show_chosen_engineer(int32_t n) {
    if (n > 0) show_editor_engineer(n - 1);
}

// Record list in font D, three columns, one entry per engineer.
void choose_engineer() {
    choose_from_list(kEngineerRows, &g_font_d, g_font_d_widths, kFontDRowHeight, kStyleLeft, kEngineerCount, 3,
                     fill_engineer_list, show_chosen_engineer);
}

// Shows the current record again; it is handed to the frame and to choose_into, which run it after
// a change.
void refresh_engineer() { show_editor_engineer(g_editor_engineer_index); }

} // namespace

// Fills every element from the record at index: the name and number fields, the motivation gauge,
// the scroll bar, the team, job, character and nationality texts, the flag, the contract months,
// the quality and the photo. The flag frame is nationality + 1, so nationality 0 shows frame 1,
// and a value out of range shows nothing.
void show_editor_engineer(int32_t index) {
    if (index < 0 || index >= kEngineerCount) index = 0;
    g_editor_engineer_index = index;
    EngineerRecord& r = shown_engineer();
    update_reset_button();
    set_text_field_value(g_screen_elements[kEngineerEditorNameZone], r.name);
    for (const EngineerNumberField& f : kEngineerNumberFields) set_text_field_value(g_screen_elements[f.id], &(r.*f.field));
    bind_bar_gauge(g_screen_elements[kEngineerEditorGaugeZone], &r.motivation);
    set_record_navigation(kEngineerEditorScrollBarZone, index, kEngineerCount);
    // A negative entry means the engineer's team was not found, and the team text is then empty.
    const int32_t team = team_entry_of(r.team);
    if (team >= 0)
        std::snprintf(g_engineer_team_text, sizeof g_engineer_team_text, "%.*s", stored_length(g_teams[team].name), g_teams[team].name);
    else
        g_engineer_team_text[0] = '\0';
    set_element_text(g_screen_elements[kEngineerEditorTeamText], g_engineer_team_text);
    set_element_text(g_screen_elements[kEngineerEditorJobText],
                     r.job >= 1 && r.job <= kEngineerJobCount ? kJobNames[r.job] : "");
    set_element_text(g_screen_elements[kEngineerEditorCharacterText], character_name(r.character));
    set_element_text(g_screen_elements[kEngineerEditorNationalityText], nationality_name(r.nationality));
    std::snprintf(g_engineer_months_text, sizeof g_engineer_months_text, "%d", r.contract_months);
    set_element_text(g_screen_elements[kEngineerEditorMonthsText], g_engineer_months_text);
    show_picture_frame(kEngineerEditorFlagPicture,
                       r.nationality >= 0 && r.nationality <= kNationalityCount ? r.nationality + 1 : 0);
    show_quality(r.quality);
    show_editor_engineer_photo();
}

void show_editor_engineer_photo() {
    show_user_picture(kEngineerEditorPhotoPicture, kEngineerPhotoSeries, kEngineerPhotoStride, shown_engineer().photo,
                      kEngineerCount);
}

// The order matters. The labels must land in the background before it is kept, and the controls
// come after start_editor_screen clears the elements. The screen always opens on the first record.
void draw_engineer_editor_screen(uint32_t picture, int32_t element_count) {
    start_editor_screen(picture);
    draw_engineer_labels();
    keep_editor_background();
    build_engineer_controls();
    set_hotspots_active(0, kEngineerEditorPhotoZone + 1, kEngineerEditorHotspots);
    show_editor_engineer(0);
    present_editor_screen(element_count);
}

void close_engineer_editor_screen() { free_element_frames(g_counter_symbol, kMaxElementFrames); }

// Clicks on the shared frame go first, then the screen's own ids. Previous and next stop at the
// first and last record; the scroll bar jumps to the record it stands at.
void on_engineer_editor_click(ScreenElement* element, int32_t id) {
    if (handle_editor_frame_click(id, refresh_engineer)) return;
    switch (id) {
    case kEditorRecordListZone: choose_engineer(); return;
    case kEngineerEditorPreviousZone:
        if (g_editor_engineer_index > 0) show_editor_engineer(g_editor_engineer_index - 1);
        return;
    case kEngineerEditorNextZone:
        if (g_editor_engineer_index < kEngineerCount - 1) show_editor_engineer(g_editor_engineer_index + 1);
        return;
    case kEngineerEditorScrollBarZone:
        show_editor_engineer(record_at_scroll_bar(kEngineerEditorScrollBarZone, kEngineerCount));
        return;
    case kEngineerEditorNationalityListZone:
        choose_into(kEngineerRows, kNationalityCount, 2, fill_nationality_list, &shown_engineer().nationality,
                    refresh_engineer);
        return;
    case kEngineerEditorCharacterListZone:
        choose_into(kEngineerRows, kCharacterCount, 1, fill_character_list, &shown_engineer().character,
                    refresh_engineer);
        return;
    // Kind 2 asks for an engineer photo with the record's photo number.
    case kEngineerEditorPhotoZone: request_editor_import(2, shown_engineer().photo); return;
    // The gauge writes motivation into the record itself, so the click only has to mark the
    // change.
    case kEngineerEditorGaugeZone: mark_editor_changed(kEngineerEditorElements); return;
    default: break;
    }
    // The quality zones map to 1 .. 5: the third zone (first + 2) sets quality 3.
    if (id >= kEngineerEditorFirstQualityZone && id <= kEngineerEditorLastQualityZone) {
        shown_engineer().quality = id - kEngineerEditorFirstQualityZone + 1;
        show_quality(shown_engineer().quality);
        mark_editor_changed(kEngineerEditorElements);
        return;
    }
    // Text field ids run from the name zone through the title bonus zone. The record counts as
    // changed only when on_engineer_field accepts the entry.
    if (id >= kEngineerEditorNameZone && id <= kEngineerEditorTitleBonusZone && element != nullptr &&
        on_engineer_field(*element, id))
        mark_editor_changed(kEngineerEditorElements);
}

// Clears the two text buffers; reset_editors_state resets the record index.
void reset_engineer_editor_words() {
    reset_to_zero(g_engineer_months_text);
    reset_to_zero(g_engineer_team_text);
}
