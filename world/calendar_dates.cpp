/*
 * Date arithmetic on GameDate. Hours are added or removed by stepping whole days through the month
 * table. Comparisons look at year, month, day and hour only. Distances to the clock's current date
 * g_date come from a day number computed in closed form, so it costs nothing for far or
 * unnormalized dates. Past targets count as 0.
 */
#include "world/game_dates.h"
#include "world/game_clock.h"

namespace {

// Days since a fixed origin for any year, month and day (months outside
// 1..12 and days outside the month are carried as the calendar would).
// Computed, not stepped, so that a far date from a damaged save costs
// nothing.
int64_t day_number(const GameDate& d) {
    int64_t y = d.year;
    int64_t m = d.month - 1;
    // Floor division of the zero-based month by 12 carries whole years. For example, month 0 gives
    // m = -1, so the year drops by one and m becomes 12 (December). Month 13 gives the next year's
    // January.
    y += m >= 0 ? m / 12 : -((11 - m) / 12);
    m = ((m % 12) + 12) % 12 + 1;           // 1..12
    // Days from 1 March of year 0 (the leap day falls at the end of a year).
    const int64_t yy = m <= 2 ? y - 1 : y;
    // Floor division into 400-year eras, correct for negative years as well.
    const int64_t era = (yy >= 0 ? yy : yy - 399) / 400;
    const int64_t yoe = yy - era * 400;
    // March maps to 0 and February to 11.
    const int64_t mp = (m + 9) % 12;
    // Days before the month in the March-based year. For example, April (mp 1) gives 155 / 5 = 31.
    const int64_t doy = (153 * mp + 2) / 5;
    // Leap days inside the era; the 400-year rule is covered by the era itself.
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Each era holds 146097 days. A day outside the month simply runs on linearly.
    return era * 146097 + doe + (d.day - 1);
}

int32_t clamp_to_int32(int64_t v) {
    if (v > INT32_MAX) return INT32_MAX;
    // Negative results (target already past) become 0.
    if (v < 0) return 0;
    return static_cast<int32_t>(v);
}

// Moves one day forward, rolling over the month and the year.
void step_day_on(GameDate& d) {
    if (++d.day <= get_days_in_month(d.month, d)) return;
    d.day = 1;
    if (++d.month <= 12) return;
    d.month = 1;
    ++d.year;
}

void step_day_back(GameDate& d) {
    if (--d.day >= 1) return;
    if (--d.month < 1) {
        d.month = 12;
        --d.year;
    }
    d.day = get_days_in_month(d.month, d);
}

} // namespace

int32_t is_leap_year(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t get_days_in_month(int32_t month, const GameDate& date) {
    switch (month) {
    case 2:
        return is_leap_year(date.year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// INT32_MIN cannot be negated, so it is moved one hour short. The loop advances one day per 24
// hours, so its cost grows with n.
void add_hours_to_date(int32_t n, GameDate& date) {
    if (n < 0) {
        if (n == INT32_MIN) ++n;
        subtract_hours_from_date(-n, date);
        return;
    }
    // For example, hour 20 plus 30 hours: 50 passes, one day on, n = 6; 26 passes, another day on,
    // n = -18. The result is hour 2, two days later.
    while (date.hour + n >= 24) {
        step_day_on(date);
        n -= 24;
    }
    date.hour += n;
}

void subtract_hours_from_date(int32_t n, GameDate& date) {
    if (n < 0) {
        if (n == INT32_MIN) ++n;
        add_hours_to_date(-n, date);
        return;
    }
    // For example, hour 2 minus 30 hours: two days back, leaving n = -18 and hour 20.
    while (date.hour - n < 0) {
        step_day_back(date);
        n -= 24;
    }
    date.hour -= n;
}

// Compares calendar days only; the hour is ignored.
int32_t is_later_day(const GameDate& a, const GameDate& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
}

int32_t is_later_date_time(const GameDate& a, const GameDate& b) {
    if (!is_same_day(a, b)) return is_later_day(a, b);
    return a.hour > b.hour;
}

int32_t is_same_day(const GameDate& a, const GameDate& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

int32_t is_same_day_and_hour(const GameDate& a, const GameDate& b) { return is_same_day(a, b) && a.hour == b.hour; }

// Whole days from g_date; 0 for a past date and capped at INT32_MAX.
int32_t count_days_until(const GameDate& date) { return clamp_to_int32(day_number(date) - day_number(g_date)); }

// Strictly later by day and hour, otherwise 0; time_of_day plays no part.
int32_t count_hours_until(const GameDate& date) {
    if (!is_later_date_time(date, g_date)) return 0;
    return clamp_to_int32((day_number(date) - day_number(g_date)) * 24 + date.hour - g_date.hour);
}
