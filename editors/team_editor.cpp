// The team editor (screen 1092): one team entry at a time, its names, race
// seats and section leaders moved between teams by swapping, engine,
// colours and training circuit from lists, and a grid of buildings and
// mechanics with the staff limits the buildings allow.
#include <cstdio>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_lists.h"
#include "editors/editor_rules.h"
#include "editors/editor_screens.h"
#include "editors/editor_tables.h"
#include "editors/editor_widgets.h"
#include "editors/pick_list.h"
#include "engine/element_constructors.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "engine/hotspots.h"
#include "engine/input_fields.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/state_reset.h"
#include "editors/editors_state_reset.h"

// Index into g_teams, from 0; show_editor_team sets it and turns any value outside 0 .. kTeamCount
// - 1 into 0.
int32_t g_editor_team_index = 0;

namespace {

// Hotspots; a field's or button's element has its number. 16..26 are none.
enum TeamEditorZone : int32_t {
    // Name, home town and short name are consecutive zones, and the last lines of
    // on_team_editor_click test them as the range 9 .. 11.
    kTeamEditorNameZone = 9,
    kTeamEditorHomeTownZone = 10,
    kTeamEditorShortNameZone = 11,
    kTeamEditorPreviousZone = 12,
    kTeamEditorNextZone = 13,
    kTeamEditorScrollBarZone = 14,
    kTeamEditorLogoZone = 15,
    // team_cell_of turns 27 .. 31 into sections 1 .. 5 and 32 .. 56 into grade and section pairs,
    // with the section changing fastest; mechanics_cell is its inverse.
    kTeamEditorFirstBuildingCell = 27,    // the grid's cells: buildings 27..31,
    kTeamEditorFirstMechanicsCell = 32,   // mechanics 32..56
    kTeamEditorLastCell = 56,
    // Increase and decrease are adjacent, so place_cell_buttons and show_cell_buttons reach both
    // as kTeamEditorIncreaseZone + k.
    kTeamEditorIncreaseZone = 57,
    kTeamEditorDecreaseZone = 58,
    kTeamEditorFirstSeatZone = 59,   // 59, 60
    kTeamEditorEngineListZone = 61,
    kTeamEditorColourListZone = 62,
    kTeamEditorTrackListZone = 63,
    // Leader zones 64 .. 68 stand for jobs 1 .. 5 in the order of kLeaderLabels.
    kTeamEditorFirstLeaderZone = 64,
    kTeamEditorLastLeaderZone = 68,
};
// Elements that are no control of their own.
enum TeamEditorElement : int32_t {
    kTeamEditorFirstTotalText = 69,   // .. 73
    kTeamEditorLogoPicture = 74,
    kTeamEditorFirstSeatText = 75,   // 75, 76
    kTeamEditorEngineText = 77,
    kTeamEditorFirstLeaderText = 78,   // .. 82
    kTeamEditorColourText = 83,
    kTeamEditorSwatchPicture = 84,
    kTeamEditorTrackText = 85,
    kTeamEditorStrengthText = 86,
    kTeamEditorWarningText = 87,
    kTeamEditorListFirstRow = kTeamEditorPopupElement,   // the pop-up list's rows 100..158
    kTeamEditorListLastRow = 158,
};

constexpr int32_t kTeamJobCount = 5;
constexpr int32_t kGrades = 5;
constexpr int32_t kSections = kBuildingTypeCount;
// step_cell keeps a section's building count within 1 .. kMostBuildings.
constexpr int32_t kMostBuildings = 3;
// The race seats' and the section leaders' names, each fitted to its place.
constexpr int32_t kSeatNameWidth = 134, kLeaderNameWidth = 150;
constexpr int32_t kColourSchemes = 16;
// Scheme c's first palette is kFirstSchemePalette + kSchemeStride x (c - 1): scheme 3 gives
// 10260143 + 3088 = 10263231. find_colour_scheme and store_chosen_value both rely on this formula.
constexpr int32_t kFirstSchemePalette = 10260143;
constexpr int32_t kSchemeStride = 1544;
// The second palette always sits this far past the first; store_chosen_value writes both of them.
constexpr int32_t kSecondPaletteOffset = 772;

// The pop-up list's rows take hotspots 69..127 while it is open.
constexpr int32_t kTeamEditorListFirstZone = kTeamEditorPopupZone, kTeamEditorListLastZone = 127;
// Handed to choose_from_list so that the pop-up uses this screen's row elements and hotspots.
constexpr EditorRows kTeamRows = {kTeamEditorListFirstRow, kTeamEditorListLastRow, kTeamEditorListFirstZone,
                              kTeamEditorListLastZone, kTeamEditorElements,    kTeamEditorHotspots,
                              kTeamEditorScreen};
// Rows of a list: one is kept for "NOT AVAILABLE" in the leaders' list.
constexpr int32_t kTeamListRows = 59;

// Team logo pairs in the user resource file: entry k at 2,515,376 + k x 1,824.
constexpr uint32_t kLogoSeries = 2515376;
constexpr uint32_t kLogoStride = 1824;

// Fixed for each team entry and never read from the record: show_editor_team picks the word by
// index, so editing a team cannot change it.
const char* const kStrengthWords[kTeamCount] = {
    "good", "good", "good", "good", "average", "average", "average", "poor", "poor", "poor",
    "average", "poor", "poor", "poor", "poor", "poor", "poor", "poor", "poor",
};
// Entry 0 is shown when find_colour_scheme finds no scheme matching the team's palette; entries 1
// .. 16 follow the scheme numbers.
const char* const kColourNames[kColourSchemes + 1] = {
    "", "yellow", "dark blue", "light blue", "dark red", "light red", "dark green", "light green", "gold",
    "dunkel purple", "light purple", "cyan", "brown", "orange", "black", "white", "vemol color",
};
// Entry 0 is empty so that sections can be indexed from 1.
const char* const kBuildingNames[kSections + 1] = {
    "", "Design studio", "Factory", "Wind tunnel", "Assembly hall", "Ramp/race",
};
// Entry 0 is empty so that jobs 1 .. 5 index the labels directly.
const char* const kLeaderLabels[kTeamJobCount + 1] = {
    "", "Chief Designer:", "Development engineer:", "Chief Aerodynamicist:", "Chief Mechanic:",
    "Technical director:",
};

// State of one visit to the screen, cleared by draw_team_editor_screen and
// reset_team_editor_words. The arrays sized one past their count are indexed from 1 by section or
// job.
struct TeamEditorScreenWords {
    // Finished buildings per section. The fields of cells 27 .. 31 point at these, and
    // set_team_buildings copies them into the team on each step.
    int32_t building_counts[kSections + 1];
    int32_t selected;   // the grid cell whose buttons show, 0 none
    int32_t leader_job;
    // Filled by fill_leader_list for list rows 1 .. n; give_chosen_leader looks up the chosen row
    // here.
    int32_t leader_entries[kTeamListRows + 1];   // list entry -> engineer entry, -1 "NOT AVAILABLE"
    // Set just before a list opens, so the shared callbacks know which seat or value the chosen
    // row is for.
    int32_t list_for;   // what the list on show chooses: a seat 0, 1, or the zone of a value
    char seat_names[2][48];
    char engine_name[40];
    char leader_names[kTeamJobCount + 1][48];
    char track_name[16];
    char totals[kSections + 1][12];
    char warning[96];
};
TeamEditorScreenWords g_team_screen;

TeamRecord& shown_team() { return g_teams[g_editor_team_index]; }

struct TeamCell {
    int32_t x1, y1, x2, y2;
    int32_t section, grade;   // grade 0: the building count
};
// Example: id 40 gives k = 8, grade 8 / 5 + 1 = 2 and section 8 % 5 + 1 = 4, so the rectangle is
// 273,378 .. 332,389. Building id 29 is section 3 at 145,365 .. 200,376.
TeamCell team_cell_of(int32_t id) {
    if (id < kTeamEditorFirstMechanicsCell) {
        const int32_t s = id - kTeamEditorFirstBuildingCell + 1;
        return {145, 339 + 13 * (s - 1), 200, 350 + 13 * (s - 1), s, 0};
    }
    const int32_t k = id - kTeamEditorFirstMechanicsCell;   // 5 (g - 1) + (s - 1)
    const int32_t g = k / kSections + 1, s = k % kSections + 1;
    return {209 + 64 * (g - 1), 339 + 13 * (s - 1), 268 + 64 * (g - 1), 350 + 13 * (s - 1), s, g};
}
// Grade 2, section 4 gives 31 + 5 + 4 = 40, the same cell team_cell_of decodes above.
int32_t mechanics_cell(int32_t grade, int32_t section) { return 31 + 5 * (grade - 1) + section; }

// Copies only the stored length of a name that need not end in a terminator, cut to fit N - 1
// characters.
template <size_t N, size_t M> void team_copy_name(char (&out)[N], const char (&name)[M]) {
    std::snprintf(out, N, "%.*s", stored_length(name), name);
}

void draw_team_labels() {
    draw_editor_label_right(130, 122, "Name of team:");
    draw_editor_label_right(130, 148, "Home town:");
    draw_editor_label_right(296, 122, "Short name:");
    draw_editor_label_right(294, 150, "Team logo:");
    draw_editor_label_right(414, 122, "Drivers");
    draw_editor_label_right(414, 148, "Drivers");
    draw_editor_label_right(414, 169, "Engine:");
    // The labels are 18 pixels apart, matching the leader texts and list buttons that
    // build_team_controls places at 193 / 199 + 18 x j.
    for (int32_t j = 1; j <= kTeamJobCount; ++j) draw_editor_label_right(156, 199 + 18 * (j - 1), kLeaderLabels[j]);
    draw_editor_label_right(424, 206, "Strength of team:");
    draw_editor_label_right(424, 234, "Team colours:");
    draw_editor_label_right(424, 271, "Training circuit:");
    draw_editor_label(60, 325, "Building");
    draw_editor_label(150, 325, "Number");
    draw_editor_label(209, 325, "Mechanics per qualification");
    draw_editor_label(528, 325, "Total");
    for (int32_t s = 1; s <= kSections; ++s) draw_editor_label(60, 341 + 13 * (s - 1), kBuildingNames[s]);
}

// Both buttons are created once, with their place and hotspot switched off (last argument 0) until
// a cell is selected.
void place_cell_buttons() {
    const uint32_t sets[2] = {rsc::team_grid_plus, rsc::team_grid_minus};
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& e = g_screen_elements[kTeamEditorIncreaseZone + k];
        load_sprite_set(e, sets[k], 0);
        make_repeat_button(e, kTeamEditorIncreaseZone + k, 30, 5);
        place_element(e, 0, 0, 0, 0);
        set_hotspot_rect(kTeamEditorIncreaseZone + k, "", 0, 0, 0, 0, 0);
    }
}

