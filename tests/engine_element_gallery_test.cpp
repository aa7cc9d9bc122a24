// The element gallery: one element of each kind on one screen, driven by a
// script through the frame cycle, frame by frame against its recorded
// pictures; and every renderer kept to its element's area whatever its
// words say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "test_paths.h"
#include "element_gallery_support.h"
#include "engine/element_setters.h"
#include "engine/element_slides.h"
#include "engine/frame_cycle.h"
#include "engine/video.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "platform/script.h"
#include "race/screen_words.h"

namespace {

// The folder for the gallery's pictures: $KORVANTA_GALLERY_SHOTS, else the
// test's own folder.
std::filesystem::path gallery_folder() {
    const char* dir = std::getenv("KORVANTA_GALLERY_SHOTS");
    if (dir != nullptr && *dir != '\0') return dir;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path own = std::filesystem::path(KORVANTA_TEST_TMP) /
                                      (std::string(info->test_suite_name()) + "." + info->name());
    std::filesystem::create_directories(own);
    return own;
}

// Runs frames until the tick, applying each step at its frame, and keeps
// the display's hash after every frame in which it changed. The first hash
// that differs from the expected list names its frame, and the display
// then is written as gallery_frame_N_differs.png beside gallery_frame_N.png,
// which a run with KORVANTA_GALLERY_SHOTS set writes for every recorded
// frame.
struct GalleryRun {
    ElementGallery& gallery;
    std::map<int, std::function<void()>> steps;
    std::function<void(int)> every_frame;   // the screen's own work of each frame
    std::vector<uint64_t> expected;
    std::vector<uint64_t> hashes;
    int first_difference = -1;   // frame number
    std::string difference_picture;

    void keep(int frame, uint64_t hash) {
        const size_t i = hashes.size();
        hashes.push_back(hash);
        save_gallery_shot("gallery_frame_" + std::to_string(frame));
        if (first_difference >= 0 || (i < expected.size() && expected[i] == hash)) return;
        first_difference = frame;
        difference_picture =
            (gallery_folder() / ("gallery_frame_" + std::to_string(frame) + "_differs.png")).string();
        plat::save_png(difference_picture);
    }

    void run(int frames_to_run) {
        uint64_t last = plat::display_hash();
        keep(0, last);
        for (int frame = 1; frame <= frames_to_run; ++frame) {
            if (auto step = steps.find(frame); step != steps.end()) step->second();
            if (every_frame) every_frame(frame);
            gallery.run_frame();
            const uint64_t now = plat::display_hash();
            if (now != last) keep(frame, now);
            last = now;
        }
    }
};

std::string hash_list(const std::vector<uint64_t>& hashes) {
    std::string out;
    for (uint64_t h : hashes) {
        char text[32];
        std::snprintf(text, sizeof text, "0x%016" PRIx64 ",\n", h);
        out += text;
    }
    return out;
}

} // namespace

