// The hubs' generated highlights and status icons: each hover highlight
// outlines its zone's object from the place the hub draws it, and each status icon
// fills the quick-icon hotspot it stands for.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "test_paths.h"
#include "tools/writers/catalogue.h"
#include "tools/writers/sprite_set.h"
#include "race/weekend_hub_layout.h"
#include "screens/hub_layout.h"

namespace {

// Loads the catalogue once, on first call, into a function-local static. If the load fails, a test
// failure is recorded and the list stays empty, so every later lookup reports its name as absent.
const std::vector<CatalogueEntry>& catalogue() {
    static std::vector<CatalogueEntry> entries = [] {
        std::vector<CatalogueEntry> out;
        std::string error;
        EXPECT_TRUE(load_catalogue(std::string(KORVANTA_SOURCE_DIR) + "/content/resources.tsv", out, &error)) << error;
        return out;
    }();
    return entries;
}

// Finds the named QX_E entry, reads up to 64 KiB of the resource file from its offset, and decodes
// that as a sprite set. If no entry matches, the failure is recorded and an empty set is returned.
writers::DecodedSpriteSet read_named_set(const std::string& name) {
    writers::DecodedSpriteSet s;
    const auto& entries = catalogue();
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const CatalogueEntry& e) { return e.file == "QX_E" && e.name == name; });
    EXPECT_NE(it, entries.end()) << name;
    if (it == entries.end()) return s;
    std::ifstream f(std::filesystem::path(KORVANTA_GAME_DIR) / "QX_E.RSC", std::ios::binary);
    f.seekg(it->offset);
    writers::Bytes b(64 * 1024);
    f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
    // Trims the buffer to the bytes actually read, so an entry near the file's end is decoded
    // without the unread tail.
    b.resize(static_cast<size_t>(f.gcount()));
    std::string error;
    EXPECT_TRUE(writers::decode_sprite_set(b.data(), b.size(), s, &error)) << name << ": " << error;
    return s;
}

// Each highlight, drawn at its place, outlines its zone's object: ink on
// every edge of the outline, none beyond it, the object's middle clear.
TEST(HubArt, EveryHoverHighlightOutlinesItsObjectFromItsPlace) {
    // Pairs each hub's zone table with its count. Zones are read from index 1 through count, so
    // slot 0 is never used.
    struct Hub {
        const HubZone* zones;
        int count;
    } hubs[] = {{kSiteHubZones, kSiteHubZoneCount},
                {kHeadquartersHubZones, kHeadquartersHubZoneCount},
                {kWeekendHubZones, kWeekendHubZoneCount}};
    int highlights = 0;
    for (const Hub& hub : hubs)
        for (int i = 1; i <= hub.count; ++i) {
            const HubZone& z = hub.zones[i];
            // A zone with no hover art has no highlight, so it is neither checked nor counted.
            if (z.hover_art == nullptr) continue;
            ++highlights;
            const HubObjectFrame o = object_frame(z);
            const auto s = read_named_set(z.hover_art);
            ASSERT_EQ(s.frames.size(), 1u) << z.hover_art;
            // Drawn at its place it reaches the outline's right and bottom
            // edges and stays on the screen.
            EXPECT_EQ(z.hover_x + s.width - 1, o.x2) << z.hover_art;
            EXPECT_EQ(z.hover_y + s.height - 1, o.y2) << z.hover_art;
            EXPECT_LE(z.hover_x + s.width, 640) << z.hover_art;
            const auto& f = s.frames[0];
            // Maps a screen point to the frame's row-major index, relative to the highlight's
            // place. For example, with hover_x 100, width 50 and the point (110, hover_y + 2), it
            // reads index 2*50 + 10 = 110.
            auto at = [&](int x, int y) { return f[static_cast<size_t>(y - z.hover_y) * s.width + (x - z.hover_x)]; };
            for (int x = o.x1; x <= o.x2; ++x) {
                EXPECT_NE(at(x, o.y1), 0) << z.hover_art << " top edge at " << x;
                EXPECT_NE(at(x, o.y2), 0) << z.hover_art << " bottom edge at " << x;
            }
            for (int y = o.y1; y <= o.y2; ++y) {
                EXPECT_NE(at(o.x1, y), 0) << z.hover_art << " left edge at " << y;
                EXPECT_NE(at(o.x2, y), 0) << z.hover_art << " right edge at " << y;
            }
            // Scans from the highlight's place to the outline's far corner. Every pixel left of or
            // above the outline must be 0, so the ink starts exactly at the outline.
            for (int y = z.hover_y; y <= o.y2; ++y)
                for (int x = z.hover_x; x <= o.x2; ++x) {
                    if (x < o.x1 || y < o.y1) {
                        ASSERT_EQ(at(x, y), 0) << z.hover_art << " outside its outline";
                    }
                }
            // The outline's centre must be transparent, which rejects a filled box that would pass
            // the edge checks.
            EXPECT_EQ(at((o.x1 + o.x2) / 2, (o.y1 + o.y2) / 2), 0) << z.hover_art;
        }
    // The expected highlight totals, in table order: site, headquarters, weekend.
    EXPECT_EQ(highlights, 13 + 15 + 12);
}

