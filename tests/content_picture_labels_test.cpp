// The texts the art prints on the screens' pictures (the content build's
// list beside the game folder, which the screens' text check reads): each
// drawn whole, not half under what the art drew after it, and the
// newspaper's page a printed page with nothing on it that looks like a
// button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "content/resources.h"
#include "test_support.h"

namespace {

struct Label {
    uint32_t picture = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int hidden = 0;
    std::string text;
};

std::vector<Label> read_labels() {
    const std::string text =
        read_text_file(std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "picture-labels.txt");
    std::vector<Label> out;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        Label l;
        unsigned picture = 0;
        int colour = 0, used = 0;
        if (std::sscanf(line.c_str(), "0x%x %d %d %d %d %d %d %n", &picture, &l.x1, &l.y1, &l.x2, &l.y2, &colour, &l.hidden,
                        &used) != 7)
            continue;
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
        named(rsc::bank_request_picture, "Exit"), named(rsc::bank_request_picture, "Leave"),
        named(rsc::bank_request_picture, "Credit desk"),
        // A pixel or three of a label under a frame's line.
        named(rsc::two_way_choice_picture, "Sponsor contacts"), named(rsc::race_dates_picture, "Skip"),
        named(rsc::laptop_picture, "Speed this lap (km/h)"), named(rsc::telemetry_graph_picture, "Sequence"),
        named(rsc::car_setup_picture, "Laps"), named(rsc::car_setup_picture, "Race laps"),
        named(rsc::car_setup_picture, "+"), named(rsc::car_setup_picture, "-"),
        named(rsc::section_leaders_picture, "0 %"),
        // The section staff's headings under the panel below them.
        named(rsc::section_staff_picture, "Wage"), named(rsc::section_staff_picture, "Employed"),
        named(rsc::section_staff_picture, "Offered wage"), named(rsc::section_staff_picture, "Premium per point"),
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
