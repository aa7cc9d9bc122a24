// The date arithmetic of the calendar that the screen engine needs.
#include "world/calendar.h"
#include "world/game_clock.h"

namespace {

bool is_leap_year(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Year, month and day of a after those of b.
bool day_after(const GameDate& a, const GameDate& b) {
    if (a.year != b.year) return a.year > b.year;
    if (a.month != b.month) return a.month > b.month;
    return a.day > b.day;
}

void step_one_day(GameDate& d) {
    if (++d.day <= get_days_in_month(d.month, d)) return;
    d.day = 1;
    if (++d.month <= 12) return;
    d.month = 1;
    ++d.year;
}

} // namespace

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

int32_t count_days_until(const GameDate& date) {
    GameDate day = g_date;
    int32_t days = 0;
    while (day_after(date, day)) {
        step_one_day(day);
        ++days;
    }
    return days;
}