// The buttons leave their cell at once: the cell is drawn again over them
// and their place is erased before they may be shown at another cell.
void hide_cell_buttons() {
    for (int32_t id : {kTeamEditorIncreaseZone, kTeamEditorDecreaseZone}) {
        ScreenElement& e = g_screen_elements[id];
        // Drawn buttons cover their place whole, so their erase step leaves
        // it alone: a hidden one has its background put back here.
        if (e.frame != 0) restore_element_rect(e);
        e.frame = 0;
        e.dirty = 1;
        set_hotspots_active(0, id, id);
    }
    // The old cell is marked dirty and drawn now, before selected is cleared, so it covers where
    // the buttons were at once.
    if (g_team_screen.selected != 0) {
        g_screen_elements[g_team_screen.selected].dirty = 1;
        render_screen_elements(kTeamEditorElements);
    }
    g_team_screen.selected = 0;
}

// The selected cell draws its field over the whole cell whenever it
// repaints (a new count, the pointer over it): its buttons are drawn again
// after it. Called before every drawing of the elements.
void keep_cell_buttons_over_cell() {
    if (g_team_screen.selected == 0 || !g_screen_elements[g_team_screen.selected].dirty) return;
    g_screen_elements[kTeamEditorIncreaseZone].dirty = 1;
    g_screen_elements[kTeamEditorDecreaseZone].dirty = 1;
}

