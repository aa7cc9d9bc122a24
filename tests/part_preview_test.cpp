// The design office's part preview over an archive of the generated part
// models: every model's four views, the clearing between views and parts,
// the free view's pivot and turning, and a part that is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "kit3d/readers.h"
#include "kit3d/registry.h"
#include "test_support.h"
#include "tools/scenegen/archive_writer.h"
#include "tools/scenegen/part_models.h"
#include "view3d/archive_files.h"
#include "view3d/part_preview.h"
#include "world/part_model_names.h"

namespace {

struct PartPreview : ::testing::Test {
    HeadlessPlatform platform;
    std::unique_ptr<k3d::PixelMap> colour = k3d::allocate_pixel_map(k3d::pixel_index8, kPreviewWidth, kPreviewHeight);
    std::unique_ptr<k3d::PixelMap> depth = k3d::match_depth_map(*colour);

    void SetUp() override {
        std::vector<ArchiveFile> files;
        add_part_model_files(files);
        std::vector<uint8_t> image;
        ASSERT_EQ(build_archive(files, image), "");
        write_binary_file(platform.dir / "3D.RSC", image);
        install_archive_filesystem();
    }
    void TearDown() override {
        free_module_preview();
        release_archive_index();
        k3d::reset_kit();
    }
    std::vector<uint8_t> render(int32_t view) {
        render_module_preview(*colour, *depth, view);
        return colour->colour;
    }
};

int32_t part_pixels(const std::vector<uint8_t>& picture) {
    int32_t n = 0;
    for (uint8_t c : picture) n += c != kPreviewBackground;
    return n;
}

TEST_F(PartPreview, EveryPartShowsFourDifferentViewsWithNothingLeftBehind) {
    std::vector<std::vector<uint8_t>> previous(kPreviewViews);
    // The office draws every view into one pair of maps: a fresh pair must
    // give the same picture, whatever the shared pair showed before.
    auto fresh = k3d::allocate_pixel_map(k3d::pixel_index8, kPreviewWidth, kPreviewHeight);
    auto fresh_depth = k3d::match_depth_map(*fresh);
    for (const char* name : kPartModelNames) {
        ASSERT_EQ(load_module_preview(name), 1) << name;
        std::vector<std::vector<uint8_t>> views(kPreviewViews);
        for (int32_t v = 0; v < kPreviewViews; ++v) {
            views[v] = render(v);
            EXPECT_GT(part_pixels(views[v]), 20) << name << " view " << v;
            render_module_preview(*fresh, *fresh_depth, v);
            EXPECT_TRUE(fresh->colour == views[v]) << name << " view " << v;
            for (int32_t u = 0; u < v; ++u) EXPECT_TRUE(views[u] != views[v]) << name << " views " << u << " " << v;
        }
        // Neighbouring models may agree in one view (floor plates of other
        // widths from the side), never in all four.
        EXPECT_TRUE(previous != views) << name;
        previous = views;
    }
}

// Each part fills its panes: in the view that shows it longest it spans at
// least half the pane (a nose of 84 cm in 400 cm of view was a small wedge).
TEST_F(PartPreview, EveryPartFillsItsPanes) {
    for (const char* name : kPartModelNames) {
        ASSERT_EQ(load_module_preview(name), 1) << name;
        double widest = 0;
        for (int32_t v = 0; v < 3; ++v) {
            const std::vector<uint8_t> p = render(v);
            int32_t x1 = kPreviewWidth, x2 = -1, y1 = kPreviewHeight, y2 = -1;
            for (int32_t y = 0; y < kPreviewHeight; ++y)
                for (int32_t x = 0; x < kPreviewWidth; ++x)
                    if (p[static_cast<size_t>(y) * kPreviewWidth + x] != kPreviewBackground) {
                        x1 = std::min(x1, x), x2 = std::max(x2, x), y1 = std::min(y1, y), y2 = std::max(y2, y);
                    }
            if (x2 < 0) continue;
            EXPECT_TRUE(x1 > 0 && y1 > 0 && x2 < kPreviewWidth - 1 && y2 < kPreviewHeight - 1)
                << name << " view " << v << " runs off its pane";
            widest = std::max({widest, (x2 - x1 + 1) / double(kPreviewWidth), (y2 - y1 + 1) / double(kPreviewHeight)});
        }
        EXPECT_GE(widest, 0.5) << name;
    }
}

TEST_F(PartPreview, TheFreeViewStartsWhereThePartsCameraStands) {
    ASSERT_EQ(load_module_preview("Nase05"), 1);
    EXPECT_FLOAT_EQ(g_module_yaw, 45.0f);
    EXPECT_FLOAT_EQ(g_module_pitch, 315.0f);

    // The camera under the pivot stands where the actor file put it.
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(read_archive_file("3D\\MODULE\\Nase05.ACT", bytes, 1 << 20));
    std::vector<std::unique_ptr<k3d::Actor>> trees;
    ASSERT_EQ(k3d::load_actors(bytes.data(), bytes.size(), 1, trees), "");
    const k3d::Matrix34 file = k3d::world_matrix(*k3d::search_actor(*trees.front(), "Camera01"));
    const k3d::Actor* pivot = module_preview_pivot();
    ASSERT_NE(pivot, nullptr);
    const k3d::Actor* camera = k3d::search_actor(const_cast<k3d::Actor&>(*pivot), "Camera01");
    ASSERT_NE(camera, nullptr);
    const k3d::Matrix34 placed = k3d::world_matrix(*camera);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_NEAR(placed.m[r][c], file.m[r][c], r == 3 ? 0.5 : 1e-3) << r << c;

    // Dragging turns it: 100 pixels right is 2 degrees less yaw; the angles
    // wrap into 0..360.
    const std::vector<uint8_t> before = render(3);
    rotate_module_preview(100, 0);
    EXPECT_FLOAT_EQ(g_module_yaw, 43.0f);
    EXPECT_NE(render(3), before);
    g_module_yaw = 359.0f;
    rotate_module_preview(-100, 200);
    EXPECT_NEAR(g_module_yaw, 1.0f, 1e-3);
    EXPECT_NEAR(g_module_pitch, 312.0f, 1e-3);

    // A new part starts the free view afresh.
    free_module_preview();
    EXPECT_FLOAT_EQ(g_module_yaw, 45.0f);
    EXPECT_FLOAT_EQ(g_module_pitch, -45.0f);
    ASSERT_EQ(load_module_preview("Heck02"), 1);
    EXPECT_FLOAT_EQ(g_module_yaw, 45.0f);
    EXPECT_FLOAT_EQ(g_module_pitch, 315.0f);
}

TEST_F(PartPreview, AMissingPartLeavesTheViewsEmpty) {
    ASSERT_EQ(load_module_preview("Monoco01"), 1);
    EXPECT_GT(part_pixels(render(2)), 0);
    EXPECT_EQ(load_module_preview("Monoco99"), 0);
    EXPECT_EQ(module_preview_pivot(), nullptr);
    EXPECT_TRUE(k3d::g_models.items.empty());
    EXPECT_TRUE(k3d::g_materials.items.empty());
    for (int32_t v = 0; v < kPreviewViews; ++v) EXPECT_EQ(part_pixels(render(v)), 0) << v;
    rotate_module_preview(10, 10);   // nothing to turn
    EXPECT_EQ(part_pixels(render(3)), 0);
}

} // namespace