// Each icon in both sets, drawn at its place, must end inside its hotspot and within four pixels
// of its right and bottom edges. For icon 1, the place x is 474 and the right edge is 499, so
// widths from 22 (474+22-1 = 495) to 26 (= 499) pass.
TEST(HubArt, StatusIconsFillTheirQuickIconHotspots) {
    // Place and inclusive hotspot of icons 1..8; icon 5 counts seven days.
    struct Icon {
        // Holds the place (x, y), then the inclusive hotspot corners. Entry 0 is empty, so icons
        // are indexed from 1.
        int x, y, x1, y1, x2, y2;
    } icons[] = {{},
                 {474, 0, 472, 0, 499, 31},
                 {503, 0, 502, 0, 535, 31},
                 {539, 0, 539, 0, 576, 26},
                 {582, 0, 580, 0, 596, 30},
                 {601, 0, 600, 0, 631, 31},
                 {600, 34, 599, 34, 638, 58},
                 {608, 62, 599, 60, 638, 92},
                 {604, 94, 599, 93, 638, 123}};
    for (const char* set : {"site_status_icon_", "hq_status_icon_"})
        for (int i = 1; i <= 8; ++i) {
            const std::string name = set + std::to_string(i);
            const auto s = read_named_set(name);
            ASSERT_EQ(s.frames.size(), i == 5 ? 7u : 1u) << name;
            const Icon& c = icons[i];
            EXPECT_LE(c.x + s.width - 1, c.x2) << name;
            EXPECT_LE(c.y + s.height - 1, c.y2) << name;
            EXPECT_GE(c.x + s.width - 1, c.x2 - 4) << name << " leaves most of its hotspot";
            EXPECT_GE(c.y + s.height - 1, c.y2 - 4) << name << " leaves most of its hotspot";
            for (size_t f = 0; f < s.frames.size(); ++f) {
                // No pixel may be 0, and each frame must differ from the frame before it.
                EXPECT_EQ(std::count(s.frames[f].begin(), s.frames[f].end(), 0), 0) << name << " is a whole plate";
                if (f > 0) {
                    EXPECT_NE(s.frames[f], s.frames[f - 1]) << name << " frame " << f + 1;
                }
            }
        }
}

// Each bar button needs two differing frames and the bar's height, and must end exactly at its
// zone's right edge.
TEST(HubArt, BottomBarButtonsCoverTheirZonesInBothStates) {
    for (const HubBarButton& b : kHubBarButtons) {
        const auto s = read_named_set(b.art);
        ASSERT_EQ(s.frames.size(), 2u) << b.art;
        EXPECT_EQ(s.height, kHubBarHeight) << b.art;
        EXPECT_EQ(b.x + s.width - 1, b.zone_x2) << b.art;
        EXPECT_NE(s.frames[0], s.frames[1]) << b.art << " looks the same pressed";
        for (const auto& f : s.frames)
            for (int y = 0; y < s.height; ++y)
                for (int x = 0; x < s.width; ++x) {
                    // A column counts as in the zone once its screen x reaches zone_x1. Each
                    // pixel's opacity must match that, in every row and frame.
                    const bool in_zone = b.x + x >= b.zone_x1;
                    // Solid over its zone (it leaves nothing of a stale state
                    // showing), transparent before it.
                    ASSERT_EQ(f[static_cast<size_t>(y) * s.width + x] != 0, in_zone) << b.art << " at " << x << "," << y;
                }
    }
}

// Covers all four nav bar variants and every site button: each needs two differing frames and at
// least eight colours in its first frame.
TEST(HubArt, NavigationBarButtonsCoverTheirZonesAndStayApart) {
    for (int variant = 0; variant <= 3; ++variant)
        for (int b = 1; b <= kSiteNavButtons; ++b) {
            const SiteNavZone& z = kSiteNavZones[b];
            const std::string name = "nav_bar_v" + std::to_string(variant) + "_button_" + std::to_string(b);
            const auto s = read_named_set(name);
            ASSERT_EQ(s.frames.size(), 2u) << name;
            EXPECT_NE(s.frames[0], s.frames[1]) << name << " looks the same pressed";
            // From its place over its hot zone's width (the hub's button up
            // to the next button) and never onto the next button.
            int next = 640;
            // next is the nearest button start to the right of this one, or 640 if there is none.
            for (int o = 1; o <= kSiteNavButtons; ++o)
                if (kSiteNavZones[o].button_x > z.button_x) next = std::min(next, kSiteNavZones[o].button_x);
            // The width must reach whichever comes first, the zone's right edge or the next
            // button. For example, with the button at 100, zone x2 159 and the next button at 150,
            // both bounds meet, so 100 + width must be exactly 150.
            EXPECT_GE(z.button_x + s.width, std::min(z.x2 + 1, next)) << name;
            EXPECT_LE(z.button_x + s.width, next) << name;
            // The height must reach the zone's bottom edge or row 464, whichever is higher up the
            // screen.
            EXPECT_GE(kSiteNavButtonY + s.height, std::min(z.y2 + 1, 464)) << name;
            // A drawn pictogram and name, not a plate with a number.
            const std::set<uint8_t> colours(s.frames[0].begin(), s.frames[0].end());
            EXPECT_GE(colours.size(), 8u) << name;
        }
}

TEST(HubArt, AmbientAnimationsAreSmallAndMove) {
    // Each headquarters ambient's frame count and size must match its table entry, and consecutive
    // frames must differ.
    for (const HubAmbient& a : kHeadquartersAmbients) {
        const auto s = read_named_set(a.art);
        ASSERT_EQ(static_cast<int>(s.frames.size()), a.frames) << a.art;
        EXPECT_EQ(s.width, a.w) << a.art;
        EXPECT_EQ(s.height, a.h) << a.art;
        for (size_t f = 1; f < s.frames.size(); ++f) EXPECT_NE(s.frames[f], s.frames[f - 1]) << a.art << " frame " << f + 1;
    }
}

} // namespace
