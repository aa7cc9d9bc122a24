// The options screen's CD-volume knob at every volume: its caption stays
// readable above it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/video.h"
#include "game/state_loop.h"
#include "platform/display.h"
#include "screens/options_layout.h"
#include "start_menu_support.h"
#include "test_support.h"
#include "world/game_state.h"
#include "world/locations.h"
#include "world_game_support.h"

namespace {

namespace OL = options_layout;

// The display after the options screen opened from the headquarters with
// the volume set.
std::vector<uint8_t> options_shown_at(int32_t volume) {
    MenuRun run("wait_picture 0x4ED5DB\nwait 50\nclick 515 385\nwait_picture 0x15190F0\nwait 100\nquit\n");
    random_seed(4711);
    start_new_world({9});
    g_config.cd_volume = volume;
    g_game_state = kStateHeadquarters;
    g_location = kAtHeadquarters;
    run_state_loop();
    g_quit_requested = 0;
    EXPECT_NE(run.trace().find("picture 0x15190F0"), std::string::npos) << volume;
    const uint8_t* shown = plat::display_memory();
    return std::vector<uint8_t>(shown, shown + kScreenBytes);
}

bool same_rect(const uint8_t* a, const uint8_t* b, const OL::Rect& r) {
    for (int32_t y = r.y1; y <= r.y2; ++y)
        if (std::memcmp(a + y * kScreenWidth + r.x1, b + y * kScreenWidth + r.x1, r.x2 - r.x1 + 1) != 0) return false;
    return true;
}

TEST(OptionsVolumeKnob, ItsCaptionIsNeverCovered) {
    // 50..111 ran over the caption's middle; the ends of the run too.
    for (int32_t volume : {0, 50, 80, 111, 161}) {
        const std::vector<uint8_t> shown = options_shown_at(volume);
        std::vector<uint8_t> picture(kScreenBytes);
        load_picture(picture.data(), kMainResourceFile, rsc::options_picture);
        EXPECT_TRUE(same_rect(shown.data(), picture.data(), OL::kVolumeCaption)) << "the caption at volume " << volume;
    }
}

} // namespace
