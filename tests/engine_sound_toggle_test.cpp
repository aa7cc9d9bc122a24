// Clicking a switch through the game's input: the switch-on and switch-off
// sounds, as the trace shows them.
#include <gtest/gtest.h>

#include <string>

#include "content/resources.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "platform/input.h"
#include "platform/platform.h"
#include "platform/sound.h"
#include "test_support.h"

TEST(SoundToggle, ClickingASwitchPlaysSampleFiveThenSix) {
    HeadlessPlatform run(true,
                         "click 110 110\n"
                         "wait 10\n"
                         "click 110 110\n"
                         "wait 10\n");
    snd::startup();
    ASSERT_TRUE(snd::open_device());
    g_config.sound_effects = 1;
    load_sample(5, kMainResourceFile, rsc::sample_05_switch_on);
    load_sample(6, kMainResourceFile, rsc::sample_06_switch_off);
    install_element_behaviours();
    plat::mouse_install(on_mouse_event);
    g_cursor_enabled = 1;

    ScreenElement& toggle = g_screen_elements[1];
    toggle = ScreenElement{};
    toggle.width = toggle.height = 20;
    make_small_toggle_button(toggle, 100, 100, 1);
    set_hotspot_rect(1, "switch", 100, 100, 119, 119, 1);
    while (plat::script_running()) {
        plat::pump();
        const int32_t hit = hit_test_hotspots(1);
        dispatch_element_input(1, hit, 0, 1);
    }
    const std::string trace = run.trace_text();
    const size_t on = trace.find("sample 5 key=5");
    const size_t off = trace.find("sample 6 key=5");
    ASSERT_NE(on, std::string::npos) << trace;
    ASSERT_NE(off, std::string::npos) << trace;
    EXPECT_LT(on, off);
    // One press, one sound: each click played exactly once.
    EXPECT_EQ(trace.find("sample 5 key=5", on + 1), std::string::npos);
    EXPECT_EQ(trace.find("sample 6 key=5", off + 1), std::string::npos);
    EXPECT_EQ(toggle.frame, 1);
    unload_sample(5);
    unload_sample(6);
}
