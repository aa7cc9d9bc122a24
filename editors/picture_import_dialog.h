// The picture import dialog: a 413 x 273 box at (140, 142) over a darkened
// copy of the editor's screen, with the folder's rows, the folder path, the
// parent-folder button, two message lines, the previews and the import,
// cancel and restore buttons. The editor's frames run on under it; the
// rows and buttons answer on the caller's hotspots from first_hotspot on
// (import, cancel, up, down, the scroll bar, parent, restore, then 11 rows).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kImportDialogHotspots = 18;
// The message lines' width, and the lines they have below a logo's previews
// (a photo's have more).
constexpr int32_t kImportMessageWidth = 107;
constexpr int32_t kImportLogoMessageLines = 4;
// The headline over the preview ("Minimum size: 75 x 75 ..") keeps to the
// preview's column, left of the parent button: where one line is too wide
// it takes two.
constexpr int32_t kImportHeadlineX = 144, kImportHeadlineY = 143, kImportHeadlineWidth = 111, kImportHeadlineStep = 9;

// A message of the dialog broken at blanks into lines no wider than width
// in the interface font; a word wider than a line stands alone (and is cut
// when drawn).
std::vector<std::string> wrap_import_message(const std::string& text, int32_t width);
// The headline in its column: one line, or broken after its colon when that
// is too wide.
std::vector<std::string> headline_lines(const std::string& text);

// Opens the dialog over the running screen; the kind follows the screen
// code (1090 drivers, 1091 engineers, 1092 teams), record is the table entry
// the editor shows. Starts in the home folder. Its controls are screen
// elements from first_element on (24 of them) answering hotspots from
// first_hotspot on: push buttons (import, cancel, restore), repeat arrows
// and a scroll bar for the list, click areas for the parent folder and the
// rows. While it shows the screen's own hotspots are off (they come back as
// they were); step_picture_import, called by the screen once a frame before
// its input pass, keeps every other hit from the elements under it, and the
// screen's click handler hands each click to on_import_click first;
// cancel_picture_import (the right button) cancels. When it ends the box
// goes, the chosen picture is imported when asked for (a store that fails
// is reported in a message box), and `done` hears whether the record's
// pictures in USER_E.RSC were changed (imported or restored). A restore
// calls `restored` (when given) at once, to show the delivered picture
// again while the dialog stays open.
void show_picture_import(int32_t screen_code, int32_t first_element, int32_t first_hotspot, int32_t record,
                         void (*done)(int32_t changed), void (*restored)());
// True while the dialog is on show.
bool picture_import_shown();
void step_picture_import();
// A click of one of the dialog's controls (its hotspot id).
void on_import_click(int32_t hit);
void cancel_picture_import();
// Removes the dialog without importing: its screen ends under it.
void dismiss_picture_import();

// A photo or logo click of a record editor (kind 1 drivers, 2 engineers,
// 3 teams): the dialog for the record it shows, which shows the record
// again when it ends.
void import_for_shown_record(int32_t kind);

// The file's own words back to their start-up values.
void reset_picture_import_dialog_words();
