// Stand-ins of the driver, engineer and team editors (see the header).
#include "editors/editor_screens.h"

#include <cstdio>

#include "content/resources.h"
#include "editors/editor_frame.h"
#include "editors/editor_lists.h"
#include "editors/pick_list.h"
#include "editors/picture_import_dialog.h"
#include "engine/element_constructors.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "world/world_tables.h"

// The table entry each editor screen shows; show_record stores only in-range values here.
int32_t g_editor_driver_index = 0;
int32_t g_editor_engineer_index = 0;
int32_t g_editor_team_index = 0;

namespace {

constexpr uint8_t kLabelColour = 254;
constexpr int32_t kColouredLeftStyle = 11;   // font D, one colour
constexpr int32_t kLeftStyle = 8;            // font D, its own colours
constexpr int32_t kListRowHeight = 9;
constexpr int32_t kHeadingElement = 9;
constexpr int32_t kNameElement = 10;
constexpr int32_t kNoteElement = 11;
constexpr int32_t kPictureElement = 12;

// One description per editor screen, so one set of functions serves all three.
struct StubScreen {
    const char* record_word;   // "Driver"
    int32_t records;           // 59
    // Where the shown entry is kept: one of the three words above.
    int32_t* index;
    const char* (*name_of)(int32_t index);
    void (*fill_list)();
    int32_t list_columns;
    // The rows of its record list: elements and hotspots.
    int32_t first_element, last_element, first_hotspot, last_hotspot;
    // Element and hotspot counts and the screen code that the pick list and the picture import are
    // given while they run.
    int32_t elements, hotspots, code;
    // The picture's place: a click there opens the picture import, whose
    // controls take the list's hotspots.
    int32_t picture_id, x1, y1, x2, y2;
};

// Each field size has one static buffer, so the returned text is good only until the next call for
// a field of the same size; show_record copies it at once. An empty name shows kPickBlankEntry.
template <size_t N> const char* stored_name(const char (&field)[N]) {
    static char text[N + 1];
    std::snprintf(text, sizeof text, "%.*s", stored_length(field), field);
    return text[0] != '\0' ? text : kPickBlankEntry;
}

const char* driver_name(int32_t i) { return stored_name(g_drivers[i].name); }
const char* engineer_name(int32_t i) { return stored_name(g_engineers[i].name); }
const char* team_name(int32_t i) { return stored_name(g_teams[i].name); }
void fill_driver_names() { fill_driver_list(0); }

// Fields in StubScreen order: a 3-column list on elements 43 .. 101 and hotspots 36 .. 94, and
// picture hotspot 95 over 57,113 .. 131,187.
const StubScreen kDrivers = {"Driver", kDriverCount, &g_editor_driver_index, driver_name, fill_driver_names, 3,
                             43, 101, 36, 94, kDriverEditorElements, kDriverEditorHotspots, kDriverEditorScreen,
                             95, 57, 113, 131, 187};
const StubScreen kEngineers = {"Engineer", kEngineerCount, &g_editor_engineer_index, engineer_name,
                               fill_engineer_list, 3, 34, 109, 27, 102, kEngineerEditorElements,
                               kEngineerEditorHotspots, kEngineerEditorScreen, 103, 57, 113, 131, 187};
const StubScreen kTeams = {"Team", kTeamCount, &g_editor_team_index, team_name, fill_team_list, 2,
                           100, 158, 69, 127, kTeamEditorElements, kTeamEditorHotspots, kTeamEditorScreen,
                           15, 298, 141, 327, 170};

// Filled by show_record and handed to the heading and name elements.
char g_heading_text[64];
char g_name_text[64];
const char* const kStandInNote = "Stand-in: no field can be edited; click the picture's place to import one.";

void show_record(const StubScreen& s, int32_t index) {
    // An out-of-range index falls back to the first record, so a stale index never reads past the
    // table.
    if (index < 0 || index >= s.records) index = 0;
    *s.index = index;
    // Entry 4 of the drivers reads "Driver 5 of 59".
    std::snprintf(g_heading_text, sizeof g_heading_text, "%s %d of %d", s.record_word, index + 1, s.records);
    std::snprintf(g_name_text, sizeof g_name_text, "%s", s.name_of(index));
    set_element_text(g_screen_elements[kHeadingElement], g_heading_text);
    set_element_text(g_screen_elements[kNameElement], g_name_text);
    // Every record shown also sets the reset button again.
    update_reset_button();
}

void place_text(int32_t element, int32_t x, int32_t y, int32_t colour, int32_t style, const char* text) {
    ScreenElement& e = g_screen_elements[element];
    make_styled_text_element(e, colour, 500, 12, style);
    place_element(e, x, y, 1, 1);
    set_element_text(e, text);
}

void draw_stub_screen(const StubScreen& s, uint32_t picture, int32_t element_count) {
    // Frames are freed and every element except 0 is cleared before the background is loaded, so
    // nothing of the previous screen remains.
    free_all_screen_element_frames();
    for (int32_t i = 1; i < kScreenElementCount; ++i) g_screen_elements[i] = ScreenElement{};
    set_hotspots_active(0, 1, kScreenHotspotMax);
    load_picture(g_work_buffer, kMainResourceFile, picture);
    save_screen_background();
    build_editor_frame();
    // The heading and name are placed with the buffers' old text; show_record below fills them for
    // entry 0.
    place_text(kHeadingElement, 72, 126, kLabelColour, kColouredLeftStyle, g_heading_text);
    place_text(kNameElement, 72, 146, kLabelColour, kColouredLeftStyle, g_name_text);
    place_text(kNoteElement, 72, 186, 0, kLeftStyle, kStandInNote);
    ScreenElement& place = g_screen_elements[kPictureElement];
    make_click_area(place, s.picture_id);
    // A click area gets its size from the inclusive rectangle: 57 .. 131 and 113 .. 187 give 75 by
    // 75.
    place.width = place.rect_width = s.x2 - s.x1 + 1;
    place.height = place.rect_height = s.y2 - s.y1 + 1;
    place_element(place, s.x1, s.y1, 0, 0);
    set_hotspot_rect(s.picture_id, "picture", s.x1, s.y1, s.x2, s.y2, 1);
    // Every draw opens on the first record, whatever entry was shown before.
    show_record(s, 0);
    redraw_dirty_screen_elements(element_count);
    present_screen();
}

void choose_record(const StubScreen& s) {
    // The list takes over the screen's list rows; opening, filling, rendering, running and closing
    // must happen in this order.
    open_pick_list(s.first_element, s.last_element, s.first_hotspot, s.last_hotspot, kLeftStyle, kListRowHeight,
                   &g_font_d, g_font_d_widths, s.records, s.list_columns);
    s.fill_list();
    render_screen_elements(s.elements);
    const int32_t choice = run_pick_list(s.hotspots, s.elements, s.code);
    close_pick_list();
    // Choice k stands for table entry k - 1, as in the fillers; a choice of 0 or less leaves the
    // shown record as it is.
    if (choice > 0) show_record(s, choice - 1);
}

void on_stub_click(const StubScreen& s, int32_t id, void (*refresh)()) {
    // The frame's buttons are tried first; the record list and the picture place are handled only
    // when the frame did not take the id.
    if (handle_editor_frame_click(id, refresh)) return;
    if (id == kEditorRecordListId) choose_record(s);
    // The import gets the shown entry and the list's first hotspot, because its controls use the
    // list's hotspot range.
    if (id == s.picture_id) run_picture_import(s.hotspots, s.elements, s.code, s.first_hotspot, *s.index);
}

// Callbacks for the frame's buttons, which show the selected entry again.
void refresh_driver() { show_record(kDrivers, g_editor_driver_index); }
void refresh_engineer() { show_record(kEngineers, g_editor_engineer_index); }
void refresh_team() { show_record(kTeams, g_editor_team_index); }

} // namespace

void draw_driver_editor_screen(uint32_t picture, int32_t element_count) {
    draw_stub_screen(kDrivers, picture, element_count);
}
void draw_engineer_editor_screen(uint32_t picture, int32_t element_count) {
    draw_stub_screen(kEngineers, picture, element_count);
}
void draw_team_editor_screen(uint32_t picture, int32_t element_count) {
    draw_stub_screen(kTeams, picture, element_count);
}
void close_team_editor_screen() {}

void on_driver_editor_click(ScreenElement*, int32_t id) { on_stub_click(kDrivers, id, refresh_driver); }
void on_engineer_editor_click(ScreenElement*, int32_t id) { on_stub_click(kEngineers, id, refresh_engineer); }
void on_team_editor_click(ScreenElement*, int32_t id) { on_stub_click(kTeams, id, refresh_team); }

void show_editor_driver(int32_t index) { show_record(kDrivers, index); }
void show_editor_engineer(int32_t index) { show_record(kEngineers, index); }
void show_editor_team(int32_t index) { show_record(kTeams, index); }
