// Date arithmetic: month lengths and leap years, hours added and taken
// across days, months and years, comparisons and distances from the clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "world/game_clock.h"
#include "world/game_dates.h"

namespace {

// Every date built here carries the same marker 4321 in time_of_day, so the hour tests can check
// that adding and taking hours leaves that field untouched.
GameDate at(int32_t hour, int32_t day, int32_t month, int32_t year) { return {hour, day, month, year, 4321}; }

// Only hour, day, month and year are printed, so comparing two texts compares the calendar
// position and skips time_of_day. The text also makes failure traces readable.
std::string text(const GameDate& d) {
    return std::to_string(d.hour) + ":00 " + std::to_string(d.day) + "." + std::to_string(d.month) + "." +
           std::to_string(d.year);
}

} // namespace

// The cases cover the century rule: 2000 is a leap year, 1900 and 2100 are not, and 1996 and 2004
// are ordinary leap years. The 30-day months are listed as well.
TEST(GameDates, MonthLengthsFollowTheGregorianLeapRule) {
    struct Case {
        int32_t month, year, days;
    };
    const Case cases[] = {
        {1, 1997, 31}, {2, 1997, 28}, {2, 1996, 29}, {2, 2000, 29}, {2, 2004, 29}, {2, 2100, 28},
        {2, 1900, 28}, {4, 1997, 30}, {6, 1997, 30}, {9, 1997, 30}, {11, 1997, 30}, {12, 1997, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        // The month is passed on its own, and the date supplies the year that decides February's
        // length.
        EXPECT_EQ(get_days_in_month(c.month, at(0, 1, c.month, c.year)), c.days);
    }
}

TEST(GameDates, HoursAreAddedAndTakenAcrossDaysMonthsAndYears) {
    struct Case {
        GameDate from;
        int32_t add;   // below 0: subtract_hours_from_date with -add
        GameDate to;
    };
    // Worked case: 3:00 1.5.1997 minus 51 hours takes 3 hours to reach 0:00 1.5, then 48 more to
    // reach 0:00 29.4. From 1.1.1996, 365 days land on 31.12 because 1996 has 366 days.
    const Case cases[] = {
        {at(22, 31, 12, 1997), 3, at(1, 1, 1, 1998)},
        {at(23, 28, 2, 2000), 1, at(0, 29, 2, 2000)},     // 29 February 2000 exists
        {at(23, 28, 2, 2100), 1, at(0, 1, 3, 2100)},      // 2100 is no leap year
        {at(9, 1, 1, 1997), 365 * 24, at(9, 1, 1, 1998)},
        {at(9, 1, 1, 1996), 365 * 24, at(9, 31, 12, 1996)},
        {at(5, 10, 3, 1997), 0, at(5, 10, 3, 1997)},
        {at(0, 1, 3, 1997), -24, at(0, 28, 2, 1997)},
        {at(0, 1, 3, 2000), -24, at(0, 29, 2, 2000)},
        {at(0, 1, 1, 1998), -1, at(23, 31, 12, 1997)},
        {at(3, 1, 5, 1997), -51, at(0, 29, 4, 1997)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.from) + " + " + std::to_string(c.add));
        GameDate d = c.from;
        // A negative add in the table selects subtraction by its magnitude, so one table drives
        // both functions.
        if (c.add >= 0) add_hours_to_date(c.add, d);
        else subtract_hours_from_date(-c.add, d);
        EXPECT_EQ(text(d), text(c.to));
        EXPECT_EQ(d.time_of_day, 4321);   // never touched
        // And back again, the other way.
        if (c.add >= 0) subtract_hours_from_date(c.add, d);
        else add_hours_to_date(-c.add, d);
        EXPECT_EQ(text(d), text(c.from));
        // A negative count moves the other way.
        GameDate e = c.from;
        // Adding a negated count must equal subtracting the count, so both functions must accept
        // negative input. For the zero case both calls are no-ops.
        add_hours_to_date(-c.add, e);
        GameDate f = c.from;
        subtract_hours_from_date(c.add, f);
        EXPECT_EQ(text(e), text(f));
    }
}

