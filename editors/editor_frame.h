// The data editors: their entry from the start menu, the loop over the
// three editor screens (drivers 1090, engineers 1091, teams 1092) and the
// frame the three share: the tab bar (screen elements and hotspots 1 .. 3)
// and the five bottom buttons (4 Save, 5 Reload reference data, 6 Reset,
// 7 Record list, 8 Leave).
#pragma once
#include <cstdint>

#include "engine/screen_codes.h"
#include "engine/screen_element.h"

// The frame's hotspots, each also the number of its element.
enum EditorFrameZone : int32_t {
    kEditorDriversTabZone = 1,
    kEditorEngineersTabZone,
    kEditorTeamsTabZone,
    kEditorSaveZone,
    kEditorReloadZone,
    kEditorResetZone,
    kEditorRecordListZone,
    kEditorLeaveZone,
};

// The screen that runs, or runs next: 1090, 1091 or 1092.
extern int32_t g_editor_screen;

// From the start menu; returns when the player leaves the editors. Every
// word the editors borrow (the three world tables, the current team, the
// phase dispatcher, the location's leave flag) is as before on return.
void run_data_editors();

// Each runs its screen until it is done and returns the next screen code,
// or 0 to leave the editors. first fades the palette in.
int32_t run_driver_editor_screen(int32_t first, uint32_t picture);
int32_t run_engineer_editor_screen(uint32_t picture);
int32_t run_team_editor_screen(uint32_t picture);

// The editors' phase dispatcher: the click goes to the running screen's
// click handler with the element's id.
void dispatch_editor_click(ScreenElement* element, int32_t screen_code);

// The fonts, tabs and bottom buttons of the current screen; each screen
// builder calls it first.
void build_editor_frame();
// The reset button: live while the changed flag is set, else its inert
// picture.
void update_reset_button();

// The frame's buttons as every editor's click handler answers them (all but
// the record list, whose contents are the screen's): returns 1 when the id
// was one of them. refresh shows the current record again.
int32_t handle_editor_frame_click(int32_t id, void (*refresh)());

// The file's own words back to their start-up values.
void reset_editor_frame_words();
