// The hubs' pictures drawn as SVG: every hot zone's object is a group that
// stays inside the outline its highlight draws, which it fills, and which
// lies in its zone clear of the zones that win over it, at the site, the
// headquarters and the weekend's garage; the checks catch a group or an
// outline out of place, and the built pictures show drawn objects where
// the zones lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "test_paths.h"
#include "tools/hubzones/hub_zones.h"
#include "tools/writers/catalogue.h"
#include "tools/writers/pcx.h"

namespace {

std::string read_svg_source(const std::string& stem) {
    std::ifstream in(std::string(KORVANTA_SOURCE_DIR) + "/content/art/" + stem + ".svg");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::filesystem::path make_drawing_scratch_dir() {
    const auto dir = std::filesystem::path(KORVANTA_TEST_TMP) / "hub-drawing" /
                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(HubDrawings, EveryZoneObjectStaysInItsZone) {
    const auto dir = make_drawing_scratch_dir();
    for (const HubPicture& hub : kHubPictures) {
        std::vector<std::string> failures;
        const std::string svg = std::string(KORVANTA_SOURCE_DIR) + "/content/art/" + hub.source + ".svg";
        EXPECT_TRUE(art::check_zone_groups(KORVANTA_RSVG_CONVERT, svg, hub_zone_rects(hub), dir.string(), failures))
            << hub.source;
        for (const auto& f : failures) ADD_FAILURE() << hub.source << ": " << f;
        for (const auto& f : check_object_frames(hub)) ADD_FAILURE() << hub.source << ": " << f;
        // Every hub's highlights outline its objects, the weekend's garage too.
        EXPECT_TRUE(hub.outlined) << hub.source;
        // The weekend hub has twelve zones with objects, the two locations more.
        const size_t least = std::string(hub.source) == "race_office" ? 12u : 13u;
        EXPECT_GE(hub_zone_rects(hub).size(), least) << hub.source;
    }
}

TEST(HubDrawings, ZoneCheckCatchesAGroupThatLeavesItsOutline) {
    const auto dir = make_drawing_scratch_dir();
    const HubPicture& site = kHubPictures[0];
    const std::string source = read_svg_source(site.source);
    const std::string store = "<g id=\"parts-store\">";
    ASSERT_NE(source.find(store), std::string::npos);
    struct Case {
        const char* what;
        std::string to;
        const char* expected;   // in the failure line
    } cases[] = {
        {"moved left", "<g id=\"parts-store\" transform=\"translate(-60,0)\">", "outside its outline"},
        {"a few pixels too low", "<g id=\"parts-store\" transform=\"translate(0,4)\">", "outside its outline"},
        {"shrunk in its corner",
         "<g id=\"parts-store\" transform=\"translate(151,126) scale(0.7) translate(-151,-126)\">",
         "short of its outline"},
        {"renamed", "<g id=\"works\">", "no group with id \"parts-store\""},
        {"hidden", "<g id=\"parts-store\" opacity=\"0\">", "draws nothing"},
    };
    // The parts store's outline and the factory's are checked (one render a
    // case): only the store's fails.
    std::vector<art::ZoneRect> checked;
    for (const art::ZoneRect& z : hub_zone_rects(site))
        if (z.name == "Factory" || z.name == "Parts store") checked.push_back(z);
    ASSERT_EQ(checked.size(), 2u);
    for (const Case& c : cases) {
        std::string scratch = source;
        scratch.replace(scratch.find(store), store.size(), c.to);
        const auto svg = dir / "scratch.svg";
        std::ofstream(svg) << scratch;
        std::vector<std::string> failures;
        EXPECT_FALSE(art::check_zone_groups(KORVANTA_RSVG_CONVERT, svg.string(), checked, dir.string(), failures))
            << c.what;
        ASSERT_EQ(failures.size(), 1u) << c.what;
        EXPECT_EQ(failures[0].rfind("Parts store:", 0), 0u) << failures[0];
        EXPECT_NE(failures[0].find(c.expected), std::string::npos) << c.what << ": " << failures[0];
    }
}

// An outline must lie in its zone where its highlight can draw it and leave
// the zones that win over it alone: a zone, a place or a later zone moved
// against the outlines is caught.
TEST(HubDrawings, OutlineCheckCatchesAnOutlineOutOfItsZone) {
    struct Case {
        const char* what;
        int zone;
        HubZone changed;
        const char* expected;
    };
    const HubZone& factory = kSiteHubZones[kSiteFactoryZone];
    const HubZone& store = kSiteHubZones[kSitePartsStoreZone];
    const Case cases[] = {
        {"the factory's zone narrower", kSiteFactoryZone,
         {factory.name, factory.x1, factory.y1, factory.x2 - 10, factory.y2, factory.active, factory.hover_art,
          factory.hover_x, factory.hover_y},
         "Factory: its outline leaves its zone"},
        {"the factory's highlight further right", kSiteFactoryZone,
         {factory.name, factory.x1, factory.y1, factory.x2, factory.y2, factory.active, factory.hover_art,
          factory.hover_x + 20, factory.hover_y},
         "Factory: its outline starts left of or above its highlight's place"},
        {"the parts store's zone wider", kSitePartsStoreZone,
         {store.name, store.x1 - 20, store.y1, store.x2, store.y2, store.active, store.hover_art, store.hover_x - 20,
          store.hover_y},
         "Assembly hall: its outline reaches into the zone of Parts store"},
    };
    EXPECT_TRUE(check_object_frames(kHubPictures[0]).empty());
    for (const Case& c : cases) {
        HubZone zones[kSiteHubZoneCount + 1];
        std::copy(std::begin(kSiteHubZones), std::end(kSiteHubZones), zones);
        zones[c.zone] = c.changed;
        const std::vector<std::string> failures = check_object_frames({"dev_site_hub", zones, kSiteHubZoneCount, true});
        EXPECT_NE(std::find(failures.begin(), failures.end(), c.expected), failures.end()) << c.what;
    }
}

TEST(HubDrawings, ZoneGroupIdsNameTheirZones) {
    const struct {
        const char* name;
        const char* id;
    } cases[] = {{"Factory", "factory"}, {"Bank / sponsors", "bank-sponsors"}, {"Season history", "season-history"},
                 {" Odd  name! ", "odd-name"}};
    for (const auto& c : cases) EXPECT_EQ(art::zone_group_id(c.name), c.id) << c.name;
}

// The built pictures: in every zone the object is drawn in several colours
// (a panel with a label would be one face colour and its ink).
TEST(HubDrawings, BuiltPicturesShowADrawnObjectInEveryZone) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    ASSERT_TRUE(load_catalogue(std::string(KORVANTA_SOURCE_DIR) + "/content/resources.tsv", entries, &error)) << error;
    const struct {
        const char* entry;
        const HubPicture& hub;
    } pictures[] = {{"dev_site_hub_picture", kHubPictures[0]},
                    {"headquarters_hub_picture", kHubPictures[1]},
                    {"race_office_picture", kHubPictures[2]}};
    for (const auto& p : pictures) {
        const auto it = std::find_if(entries.begin(), entries.end(), [&](const CatalogueEntry& e) { return e.name == p.entry; });
        ASSERT_NE(it, entries.end()) << p.entry;
        std::ifstream f(std::filesystem::path(KORVANTA_GAME_DIR) / "QX_E.RSC", std::ios::binary);
        f.seekg(it->offset);
        writers::Bytes b(400 * 1024);
        f.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
        b.resize(static_cast<size_t>(f.gcount()));
        ASSERT_GE(b.size(), 4u);
        const size_t size = b[0] | (b[1] << 8) | (b[2] << 16) | (size_t{b[3]} << 24);
        ASSERT_LE(size + 4, b.size()) << p.entry;
        writers::DecodedPicture picture;
        ASSERT_TRUE(writers::decode_pcx(b.data() + 4, size, picture, &error)) << p.entry << ": " << error;
        ASSERT_EQ(picture.width, 640);
        ASSERT_EQ(picture.height, 480);
        const auto& pixels = picture.pixels;
        for (const art::ZoneRect& z : hub_zone_rects(p.hub)) {
            std::set<uint8_t> colours;
            for (int y = z.y1; y <= z.y2; ++y)
                for (int x = z.x1; x <= z.x2; ++x) colours.insert(pixels[static_cast<size_t>(y) * 640 + x]);
            EXPECT_GE(colours.size(), 8u) << p.entry << " " << z.name;
            // Drawn in the screen's own colours; the team's colours (192 ..,
            // which the palette replaces per team) only where the team's car
            // stands: in the hall's gate and on the test track.
            const bool car_zone = z.name == "Assembly hall" || z.name == "Test drive";
            const bool team_paint = std::any_of(colours.begin(), colours.end(), [](uint8_t c) { return c >= 192; });
            EXPECT_TRUE(!team_paint || car_zone) << p.entry << " " << z.name;
            EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [](uint8_t c) { return c < 192 || (c >= 193 && c <= 206); }))
                << p.entry << " " << z.name << ": a team colour off the team's ramp";
        }
    }
}

} // namespace