// Increase goes at the cell's left edge and decrease 9 pixels in from its right edge, both one
// pixel below the top. For cell 40 that is (273, 379) and (323, 379), each with a 9 x 10 hotspot.
// Callers hide the previous buttons first.
void show_cell_buttons(int32_t id) {
    const TeamCell c = team_cell_of(id);
    const int32_t xs[2] = {c.x1, c.x2 - 9};
    for (int32_t k = 0; k < 2; ++k) {
        ScreenElement& e = g_screen_elements[kTeamEditorIncreaseZone + k];
        place_element(e, xs[k], c.y1 + 1, 1, 1);
        set_hotspot_rect(kTeamEditorIncreaseZone + k, "", xs[k], c.y1 + 1, xs[k] + 9, c.y1 + 11, 1);
    }
    g_team_screen.selected = id;
}

void build_team_controls() {
    // The names are bounded by their fields: the home town keeps its last
    // byte for the terminator, so the engine number after it stays whole.
    place_editor_field(kTeamEditorNameZone, nullptr, "FFFFFFFFFFFF", 134, 121, 78, kStyleLeft, &g_font_d,
                       g_font_d_widths);
    place_editor_field(kTeamEditorHomeTownZone, nullptr, "AAAAAAAAAAAAAAAAAAA", 134, 147, 78, kStyleLeft, &g_font_d,
                       g_font_d_widths);
    place_editor_field(kTeamEditorShortNameZone, nullptr, "FFF", 300, 121, 28, kStyleCentred, &g_font_d,
                       g_font_d_widths);
    place_record_navigation(kTeamEditorPreviousZone, kTeamEditorPreviousZone, 131, 200, 167, rsc::team_editor_scrollbar,
                            146, 170, kTeamCount);
    // The click area and the logo picture share the rectangle 298,141 .. 327,170, so clicking the
    // logo starts an import.
    place_click_area(kTeamEditorLogoZone, kTeamEditorLogoZone, 298, 141, 327, 170);
    ScreenElement& logo = g_screen_elements[kTeamEditorLogoPicture];
    make_picture_element(logo);
    place_element(logo, 298, 141, 0, 1);
    // Every grid cell is a passive three-digit field; its value changes only through the buttons,
    // in step_cell.
    for (int32_t id = kTeamEditorFirstBuildingCell; id <= kTeamEditorLastCell; ++id) {
        const TeamCell c = team_cell_of(id);
        place_editor_field(id, nullptr, "999", c.x1, c.y1, c.x2 - c.x1, kStyleCentred, &g_font_d, g_font_d_widths);
        set_text_field_passive(g_screen_elements[id]);
    }
    for (int32_t s = 1; s <= kSections; ++s)
        place_editor_text(kTeamEditorFirstTotalText + s - 1, 528, 341 + 13 * (s - 1), 40, kStyleLeft);
    place_cell_buttons();
    place_list_button(kTeamEditorFirstSeatZone, kTeamEditorFirstSeatZone, 555, 115);
    place_list_button(kTeamEditorFirstSeatZone + 1, kTeamEditorFirstSeatZone + 1, 555, 140);
    place_list_button(kTeamEditorEngineListZone, kTeamEditorEngineListZone, 555, 164);
    place_list_button(kTeamEditorColourListZone, kTeamEditorColourListZone, 555, 227);
    place_list_button(kTeamEditorTrackListZone, kTeamEditorTrackListZone, 555, 263);
    for (int32_t j = 0; j < kTeamJobCount; ++j) {
        place_list_button(kTeamEditorFirstLeaderZone + j, kTeamEditorFirstLeaderZone + j, 314, 193 + 18 * j);
        place_editor_text(kTeamEditorFirstLeaderText + j, 160, 199 + 18 * j, kLeaderNameWidth, kStyleLeft);
    }
    place_editor_text(kTeamEditorFirstSeatText, 418, 121, kSeatNameWidth, kStyleLeft);
    place_editor_text(kTeamEditorFirstSeatText + 1, 418, 147, kSeatNameWidth, kStyleLeft);
    place_editor_text(kTeamEditorEngineText, 418, 168, 134, kStyleLeft);
    place_editor_text(kTeamEditorColourText, 428, 233, 74, kStyleLeft);
    place_editor_picture(kTeamEditorSwatchPicture, rsc::colour_swatches, 505, 231);
    place_editor_text(kTeamEditorTrackText, 428, 270, 124, kStyleLeft);
    place_editor_text(kTeamEditorStrengthText, 428, 205, 124, kStyleLeft);
    place_editor_text(kTeamEditorWarningText, 57, 408, 400, kStyleLeft);
    // The warning element is bound to the screen's buffer, which show_warning rewrites.
    set_element_text(g_screen_elements[kTeamEditorWarningText], g_team_screen.warning);
}

