// Names in places with a second row: a name stays on one row while it fits
// there (as it is, by its initial or as the short name), and only a name
// that does not goes on to the second, broken by words where it has them;
// a design's name keeps its version on one row.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "development/name_rows.h"
#include "engine/fonts.h"
#include "engine/text.h"

namespace {

struct RowWidths {
    uint8_t widths[256];
    RowWidths() {
        init_char_map();
        for (uint8_t& w : widths) w = 6;
        widths[g_char_map[static_cast<uint8_t>('W')]] = 8;
        widths[g_char_map[static_cast<uint8_t>(' ')]] = 3;
        widths[g_char_map[static_cast<uint8_t>('.')]] = 3;
    }
};

} // namespace

TEST(NameRows, PersonNameTakesTheSecondRowOnlyWhenOneRowCannotHoldIt) {
    const RowWidths f;
    struct Case {
        const char* name;
        const char* short_name;
        int32_t width;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Ann Lee", "LEE", 90, "Ann Lee", ""},                                 // fits as it is
        {"Duncan Merriweather", "MERRIWEATHER", 90, "D. Merriweather", ""},    // by its initial
        {"Duncan Merriweather", "MERRI", 60, "MERRI", ""},                     // the short name
        {"WWWWWWWWWWWWWWWWWWWW", "WWWWWWWWWWWWWWWWWWW", 96, "WWWWWWWWWWWW", "WWWWWWW"},   // short name over both
        {"Duncan Merriweather", "", 60, "Duncan", "Merriweath"},               // no short name: the name by words, cut
        {"", "", 40, "", ""},
    };
    for (const Case& c : cases) {
        char first[48], second[48];
        fit_person_name_to_rows(c.name, c.short_name, c.width, f.widths, first, second, sizeof first);
        EXPECT_STREQ(first, c.first) << c.name << " in " << c.width;
        EXPECT_STREQ(second, c.second) << c.name << " in " << c.width;
        EXPECT_LE(measure_text_width(first, f.widths), c.width) << c.name;
        EXPECT_LE(measure_text_width(second, f.widths), c.width) << c.name;
    }
}

TEST(NameRows, PartNameBreaksByWordsAndADesignKeepsItsVersionOnOneRow) {
    const RowWidths f;
    struct Case {
        const char* name;
        int32_t width;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {"Autark", 60, "Autark", ""},
        {"Valtero VT10 Works", 70, "Valtero VT10", "Works"},                  // by words
        {"WWWWWWWWWWWWWWWWWWWWWWWWWWW", 112, "WWWWWWWWWWWWWW", "WWWWWWWWWWWWW"},   // one word by its letters
        {"WWWWWWWWWWWWWWWWWWWW-12", 112, "WWWWWWWWWWW-12", ""},            // the version kept, one row
        {"Magnus-Marelli auto", 60, "Magnus-Mar", "elli auto"},              // a word wider than a row: by letters
    };
    for (const Case& c : cases) {
        char first[48], second[48];
        fit_part_name_to_rows(c.name, c.width, f.widths, first, second, sizeof first);
        EXPECT_STREQ(first, c.first) << c.name << " in " << c.width;
        EXPECT_STREQ(second, c.second) << c.name << " in " << c.width;
        EXPECT_LE(measure_text_width(first, f.widths), c.width) << c.name;
        EXPECT_LE(measure_text_width(second, f.widths), c.width) << c.name;
    }
}