TEST(GameDates, ComparisonsUseTheWholeDateAndIgnoreTheTimeOfDay) {
    struct Case {
        GameDate a, b;
        int32_t later_day, later_date_time, same_day, same_hour;
    };
    GameDate other_time = at(10, 14, 5, 1997);
    other_time.time_of_day = 99;
    // Each row gives the expected result of the four comparisons of a against b, in order. A month
    // or year difference outweighs an equal day number. A later hour on the same day is a later
    // date-time but not a later day. other_time differs only in time_of_day and still counts as
    // the same day and hour.
    const Case cases[] = {
        {at(10, 14, 6, 1997), at(10, 14, 5, 1997), 1, 1, 0, 0},   // same day number, another month
        {at(10, 14, 5, 1997), at(10, 14, 5, 1998), 0, 0, 0, 0},   // another year
        {at(11, 14, 5, 1997), at(10, 14, 5, 1997), 0, 1, 1, 0},
        {at(10, 14, 5, 1997), other_time, 0, 0, 1, 1},
        {at(0, 1, 1, 1998), at(23, 31, 12, 1997), 1, 1, 0, 0},
        {at(23, 31, 12, 1997), at(0, 1, 1, 1998), 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.a) + " vs " + text(c.b));
        EXPECT_EQ(is_later_day(c.a, c.b), c.later_day);
        EXPECT_EQ(is_later_date_time(c.a, c.b), c.later_date_time);
        EXPECT_EQ(is_same_day(c.a, c.b), c.same_day);
        EXPECT_EQ(is_same_day_and_hour(c.a, c.b), c.same_hour);
    }
}

TEST(GameDates, DistancesFromTheClockAreZeroForThePastAndBoundedForFarDates) {
    struct Case {
        GameDate clock, target;
        int32_t days, hours;
    };
    // Days count calendar-day steps, not whole 24-hour spans: 9:00 1.1 to 8:00 2.1 is 1 day but 23
    // hours. Any target earlier than the clock gives 0 for both, even a later hour on an earlier
    // day.
    const Case cases[] = {
        {at(9, 1, 1, 1997), at(9, 1, 1, 1997), 0, 0},
        {at(9, 1, 1, 1997), at(14, 1, 1, 1997), 0, 5},
        {at(9, 1, 1, 1997), at(8, 2, 1, 1997), 1, 23},
        {at(22, 31, 12, 1997), at(1, 1, 1, 1998), 1, 3},
        {at(9, 28, 2, 2000), at(9, 1, 3, 2000), 2, 48},
        {at(9, 28, 2, 2100), at(9, 1, 3, 2100), 1, 24},
        {at(9, 1, 1, 1997), at(9, 1, 1, 1998), 365, 365 * 24},
        {at(9, 10, 5, 1997), at(9, 9, 5, 1997), 0, 0},      // the past: never reached
        {at(9, 10, 5, 1997), at(8, 10, 5, 1997), 0, 0},
        {at(9, 10, 5, 1997), at(23, 9, 5, 1997), 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(text(c.clock) + " to " + text(c.target));
        // Both counting functions measure from the global clock g_date, so each case sets it
        // first.
        g_date = c.clock;
        EXPECT_EQ(count_days_until(c.target), c.days);
        EXPECT_EQ(count_hours_until(c.target), c.hours);
    }
    // A free calendar slot's year (or a damaged save) costs no stepping.
    g_date = at(9, 1, 1, 1997);
    // The result is the exact count: 98002 years of 365 days make 35770730, plus 23765 leap days
    // between 1997 and 99998, giving 35794495.
    EXPECT_EQ(count_days_until(at(0, 1, 1, 99999)), 35794495);
    // An hour count this far ahead exceeds int32_t, so it is clamped to INT32_MAX.
    EXPECT_EQ(count_hours_until(at(0, 1, 1, 999999999)), INT32_MAX);
}
