// The texts the art prints on the screens' pictures (the content build's
// list beside the game folder, which the screens' text check reads): each
// drawn whole, not half under what the art drew after it, and the
// newspaper's page a printed page with nothing on it that looks like a
// button; the captions of the markets' filter buttons within them; and the
// sponsors' logos their names whole, clear of their frames, in type that reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/resources.h"
#include "office/market_layout.h"
#include "office/sponsor_layout.h"
#include "test_paths.h"
#include "test_support.h"
#include "tools/writers/catalogue.h"

namespace {

struct Label {
    uint32_t picture = 0;
    int frame = 0;   // 0: the picture's; else a sprite set's frame
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int hidden = 0, cut = 0;
    std::string text;
};

// The pictures' labels (frame 0), or with `frames` the sprite sets' too.
std::vector<Label> read_labels(bool frames = false) {
    const std::string text =
        read_text_file(std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "picture-labels.txt");
    std::vector<Label> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Label l;
        unsigned picture = 0;
        int colour = 0, used = 0;
        if (std::sscanf(line.c_str(), "0x%x %d %d %d %d %d %d %d %d %n", &picture, &l.frame, &l.x1, &l.y1, &l.x2, &l.y2,
                        &colour, &l.hidden, &l.cut, &used) != 9)
            continue;
        if (l.frame != 0 && !frames) continue;
        l.picture = picture;
        l.text = line.substr(static_cast<size_t>(used));
        out.push_back(l);
    }
    return out;
}

std::string named(uint32_t picture, const std::string& text) {
    char s[24];
    std::snprintf(s, sizeof s, "0x%X ", picture);
    return s + text;
}

} // namespace

// A label the art draws over in part reads cut. The list holds those not
// mended yet, and only shrinks.
TEST(PictureLabels, EachIsDrawnWhole) {
    const std::vector<Label> labels = read_labels();
    ASSERT_GT(labels.size(), 500u);
    const std::vector<std::string> known = {
        // The bank hall's signs under its counters and doors.
        named(rsc::bank_request_picture, "QX CreditBank"), named(rsc::bank_request_picture, "Credits"),
        named(rsc::bank_request_picture, "Savings"), named(rsc::bank_request_picture, "Exchange"),
        named(rsc::bank_request_picture, "Leave"),
        named(rsc::bank_request_picture, "Credit desk"),
        // A pixel or three of a label under a frame's line.
        named(rsc::two_way_choice_picture, "Sponsor contacts"), named(rsc::race_dates_picture, "Skip"),
        named(rsc::laptop_picture, "Speed this lap (km/h)"), named(rsc::telemetry_graph_picture, "Sequence"),
        named(rsc::car_setup_picture, "Laps"), named(rsc::car_setup_picture, "Race laps"),
        named(rsc::car_setup_picture, "+"), named(rsc::car_setup_picture, "-"),
        named(rsc::race_notice_retirement_picture, "Click to continue"),
    };
    std::vector<std::string> found;
    for (const Label& l : labels)
        if (l.hidden > 0) found.push_back(named(l.picture, l.text));
    for (const std::string& f : found)
        EXPECT_NE(std::find(known.begin(), known.end(), f), known.end()) << "a label drawn over by the art: " << f;
    for (const std::string& k : known)
        EXPECT_NE(std::find(found.begin(), found.end(), k), found.end()) << "whole now, take it off the list: " << k;
}

