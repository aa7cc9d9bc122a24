// Timing texts and the running order: the time and speed formats, the
// comparators through the one sort they may use, and the race sort's gaps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <string>

#include "engine/random.h"
#include "race/screen_words.h"
#include "race/sim_words.h"
#include "race/standings.h"
#include "race/timing_text.h"
#include "race/track_path.h"
#include "world/weekend_state.h"

namespace {

// Formats into a stack buffer of kTimeTextSize chars and returns a copy, so each case compares a
// whole std::string; hours and pad default to off as in most calls.
std::string race_time(int32_t t, bool hours = false, bool pad = false) {
    char text[kTimeTextSize];
    format_race_time(t, text, sizeof text, hours, pad);
    return text;
}

TEST(RaceTimeFormat, MinutesSecondsAndHours) {
    struct Case {
        int32_t t;
        bool hours, pad;
        const char* text;
    };
    // Times are hundredths of a second: 8345 is 83.45 s, shown as 1 minute 23.45, and 360000 make
    // an hour. With hours on but zero hours, the hour field stays blank before its point; pad
    // writes the leading zero, as in "01" and "  5.01.00".
    const Case cases[] = {
        {8345, false, false, " 1.23.45"},
        {5432, false, false, "  54.32"},
        {932, false, false, "   9.32"},
        {0, false, false, "   0.00"},
        {6000, false, false, " 1.00.00"},
        {5999, false, false, "  59.99"},
        {10 * 360000 + 20 * 6000 + 3456, true, false, " 10.20.34.56"},
        {13 * 6000 + 5456, true, false, "   .13.54.56"},
        {1 * 360000 + 5 * 6000 + 100, true, true, " 01.05.01.00"},
        {5 * 6000 + 100, false, true, "  5.01.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(race_time(c.t, c.hours, c.pad), c.text) << c.t;
}

// The seed makes the draws repeatable, and 200 draws sample the whole spread the formatter may
// pick for a negative time.
TEST(RaceTimeFormat, NegativeTimeStandsAsAFewHundredths) {
    random_seed(7);
    for (int i = 0; i < 200; ++i) {
        std::string s = race_time(-5);
        ASSERT_EQ(s.substr(0, 5), "   0.");
        // Everything after "   0." must parse as the hundredths, expected between 4 and 14.
        int c = std::stoi(s.substr(5));
        EXPECT_GE(c, 4);
        EXPECT_LE(c, 14);
    }
}

// The speed comes from the lap length and a lap time in hundredths: 5000 m in 10000 hundredths
// (100 s) is 50 m/s, that is 180 km/h, written with a comma and two decimals.
TEST(RaceSpeedFormat, LapSpeedAndNoTime) {
    g_track_path.lap_length = 5000;
    g_timing_point = TimingPoint::Line;
    char text[kTimeTextSize];
    format_speed(10000, text, sizeof text);  // 5 km in 100 s
    EXPECT_STREQ(text, "180,00");
    // A zero time must give "0,00" rather than a division by zero.
    format_speed(0, text, sizeof text);  // no best time yet
    EXPECT_STREQ(text, "0,00");
}

// Six in-session car slots, zeroed and on lap 1, with drivers 1 to 6 on team 1 and g_result_order
// set to 0..5. Only the slot count is restored afterwards; the other globals keep what each test
// sets.
class RunningOrder : public ::testing::Test {
protected:
    void SetUp() override {
        saved_count_ = g_car_slot_count;
        g_car_slot_count = 6;
        for (int i = 0; i < 6; ++i) {
            CarSlot& c = g_car_slots[i];
            std::memset(&c, 0, sizeof c);
            c.driver = i + 1;
            c.in_session = 1;
            c.lap = 1;
            g_drivers[i + 1].team = 1;
            g_result_order[i] = i;
        }
        g_teams[1].missed_race = 0;
        g_session_kind = SessionKind::Race;
        g_timing_point = TimingPoint::Line;
        g_last_split = 1;
    }
    void TearDown() override { g_car_slot_count = saved_count_; }
    // best_lap defaults to 1, so a placed car counts as having a time unless a test passes 0.
    void place(int car, float distance, int32_t best_lap = 1) {
        g_car_slots[car].total_distance = distance;
        g_car_slots[car].best_lap = best_lap;
    }
    // Copies the six sorted entries so they can be compared with EXPECT_EQ.
    std::vector<int32_t> order() const { return std::vector<int32_t>(g_result_order, g_result_order + 6); }
    int32_t saved_count_ = 0;
};

TEST_F(RunningOrder, RaceOrderByDistanceRetiredCarsLast) {
    place(0, 100.0f);
    place(1, 900.0f);
    place(2, 500.0f);
    place(3, 5000.0f);  // furthest, but retired
    place(4, 700.0f);
    place(5, 700.0f);   // equal to 4: the lower slot first
    g_car_slots[3].out = 1;
    sort_cars(g_result_order, 6, compare_race_order);
    // Slot 1 leads at 900 m; slots 4 and 5 tie at 700 m and keep slot order; 2 and 0 follow;
    // retired slot 3 ends last despite its 5000 m.
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 4, 5, 2, 0, 3}));
    // Whatever order the cars come in, the result is the same.
    std::reverse(g_result_order, g_result_order + 6);
    sort_cars(g_result_order, 6, compare_race_order);
    EXPECT_EQ(order(), (std::vector<int32_t>{1, 4, 5, 2, 0, 3}));
}

