// The picture import dialog: a 413 x 273 box at (140, 142) over a darkened
// copy of the editor's screen, with the folder's rows, the folder path, the
// parent-folder button, two message lines, the previews and the import,
// cancel and restore buttons. It runs inside the calling editor's frame
// cycle; the rows and buttons answer on the caller's hotspots from
// first_hotspot on (import, cancel, up, down, -, parent, restore, then 11
// rows).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t kImportDialogHotspots = 18;
// The message lines' width, and the lines they have below a logo's previews
// (a photo's have more).
constexpr int32_t kImportMessageWidth = 107;
constexpr int32_t kImportLogoMessageLines = 4;
// The headline over the preview ("Minimum size: 75 x 75 ..") runs from the
// column's left edge over the parent button's top, which its picture
// leaves free.
constexpr int32_t kImportHeadlineWidth = 118;

// A message of the dialog broken at blanks into lines no wider than width
// in the interface font; a word wider than a line stands alone (and is cut
// when drawn).
std::vector<std::string> wrap_import_message(const std::string& text, int32_t width);

// The kind follows the screen code (1090 drivers, 1091 engineers, 1092
// teams); record is the table entry the editor shows. Starts in the home
// folder. Returns 1 when the record's pictures in USER_E.RSC were changed
// (imported or restored). A store that fails is reported in a message box.
int32_t run_picture_import(int32_t hotspot_count, int32_t element_count, int32_t screen_code, int32_t first_hotspot,
                           int32_t record);

// A photo or logo click of a record editor (kind 1 drivers, 2 engineers,
// 3 teams): the dialog for the record it shows.
void import_for_shown_record(int32_t kind);