void load_logo(int32_t k) { show_user_picture(kTeamEditorLogoPicture, kLogoSeries, kLogoStride, k + 1, kTeamCount); }

// Returns 0 when no scheme's formula gives the palette, which selects the empty name and swatch
// frame 0.
int32_t find_colour_scheme(int32_t palette) {
    for (int32_t c = 1; c <= kColourSchemes; ++c)
        if (palette == kFirstSchemePalette + kSchemeStride * (c - 1)) return c;
    return 0;
}

// Each section's total is written into its own buffer in g_team_screen and then set on that
// section's text element.
void show_totals(const TeamRecord& t) {
    for (int32_t s = 1; s <= kSections; ++s) {
        std::snprintf(g_team_screen.totals[s], sizeof g_team_screen.totals[s], "%d", count_section_staff(t, s));
        set_element_text(g_screen_elements[kTeamEditorFirstTotalText + s - 1], g_team_screen.totals[s]);
    }
}

// The warning compares the section's staff count with the limits its buildings allow.
void show_warning(int32_t section) {
    const TeamRecord& t = shown_team();
    format_staffing_warning(g_team_screen.warning, sizeof g_team_screen.warning, section, count_section_staff(t, section),
                            section_staff_limits(t, section));
    set_element_text(g_screen_elements[kTeamEditorWarningText], g_team_screen.warning);
}

