/*
 * Works out the test-drive figures the screen shows (allowed tracks, days, daily cost, the money
 * limit) and books or calls off a test. A racing-team booking only puts two calendar events. A
 * technical-director booking runs the leaders' assembly and purchase, then the departure and
 * repair checks, and then at once wears the mounted parts, uses tyre sets and unloads the
 * transporter. Both kinds pay the days and a fuel bill and set g_test_run and g_trip_pending.
 * call_off_test_drive clears these again, but only for a team booking. g_test_drive_state is the
 * booking switch: compute_test_max_days and booking set it to 0, and calling off sets it to 2.
 */
#include "development/test_drive.h"

#include <algorithm>
#include <cstddef>

#include "development/car_workshop.h"
#include "development/departure.h"
#include "development/chief_mechanic.h"
#include "development/purchasing_leader.h"
#include "development/transporter_unload.h"
#include "engine/message_box.h"
#include "engine/random.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/calendar_words.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/live_player.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/season.h"
#include "world/supplier_share.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/test_drive_state.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

TestDriveChoices& g_test_drive = g_live_player.test_drive_settings;
namespace {

struct TestDriveWords {
    int32_t test_max_days = 1;
    int32_t test_cost_per_day = 0;
};
TestDriveWords g_test_drive_record;

} // namespace

// References into the record, so reset_test_drive_record's single assignment also restores these
// two figures.
int32_t& g_test_max_days = g_test_drive_record.test_max_days;
int32_t& g_test_cost_per_day = g_test_drive_record.test_cost_per_day;

namespace {

constexpr int32_t kTechnicalDirector = 5;
constexpr int32_t kRepairCondition = 10;
constexpr int32_t kTrainingTomorrowEvent = 13;
constexpr int32_t kTestTrackOpensEvent = 11;
constexpr int32_t kDirectorBackEvent = 18;
constexpr int32_t kFuelPerUnit = 200;
constexpr int32_t kSameCountryDay = 200'000;   // the departure's price within the home country

// The spare car goes along when the team has a driver beyond its two seats.
bool spare_car_goes() {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return false;
    // Any driver in slots 2..4 means a third car travels.
    for (int32_t s = 2; s < 5; ++s)
        if (t->driver_slots[s] != 0) return true;
    return false;
}

// Moves hours_on hours ahead, then pins the hour: at_hour(today, 24, 15) is tomorrow at 15:00,
// with time_of_day at 360'000 per hour.
GameDate at_hour(GameDate d, int32_t hours_on, int32_t hour) {
    add_hours_to_date(hours_on, d);
    d.hour = hour;
    d.time_of_day = hour * 360'000;
    return d;
}

} // namespace

void reset_test_drive_choices() {
    // Targets pack the TEST DRIVE view's target in the low part and the RACE view's as a multiple
    // of 16; both start at the ramp.
    g_test_drive = TestDriveChoices{2, 1, kTestCrewTeam, kTargetRamp + 16 * kTargetRamp};
    g_test_days = 1;
}

int32_t test_target(int32_t view) {
    // Any value other than the hall reads as the ramp.
    const int32_t t = view == 2 ? g_test_drive.targets / 16 : g_test_drive.targets % 16;
    return t == kTargetHall ? kTargetHall : kTargetRamp;
}

void set_test_target(int32_t view, int32_t target) {
    // Only the given view's target changes. For example, view 2 choosing the hall (3) while view 1
    // holds the ramp (4) gives 4 + 16 * 3 = 52.
    const int32_t test = view == 2 ? test_target(1) : target, race = view == 2 ? target : test_target(2);
    g_test_drive.targets = test + 16 * race;
}

int32_t test_cost_per_day(int32_t track) { return compute_travel_cost(track); }

int32_t is_realistic_ground(int32_t track) {
    if (track < 1 || track > kTrackCount || track == 1 || track == 5 || track == 7) return 0;
    const TeamRecord* t = current_team_record();
    return track < g_race_number || (t && track == t->home_test_track) || track == 6 || track == 8 || track == 9 ||
                   track == 13
               ? 1
               : 0;
}

