/*
 * Answers questions about the current team's building slots and orders a building. Each query
 * scans slots 1..kBuildingSlots through type_in, so a slot with an out-of-range type or site
 * counts as empty. check_building_order uses count_buildings and find_free_building_slot to decide
 * whether an order is allowed. construct_building re-checks the slot and site, pays, fills the
 * slot and schedules the ready event on the calendar. Every function returns 0 when there is no
 * current team.
 */
#include "office/building_slots.h"

#include "engine/game_date.h"
#include "office/buildings_layout.h"
#include "platform/trace.h"
#include "world/calendar.h"
#include "world/current_team.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/players.h"
#include "world/team_buildings.h"
#include "world/team_money.h"
#include "world/world_tables.h"

namespace {



// The slot's type when the slot holds a building, else 0.
int32_t type_in(const BuildingSlot& b) {
    // Site 0 passes this test, so a slot with a valid type and site 0 still counts as holding a
    // building, but find_building_on_site never matches it.
    if (b.type < 1 || b.type > kBuildingTypeCount || b.site < 0 || b.site > kBuildingSites) return 0;
    return b.type;
}

} // namespace

int32_t count_buildings(int32_t type) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr || type < 1) return 0;
    int32_t n = 0;
    for (int32_t s = 1; s <= kBuildingSlots; ++s)
        if (type_in(t->buildings[s]) == type) ++n;
    return n;
}

// The buildings screen reserves this slot when placing starts and passes it back to
// construct_building.
int32_t find_free_building_slot() {
    const TeamRecord* t = current_team_record();
    if (t == nullptr) return 0;
    for (int32_t s = 1; s <= kBuildingSlots; ++s)
        if (type_in(t->buildings[s]) == 0) return s;
    return 0;
}

int32_t find_building_under_construction(int32_t type) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr || type < 1) return 0;
    for (int32_t s = 1; s <= kBuildingSlots; ++s)
        if (type_in(t->buildings[s]) == type && t->buildings[s].days_left > 0) return s;
    return 0;
}

int32_t is_building_under_construction(int32_t type) { return find_building_under_construction(type) != 0 ? 1 : 0; }

int32_t find_building_on_site(int32_t site) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr || site < 1 || site > kBuildingSites) return 0;
    for (int32_t s = 1; s <= kBuildingSlots; ++s)
        if (type_in(t->buildings[s]) != 0 && t->buildings[s].site == site) return s;
    return 0;
}

int32_t site_extra_percent(int32_t site) {
    return site >= 1 && site <= kBuildingSites ? buildings_layout::kSiteExtraPercent[site] : 0;
}

int32_t building_days_on_site(int32_t days, int32_t site) {
    // For example, 70 days on site 1 (20 percent) gives 70 + 20 x 71 / 100 = 70 + 14 = 84; on a
    // 0-percent site it stays 70.
    return days + site_extra_percent(site) * (days + 1) / 100;
}

BuildingRefusal check_building_order(int32_t type) {
    const TeamRecord* t = current_team_record();
    if (t == nullptr || type < 1 || type > kBuildingTypeCount) return BuildingRefusal::no_slot;
    const BuildingType& b = g_building_types[type];
    // Widened to 64 bits so subtracting the price cannot overflow the 32-bit money.
    if (int64_t{t->money} - b.price < 0) return BuildingRefusal::money;
    // Buildings under construction count too: the maxima (21 in all) keep
    // slots 22..24 free.
    if (count_buildings(type) >= b.maximum) return BuildingRefusal::maximum;
    // Checked last, so a refusal for money or for the maximum is reported before a missing slot.
    if (find_free_building_slot() == 0) return BuildingRefusal::no_slot;
    return BuildingRefusal::none;
}

int32_t construct_building(int32_t slot, int32_t type, int32_t site) {
    TeamRecord* t = current_team_record();
    if (t == nullptr || type < 1 || type > kBuildingTypeCount || slot < 1 || slot > kBuildingSlots) return 0;
    // Re-checks here rather than relying on the caller: the slot must be empty and the site must
    // be free and in 1..24.
    if (type_in(t->buildings[slot]) != 0 || site < 1 || site > kBuildingSites || find_building_on_site(site) != 0)
        return 0;
    const BuildingType& b = g_building_types[type];
    const LedgerEntry entry = ledger_entry(LedgerEntry::BuildingPurchases, type);
    // Payment comes first, after all checks have passed, so a refused call never touches the
    // money.
    pay_money(g_current_team, b.price, entry);
    const int32_t days = building_days_on_site(b.days, site);
    BuildingSlot& s = t->buildings[slot];
    // The slot's other words are cleared so nothing left by an earlier occupant carries over.
    s.word_0 = s.word_4 = 0;
    s.days_left = days;
    s.type = type;
    s.site = site;
    GameDate ready = g_date;
    // The event date is the current date moved forward by days x 24 hours.
    add_hours_to_date(days * 24, ready);
    // The parameter encodes type and slot, e.g. type 3 in slot 7 gives 2007.
    const int32_t event = add_calendar_event(ready, kBuildingReadyEvent, 1, 0, (type - 1) * 1000 + slot);
    plat::trace("buildings", "built type %d slot %d site %d: %d days, money %d, ledger %d %d, event %d",
                type, slot, site, days, t->money, number_of(entry), ledger_amount(entry), event);
    return 1;
}
