#include "world/calendar.h"

#include <algorithm>

#include "platform/trace.h"
#include "world/season.h"
#include "world/world_tables.h"

// Filled by schedule_race_weekend: entry k holds the start of the schedule event whose session
// number is k + 1.
GameDate g_session_dates[kWeekendSessions];

namespace {

// A calendar nobody set up yet must hold no events: zeroed slots would be
// 400 events of year 0.
[[maybe_unused]] const bool g_calendar_cleared_at_start = (clear_calendar(), true);

// Free slots (year 99999) sort behind every event. Because the index is already sorted before each
// insertion and the sort is stable, an event whose due date equals an existing one's lands after
// it, so ties keep insertion order.
void sort_calendar() {
    std::stable_sort(g_calendar_order, g_calendar_order + kCalendarSlots,
                     [](int32_t a, int32_t b) { return compare_calendar_events(a, b) < 0; });
}

// One event of the race week: its kind, when (days and hour after D at 0:00),
// its flags and the session it starts (0 none).
struct WeekendEvent {
    int32_t kind;
    int32_t days;
    int32_t hour;
    int32_t at_hour;
    int32_t handle_now;
    int32_t session;
};

// Each entry falls due days * 24 + hour hours after the race week's date at 0:00. For example,
// qualifying {5, 5, 13, ...} is due on day D + 5 at 13:00 and, as session 4, fills
// g_session_dates[3].
constexpr WeekendEvent kWeekendSchedule[] = {
    {9, 0, 0, 0, 1, 0},   // the trip may start
    {8, 2, 9, 1, 0, 0},   // the race is near
    {7, 3, 8, 1, 0, 0},   // set off now
    {10, 3, 13, 1, 0, 0}, // the start is missed
    {1, 4, 10, 1, 1, 1},
    {4, 4, 13, 1, 1, 2},
    {2, 5, 9, 1, 1, 3},
    {5, 5, 13, 1, 1, 4},  // qualifying
    {3, 6, 9, 1, 1, 5},   // warm-up
    {6, 6, 14, 1, 0, 6},  // the race
};

} // namespace

// Every slot gets the free marker, and the index becomes the identity order 0..399, which is
// already sorted because all keys are equal.
void clear_calendar() {
    for (int i = 0; i < kCalendarSlots; ++i) {
        g_calendar[i] = CalendarEvent{};
        g_calendar[i].due.year = kFreeCalendarYear;
        g_calendar_order[i] = i;
    }
    g_calendar_cursor = 0;
}

// Compares year, month, day and hour lexicographically and ignores time_of_day. A free slot's year
// of 99999 puts it after every real event.
int32_t compare_calendar_events(int32_t a, int32_t b) {
    // A slot number outside the table (a damaged index) sorts as free.
    static const GameDate free_date = {0, 0, 0, kFreeCalendarYear, 0};
    const GameDate& x = a >= 0 && a < kCalendarSlots ? g_calendar[a].due : free_date;
    const GameDate& y = b >= 0 && b < kCalendarSlots ? g_calendar[b].due : free_date;
    const int32_t kx[] = {x.year, x.month, x.day, x.hour};
    const int32_t ky[] = {y.year, y.month, y.day, y.hour};
    for (int i = 0; i < 4; ++i)
        if (kx[i] != ky[i]) return kx[i] < ky[i] ? -1 : 1;
    return 0;
}

// The search starts at slot 1, so slot 0 is never filled and stays free; calendar_head falls back
// to it.
int32_t add_calendar_event(const GameDate& date, int32_t kind, int32_t at_hour, int32_t handle_now, int32_t parameter) {
    for (int32_t slot = 1; slot < kCalendarSlots; ++slot) {
        if (g_calendar[slot].due.year != kFreeCalendarYear) continue;
        // The aggregate fills due, kind, at_hour, handle_now and parameter in declaration order.
        g_calendar[slot] = CalendarEvent{date, kind, at_hour, handle_now, parameter};
        g_calendar_cursor = slot;
        sort_calendar();
        return slot;
    }
    // The calendar is full: the cursor shows no slot, and the event is dropped with only a trace
    // line.
    g_calendar_cursor = 0;
    plat::trace("calendar", "full: event kind %d of %d.%d.%d %d:00 refused", kind, date.day, date.month, date.year,
                date.hour);
    return 0;
}

// Only the due year is overwritten; the other fields stay until the slot is reused.
void remove_calendar_event(int32_t slot) {
    if (slot < 1 || slot >= kCalendarSlots) return;
    g_calendar[slot].due.year = kFreeCalendarYear;
    sort_calendar();
}

// A damaged index entry gives slot 0, which add_calendar_event never fills.
int32_t calendar_head() {
    const int32_t head = g_calendar_order[0];
    return head >= 0 && head < kCalendarSlots ? head : 0;
}

// Iterating by slot number is unaffected by the re-sort inside remove_calendar_event, because that
// sort only permutes the index.
void remove_race_week_events() {
    for (int32_t slot = 1; slot < kCalendarSlots; ++slot) {
        const CalendarEvent& e = g_calendar[slot];
        if (e.due.year == kFreeCalendarYear) continue;
        // Any event whose kind appears in the schedule (kinds 1..10) is removed, whoever posted
        // it.
        for (const WeekendEvent& w : kWeekendSchedule)
            if (e.kind == w.kind) {
                remove_calendar_event(slot);
                break;
            }
    }
}

int32_t schedule_race_weekend() {
    if (g_race_number < 1 || g_race_number > kTrackCount) {
        plat::trace("calendar", "no race week for race %d", g_race_number);
        return 0;
    }
    GameDate d = g_tracks[g_race_number].race_week;
    // February's length is judged by the race week's own year.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > get_days_in_month(d.month, d)) {
        plat::trace("calendar", "race %d has no valid race week", g_race_number);
        return 0;
    }
    // The offsets count from midnight, so any hour or time of day stored in the track's date is
    // dropped.
    d.hour = 0;
    d.time_of_day = 0;
    int32_t ok = 1;
    for (const WeekendEvent& e : kWeekendSchedule) {
        GameDate when = d;
        // For example, the race {6, 6, 14, ...} adds 6 * 24 + 14 = 158 hours, landing on D + 6 at
        // 14:00.
        add_hours_to_date(e.days * 24 + e.hour, when);
        if (e.session != 0) g_session_dates[e.session - 1] = when;
        // A refused event does not stop the loop: the remaining events are still posted, and the
        // result is 0.
        if (add_calendar_event(when, e.kind, e.at_hour, e.handle_now, 0) == 0) ok = 0;
    }
    return ok;
}