void compute_test_max_days() {
    GameDate r{};
    if (g_season_ended) {
        r = g_date;
        r.day = 28;
        r.month = 12;
    } else if (g_race_number >= 1 && g_race_number <= kTrackCount) {
        r = g_tracks[g_race_number].race_week;
    } else {
        r = g_date;
    }
    // A race week 10 days away allows 7 days. Once the reference day has passed, or fewer than 2
    // days remain, only 1 day is allowed and booking is switched off.
    g_test_max_days = is_later_day(g_date, r) ? 1 : count_days_until(r) - 3;
    if (is_later_day(g_date, r) || g_test_max_days < 2) {
        g_test_max_days = 1;
        g_test_drive_state = 0;
    }
}

int32_t limit_test_days_by_money(int32_t days, int32_t cost) {
    const TeamRecord* t = current_team_record();
    const int64_t money = t ? t->money : 0;
    // Money 250'000 at 100'000 a day with 5 days asked gives 2. A money value below one day's cost
    // gives 0 here, which choose_track raises to 1.
    if (cost <= 0 || int64_t{cost} * days <= money) return days;
    return money < 0 ? 1 : static_cast<int32_t>(money / cost);
}

void wear_part_on_test_drive(PartRecord& p) {
    // Adds 300'000..500'000 distance units, capped at the service life (at 0 when the life is
    // negative).
    const int64_t driven = int64_t{p.distance} + int64_t{random_range(300, 500)} * 1000;
    p.distance = static_cast<int32_t>(std::min<int64_t>(driven, std::max(p.life_distance, 0)));
    // A part without a service life has nothing left.
    const float used = p.life_distance > 0 ? static_cast<float>(100.0 * p.distance / p.life_distance) : 100.0f;
    // For example, a life of 1'000'000 with 750'000 driven leaves condition 25.
    p.condition_exact = std::clamp(100.0f - used, 0.0f, 100.0f);
    p.condition = static_cast<int32_t>(p.condition_exact);
}

int32_t cars_need_repair() {
    const int32_t cars = spare_car_goes() ? 3 : 2;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
        // Worn tyres never call for a repair.
        if (kind == kPartTyres) continue;
        for (int32_t car = 1; car <= cars; ++car) {
            const int32_t part = find_mounted_part(car, kind);
            if (part != 0 && g_parts[part].condition < kRepairCondition) return 1;
        }
    }
    return 0;
}

void use_test_tyre_sets() {
    for (int32_t car = 0; car < 2; ++car) {
        // Only cars 0 and 1 use sets, even when the spare car goes. Each car's compounds sit at
        // car * 5 + 0..3. Because a compound can give more than is still needed, n can drop below
        // 0, and that ends the car's loop.
        int32_t n = random_range(3, 5);
        for (int32_t c = 0; c < 4 && n > 0; ++c) {
            int16_t& sets = g_tyres_loaded[car * 5 + c];
            if (sets <= 0) continue;
            const int32_t k = random_range(1, sets);
            sets = static_cast<int16_t>(sets - k);
            n -= k;
        }
    }
}

