// The car development screens' own words, as the pictures print them (the
// content build's list of every picture's labels): the wind tunnel's wing
// angles, the loading's captions and warning, the production orders' result
// caption and the mark of an order the player placed himself.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "program_run_support.h"
#include "test_support.h"

namespace {

// The labels of a picture (or of a sprite set's frame) at a resource offset.
std::vector<std::string> labels_of(uint32_t offset, int frame) {
    std::vector<std::string> out;
    for (const PictureLabel& l : read_picture_labels())
        if (l.offset == offset && l.frame == frame) out.push_back(l.text);
    return out;
}

bool has(const std::vector<std::string>& labels, const std::string& text) {
    for (const std::string& l : labels)
        if (l == text) return true;
    return false;
}

} // namespace

TEST(DevelopmentWords, EachPictureSaysWhatItsScreenSays) {
    struct Case {
        const char* where;
        uint32_t offset;
        int frame;
        std::vector<std::string> says, not_says;
    };
    const Case cases[] = {
        {"the wind tunnel's wing angles", rsc::wind_tunnel_picture, 0, {"Rear", "Front"}, {"Rear wing", "Front wing"}},
        {"the loading's captions", rsc::departure_request_picture, 0, {"Car", "Tyres"}, {"Cars"}},
        {"the loading's full transporter", rsc::loading_warnings, 1, {"full"}, {"Transporter full"}},
        {"the new order's result", rsc::e14_picture, 0, {"Result", "Days", "Quality", "Cost"}, {}},
        {"the orders in production", rsc::production_page2_picture, 0, {"Individually developed"},
         {"* ordered by the development engineer"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> labels = labels_of(c.offset, c.frame);
        ASSERT_FALSE(labels.empty()) << c.where;
        for (const std::string& t : c.says) EXPECT_TRUE(has(labels, t)) << c.where << ": \"" << t << "\"";
        for (const std::string& t : c.not_says) EXPECT_FALSE(has(labels, t)) << c.where << ": no \"" << t << "\"";
    }
}
