// Words of the design office that the screen engine touches. The office
// itself is not built yet; these are its words only.
#pragma once
#include <cstdint>

// Set while the office's picker is open; the vertical scroll bar then
// leaves the list alone.
extern int32_t g_design_picker_mode;
// Raised by a vertical scroll bar when its thumb is let go: the office's
// loop rebuilds its list from the new position and clears the flag.
extern int32_t g_design_list_refresh;