// Every logo of a sponsor or supplier, from the car's smallest advertising
// tags (24 x 10) to the offer screens' (56 x 56), holds its name, or the
// short form that fits, whole and in letters that read: no ink off the tile
// (the small supplier logos cut "Corsavia" and "Carbostrand" at their edges),
// none on its frame and bevel nor, from 20 rows, touching them ("Arkwell"
// stood on the frame), the shadow one pixel right and below included, and
// each line at least as tall as capitals of 9 pixels (7 rows; smaller type
// blurs: the tags read "Norvek" as "Norrek"). A tile of 12 rows and more is
// framed, one of 16 bevelled inside its frame.
TEST(PictureLabels, SponsorLogosHoldTheirNamesWholeAndReadable) {
    std::vector<CatalogueEntry> entries;
    std::string error;
    ASSERT_TRUE(load_catalogue(std::string(KORVANTA_SOURCE_DIR) + "/content/resources.tsv", entries, &error)) << error;
    const std::vector<Label> labels = read_labels(true);
    int logos = 0;
    for (const CatalogueEntry& e : entries) {
        if (e.file != "QX_E" || e.name.rfind("sponsor_", 0) != 0 || e.notes.find(", sponsor ") == std::string::npos)
            continue;
        ++logos;
        const int w = e.width, h = e.height;
        const int border = h >= 16 ? 2 : h >= 12 ? 1 : 0, clear = h >= 20 ? 1 : 0, shadow = border > 0 ? 1 : 0;
        const int lo = border + clear;
        int lines = 0;
        for (const Label& l : labels) {
            if (l.picture != e.offset) continue;
            ++lines;
            const std::string where = e.name + " \"" + l.text + "\"";
            EXPECT_EQ(l.cut, 0) << where << " cut at the tile's edge";
            EXPECT_EQ(l.hidden, 0) << where << " drawn over";
            EXPECT_TRUE(l.x1 >= lo && l.y1 >= lo && l.x2 + shadow <= w - 1 - lo && l.y2 + shadow <= h - 1 - lo)
                << where << " at " << l.x1 << "," << l.y1 << ".." << l.x2 << "," << l.y2 << " on the frame of " << w
                << " x " << h;
            EXPECT_GE(l.y2 - l.y1 + 1, 7) << where << " in letters too small to read";
        }
        EXPECT_GE(lines, 1) << e.name << " shows no name";
    }
    EXPECT_EQ(logos, 85 * 9);
}

// The supplier offer's heading, the number of engines or tyres at (115, 28)
// and the kind at (158, 29), fills the row down to y 44: the picture's
// captions keep out of it (the share bar's stood under the "1000").
TEST(PictureLabels, TheSupplierOffersCaptionsKeepClearOfItsHeading) {
    int captions = 0;
    for (const Label& l : read_labels()) {
        if (l.picture != rsc::supplier_offers_picture) continue;
        ++captions;
        const bool in_heading_row = l.x1 < 300 && l.x2 >= 115 && l.y1 <= 44 && l.y2 >= 28;
        EXPECT_FALSE(in_heading_row) << l.text << " at " << l.x1 << ", " << l.y1;
    }
    EXPECT_GT(captions, 5);
}

// The design view's result labels stand in one height of type: "Development
// time" as tall as "Design name" beside it, in both modes (at 8 pixels,
// squeezed into its place, its letters blurred: "Jevelopment").
TEST(PictureLabels, TheDesignViewsResultLabelsShareOneHeight) {
    for (int frame : {1, 2}) {
        int development = 0, name = 0;
        for (const Label& l : read_labels(true)) {
            if (l.picture != rsc::dv_mode_labels || l.frame != frame) continue;
            if (l.text == "Development time") development = l.y2 - l.y1 + 1;
            if (l.text == "Design name") name = l.y2 - l.y1 + 1;
        }
        ASSERT_GT(name, 0) << "frame " << frame;
        EXPECT_EQ(development, name) << "frame " << frame;
    }
}

// The offer screens' heading ("Sponsor offer", "Supplier offer") stands
// clear above the sponsor's name the screen writes under it: its
// descenders touched the name's capitals.
TEST(PictureLabels, TheOfferHeadingsStandClearAboveTheSponsorsName) {
    const struct {
        uint32_t picture;
        const char* heading;
    } offers[] = {{rsc::sponsor_offer_picture, "Sponsor offer"}, {rsc::supplier_offers_picture, "Supplier offer"}};
    for (const auto& o : offers) {
        int found = 0;
        for (const Label& l : read_labels()) {
            if (l.picture != o.picture || l.text != o.heading) continue;
            ++found;
            EXPECT_LT(l.y2, sponsor_layout::kOfferNameY - 2) << o.heading << ": two rows of paper above the name";
            EXPECT_GE(l.x1, sponsor_layout::kOfferNameX) << o.heading;
        }
        EXPECT_EQ(found, 1) << o.heading;
    }
}

// The test drive's choices of who goes and where to switch read as one set,
// each caption in the same size: "Technical director" stood in a much
// smaller one than "Whole team" beside it. Their capitals and ascenders
// stand as high; a caption with descenders reaches their depth further.
TEST(PictureLabels, TheTestDrivesChoicesReadInOneSize) {
    const auto height = [](const char* text) {
        for (const Label& l : read_labels())
            if (l.picture == rsc::test_drive_picture && l.text == text) {
                EXPECT_EQ(l.hidden + l.cut, 0) << text;
                return l.y2 - l.y1 + 1;
            }
        ADD_FAILURE() << "no caption " << text;
        return 0;
    };
    const int plain = height("Technical director");
    EXPECT_GT(plain, 0);
    EXPECT_EQ(height("Whole team"), plain);
    for (const char* descending : {"Assembly hall", "Transporter"}) {
        EXPECT_GE(height(descending), plain) << descending;
        EXPECT_LE(height(descending), plain + 2) << descending;
    }
}

