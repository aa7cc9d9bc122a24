// The small files start-up reads: the input's first byte picks save\QX.CFG,
// save\VERSION.INF or DRIVERS\dig.ini for the rest of it; all three are read.
#include "engine/settings.h"
#include "engine/startup.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    const char* const files[] = {kConfigFile, kVersionFile, kSoundDriverSettingsFile};
    for (const char* f : files) plat::remove_file(f);
    if (size > 0) write_game_file(files[data[0] % 3], data + 1, size - 1);
    read_settings_file();
    read_version_info();
    read_sound_driver_settings();
    return 0;
}
