// The current team's 24 building slots: the queries the workshops, the
// status panel and the buildings screen ask, and ordering a building
// (money and maximum checks, paying, the construction time of its site and
// the ready event). A slot whose type is outside 0..5 or whose site is
// outside 0..24 counts as empty. The finished count is world's
// count_finished_buildings, the first slot of a type world's
// find_building_slot (screens/hub_common.h), the capacity office/building_capacity.h.
#pragma once
#include <cstdint>

constexpr int32_t kBuildingSites = 24;
constexpr int32_t kStoreBuildingType = 5;
constexpr int32_t kBuildingReadyEvent = 17;

// Slots holding the type, finished or under construction.
int32_t count_buildings(int32_t type);
// First empty slot 1..24, else 0.
int32_t find_free_building_slot();
// 1 when a slot of the type has days left.
int32_t is_building_under_construction(int32_t type);
// First slot of the type with days left, else 0.
int32_t find_building_under_construction(int32_t type);
// The slot standing on a site 1..24, 0 when the site is free.
int32_t find_building_on_site(int32_t site);

// The extra construction percent of a site 1..24 (0 outside).
int32_t site_extra_percent(int32_t site);
// days + site percent x (days + 1) / 100 (integer division).
int32_t building_days_on_site(int32_t days, int32_t site);

enum class BuildingRefusal : int32_t { none, money, maximum, no_slot };
// Whether the current team may order a building of type 1..5: money less
// the price below 0, or the type's buildings (finished and under
// construction) at its maximum, or no free slot.
BuildingRefusal check_building_order(int32_t type);
// Puts a building of the type on the free site in the slot: the price from
// the money into the ledger's building purchases (117 + type - 1), days
// left with the site's extra, the ready event (kind 17, parameter
// (type - 1) x 1000 + slot) that many days x 24 hours from now. Returns 0
// (nothing done) for a bad type, slot or an occupied site.
int32_t construct_building(int32_t slot, int32_t type, int32_t site);
