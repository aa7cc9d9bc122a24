#include "world/status_lights.h"

#include "engine/game_link.h"
#include "engine/status_icons.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/inspection_services.h"
#include "world/locations.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/season.h"
#include "world/service_calls.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kWeekHours = 168;
constexpr int32_t kContractWarningMonths = 3;
constexpr int32_t kWorkPremises = 4;   // building types 1..4 house staff sections 1..4
constexpr int32_t kStatusStoreBuilding = 5;

int32_t supplier_missing(const TeamRecord& t) {
    int32_t held = 0;
    for (int32_t s = 1; s <= 4; ++s)
        if (t.contract_slots[s] != 0) ++held;
    return held < 4 ? 1 : 0;
}

// The first building type too small, 0 when all suffice: a staff section
// outgrown by its premises, or the store holding its limit of the team's
// parts (in the store, on the transporter or on a car; tyres not counted).
int32_t short_building_type() {
    auto capacity = [](int32_t type) {
        return ask_service("office", g_office_services.sum_building_capacity, "sum_building_capacity", int32_t{0},
                           type);
    };
    for (int32_t s = 1; s <= kWorkPremises; ++s) {
        const int32_t staff =
            ask_service("office", g_office_services.count_section_staff, "count_section_staff", int32_t{0}, s);
        if (capacity(s) < staff) return s;
    }
    const int32_t held = count_held_parts();
    if (held < 0) return 0;
    return store_part_limit(capacity(kStatusStoreBuilding)) <= held ? kStatusStoreBuilding : 0;
}

// A part mounted on race car 1 or 2 breaks the dimension rules. The car
// set-ups take the parts mounted now (so their copies are fresh outside
// the weekend); the inspection's own word carries the result.
int32_t parts_break_rules(const TeamRecord& t) {
    const int32_t player = current_player_id();
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) copy_parts_to_car_setup(player, car);
    const InspectionServices& s = g_inspection_services;
    if (!check_slot("inspection", s.reset_inspection_flags, "reset_inspection_flags") ||
        !check_slot("inspection", s.check_part_dimensions, "check_part_dimensions"))
        return 0;
    s.reset_inspection_flags(0, t.race_entries[0], t.race_entries[1]);
    s.check_part_dimensions(0, t.race_entries[0], t.race_entries[1]);
    return g_all_passed == 0 ? 1 : 0;
}

// A race seat empty, or its driver leaving within three months with nobody
// signed for the seat.
int32_t driver_missing(const TeamRecord& t) {
    for (int32_t seat = 0; seat < 2; ++seat) {
        const int32_t d = t.driver_slots[seat];
        if (d < 1 || d > kDriverCount) return 1;
        if (g_drivers[d].contract_months < kContractWarningMonths && t.pending_drivers[seat] == 0) return 1;
    }
    return 0;
}

// Light 5 and the countdown frame: the race week begins within 7 days.
int32_t race_week_near(int32_t& frame) {
    frame = 1;
    if (g_race_number < 1 || g_race_number > kTrackCount) return 0;
    const GameDate& race_week = g_tracks[g_race_number].race_week;
    GameDate d = g_date;
    add_hours_to_date(kWeekHours, d);
    if (!is_later_day(d, race_week)) return 0;
    frame = countdown_frame(count_days_until(race_week));
    return 1;
}

} // namespace

int32_t store_part_limit(int32_t capacity) { return 10 * capacity * kStoreKindsCounted * 9 / 10; }

int32_t countdown_frame(int32_t days) {
    if (days > 7) days = 7;
    if (days < 1) days = 1;
    return 8 - days;
}

void update_status_panel() {
    if (g_location_mode == kInSession || g_game_state == kStateRaceWeekend) return;
    if (!has_current_team()) return;
    const TeamRecord& t = g_teams[g_current_team];
    int32_t* lights = g_game_link.status_lights;
    lights[kStatusSupplierIcon] = supplier_missing(t);
    lights[kStatusFaxIcon] = g_unread_fax ? 1 : 0;
    const int32_t short_type = short_building_type();
    lights[kStatusBuildingsIcon] = short_type != 0 ? 1 : 0;
    if (short_type != 0 && !g_buildings_screen_open) g_short_building_type = short_type - 1;
    lights[kStatusMoneyIcon] = t.money < 0 ? 1 : 0;
    int32_t frame = 1;
    lights[kStatusCountdownIcon] = race_week_near(frame);
    lights[kStatusRulesIcon] = parts_break_rules(t);
    // Tyres (3), too few drivers (6, light 8's) and slick types (8) do not
    // keep the transporter back.
    const int32_t departure =
        ask_service("development", g_development_services.check_departure, "check_departure", int32_t{0});
    lights[kStatusDepartureIcon] = departure != 0 && departure != 3 && departure != 6 && departure != 8 ? 1 : 0;
    lights[kStatusDriverIcon] = driver_missing(t);
    refresh_status_icons(kStatusCountdownIcon, frame);
}

int32_t count_held_parts() {
    const auto count = g_development_services.compute_stored_part_quality;
    if (!check_slot("development", count, "compute_stored_part_quality")) return -1;
    int32_t held = 0;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
        if (kind == kPartTyres) continue;
        int32_t owned = 0, in_store = 0, quality = 0;
        count(kind, &owned, kEntryOwn, &in_store, &quality);
        held += owned;
    }
    return held;
}