int32_t book_test_drive() {
    TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    // Any crew value other than the director counts as the team.
    const int32_t crew = g_test_drive.crew == kTestCrewDirector ? kTestCrewDirector : kTestCrewTeam;
    const bool several = g_player_count > 1;
    // The season's quota of training days applies only with several players, and only to the
    // racing team.
    if (several && crew == kTestCrewTeam && t->test_days_left < g_test_days) {
        show_message_box("You haven't got many", "training days left", "this season !");
        return 0;
    }
    // Only a single day's cost is checked against the money here.
    if (t->money < g_test_cost_per_day) {
        show_message_box("Not enough money.", "", "");
        return 0;
    }
    const GameDate today = g_date;
    if (crew == kTestCrewTeam) {
        // Tomorrow at 15:00, and the day after at 09:00.
        add_calendar_event(at_hour(today, 24, 15), kTrainingTomorrowEvent, 1, 1, 0);
        add_calendar_event(at_hour(today, 48, 9), kTestTrackOpensEvent, 1, 1, 0);
    } else {
        if (find_team_engineer(g_current_team, kTechnicalDirector) == 0) {
            show_message_box("Sorry, you have not", "appointed a", "technical director.");
            return 0;
        }
        // As given: what the leaders did stays done when a check refuses.
        assemble_cars_by_leader(0);
        buy_parts_by_leader(2);
        // A nonzero code is a refusal, which check_departure's caller shows.
        if (const int32_t code = check_departure()) {
            show_departure_refusal(code);
            return 0;
        }
        if (cars_need_repair()) {
            show_message_box("Your cars need to be", "repaired.", "");
            return 0;
        }
        GameDate back = today;
        // The director is back one day after the test days end.
        add_hours_to_date((g_test_days + 1) * 24, back);
        add_calendar_event(back, kDirectorBackEvent, 1, 1, 0);
        const int32_t cars = spare_car_goes() ? 3 : 2;
        // Unlike the repair check, tyres are worn here too.
        for (int32_t kind = 1; kind <= kPartKinds; ++kind)
            for (int32_t car = 1; car <= cars; ++car)
                if (const int32_t part = find_mounted_part(car, kind)) wear_part_on_test_drive(g_parts[part]);
        use_test_tyre_sets();
        unload_transporter(0);
        // The transporter was just unloaded, so the leader's load no longer stands.
        g_leader_settings.loaded_by_leader = 0;
    }
    if (several && crew == kTestCrewTeam) t->test_days_left -= g_test_days;
    const int64_t days_cost = int64_t{g_test_days} * g_test_cost_per_day;
    // The 64-bit day cost is capped at INT32_MAX before it is paid.
    pay_money(g_current_team, std::min<int64_t>(days_cost, INT32_MAX), LedgerEntry::TestRunTransport);
    // The fuel is reckoned by the laps of the next race (wherever the test
    // is driven), the fuel supplier paying his share.
    const int32_t race = g_race_number >= 1 && g_race_number <= kTrackCount ? g_race_number : 0;
    // For example, 60 laps gives (120 + 80..120) * 200 = 40'000..48'000.
    int32_t fuel = (2 * (race ? g_tracks[race].laps : 0) + random_range(80, 120)) * kFuelPerUnit;
    // The share is reckoned before the full bill goes against the supplier's budget, and the team
    // pays only the rest.
    const int32_t share = compute_supplier_share(kSupplyFuel, fuel);
    spend_supplier_budget(kSupplyFuel, fuel);
    fuel -= share;
    pay_money(g_current_team, fuel, LedgerEntry::Fuel);
    g_test_run = 1;
    g_test_track = g_test_drive_track;
    g_test_drive_state = 0;
    g_trip_pending = 1;
    plat::trace("test-drive", "booked track %d days %d crew %d paid %lld fuel %d", g_test_drive_track, g_test_days,
                crew, static_cast<long long>(days_cost), fuel);
    return 1;
}

int32_t call_off_test_drive() {
    // A director's test cannot be called off, because its wear and tyres are already spent.
    if (!g_test_run || g_test_drive.crew != kTestCrewTeam) return 0;
    for (int32_t slot = 1; slot < kCalendarSlots; ++slot) {
        const CalendarEvent& e = g_calendar[slot];
        // Every live event of these two kinds is removed, whichever booking put it there.
        if (e.due.year != kFreeCalendarYear && (e.kind == kTrainingTomorrowEvent || e.kind == kTestTrackOpensEvent))
            remove_calendar_event(slot);
    }
    g_test_run = 0;
    g_trip_pending = 0;
    // State 2 lets the screen's step reopen booking with the days back at 1.
    g_test_drive_state = 2;
    plat::trace("test-drive", "called off: track %d days %d", g_test_drive_track, g_test_days);
    return 1;
}

// The home-country price marks a trip by truck.
int32_t travels_by_truck(int32_t race) { return compute_travel_cost(race) == kSameCountryDay ? 1 : 0; }

void reset_test_drive_record() { g_test_drive_record = TestDriveWords{}; }
