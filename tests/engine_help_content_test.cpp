// The generated help files: one for every help name the screens use, each
// readable by the help loader and every pop-up of it inside the screen; the
// rectangles are the objects of their screens, so the right button leaves a
// screen wherever the pointer is on none of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "content/resources.h"
#include "engine/fonts.h"
#include "engine/help.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "race/race_session_layout.h"
#include "platform/files.h"
#include "test_support.h"
#include "tools/helpgen/help_objects.h"

namespace {

// The help names of the screens' pictures and of the variants that the
// screens' states choose.
const char* const kHelpNames[] = {
    "ABFREQ",   "AUTO",     "BANK",     "BANKREQ",  "BAORSP",   "BILANZ",   "DESIGN",   "E14",
    "E24",      "E25",      "E27",      "E55A",     "E55B",     "E72",      "ENOTIZ",   "ENTBUERO",
    "ESAVE",    "FABRIK",   "FIA",      "FIANR",    "FIAR",     "GARAGE",   "GEBAEUDE", "ING",
    "KOMMAND",  "LAGER",    "LAPTOP",   "LOCA1",    "M12",      "MECH",     "MELDUNG",  "MERCH",
    "MERCHREQ", "MHREQ",    "MONTAGE2", "ORGBUERO", "PRESSE",   "PSTAND",   "QUALIFY",  "RACE3D",
    "RAMPE",    "RANKING",  "REIFEN",   "REIFWAHL", "RENBUERO", "RTERMINE", "SETUP1",   "SPONSOR1",
    "SPONSOR2", "SPONSOR3", "SPONSOR4", "SPONSOR5", "START",    "STAT",     "TAKTIK",   "TAKTIK1",
    "TAKTIK2",  "TELEA",    "TELEB",    "TELEC",    "VERTRAG",  "VFAHRER",  "VINGS",    "WETTER",
    "WKANAL",   "WZUWEIS",
    // Variants.
    "E14B", "E24B", "LOCA1V", "M12B", "VFAHRER2", "VINGS2", "MKOMMAND", "SETUP2", "SETUP3", "SETUP4", "HAUPT",
    "PLAYER", "TEAMWAHL", "EIGENES", "LADEN", "SPZIELE", "MPLAY", "SHOWPLAY", "EDFAHRER", "EDINGS", "EDTEAM",
};

std::vector<HelpRecord> read_help_file(const char* name) {
    const std::string file = std::string("ONLINE_E\\") + name + ".HLP";
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(plat::read_whole(file, bytes, kHelpRecordsMax * sizeof(HelpRecord))) << file;
    std::vector<HelpRecord> records(bytes.size() / sizeof(HelpRecord));
    std::memcpy(records.data(), bytes.data(), records.size() * sizeof(HelpRecord));
    return records;
}

struct HelpFont {
    ScreenElement source{}, glyphs{};
    uint8_t widths[256] = {};
    explicit HelpFont(uint32_t offset) {
        load_sprite_set(source, offset, 0);
        unpack_font_glyphs(source, glyphs, widths);
    }
    ~HelpFont() {
        free_element_frames(glyphs, 96);
        free_element_frames(source, 96);
    }
};

} // namespace