// The page prints its masthead, its kicker and the
// stories; the date, the headline, the picture and the leave button are the
// screen's.
TEST(PictureLabels, TheNewspaperIsAPrintedPage) {
    const std::vector<std::string> masthead = {"THE PADDOCK", "Motor racing news every race week", "Edition",
                                               "Special report"};
    int printed = 0;
    for (const Label& l : read_labels()) {
        if (l.picture != rsc::newspaper_picture) continue;
        ++printed;
        EXPECT_NE(std::find(masthead.begin(), masthead.end(), l.text), masthead.end()) << "on the page: " << l.text;
    }
    EXPECT_EQ(printed, static_cast<int>(masthead.size()));
}

// The recordings' list: each column's heading (erase, A, B) over its keys,
// and none on the console's status lamp in the corner (x 603..610, y 13..20).
TEST(PictureLabels, TheRecordingsHeadingsStandOverTheirColumns) {
    struct Column {
        const char* heading;
        int x1, x2;
    };
    const Column columns[] = {{"erase", 423, 499}, {"A", 506, 544}, {"B", 553, 591}};
    for (const Column& col : columns) {
        int found = 0;
        for (const Label& l : read_labels()) {
            if (l.picture != rsc::telemetry_choice_picture || l.y1 > 40) continue;
            EXPECT_FALSE(l.x2 >= 603 && l.y1 <= 20 && l.y2 >= 13) << l.text << " on the lamp";
            if (l.text != col.heading) continue;
            ++found;
            EXPECT_GE(l.x1, col.x1) << l.text;
            EXPECT_LE(l.x2, col.x2) << l.text;
        }
        EXPECT_EQ(found, 1) << col.heading;
    }
}

// The stock overview names each of the sixteen kinds as the store does.
TEST(PictureLabels, TheStockOverviewNamesTheKindsInTheStoresWords) {
    std::set<std::string> names;
    for (const Label& l : read_labels())
        if (l.picture == rsc::store_stock_overview && l.hidden == 0) names.insert(l.text);
    for (const char* kind : {"Monocoque", "Rear wing", "Front wing", "Tyre sets", "Rear", "Radiator", "Suspension", "Gearbox",
                             "Hood", "Ground plate", "Fuel tank", "Nose", "Sides", "Electronics", "Brakes", "Engines"})
        EXPECT_EQ(names.count(kind), 1u) << kind;
}

// The markets' filter buttons are 12 pixels high: each caption keeps below
// the button's top edge and its light line (the captions' tops stood on the
// edge and read cut).
TEST(PictureLabels, TheMarketsFilterCaptionsFitTheirButtons) {
    namespace MK = market_layout;
    for (const uint32_t set : {rsc::driver_market_filters, rsc::engineer_market_filters}) {
        std::ifstream in(std::filesystem::path(KORVANTA_GAME_DIR) / "QX_E.RSC", std::ios::binary);
        in.seekg(set);
        int32_t head[5] = {};
        in.read(reinterpret_cast<char*>(head), sizeof head);
        const int32_t w = head[1], h = head[2];
        ASSERT_EQ(w, MK::kFilterPanel.x2 - MK::kFilterPanel.x1 + 1);
        ASSERT_EQ(head[4], w * h);
        std::vector<uint8_t> px(static_cast<size_t>(w) * h);
        in.read(reinterpret_cast<char*>(px.data()), static_cast<std::streamsize>(px.size()));
        std::vector<MK::Button> buttons;
        if (set == rsc::driver_market_filters) {
            buttons.insert(buttons.end(), std::begin(MK::kKinds), std::end(MK::kKinds));
            buttons.insert(buttons.end(), std::begin(MK::kContracts), std::end(MK::kContracts));
        } else {
            buttons.insert(buttons.end(), std::begin(MK::kJobs), std::end(MK::kJobs));
        }
        for (const MK::Button& b : buttons)
            for (int32_t row = b.r.y1; row <= b.r.y1 + 1; ++row) {   // the edge and its light line
                const int32_t y = row - MK::kFilterPanel.y1;
                std::set<uint8_t> colours;
                for (int32_t x = b.r.x1 + 2; x <= b.r.x2 - 2; ++x)
                    colours.insert(px[static_cast<size_t>(y) * w + (x - MK::kFilterPanel.x1)]);
                EXPECT_EQ(colours.size(), 1u) << b.label << " row " << row;
            }
    }
}
