// Help files: the input as the current screen's help file; its rectangles
// are loaded and the first few open the pop-up (with the generated help
// font) while the right button is held.
#include <algorithm>

#include "engine/fonts.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/settings.h"
#include "engine/video.h"
#include "fuzz/fuzz_support.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game({"QX_E.RSC"});
    init_char_map();
    g_config.online_help = 1;
    write_game_file("ONLINE_E\\FIA.HLP", data, size);
    std::snprintf(g_help_file_name, kHelpFileNameSize, "FIA.HLP");
    reload_screen_help();
    // Each pop-up loads the help font: a few of them keep the runs quick.
    constexpr int32_t kPopUps = 3;
    for (int32_t i = 1; i <= std::min(g_help_hotspot_count, kPopUps); ++i) {
        const HelpHotspotRect h = g_help_hotspots[i];
        g_mouse_x = std::clamp(h.x1, 0, kScreenWidth - 1);
        g_mouse_y = std::clamp(h.y1, 0, kScreenHeight - 1);
        g_right_held = 1;
        plat::schedule_at(plat::now_ns() + plat::kNsPerTick, [] { g_right_held = 0; });
        show_help_popup();
        g_right_held = 0;
    }
    if (g_help_pointer_mode) end_help_pointer_mode();
    g_help_hotspot_count = 0;
    return 0;
}
