#include "world/save_checks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <cstring>
#include <memory>
#include <type_traits>

#include "world/calendar.h"
#include "world/credits.h"
#include "world/faxes.h"
#include "world/part_tables.h"
#include "world/people.h"
#include "platform/trace.h"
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

template <class T> const uint8_t* check_take(const uint8_t* at, T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&value, at, sizeof value);
    return at + sizeof value;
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

// The credit table is packed from slot 1 (a credit is in use while its
// amount is not 0) and holds at most 25; months and charges never go below 0.
const char* check_credits(const CreditRecord (&credits)[kCreditSlots], const BankBlock& bank) {
    bool ended = false;
    for (int32_t i = 1; i < kCreditSlots; ++i) {
        const CreditRecord& c = credits[i];
        if (c.amount == 0) {
            ended = true;
            continue;
        }
        if (ended || i > kMaxCredits) return "credits not packed";
        if (c.amount < 0 || c.months_left < 0 || c.charge < 0 || !in_range(c.interest, 0, 100))
            return "credit values";
        if (!valid_or_empty_date(c.taken)) return "credit date";
    }
    if (!in_range(bank.debt_warning_state, 0, 2) || !valid_or_empty_date(bank.debt_deadline)) return "debt warning";
    return nullptr;
}

// The letters are packed from slot 0, slot 40 stays empty, and each holds a
// kind and a sender its wording and answers know.
const char* check_faxes(const FaxRecord (&faxes)[kFaxSlots]) {
    bool ended = false;
    for (int32_t i = 0; i < kFaxSlots; ++i) {
        const FaxRecord& f = faxes[i];
        if (f.kind == 0) {
            ended = true;
            continue;
        }
        if (ended || i >= kMaxFaxes) return "faxes not packed";
        if (!in_range(f.kind, 1, 13) || !in_range(f.keep, 0, 1) || !in_range(f.sender_class, 1, 7)) return "fax kind";
        if (!valid_or_empty_date(f.date)) return "fax date";
    }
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

// ---- a player's designs and leader settings

// Far beyond any figure the game reaches, and small enough that sums and
// products of them stay inside 32 bits.
constexpr int32_t kMaxDimension = 100'000;       // mm
constexpr int32_t kMaxDays = 10'000;
constexpr int32_t kMaxPrice = 100'000'000;
constexpr int32_t kMaxVersion = 9'999;
constexpr int32_t kMaxCounter = 99'999;
constexpr int32_t kMaxPoints = 160;
constexpr int32_t kMaxSpentPoints = 10'000;
constexpr int32_t kModelNames = 70;
constexpr int32_t kMaxKnobCoordinate = 639;

bool flag(int32_t v) { return v == 0 || v == 1; }

bool designed_kind(int32_t kind) {
    return std::find(std::begin(kDesignClassPartKind), std::end(kDesignClassPartKind), kind) !=
           std::end(kDesignClassPartKind);
}

const char* check_design(const DesignRecord& d) {
    if (!designed_kind(d.part_kind)) return "design kind";
    if (!flag(d.player_made) || !flag(d.finished) || !flag(d.in_development) || (d.finished && d.in_development) ||
        !flag(d.used_flag))
        return "design state";
    if (!in_range(d.latest_version, 0, kMaxVersion) || !in_range(d.version, 0, d.latest_version))
        return "design version";
    if (std::memchr(d.name, '\0', sizeof d.name) == nullptr) return "design name";
    if (!in_range(d.year, 1900, 9999)) return "design year";
    if (!in_range(d.model, 0, kModelNames - 1)) return "design model";
    const int32_t sizes[] = {d.length_mm, d.width_mm, d.height_mm};
    if (!all_in_range(sizes, 0, kMaxDimension)) return "design size";
    for (int32_t rating : {d.cost_rating, d.volume_rating, d.attribute_rating, d.attribute_limit, d.air_resistance,
                           d.stabilizing})
        if (!in_range(rating, 0, 100)) return "design rating";
    if (!in_range(d.pending_air_gain, -100, 100)) return "design rating";
    if (!in_range(d.weight_rating, 0, 100'000) || !in_range(d.quality, 1, 5)) return "design rating";
    if (!in_range(d.development_days, 0, kMaxDays) || !in_range(d.development_cost, 0, kMaxPrice))
        return "design cost";
    if (d.in_development && !valid_date(d.completion)) return "design date";
    if (!in_range(d.experience, 0, kMaxPoints) || !in_range(d.experience_used, 0, kMaxSpentPoints))
        return "design points";
    return nullptr;
}

bool sound_selector(const LeaderSelector& s) {
    return in_range(s.x, 0, kMaxKnobCoordinate) && in_range(s.y, 0, kMaxKnobCoordinate) && in_range(s.region, 1, 7);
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

namespace {

// The wind tunnel's settings and results and the test-drive screen's words;
// an untouched (all zero) block of settings is a save from before they were
// kept and reads as the new game's.
const char* check_tunnel_and_test_words(const PlayerState& b) {
    const int32_t* t = b.wind_tunnel_settings;
    const bool unset = std::all_of(t, t + 5, [](int32_t v) { return v == 0; });
    if (!unset && (!in_range(t[0], 0, 90) || !in_range(t[1], 0, 90) || !in_range(t[2], 1, 17) ||
                   !in_range(t[3], 1, 3) || !in_range(t[4], 1, 3)))
        return "wind tunnel settings";
    for (const auto* r : {b.wind_tunnel_values_a, b.wind_tunnel_values_b})
        if (!flag(r[0]) || !flag(r[1]) || !in_range(r[2], 0, 90) || !in_range(r[3], 0, 90) ||
            !in_range(r[4], 0, 100'000) || !in_range(r[5], 0, 100'000) || !in_range(r[6], -1000, 1000) ||
            !in_range(r[7], -1000, 1000))
            return "wind tunnel results";
    const int32_t* d = b.test_drive_settings;
    const auto target = [](int32_t v) { return v == 0 || v == 3 || v == 4; };
    if (!in_range(d[0], 0, 2) || !flag(d[1]) || !in_range(d[2], 0, 2) || !in_range(d[3], 0, 255) ||
        !target(d[3] % 16) || !target(d[3] / 16))
        return "test drive settings";
    if (!in_range(b.test_drive_days, 0, 400) || !in_range(b.test_drive_state, 0, 2) || !flag(b.test_run))
        return "test drive";
    return nullptr;
}

} // namespace

const char* check_player_block(const PlayerState& b) {
    if (!valid_date(b.date)) return "player date";
    // The season has 17 races: a race number past them names no track.
    if (!in_range(b.race_number, 1, kTrackCount)) return "race number";
    if (!in_range(b.location, 1, 3)) return "location";
    if (!in_range(b.test_track, 0, kTrackCount) || !in_range(b.trip_track, 0, kTrackCount)) return "tracks";
    if (!all_in_range(b.design_slots, 0, kDesignSlots - 1) || !all_in_range(b.production_slots, 0, kPartSlots - 1))
        return "work slots";
    if (!all_in_range(b.calendar_order, 0, kCalendarSlots - 1) || !in_range(b.calendar_cursor, 0, kCalendarSlots - 1))
        return "calendar index";
    for (const CalendarEvent& e : b.calendar)
        if (!in_range(e.kind, 0, kLastCalendarKind) || !valid_or_empty_date(e.due)) return "calendar event";
    if (!in_range(b.pending_event, 0, kCalendarSlots - 1)) return "pending event";
    if (const char* why = check_player_designs(b.designs, b.design_slots, b.design_counter)) return why;
    if (const char* why = check_leader_settings(b.leader_settings)) return why;
    for (const PartRecord& p : b.parts)
        if (const char* why = check_part(p)) return why;
    for (const SponsorRecord& s : b.sponsors)
        if (const char* why = check_sponsor(s)) return why;
    for (const auto& area : b.advertising_areas)
        if (!in_range(area[0], 0, kSponsorCount) || !in_range(area[1], 0, 1)) return "advertising areas";
    if (!all_in_range(b.tyre_stock, -1000, 1000)) return "tyre stock";
    if (!transporter_words_valid(b)) return "transporter loading";
    if (const char* why = check_tunnel_and_test_words(b)) return why;
    if (!all_in_range(b.ledger, -kBigAmount, kBigAmount)) return "ledger";
    if (const char* why = check_credits(b.credits, b.bank)) return why;
    if (const char* why = check_faxes(b.faxes)) return why;
    return nullptr;
}

int32_t drop_bad_merch_orders(MerchOrder (&orders)[100]) {
    int32_t kept = 0, dropped = 0;
    for (int32_t i = 0; i < 100; ++i) {
        const MerchOrder o = orders[i];
        orders[i] = MerchOrder{};
        if (o.product == 0) continue;
        const bool sound = i >= 1 && in_range(o.product, 1, kMerchProducts) && in_range(o.quantity, 1, kBigAmount) &&
                           in_range(o.sold, 0, kBigAmount) && in_range(o.demand, 0, 100) &&
                           in_range(o.unit_cost, 0, kBigAmount) && in_range(o.unit_price, 0, kBigAmount);
        if (!sound) {
            plat::trace("save", "merchandising order in slot %d (product %d) dropped", i, o.product);
            ++dropped;
            continue;
        }
        orders[++kept] = o;
    }
    return dropped;
}

const char* check_save_tables(const uint8_t* at, size_t n) {
    if (n < sizeof g_drivers + sizeof g_engineers + sizeof g_teams + sizeof g_car_slots) return "file size";
    auto drivers = std::make_unique<DriverRecord[]>(kDriverCount + 1);
    for (int32_t d = 0; d <= kDriverCount; ++d) at = check_take(at, drivers[d]);
    for (int32_t d = 0; d <= kDriverCount; ++d) {
        const DriverRecord& r = drivers[d];
        if (!in_range(r.team, 0, kTeamCount) || !in_range(r.pending_team, 0, kTeamCount)) return "drivers";
        if (!in_range(r.photo, 0, kLastDriverPhoto)) return "driver photo";
        if (!in_range(r.demand_class, 0, 6) || r.last_agreed_demand < 0) return "driver demand";
    }
    auto engineers = std::make_unique<EngineerRecord[]>(kEngineerCount + 1);
    for (int32_t e = 0; e <= kEngineerCount; ++e) at = check_take(at, engineers[e]);
    for (int32_t e = 0; e <= kEngineerCount; ++e) {
        if (!in_range(engineers[e].photo, 0, kEngineerCount)) return "engineer photo";
        if (!in_range(engineers[e].extra_units, 0, 9) || engineers[e].last_agreed_demand < 0) return "engineer demand";
    }
    auto team = std::make_unique<TeamRecord>();
    for (int32_t t = 0; t <= kTeamCount; ++t) {
        at = check_take(at, *team);
        if (const char* why = check_team(*team)) return why;
    }
    auto slot = std::make_unique<CarSlot>();
    for (int32_t s = 0; s < kCarSlotCount; ++s) {
        at = check_take(at, *slot);
        if (!in_range(slot->driver, 0, kDriverCount) || !in_range(slot->owner_team, 0, kTeamCount)) return "race entries";
    }
    return nullptr;
}

const char* check_player_designs(const DesignRecord (&designs)[400], const int32_t (&slots)[10],
                                 const int32_t (&counters)[9]) {
    int32_t end = 1;
    while (end < kDesignSlots && designs[end].part_kind != 0) {
        if (const char* bad = check_design(designs[end])) return bad;
        ++end;
    }
    for (int32_t d = end; d < kDesignSlots; ++d)
        if (designs[d].part_kind != 0) return "design table";
    for (int32_t s = 0; s < 10; ++s) {
        const int32_t d = slots[s];
        if (d == 0) continue;
        if (!in_range(d, 1, end - 1) || designs[d].in_development != 1) return "design slots";
        for (int32_t o = 0; o < s; ++o)
            if (slots[o] == d) return "design slots";
    }
    for (int32_t c : counters)
        if (!in_range(c, 1, kMaxCounter)) return "design counters";
    return nullptr;
}

const char* check_leader_settings(const LeaderSettings& s) {
    for (int32_t f : {s.design_delegated, s.one_setting_for_all, s.design_page, s.tunnel_delegated,
                      s.production_delegated, s.assembly_delegated, s.purchasing_delegated, s.loaded_by_leader})
        if (!flag(f)) return "leader flags";
    for (int32_t e = 0; e < kLeaderDesignEntries; ++e) {
        if (!in_range(s.redesign_budget[e], 0, 109) || !in_range(s.new_design_budget[e], 0, 109)) return "leader budgets";
        if (!sound_selector(s.redesign_aims[e]) || !sound_selector(s.new_design_shape[e])) return "leader selectors";
    }
    for (int32_t level : {s.wing_setting, s.material_setting, s.resource_setting, s.parts_bought_level})
        if (!in_range(level, 0, 109)) return "leader levels";
    if (!in_range(s.spare_quantity, 0, 120) || !in_range(s.stock_quantity, 0, 120)) return "leader quantities";
    for (const LeaderSelector* cars : {&s.tunnel_cars, &s.production_cars, &s.assembly_cars, &s.purchasing_cars})
        if (!sound_selector(*cars)) return "leader selectors";
    if (!in_range(s.fuel_knob, 298, 366) || !in_range(s.fuel_value, 50, 150)) return "leader fuel tank";
    if (!in_range(s.class_order_cursor, 0, kLeaderClassOrder + 1)) return "leader class order";
    for (int32_t c : s.class_order)
        if (!in_range(c, -1, 8)) return "leader class order";
    return nullptr;
}
