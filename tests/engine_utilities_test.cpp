/*
 * Table-driven tests for the engine's formatting and utility routines: money and time strings,
 * float rounding and percent arithmetic, text fitting by glyph widths, string helpers, swaps, the
 * random generator and the month count to the end of a season. Each loop streams its input into
 * the failure message, so a failing row names itself. The last test points the game-link question
 * hooks at lambdas that read file-scope variables, and it restores the hooks when it finishes.
 */
#include <gtest/gtest.h>

#include "test_support.h"

#include <climits>
#include <cstring>
#include <string>

#include "engine/fonts.h"
#include "engine/format.h"
#include "engine/random.h"
#include "engine/utilities.h"
#include "engine/game_link.h"

// Digits are grouped in threes with "." but the group above the millions is never split, so
// 1234567890 gives "1234.567.890". INT_MIN is formatted in full, and both money formatters must
// give the same text.
TEST(Format, MoneyGroupsThousandsButNotMillions) {
    struct Case {
        int32_t value;
        const char* money;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {-12, "-12"},
        {1000, "1.000"},
        {1005, "1.005"},
        {12345, "12.345"},
        {-1234, "-1.234"},
        {1000000, "1.000.000"},
        {1234567, "1.234.567"},
        {-15000000, "-15.000.000"},
        {1234567890, "1234.567.890"},
        {INT_MIN, "-2147.483.648"},
    };
    for (const Case& c : cases) {
        char text[kFormatBufferSize];
        format_money(text, c.value);
        EXPECT_STREQ(text, c.money) << c.value;
        format_money_copy(text, c.value);
        EXPECT_STREQ(text, c.money) << c.value;
    }
}

// Padded money is always eight digits with leading zeros. Times are in hundredths: 45678 is 456 s
// and 78 hundredths, i.e. 7 min 36 s, giving "0:07:36.78". The hms form pads the hour to two
// digits and drops the hundredths.
TEST(Format, PaddedMoneyAndTimes) {
    struct Case {
        int32_t value;
        const char* padded;
    } money[] = {{0, "00.000.000"}, {5000, "00.005.000"}, {1234567, "01.234.567"}, {99999999, "99.999.999"}};
    for (const Case& c : money) {
        char text[kFormatBufferSize];
        format_money_padded(text, c.value);
        EXPECT_STREQ(text, c.padded) << c.value;
    }
    struct Time {
        int32_t hundredths;
        const char* full;
        const char* hms;
    } times[] = {
        {0, "0:00:00.00", "00:00:00"},
        {45678, "0:07:36.78", "00:07:36"},
        {360000, "1:00:00.00", "01:00:00"},
        {3240000, "9:00:00.00", "09:00:00"},
        {8639999, "23:59:59.99", "23:59:59"},
    };
    for (const Time& t : times) {
        char text[kFormatBufferSize];
        format_time_hundredths(t.hundredths, text);
        EXPECT_STREQ(text, t.full) << t.hundredths;
        format_time_hms(t.hundredths, text);
        EXPECT_STREQ(text, t.hms) << t.hundredths;
    }
}

// Positive values round half up. Negatives are cut toward zero, so -2.7 gives -2 and -0.5 gives 0.
TEST(Utilities, RoundToIntHalvesUpAndCutsNegativesTowardZero) {
    struct Case {
        float v;
        int32_t expected;
    } cases[] = {{2.5f, 3}, {2.49f, 2}, {0.5f, 1}, {0.0f, 0}, {7.0f, 7}, {-2.7f, -2}, {-0.5f, 0}, {-3.0f, -3},
                 // Beyond the range: held at its ends, never wrapped.
                 {3.0e9f, INT32_MAX}, {-3.0e9f, INT32_MIN}};
    for (const Case& c : cases) EXPECT_EQ(round_to_int(c.v), c.expected) << c.v;
}

TEST(Utilities, PercentAndRatioGoThroughSinglePrecision) {
    EXPECT_EQ(apply_percent(15000000, 7), 1050000);
    EXPECT_EQ(apply_percent(1000, -5), -50);
    // The ratio is scaled to 100000 and capped there: 1 / 3 gives 33333, while 300 / 200 still
    // gives 100000.
    EXPECT_EQ(apply_percent(199, 50), 99);   // 99.5 cut toward zero
    // 123,456,789 is not a single-precision value: the product is rounded to
    // the nearest float (123,456,792) before the cut.
    EXPECT_EQ(apply_percent(123456789, 100), 123456792);
    EXPECT_EQ(compute_ratio_100000(50, 200), 25000);
    EXPECT_EQ(compute_ratio_100000(300, 200), 100000);
    EXPECT_EQ(compute_ratio_100000(200, 200), 100000);
    EXPECT_EQ(compute_ratio_100000(1, 3), 33333);
    EXPECT_EQ(compute_ratio_100000(0, 7), 0);
    EXPECT_EQ(compute_ratio_100000(-5, 0), INT32_MIN);   // held in range, not undefined
}

