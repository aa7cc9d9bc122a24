#include "world/save_checks.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <type_traits>

#include "world/calendar.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/season_end.h"
#include "world/transporter_words.h"
#include "world/regulations.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kLastCalendarKind = 20;
constexpr int32_t kLastPartLocation = 30;
constexpr int32_t kLastBuildingType = 5;
constexpr int32_t kLastBuildingSite = 24;
constexpr int32_t kLastDesignModel = 68;
constexpr int32_t kLastTeamClass = 9;
constexpr int32_t kLastSponsorState = 6;
// Money, prices and distances: far beyond any game, far below an overflow
// when added up over the tables.
constexpr int32_t kBigAmount = 1'000'000'000;

bool in_range(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

template <size_t N> bool all_in_range(const int32_t (&values)[N], int32_t lo, int32_t hi) {
    return std::all_of(std::begin(values), std::end(values), [&](int32_t v) { return in_range(v, lo, hi); });
}

bool finite(float f) { return std::isfinite(f) && std::fabs(f) < 1e9f; }
template <size_t N> bool all_finite(const float (&values)[N]) {
    return std::all_of(std::begin(values), std::end(values), finite);
}

bool valid_date(const GameDate& d) {
    return in_range(d.hour, 0, 23) && in_range(d.day, 1, 31) && in_range(d.month, 1, 12) && in_range(d.year, 1900, 9999);
}
// A date word that may be left empty.
bool valid_or_empty_date(const GameDate& d) {
    return (d.day == 0 && d.month == 0) || d.year == kFreeCalendarYear || valid_date(d);
}

template <class T> const uint8_t* take(const uint8_t* at, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&value, at, sizeof value);
    return at + sizeof value;
}