// A best lap of 0 means no time. Among 8800, 8800, 9000 and 9100, slots 2 and 5 tie and the lower
// comes first; slots 0 and 3 without a time go last.
TEST_F(RunningOrder, BestTimeOrderPutsCarsWithoutTimeLast) {
    g_session_kind = SessionKind::Qualifying;
    const int32_t laps[] = {0, 9100, 8800, 0, 9000, 8800};
    for (int i = 0; i < 6; ++i) place(i, 0.0f, laps[i]);
    sort_by_best_time();
    EXPECT_EQ(order(), (std::vector<int32_t>{2, 5, 4, 1, 0, 3}));
    // The sort also writes each car's 0-based place into its position field.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g_car_slots[g_result_order[i]].position, i);
    EXPECT_EQ(g_timing_row_car[0], 2);
    // Rows beyond the six cars hold -1.
    EXPECT_EQ(g_timing_row_car[6], -1);
}

// The comparator's answers are random and contradict one another. Each round starts from the last
// round's order, and the sort must still neither lose nor duplicate a slot.
TEST_F(RunningOrder, SortStaysAPermutationWithAnInconsistentComparator) {
    random_seed(3);
    auto coin = [](int32_t, int32_t) { return random_range(0, 2) - 1; };
    for (int round = 0; round < 50; ++round) {
        sort_cars(g_result_order, 6, coin);
        std::vector<int32_t> sorted = order();
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    }
}

// Cars 0 and 1 are on lap 3, 18000 and 18932 hundredths into the race, so car 1 trails by 932,
// written "   9.32". Car 2, on lap 2, is one lap down. The leader's text counts its completed
// laps, 2 on lap 3. Cars 3 to 5 have not crossed the line.
TEST_F(RunningOrder, RaceSortWritesLapsAndGapsAtTheLine) {
    place(0, 30000.0f);
    place(1, 29000.0f);
    place(2, 20000.0f);
    for (int i = 3; i < 6; ++i) place(i, 100.0f * i);
    g_car_slots[0].lap = 3;
    g_car_slots[0].race_time = 18000;
    g_car_slots[1].lap = 3;
    g_car_slots[1].race_time = 18932;
    g_car_slots[2].lap = 2;
    for (int i = 0; i < 3; ++i) g_car_slots[i].line_crossed = 1;
    sort_race_order();
    EXPECT_STREQ(g_car_slots[0].gap_text, "2 laps");
    EXPECT_STREQ(g_car_slots[1].gap_text, "   9.32");
    EXPECT_EQ(g_car_slots[1].gap_to_leader, 932);
    EXPECT_STREQ(g_car_slots[2].gap_text, "1 lap");
    EXPECT_EQ(g_timing_row_car[0], 0);
    EXPECT_EQ(g_timing_row_car[2], 2);
    EXPECT_EQ(g_timing_row_car[3], -1);
    EXPECT_EQ(g_order_changed, 0);
}

}  // namespace
