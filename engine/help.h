// Online help. A help file lists rectangles of a screen, each with up to 16
// short lines. While online help is on, the pointer turns into the help
// pointer over such a rectangle, and holding the right button there opens a
// pop-up with the text below the rectangle, over a darkened copy of the
// screen, until the button is released.
//
// The picture loader names each screen's help file and loads its
// rectangles; the frame housekeeping calls show_help_popup every frame
// while online help is on; the timer's H key toggles it.
#pragma once
#include <cstdint>

#include "engine/help_record.h"
#include "engine/screen_element.h"

// The current screen's help file: a help name followed by ".HLP", or
// "FIA.HLP"; chosen by each picture loaded, rewritten by the variant rules.
constexpr int kHelpFileNameSize = 16;
extern char g_help_file_name[kHelpFileNameSize];

extern int32_t g_help_pointer_mode;   // 1 while the help pointer shows
extern HelpRecord g_help_record;      // the record the pop-up shows
// The pop-up: frame 1 the darkened area with the text, frame 2 the screen
// under it as it was.
extern ScreenElement g_help_box;

// Cursor frames: the normal arrow of each colour set, and the help
// pointer shown in its place.
constexpr int32_t kCursorArrowFrame = 1;
constexpr int32_t kCursorArrowFrameSecondSet = 10;
constexpr int32_t kHelpPointerFrame = 19;
constexpr int32_t kHelpPointerFrameSecondSet = 20;

// Reads the current help file's rectangles into g_help_hotspots when build
// is 1 and returns their number; 0 when the file is missing, empty or
// damaged (a rectangle off the screen, a line past 120 characters, a record
// cut off: the table is left as it was) or build is 0. A file of more than 49
// records gives its first 49 and a warning. A damaged or empty file is kept
// for tell_damaged_help_file.
int32_t load_help_hotspots(int32_t unused, int32_t build);
// The same into g_help_hotspot_count: screens that change state call it.
void reload_screen_help();
// A screen that names its help file itself (no picture of its own names
// it): the name ("SHOWPLAY.HLP", or "DUMMY" for none), then its rectangles.
void set_screen_help(const char* file_name);
// Takes the help rectangle x1, y1 - x2, y2 (inclusive) out of the loaded
// ones, for a screen that leaves out what it describes (a control a kind of
// visit does not have); false when none lies there.
bool drop_help_hotspot(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The record of the rectangle (normalised edges) into g_help_record; 1
// found, 0 not.
int32_t load_help_record(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Pointer mode and pop-up, once per frame while online help is on.
void show_help_popup();
// Once per frame while online help is on, before the pop-up: the help file
// the screen's picture named turned out damaged or empty; the player is
// told once a run for each such file, and the screen goes on without help.
void tell_damaged_help_file();
// Whether the pointer at (mouse_x, mouse_y) is the help pointer: online help
// on, not suppressed, and a help rectangle under it. The mouse handler asks
// it at a right press, which the pointer's shape of the last frame would
// misjudge when the pointer arrived with the press.
bool help_pointer_at(int32_t mouse_x, int32_t mouse_y);
void end_help_pointer_mode();
void reload_help_cursor();
void help_noop();
// The pop-up's shade table and the pointer swap as the program starts.
void reset_help_words();
