// The faces' generator: a look for each person that fits the person and no
// other's, the same every build; the sheet puts the drawn parts together in
// each face's own colours and names a part it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "test_support.h"
#include "tools/facegen/face_sheet.h"

namespace {

bool wears(const FaceLook& look, const std::string& prefix) {
    return std::any_of(look.parts.begin(), look.parts.end(), [&](const std::string& p) { return p.rfind(prefix, 0) == 0; });
}

std::string parts_text() { return read_text_file(std::string(KORVANTA_SOURCE_DIR) + "/content/faces/face_parts.svg"); }

} // namespace

TEST(FaceLooks, EachPersonGetsALookOfHisOwnThatFitsHim) {
    std::vector<FacePerson> drivers(59), engineers(76);
    for (size_t i = 0; i < drivers.size(); ++i) drivers[i] = {20 + static_cast<int>(i % 16), 165 + static_cast<int>(i % 20), 58 + static_cast<int>(i % 15)};
    for (size_t i = 0; i < engineers.size(); ++i) engineers[i] = {30 + static_cast<int>(i % 36), 178, 80};
    const std::vector<FaceLook> looks = choose_face_looks(drivers, engineers, 1234);
    ASSERT_EQ(looks.size(), drivers.size() + engineers.size());
    std::set<std::pair<std::vector<std::string>, std::vector<std::pair<std::string, std::string>>>> seen;
    for (size_t i = 0; i < looks.size(); ++i) {
        const FaceLook& look = looks[i];
        const bool engineer = i >= drivers.size();
        const FacePerson& p = engineer ? engineers[i - drivers.size()] : drivers[i];
        SCOPED_TRACE(i);
        EXPECT_TRUE(seen.insert({look.parts, look.colours}).second) << "a look met before";
        EXPECT_EQ(look.cell, face_cell(static_cast<int>(engineer ? i - drivers.size() : i) + 1, engineer));
        // Drivers in overalls (or a team polo), engineers in shirts and
        // jackets; only drivers wear a helmet.
        EXPECT_EQ(wears(look, "body-suit"), !engineer && !wears(look, "body-polo"));
        EXPECT_FALSE(engineer && (wears(look, "body-suit") || wears(look, "wear-helmet")));
        EXPECT_FALSE(!engineer && (wears(look, "body-shirt-tie") || wears(look, "body-jacket")));
        // The years show.
        EXPECT_TRUE(wears(look, p.age >= 55 ? "age-old" : p.age >= 40 ? "age-middle" : "age-young"));
    }
    // The same seed, the same faces.
    const std::vector<FaceLook> again = choose_face_looks(drivers, engineers, 1234);
    for (size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(again[i].parts, looks[i].parts);
}

TEST(FaceSheet, FacesTakeTheirOwnColoursAndAMissingPartIsNamed) {
    const std::string library = parts_text();
    ASSERT_FALSE(library.empty());
    FaceLook look;
    look.cell = 13;
    look.parts = {"backdrop-plain", "body-suit", "neck", "ears", "head-oval", "eyes-round", "mouth-smile", "hair-short"};
    look.colours = {{"#e8b48a", "#101112"}, {"#c8281e", "#e8b48a"}, {"#4a3020", "#202122"}};
    std::string svg, error;
    ASSERT_TRUE(compose_face_sheet(library, {look}, svg, error)) << error;
    // Cell 13: column 3 of the second row. The skin's key gives way to the
    // face's colour, even where the overalls' colour happens to be that key.
    EXPECT_NE(svg.find("<svg x=\"450\" y=\"150\""), std::string::npos);
    EXPECT_NE(svg.find("#101112"), std::string::npos);
    EXPECT_NE(svg.find("#202122"), std::string::npos);
    const size_t face = svg.find("<svg x=\"450\"");
    EXPECT_NE(svg.find("#e8b48a", face), std::string::npos);   // the overalls
    EXPECT_EQ(svg.find("#c8281e", face), std::string::npos);
    look.parts.push_back("hair-none-such");
    EXPECT_FALSE(compose_face_sheet(library, {look}, svg, error));
    EXPECT_NE(error.find("hair-none-such"), std::string::npos) << error;
}