TEST(ElementGallery, ScriptedFramesMatchTheirPictures) {
    ElementGallery g;
    const ScreenElement& push = g.element("push button");
    const std::string script = "wait 12\nclick " + std::to_string(push.x + 10) + " " + std::to_string(push.y + 8) +
                               " left 3\nwait 60\n";
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    save_gallery_shot("gallery_1_initial");

    GalleryRun run{g, {}, {}, {}, {}, -1, {}};
    // The display after every frame that changed it: the built screen, the
    // new values (frame 3), the words out of range (frame 6), the push button
    // pressed and up again, the panel out by the ramp and back home.
    run.expected = {
        0x60940ef5d212dbb7,
        0x7fdb93e23d92591c,
        0x90a790ed39f38868,
        0x1ba680f1e62eb21b,
        0x9b8ae147091050ba,
        0x48fee48ea5cdbace,
        0x9b8ae147091050ba,
        0x693b9c8c71287068,
        0x4c0bf8948eabfbb8,
        0xd1c54f7139a54c97,
        0xc03e0779f1930a7d,
        0xe718e99109dfe63c,
        0x0caee7416eb978ee,
        0xb7064af9a6df7cd2,
        0xc8083df9e42d52ce,
        0x9dcf68bd06338b9f,
        0xe6d67c561503a070,
        0x9dcf68bd06338b9f,
        0x75b7a900f7762a3e,
        0x4258b61b642d1c98,
        0xeb3e68ed4e311bbf,
        0x0b39acae5b9a2c0c,
        0xd84c831bfb17bca8,
        0x7cd964241137111e,
        0x941846decb34a3db,
        0xc073ad4457c6ff38,
        0xe709e1899d7361d2,
        0xf2e766a5e59d7ee6,
        0xebb339ef105c7420,
        0x3105dee7e8bb3ccb,
        0x95a7ae32332e9f74,
        0xccdd1a36d9f2614c,
        0x50784c7200ddff33,
        0x3105dee7e8bb3ccb,
    };
    run.steps[3] = [&] {   // new values everywhere
        set_element_value(g.element("digit display"), 98765);
        set_element_value(g.element("time display"), 12999);
        set_element_value(g.element("clock display"), 14 * 360000 + 5 * 6000 + 700);
        set_element_value(g.element("short time display"), 4321);
        set_element_frame(g.element("toggle button"), 2);
        set_element_param1(g.element("select button"), 0);
        set_element_param1(g.element("hover button"), 1);
        set_element_param1(g.element("caption button"), 0);
        set_scrollbar_position(g.element("vertical scroll bar"), 150, 30);
        set_scrollbar_position(g.element("horizontal scroll bar"), 12, 2);
        set_element_param2_and_3(g.element("gauge control"), 200, 0);
        ScreenElement& reveal = g.element("reveal button mode 4");
        set_reveal_button_x(reveal, reveal.x + 50);
        mark_element_dirty(reveal);
        set_element_value(g.element("mini bar"), 100);
        set_bar_display_value(g.element("bar display"), 1000000);
        set_element_value(g.element("level bar"), 100000);
        set_element_value(g.element("tyre and fuel gauge"), 100);
        set_element_value(g.element("counter box"), 2);
        set_element_value(g.element("symbol row box"), 5);
        set_element_value_and_params(g.element("scale display"), 0, 100, -1);
        set_element_text(g.element("text element"), "Changed");
        ScreenElement& date = g.element("date text");
        date.param[8] = 1;
        set_element_date(date, GameDate{9, 31, 12, 1998, 0});
        set_element_text(g.element("number glyph display"), "3t");
        mark_element_dirty(g.element("number glyph host"));   // the host presents the digits
        set_element_param1(g.element("scale marker display"), 3);
        g_timing_point = TimingPoint::Split1;
        mark_element_dirty(g.element("race monitor"));
        ScreenElement& label = g.element("standings list");
        set_element_param2_and_3(label, -1, 0);
    };
    run.steps[6] = [&] {   // words out of their ranges
        set_element_param2_and_3(g.element("gauge control"), 0, 5);
        set_element_value_and_params(g.element("bar display"), 1, 50, 0);
        set_element_value_and_params(g.element("mini bar"), 70, 40, 40);
        set_element_value(g.element("tyre and fuel gauge"), 150);
        set_element_value(g.element("level bar"), -7);
        set_element_value(g.element("short time display"), 99999);
        set_element_text(g.element("number glyph display"), "9x9");
        mark_element_dirty(g.element("number glyph host"));
        set_element_value(g.element("counter box"), 99);
        set_element_value(g.element("symbol row box"), 99);
        set_element_value(g.element("scale marker display"), 1000);
        set_scrollbar_position(g.element("vertical scroll bar"), 30, 9999);
        ScreenElement& h = g.element("horizontal scroll bar");
        h.param[0] = 1;
        set_scrollbar_position(h, 500, -40);
    };
    // The panel slides out by the ramp, then back home.
    ScreenElement& panel = g_screen_elements[g.slide_panel];
    int slide_phase = 0, out_steps = 0, in_steps = 0;
    int32_t out_x = 0;
    run.every_frame = [&](int frame) {
        if (frame == 20) {
            set_element_slide(panel, g.panel_home_x + g_slide_distance, g.panel_home_y, 0, 0);
            slide_phase = 1;
        }
        if (slide_phase == 0 || slide_phase == 3) return;
        set_element_slide_speed(g.slide_panel, slide_phase == 1 ? 1 : -1);
        step_element_slides(g.slide_panel, g.slide_panel);
        if (g_slides_moving) {
            ++(slide_phase == 1 ? out_steps : in_steps);
            if (frame % 6 == 0) save_gallery_shot("gallery_slide_" + std::to_string(frame));
        } else if (slide_phase == 1) {
            out_x = panel.x;
            set_element_slide(panel, g.panel_home_x, g.panel_home_y, 0, 0);
            slide_phase = 2;
        } else {
            slide_phase = 3;
        }
    };
    run.run(90);
    save_gallery_shot("gallery_2_final");

    // The push button was clicked once, on its release.
    ASSERT_EQ(g.dispatched.size(), 1u);
    EXPECT_EQ(g.dispatched[0], &push);
    EXPECT_EQ(push.frame, 1);
    // The slide took the ramp's 24 steps each way and ended at its targets.
    EXPECT_EQ(out_steps, 24);
    EXPECT_EQ(in_steps, 24);
    EXPECT_EQ(out_x, g.panel_home_x + g_slide_distance);
    EXPECT_EQ(slide_phase, 3);
    EXPECT_EQ(panel.x, g.panel_home_x);
    EXPECT_EQ(panel.y, g.panel_home_y);

    EXPECT_EQ(run.first_difference, -1) << "the first frame that differs: " << run.first_difference
                                        << "; its picture: " << run.difference_picture;
    EXPECT_EQ(run.hashes, run.expected) << hash_list(run.hashes);
}