// fit_text cuts the string in place and returns the width kept: a limit of 13 keeps "Ab" (12),
// because a third 6-wide glyph would reach 18. A limit of 0 leaves an empty string.
TEST(Utilities, FitTextCutsFromTheEnd) {
    init_char_map();
    init_font_a_widths();
    char text[32];
    std::strcpy(text, "Abc");   // widths 6 + 6 + 6
    EXPECT_EQ(fit_text(0, text, 100, g_font_a_widths), 18);
    EXPECT_STREQ(text, "Abc");
    EXPECT_EQ(fit_text(0, text, 13, g_font_a_widths), 12);
    EXPECT_STREQ(text, "Ab");
    EXPECT_EQ(fit_text(0, text, 0, g_font_a_widths), 0);
    EXPECT_STREQ(text, "");

    // Mode 1 measures by glyph number; a character without glyph counts as "?".
    uint8_t glyph_widths[256] = {};
    glyph_widths[g_char_map['A']] = 5;
    glyph_widths[kQuestionMarkGlyph] = 7;
    // The literal is split so the hex escape \x01 does not swallow the following "A".
    std::strcpy(text, "A\x01" "A");
    // The glyphs measure 5 + 7 = 12, which fits the limit; the last "A" would bring the width to
    // 17.
    EXPECT_EQ(fit_text(1, text, 12, glyph_widths), 12);
    EXPECT_STREQ(text, "A\x01");
}

TEST(Utilities, Strings) {
    // The data directory is prefixed with a backslash separator.
    EXPECT_EQ(make_data_path("TEAMS.DAT"), "DATA97_E\\TEAMS.DAT");

    char joined[8];
    join_strings(joined, sizeof joined, "abc", "de");
    EXPECT_STREQ(joined, "abcde");
    join_strings(joined, sizeof joined, "abcdef", "ghij");
    EXPECT_STREQ(joined, "abcdefg");   // cut to the buffer

    struct Pad {
        const char* text;
        int32_t width;
        const char* expected;
    } pads[] = {{"7", 3, "007"}, {"123", 3, "123"}, {"1234", 3, "1234"}, {"", 2, "00"}};
    for (const Pad& p : pads) {
        char text[16];
        std::strcpy(text, p.text);
        // Text shorter than the width gets leading zeros, "" becomes "00", and text already at or
        // above the width is left unchanged.
        pad_string_left(text, sizeof text, "0x", p.width);
        EXPECT_STREQ(text, p.expected) << p.text;
    }

    struct Delete {
        int32_t position, n;
        const char* expected;
    } deletes[] = {{1, 2, "adef"}, {0, 0, "abcdef"}, {2, -1, "abcdef"}, {4, 9, "abcd"}, {9, 1, "abcdef"}};
    for (const Delete& d : deletes) {
        char text[16] = "abcdef";
        delete_chars_at(text, d.position, d.n);
        EXPECT_STREQ(text, d.expected) << d.position << "," << d.n;
    }
}

TEST(Utilities, Swaps) {
    int32_t a = 3, b = -9;
    swap_ints(&a, &b);
    EXPECT_EQ(a, -9);
    EXPECT_EQ(b, 3);
    a = 16777216;
    b = 12;
    // 16777216 is 2^24, the largest power of two up to which every integer is exact in single
    // precision, so the values must survive the float swap.
    swap_ints_via_float(&a, &b);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 16777216);

    int32_t first[4] = {5, 1, 2, 3}, second[4] = {6, 7, 8, 9}, kept[4] = {1, 0, 0, 0};
    swap_int4_entries(first, second);
    EXPECT_EQ(first[0], 6);
    EXPECT_EQ(second[3], 3);
    swap_int4_entries(first, kept);   // entries marked 1 stay in place
    EXPECT_EQ(first[0], 6);
    EXPECT_EQ(kept[0], 1);
}

// The twin replays the generator's linear congruential step and takes bits 16 to 30 as r, in
// 0..32767. With lo 10 and hi 17 the span is 8, so r = 32767 would give 18 and is held at 17.
TEST(Random, RangeFollowsTheFormulaForEachDraw) {
    // random_range draws lo + r * (hi - lo + 1) / 32767 from the same raw
    // value r that random_next would give, limited to hi.
    for (uint32_t seed : {1u, 77u, 123456789u}) {
        random_seed(seed);
        uint32_t twin = seed;
        for (int i = 0; i < 1000; ++i) {
            twin = twin * 1103515245u + 12345u;
            int32_t r = static_cast<int32_t>((twin >> 16) & 0x7FFF);
            int32_t expected = 10 + r * 8 / 32767;
            if (expected > 17) expected = 17;
            ASSERT_EQ(random_range(10, 17), expected);
        }
    }
    random_seed(1);
    // With seed 1 the first state is 1103527590, whose bits 16 to 30 are 16838.
    EXPECT_EQ(random_below(32767), 16838);   // n = 32767 gives the raw value
}

namespace {
// The hook lambdas capture nothing and read these values instead.
int32_t g_test_month = 1;
int32_t g_test_season_ended = 0;
}

// From month m with the season still open, n = 1 gives 12 − m. Each further season adds 12, and an
// already ended season adds 12 as well, so month 3, ended, n = 3 gives 9 + 24 + 12 = 45. n = 0
// counts the same as n = 1.
TEST(Utilities, MonthsToSeasonEndCountTheFinishedSeasonOut) {
    g_game_questions.current_month = [] { return g_test_month; };
    g_game_questions.season_ended = [] { return g_test_season_ended; };
    struct Case {
        int32_t month, ended, n, months;
    } cases[] = {{3, 0, 1, 9}, {3, 1, 1, 21}, {3, 0, 2, 21}, {3, 1, 3, 45}, {12, 0, 1, 0}, {1, 0, 0, 11}};
    for (const Case& c : cases) {
        g_test_month = c.month;
        g_test_season_ended = c.ended;
        EXPECT_EQ(count_months_to_season_end(c.n), c.months) << c.month << "," << c.ended << "," << c.n;
    }
    // Puts the default hooks back so later tests do not read these variables.
    restore_game_hooks();
}