// Buildings: the count stays within 1 .. 3. A step up from 3 or above, or a step down from 1 or
// below, does nothing. A step up from a negative count gives 1, and a step down from 5 gives 3.
// Mechanics: a grade rises only while the section's staff is below its maximum, and falls only
// while the staff is above its minimum and that grade is above 0.
void step_cell(int32_t step) {
    if (g_team_screen.selected == 0) return;
    const TeamCell c = team_cell_of(g_team_screen.selected);
    TeamRecord& t = shown_team();
    if (c.grade == 0) {
        int32_t& n = g_team_screen.building_counts[c.section];
        if (step > 0 ? n >= kMostBuildings : n <= 1) return;
        n = step > 0 ? (n < 0 ? 1 : n + 1) : (n > kMostBuildings ? kMostBuildings : n - 1);
        // Each building step is copied into the team record at once, so show_editor_team later
        // reads the same count back.
        set_team_buildings(t, g_team_screen.building_counts);
    } else {
        const StaffLimits limits = section_staff_limits(t, c.section);
        const int32_t staff = count_section_staff(t, c.section);
        int32_t& n = t.sections[c.section - 1].grades[c.grade - 1].count;
        if (step > 0 && staff < limits.maximum) ++n;
        else if (step < 0 && staff > limits.minimum && n > 0) --n;
        show_totals(t);
    }
    // Building cells show the screen's count; mechanics cells show the record's grade count
    // directly.
    set_text_field_value(g_screen_elements[g_team_screen.selected],
                         g_team_screen.selected < kTeamEditorFirstMechanicsCell
                             ? static_cast<void*>(&g_team_screen.building_counts[c.section])
                             : static_cast<void*>(&t.sections[c.section - 1].grades[c.grade - 1].count));
    show_warning(c.section);
    // The field has just changed, so the buttons are marked to be drawn again over it.
    keep_cell_buttons_over_cell();
    mark_editor_changed(kTeamEditorElements);
}