const char* check_design(const DesignRecord& d) {
    if (!in_range(d.part_kind, 0, kPartKinds)) return "design kind";
    if (!in_range(d.version, 0, 999) || !in_range(d.latest_version, 0, 999) || !in_range(d.model, -1, kLastDesignModel))
        return "design version";
    const int32_t ratings[] = {d.cost_rating,   d.volume_rating, d.attribute_rating,
                               d.attribute_limit, d.air_resistance, d.stabilizing};
    if (!all_in_range(ratings, 0, 100) || !in_range(d.weight_rating, 0, 100'000) || !in_range(d.quality, 0, 5))
        return "design values";
    const int32_t sizes[] = {d.length_mm, d.width_mm, d.height_mm};
    if (!all_in_range(sizes, 0, 100'000)) return "design size";
    if (!in_range(d.development_days, 0, 100'000) || !in_range(d.development_cost, 0, kBigAmount) ||
        !in_range(d.experience, 0, 100'000) || !in_range(d.experience_used, 0, 100'000) ||
        !in_range(d.pending_air_gain, -1000, 1000))
        return "design work";
    if (!valid_or_empty_date(d.completion)) return "design date";
    return nullptr;
}

const char* check_part(const PartRecord& p) {
    if (!in_range(p.kind, 0, kPartKinds) || !in_range(p.design, 0, kDesignSlots - 1)) return "parts";
    if (!in_range(p.location, 0, kLastPartLocation) || !in_range(p.quality, 0, 5) || !in_range(p.grade, 0, 5))
        return "part values";
    if (!in_range(p.condition, -1000, 1000) || !finite(p.condition_exact)) return "part condition";
    const int32_t amounts[] = {p.weight, p.price, p.production_days, p.life_distance, p.distance};
    if (!all_in_range(amounts, -kBigAmount, kBigAmount)) return "part values";
    if (!valid_or_empty_date(p.ready_date)) return "part date";
    return nullptr;
}

const char* check_sponsor(const SponsorRecord& s) {
    if (!in_range(s.contract_state, 0, kLastSponsorState) || !in_range(s.level, 0, 5) || !in_range(s.mood, 0, 5) ||
        !in_range(s.base_mood, 0, 5) || !in_range(s.team_slot, 0, 4) || !in_range(s.technology, 0, 5))
        return "sponsors";
    const int32_t amounts[] = {s.annual_amount, s.paid_amount, s.cover_budget, s.recruiting_spent, s.days_left};
    if (!all_in_range(amounts, -kBigAmount, kBigAmount)) return "sponsor amounts";
    return nullptr;
}

const char* check_team(const TeamRecord& t) {
    if (!in_range(t.engine, 0, kEngineCount) || !all_in_range(t.driver_slots, 0, kDriverCount) ||
        !all_in_range(t.pending_drivers, 0, kDriverCount) || !all_in_range(t.race_entries, 0, kCarSlotCount - 1) ||
        !all_in_range(t.contract_slots, 0, kSponsorCount) || !all_in_range(t.pending_leaders, 0, kEngineerCount))
        return "teams";
    if (!in_range(t.class_copy, 0, kLastTeamClass) || !in_range(t.strength, 0, 9) || !finite(t.strength_float) ||
        !in_range(t.home_test_track, 0, kTrackCount) || !in_range(t.engine_variant, 0, 3))
        return "team values";
    for (const BuildingSlot& b : t.buildings)
        if (!in_range(b.type, 0, kLastBuildingType) || !in_range(b.site, 0, kLastBuildingSite) ||
            !in_range(b.days_left, 0, 100'000))
            return "buildings";
    if (!in_range(t.money, -kBigAmount, kBigAmount) || !in_range(t.points, 0, 10'000)) return "team money";
    return nullptr;
}

} // namespace

const char* check_save_header(const SaveHeader& h, int32_t ids_with_team) {
    if (h.player_count != ids_with_team) return "player count";
    if (!in_range(h.turn_position, 1, h.player_count)) return "turn position";
    int32_t seen = 0;
    for (int32_t p = 0; p < h.player_count; ++p) {
        const int32_t id = h.turn_order[p];
        if (!in_range(id, 1, kMaxPlayers) || h.player_team[id - 1] == 0 || (seen & (1 << id))) return "turn order";
        seen |= 1 << id;
    }
    for (int32_t a = 0; a < kMaxPlayers; ++a)
        for (int32_t b = a + 1; b < kMaxPlayers; ++b)
            if (h.player_team[a] != 0 && h.player_team[a] == h.player_team[b]) return "player teams";
    if (h.current_team != h.player_team[h.turn_order[h.turn_position - 1] - 1]) return "current team";
    if (!in_range(h.car_slot_count, 0, kCarSlotCount)) return "car count";
    if (!in_range(h.constructors_champion, 0, kTeamCount) || !in_range(h.drivers_champion, 0, kDriverCount))
        return "champions";
    if (!all_in_range(h.team_list, 0, kTeamCount)) return "team list";
    if (!in_range(h.missed_race_count, 0, h.player_count)) return "missed starts";
    if (!in_range(h.season_ended, 0, 1) || !in_range(h.min_weight, 0, 10'000'000)) return "season words";
    for (const auto& player : h.car_setups)
        for (const CarSetup& car : player) {
            if (!all_in_range(car.part_records, 0, kPartSlots - 1)) return "set-up parts";
            for (const PartRecord& p : car.parts)
                if (const char* why = check_part(p)) return why;
        }
    return nullptr;
}

const char* check_player_block(const PlayerState& b) {
    if (!valid_date(b.date)) return "player date";
    // The season has 17 races: a race number past them names no track.
    if (!in_range(b.race_number, 1, kTrackCount)) return "race number";
    if (!in_range(b.location, 1, 3)) return "location";
    if (!in_range(b.test_track, 0, kTrackCount) || !in_range(b.trip_track, 0, kTrackCount)) return "tracks";
    if (!all_in_range(b.design_slots, 0, kDesignSlots - 1) || !all_in_range(b.production_slots, 0, kPartSlots - 1))
        return "work slots";
    if (!all_in_range(b.design_counter, 0, 100'000)) return "design counters";
    if (!all_in_range(b.calendar_order, 0, kCalendarSlots - 1) || !in_range(b.calendar_cursor, 0, kCalendarSlots - 1))
        return "calendar index";
    for (const CalendarEvent& e : b.calendar)
        if (!in_range(e.kind, 0, kLastCalendarKind) || !valid_or_empty_date(e.due)) return "calendar event";
    if (!in_range(b.pending_event, 0, kCalendarSlots - 1)) return "pending event";
    for (const DesignRecord& d : b.designs)
        if (const char* why = check_design(d)) return why;
    for (const PartRecord& p : b.parts)
        if (const char* why = check_part(p)) return why;
    for (const SponsorRecord& s : b.sponsors)
        if (const char* why = check_sponsor(s)) return why;
    for (const auto& area : b.advertising_areas)
        if (!in_range(area[0], 0, kSponsorCount) || !in_range(area[1], 0, 1)) return "advertising areas";
    if (!all_in_range(b.tyre_stock, -1000, 1000)) return "tyre stock";
    if (!transporter_words_valid(b)) return "transporter loading";
    if (!all_in_range(b.ledger, -kBigAmount, kBigAmount)) return "ledger";
    return nullptr;
}

const char* check_save_tables(const uint8_t* at, size_t n) {
    if (n < sizeof g_drivers + sizeof g_engineers + sizeof g_teams + sizeof g_car_slots) return "file size";
    auto drivers = std::make_unique<DriverRecord[]>(kDriverCount + 1);
    for (int32_t d = 0; d <= kDriverCount; ++d) at = take(at, drivers[d]);
    for (int32_t d = 0; d <= kDriverCount; ++d) {
        const DriverRecord& r = drivers[d];
        if (!in_range(r.team, 0, kTeamCount) || !in_range(r.pending_team, 0, kTeamCount)) return "drivers";
        if (!in_range(r.photo, 0, kDriverCount)) return "driver photo";
    }
    auto engineers = std::make_unique<EngineerRecord[]>(kEngineerCount + 1);
    for (int32_t e = 0; e <= kEngineerCount; ++e) at = take(at, engineers[e]);
    for (int32_t e = 0; e <= kEngineerCount; ++e)
        if (!in_range(engineers[e].photo, 0, kEngineerCount)) return "engineer photo";
    auto team = std::make_unique<TeamRecord>();
    for (int32_t t = 0; t <= kTeamCount; ++t) {
        at = take(at, *team);
        if (const char* why = check_team(*team)) return why;
    }
    auto slot = std::make_unique<CarSlot>();
    for (int32_t s = 0; s < kCarSlotCount; ++s) {
        at = take(at, *slot);
        if (!in_range(slot->driver, 0, kDriverCount) || !in_range(slot->owner_team, 0, kTeamCount)) return "race entries";
    }
    return nullptr;
}