TEST(ElementGallery, RenderersKeepToTheirAreaWhateverTheirWords) {
    ElementGallery g;
    // The words of each kind that carry values (not places the screen chose),
    // and how far past its rectangle a kind may draw (the reveal button's
    // marker stands up to 10 pixels past the bar's end).
    struct Kind {
        const char* kind;
        std::vector<int> words;   // 0 value, k = pk
        int extra_right;
    } kinds[] = {
        {"digit display", {0}, 0},        {"time display", {0}, 0},          {"clock display", {0}, 0},
        {"short time display", {0}, 0},   {"mini bar", {0, 1, 2}, 0},        {"bar display", {0, 1, 2}, 0},
        {"level bar", {0}, 0},            {"tyre and fuel gauge", {0}, 0},   {"counter box", {0, 7}, 0},
        {"gauge control", {2, 3, 7, 8}, 0}, {"five-colour bar", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
        {"race monitor", {0}, 0},         {"progress bar", {0}, 0},          {"vertical scroll bar", {1, 3, 4}, 0},
        {"horizontal scroll bar", {1, 3, 4}, 0}, {"reveal button mode 1", {9}, 0},
        {"reveal button mode 2", {8, 9}, 10}, {"reveal button mode 3", {7, 8, 9}, 10},
        {"reveal button mode 4", {8, 9}, 10}, {"scale display", {0, 1, 2}, 0}, {"standings list", {2}, 0},
        {"text element", {0}, 0},         {"styled text element", {0, 9}, 0}, {"bar gauge", {0, 1, 2}, 0},
        {"line graph", {2, 3}, 0},        {"track outline", {0}, 0},         {"setup scale", {1, 2, 3, 4, 5}, 0},
        {"marker-bar slider", {0, 5, 6, 7}, 0}, {"statistics page", {0, 1}, 0}, {"balance page", {0, 1}, 0},
        {"supplier text", {0, 1, 9}, 0},  {"fax text", {0, 1}, 0},
    };
    const int32_t extremes[] = {0, -1, 1, 2, 99, 101, 100001, 2147483647, -2147483647 - 1};
    std::vector<uint8_t> before(kScreenBytes);
    for (const Kind& k : kinds) {
        const GalleryEntry& entry = g.entry(k.kind);
        ASSERT_NE(entry.draw, nullptr) << k.kind;
        ScreenElement& e = g_screen_elements[entry.element];
        const ScreenElement kept = e;
        for (int word : k.words)
            for (int32_t v : extremes) {
                int32_t& slot = word == 0 ? e.value : e.param[word - 1];
                slot = v;
                std::memcpy(before.data(), g_work_buffer, kScreenBytes);
                entry.draw(e);
                int outside = 0;
                for (int y = 0; y < kScreenHeight; ++y)
                    for (int x = 0; x < kScreenWidth; ++x) {
                        const bool inside = x >= e.x && x < e.x + e.width + k.extra_right && y >= e.y &&
                                            y < e.y + std::max(e.height, e.rect_height);
                        if (!inside && before[y * 640 + x] != g_work_buffer[y * 640 + x]) ++outside;
                    }
                EXPECT_EQ(outside, 0) << k.kind << " word " << word << " = " << v;
                std::memcpy(g_work_buffer, before.data(), kScreenBytes);
                slot = word == 0 ? kept.value : kept.param[word - 1];
            }
    }
}