// Even selecting a cell marks the data changed. Clicking the selected cell again stops there;
// otherwise the old buttons are taken away before the new ones are shown.
void click_cell(int32_t id) {
    g_editor_data_changed = 1;
    update_reset_button();
    if (g_team_screen.selected == id) return;
    if (g_team_screen.selected != 0) hide_cell_buttons();
    show_cell_buttons(id);
}

void fill_seat_list() { fill_driver_list(1); }

void fill_engine_list() {
    for (int32_t e = 1; e <= kEngineCount; ++e) {
        char text[40];
        team_copy_name(text, g_engines[e].name);
        set_pick_list_entry(e, text);
    }
}

void fill_colour_list() {
    for (int32_t c = 1; c <= kColourSchemes; ++c) set_pick_list_entry(c, kColourNames[c]);
}

void fill_track_list() {
    for (int32_t t = 1; t <= kTrackCount; ++t) {
        char text[16];
        team_copy_name(text, g_tracks[t].name);
        set_pick_list_entry(t, text);
    }
}

// The engineers of the job in table order, as many as the rows hold with
// one left for "NOT AVAILABLE".
void fill_leader_list() {
    // n stops at kTeamListRows - 1, so at most 58 engineers are listed. With 70 engineers in the
    // job, rows 1 .. 58 hold the first 58 in table order and row 59 is "NOT AVAILABLE".
    g_pick_list->person_names = 1;
    int32_t n = 0;
    for (int32_t e = 0; e < kEngineerCount && n < kTeamListRows - 1; ++e) {
        const EngineerRecord& r = g_engineers[e];
        if (r.job != g_team_screen.leader_job) continue;
        char text[96];
        // A negative entry means the engineer has no team in the table and is shown as FREE.
        const int32_t team = team_entry_of(r.team);
        if (team >= 0)
            std::snprintf(text, sizeof text, "%.*s (%.*s)", stored_length(r.name), r.name,
                          stored_length(g_teams[team].short_name), g_teams[team].short_name);
        else
            std::snprintf(text, sizeof text, "%.*s (FREE)", stored_length(r.name), r.name);
        set_pick_list_entry(++n, text);
        g_team_screen.leader_entries[n] = e;
    }
    set_pick_list_entry(++n, "NOT AVAILABLE");
    g_team_screen.leader_entries[n] = -1;
    // The entry count is the number of rows actually filled, which can be fewer than the
    // kTeamListRows passed to show_list.
    g_pick_list->entry_count = n;
}

// Values such as engine, colour and track use font E; people and teams use font D.
void show_list(int32_t entries, int32_t columns, void (*fill)(), bool editor_font, void (*chosen)(int32_t n)) {
    if (editor_font)
        choose_from_list(kTeamRows, &g_font_e, g_font_e_widths, kFontERowHeight, kStyleELeft, entries, columns, fill,
                         chosen);
    else
        choose_from_list(kTeamRows, &g_font_d, g_font_d_widths, kFontDRowHeight, kStyleLeft, entries, columns, fill,
                         chosen);
}

// A choice of 0 or below changes nothing. The whole team is shown again because giving a seat can
// change other teams too.
void give_chosen_seat(int32_t d) {
    if (d <= 0) return;
    g_editor_data_changed = 1;
    // list_for holds the seat, 0 or 1, set by choose_for_seat.
    give_team_seat(g_editor_team_index, g_team_screen.list_for, d);
    show_editor_team(g_editor_team_index);
}

void choose_for_seat(int32_t seat) {
    g_team_screen.list_for = seat;
    show_list(kDriverCount, 3, fill_seat_list, false, give_chosen_seat);
}

void give_chosen_leader(int32_t n) {
    if (n <= 0 || n > kTeamListRows) return;
    g_editor_data_changed = 1;
    // A row of "NOT AVAILABLE" passes -1 as the engineer entry.
    give_section_leader(g_editor_team_index, g_team_screen.leader_job, g_team_screen.leader_entries[n]);
    show_editor_team(g_editor_team_index);
}

void choose_leader(int32_t job) {
    g_team_screen.leader_job = job;
    show_list(kTeamListRows, 2, fill_leader_list, false, give_chosen_leader);
}