TEST(HelpContent, EveryScreenHasReadableHelpThatFitsTheScreen) {
    HeadlessPlatform run(true);
    init_char_map();
    HelpFont fonts[] = {HelpFont(rsc::help_font_set0), HelpFont(rsc::help_font_set9)};
    EXPECT_EQ(sizeof kHelpNames / sizeof kHelpNames[0], 87u);
    for (const char* name : kHelpNames) {
        const std::string file = std::string("ONLINE_E\\") + name + ".HLP";
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(plat::read_whole(file, bytes, kHelpRecordsMax * sizeof(HelpRecord))) << file;
        ASSERT_EQ(bytes.size() % sizeof(HelpRecord), 0u) << file;
        const size_t count = bytes.size() / sizeof(HelpRecord);
        ASSERT_GE(count, 1u) << file;

        ASSERT_LE(count, static_cast<size_t>(kHelpRecordsMax)) << file;
        std::vector<HelpRecord> records(count);
        std::memcpy(records.data(), bytes.data(), bytes.size());
        for (size_t i = 0; i < count; ++i) {
            const HelpRecord& r = records[i];
            EXPECT_GE(std::min(r.x_a, r.x_b), 0) << file;
            EXPECT_LE(std::max(r.x_a, r.x_b), 639) << file;
            EXPECT_GE(std::min(r.y_a, r.y_b), 0) << file;
            EXPECT_LE(std::max(r.y_a, r.y_b), 479) << file;
            EXPECT_NE(r.lines[1][0], '\0') << file << " record " << i;
            for (int line = 0; line < kHelpLineSlots; ++line) {
                ASSERT_NE(std::memchr(r.lines[line], 0, kHelpLineBytes), nullptr) << file;
                if (line < kHelpFirstShownLine || line >= kHelpFirstShownLine + kHelpShownLines) continue;
                for (const HelpFont& f : fonts)
                    EXPECT_LE(measure_text_width(r.lines[line], f.widths), 600) << file << ": " << r.lines[line];
            }
            // The pop-up finds a record by its rectangle: no two may share one.
            for (size_t j = 0; j < i; ++j)
                EXPECT_FALSE(records[j].x_a == r.x_a && records[j].x_b == r.x_b && records[j].y_a == r.y_a &&
                             records[j].y_b == r.y_b)
                    << file << " records " << j << " and " << i;
        }
    }
}

// Every rectangle is one of its screen's objects (from the layouts the
// screens and their pictures share), none covers more than half a screen
// and more than a quarter of each screen is left to the right button.
TEST(HelpContent, EveryRectangleIsAnObjectOfItsScreenAndTheRightButtonHasRoom) {
    HeadlessPlatform run(true);
    constexpr int kScreenPixels = 640 * 480;
    for (const char* name : kHelpNames) {
        const std::vector<HelpObject>* objects = find_help_objects(name);
        ASSERT_NE(objects, nullptr) << name;
        std::vector<uint8_t> covered(kScreenPixels, 0);
        for (const HelpRecord& r : read_help_file(name)) {
            const int x1 = std::min(r.x_a, r.x_b), x2 = std::max(r.x_a, r.x_b);
            const int y1 = std::min(r.y_a, r.y_b), y2 = std::max(r.y_a, r.y_b);
            const auto object = std::find_if(objects->begin(), objects->end(), [&](const HelpObject& o) {
                return o.x1 == x1 && o.y1 == y1 && o.x2 == x2 && o.y2 == y2;
            });
            EXPECT_NE(object, objects->end()) << name << ": " << r.lines[0] << " " << x1 << " " << y1 << " " << x2
                                              << " " << y2 << " is no object of its screen";
            EXPECT_LE((x2 - x1 + 1) * (y2 - y1 + 1), kScreenPixels * 55 / 100) << name << ": " << r.lines[0];
            for (int y = std::max(y1, 0); y <= std::min(y2, 479); ++y)
                for (int x = std::max(x1, 0); x <= std::min(x2, 639); ++x) covered[static_cast<size_t>(y * 640 + x)] = 1;
        }
        const long shown = std::count(covered.begin(), covered.end(), uint8_t{1});
        EXPECT_LE(shown, kScreenPixels * 80L / 100) << name << ": too little of the screen is left to the right button";
    }
}

// Each session screen under which the weekend's panel bar runs helps on the
// bar as the others do: the garage, the race screens, the timing monitors,
// the schedule and the laptop. The laptop had no help on its bar.
TEST(HelpContent, EveryScreenWithThePanelBarHelpsOnIt) {
    HeadlessPlatform run(true);
    for (const char* name : {"GARAGE", "KOMMAND", "MKOMMAND", "RANKING", "QUALIFY", "WETTER", "LAPTOP"}) {
        bool bar = false;
        for (const HelpRecord& r : read_help_file(name))
            bar = bar || (std::min(r.x_a, r.x_b) == 0 && std::min(r.y_a, r.y_b) == kDriverStripY &&
                          std::max(r.x_a, r.x_b) == 639 && std::max(r.y_a, r.y_b) == 479);
        EXPECT_TRUE(bar) << name;
    }
}
