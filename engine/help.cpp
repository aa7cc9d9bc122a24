#include "engine/help.h"

char g_help_file_name[kHelpFileNameSize] = "FIA.HLP";
int32_t g_help_pointer_mode = 0;

void end_help_pointer_mode() { g_help_pointer_mode = 0; }

// Help files are not read yet: every file counts as missing.
int32_t load_help_hotspots(int32_t, int32_t) { return 0; }