// Any list other than engine or colour is taken as the track list. Colour 2 stores 10260143 + 1544
// = 10261687 as the first palette and 10262459 as the second.
void store_chosen_value(int32_t n) {
    if (n <= 0) return;
    TeamRecord& t = shown_team();
    if (g_team_screen.list_for == kTeamEditorEngineListZone) {
        t.engine = n;
    } else if (g_team_screen.list_for == kTeamEditorColourListZone) {
        t.palettes[0] = kFirstSchemePalette + kSchemeStride * (n - 1);
        t.palettes[1] = t.palettes[0] + kSecondPaletteOffset;
    } else {
        t.home_test_track = n;
    }
    g_editor_data_changed = 1;
    show_editor_team(g_editor_team_index);
}

void choose_value(int32_t id) {
    g_team_screen.list_for = id;
    if (id == kTeamEditorEngineListZone) show_list(kEngineCount, 1, fill_engine_list, true, store_chosen_value);
    else if (id == kTeamEditorColourListZone) show_list(kColourSchemes, 1, fill_colour_list, true, store_chosen_value);
    else show_list(kTrackCount, 1, fill_track_list, true, store_chosen_value);
}

// List rows count from 1 and team indices from 0.
void show_chosen_team(int32_t n) {
    if (n > 0) show_editor_team(n - 1);
}

void choose_team() { show_list(kTeamCount, 2, fill_team_list, false, show_chosen_team); }

// Given to handle_editor_frame_click so the frame's actions can redraw the current team.
void refresh_team() { show_editor_team(g_editor_team_index); }

} // namespace

// Fills every field and text from the record. Seats, engine, leaders and track show empty text
// when their entry is missing or out of range. Team numbers passed to find_section_leader count
// from 1.
void show_editor_team(int32_t index) {
    if (index < 0 || index >= kTeamCount) index = 0;
    g_editor_team_index = index;
    TeamRecord& t = shown_team();
    update_reset_button();
    set_element_text(g_screen_elements[kTeamEditorStrengthText], kStrengthWords[index]);
    set_record_navigation(kTeamEditorScrollBarZone, index, kTeamCount);
    load_logo(index);
    set_text_field_value(g_screen_elements[kTeamEditorNameZone], t.name);
    set_text_field_value(g_screen_elements[kTeamEditorHomeTownZone], t.home_town);
    set_text_field_value(g_screen_elements[kTeamEditorShortNameZone], t.short_name);
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t d = driver_entry_of(t.driver_slots[seat]);
        if (d >= 0) team_copy_name(g_team_screen.seat_names[seat], g_drivers[d].name);
        else g_team_screen.seat_names[seat][0] = '\0';
        fit_person_name(g_team_screen.seat_names[seat], kSeatNameWidth, g_font_d_widths);
        set_element_text(g_screen_elements[kTeamEditorFirstSeatText + seat], g_team_screen.seat_names[seat]);
    }
    if (t.engine >= 1 && t.engine <= kEngineCount) team_copy_name(g_team_screen.engine_name, g_engines[t.engine].name);
    else g_team_screen.engine_name[0] = '\0';
    set_element_text(g_screen_elements[kTeamEditorEngineText], g_team_screen.engine_name);
    for (int32_t j = 1; j <= kTeamJobCount; ++j) {
        const int32_t e = find_section_leader(index + 1, j);
        if (e >= 0) team_copy_name(g_team_screen.leader_names[j], g_engineers[e].name);
        else g_team_screen.leader_names[j][0] = '\0';
        fit_person_name(g_team_screen.leader_names[j], kLeaderNameWidth, g_font_d_widths);
        set_element_text(g_screen_elements[kTeamEditorFirstLeaderText + j - 1], g_team_screen.leader_names[j]);
    }
    for (int32_t s = 1; s <= kSections; ++s) {
        // The building counts are read again from the team's finished buildings on each showing.
        g_team_screen.building_counts[s] = count_finished_buildings(t, s);
        set_text_field_value(g_screen_elements[kTeamEditorFirstBuildingCell + s - 1], &g_team_screen.building_counts[s]);
        for (int32_t g = 1; g <= kGrades; ++g)
            set_text_field_value(g_screen_elements[mechanics_cell(g, s)], &t.sections[s - 1].grades[g - 1].count);
    }
    show_totals(t);
    const int32_t scheme = find_colour_scheme(t.palettes[0]);
    set_element_text(g_screen_elements[kTeamEditorColourText], kColourNames[scheme]);
    show_picture_frame(kTeamEditorSwatchPicture, scheme);
    if (t.home_test_track >= 1 && t.home_test_track <= kTrackCount)
        team_copy_name(g_team_screen.track_name, g_tracks[t.home_test_track].name);
    else
        g_team_screen.track_name[0] = '\0';
    set_element_text(g_screen_elements[kTeamEditorTrackText], g_team_screen.track_name);
}

