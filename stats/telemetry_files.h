// The telemetry recordings' working files save\te<player>00<track>.<n> and
// their copies per save slot.
#pragma once
#include <cstdint>

// (0, 0) deletes every working file (a missing file is no error); (slot, 0)
// copies the active player's working files to the slot; (slot, 1) brings the
// slot's files back as working files (the player's working files replaced).
void copy_telemetry_recordings(int32_t slot, int32_t direction);
