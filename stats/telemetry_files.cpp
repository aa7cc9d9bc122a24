#include "stats/telemetry_files.h"

#include "platform/files.h"
#include "platform/trace.h"

void copy_telemetry_recordings(int32_t slot, int32_t direction) {
    plat::remove_matching("save\\te??00*.*");
    // Standing in until the telemetry is built: no slot keeps copies yet.
    if (slot != 0) plat::trace("telemetry", "copy slot %d direction %d (stand-in)", slot, direction);
}