// The labels are drawn before keep_editor_background, so the kept background, which hidden
// elements get back, still carries them. The team shown always starts at entry 0.
void draw_team_editor_screen(uint32_t picture, int32_t element_count) {
    g_team_screen = TeamEditorScreenWords{};
    start_editor_screen(picture);
    draw_team_labels();
    keep_editor_background();
    build_team_controls();
    // Zones 16 .. 26 belong to no control and are switched off.
    set_hotspots_active(0, kTeamEditorLogoZone + 1, kTeamEditorFirstBuildingCell - 1);
    // With nothing selected this only turns both buttons and their hotspots off.
    hide_cell_buttons();
    show_editor_team(0);
    present_editor_screen(element_count);
}

void close_team_editor_screen() { assign_editor_start_numbers(); }

void step_team_editor_screen() { keep_cell_buttons_over_cell(); }

void on_team_editor_click(ScreenElement*, int32_t id) {
    // A click anywhere other than the grid or its buttons drops the cell selection first, before
    // the frame gets to handle it.
    if (id != kTeamEditorIncreaseZone && id != kTeamEditorDecreaseZone &&
        !(id >= kTeamEditorFirstBuildingCell && id <= kTeamEditorLastCell) && g_team_screen.selected != 0)
        hide_cell_buttons();
    if (handle_editor_frame_click(id, refresh_team)) return;
    if (id >= kTeamEditorFirstBuildingCell && id <= kTeamEditorLastCell) {
        click_cell(id);
        return;
    }
    switch (id) {
    case kEditorRecordListZone: choose_team(); return;
    case kTeamEditorPreviousZone:
        if (g_editor_team_index > 0) show_editor_team(g_editor_team_index - 1);
        return;
    case kTeamEditorNextZone:
        if (g_editor_team_index < kTeamCount - 1) show_editor_team(g_editor_team_index + 1);
        return;
    case kTeamEditorScrollBarZone: show_editor_team(record_at_scroll_bar(kTeamEditorScrollBarZone, kTeamCount)); return;
    // The team is passed as a record number counted from 1.
    case kTeamEditorLogoZone: request_editor_import(3, g_editor_team_index + 1); return;
    case kTeamEditorIncreaseZone: step_cell(1); return;
    case kTeamEditorDecreaseZone: step_cell(-1); return;
    case kTeamEditorFirstSeatZone:
    case kTeamEditorFirstSeatZone + 1: choose_for_seat(id - kTeamEditorFirstSeatZone); return;
    case kTeamEditorEngineListZone:
    case kTeamEditorColourListZone:
    case kTeamEditorTrackListZone: choose_value(id); return;
    default: break;
    }
    if (id >= kTeamEditorFirstLeaderZone && id <= kTeamEditorLastLeaderZone) {
        // Leader zones map to jobs 1 .. 5.
        choose_leader(id - kTeamEditorFirstLeaderZone + 1);
        return;
    }
    // The names have no rules: an accepted entry is a change.
    if (id >= kTeamEditorNameZone && id <= kTeamEditorShortNameZone) mark_editor_changed(kTeamEditorElements);
}

// Clears the screen's state, as draw_team_editor_screen does at the start of each visit.
void reset_team_editor_words() {
    reset_to_zero(g_team_screen);
}
