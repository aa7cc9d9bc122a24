// What the picture loader needs of the online help: the current screen's
// help file, the help pointer mode, and reading a help file's zones.
#pragma once
#include <cstdint>

// The current screen's help file: a help name followed by ".HLP", or
// "FIA.HLP"; chosen by each picture loaded.
constexpr int kHelpFileNameSize = 16;
extern char g_help_file_name[kHelpFileNameSize];

extern int32_t g_help_pointer_mode;   // 1 while the help pointer shows

void end_help_pointer_mode();
// Reads the current help file's zones into g_help_hotspots when build is 1
// and returns their number; 0 when the file is missing (the table is left
// as it was).
int32_t load_help_hotspots(int32_t unused, int32_t build);
