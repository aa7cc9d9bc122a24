/*
 * Tracks the sponsor and state of each advertising area in g_advertising_areas and values them.
 * Reads pass through sound_entry, so an entry with an out-of-range sponsor or state reads as a
 * free area with no sponsor. Sums count areas and add class points and a value looked up by class
 * and a level taken from the current team's strength. The mutators move areas between the free,
 * selected and held states, and pick colours map to areas and back.
 */
#include "office/advert_areas.h"

#include <algorithm>

#include "office/sponsor_layout.h"
#include "world/current_team.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

namespace AA = sponsor_layout;

// Indexed by area class; entry 0 stays 0.
constexpr int32_t kClassPoints[6] = {0, 4, 16, 25, 50, 105};
// Rows are levels 1 .. 5 and columns area classes; row 0 and column 0 stay empty.
constexpr int32_t kClassValue[6][6] = {
    {},
    {0, 150'000, 300'000, 1'500'000, 4'500'000, 7'500'000},
    {0, 300'000, 750'000, 2'250'000, 5'250'000, 9'000'000},
    {0, 450'000, 1'500'000, 3'000'000, 6'000'000, 10'500'000},
    {0, 600'000, 2'250'000, 3'750'000, 6'750'000, 12'000'000},
    {0, 750'000, 3'000'000, 4'500'000, 7'500'000, 15'000'000},
};

bool valid_area(int32_t area) { return area >= 1 && area <= kAdvertisingAreas; }

bool sound_entry(int32_t area) {
    const int32_t sponsor = g_advertising_areas[area][0], state = g_advertising_areas[area][1];
    return sponsor >= 1 && sponsor <= kSponsorCount && state >= kAreaHeld && state <= kAreaSelected;
}

void set_area(int32_t area, int32_t sponsor, int32_t state) {
    // A free area stores sponsor 0 whatever sponsor is passed.
    g_advertising_areas[area][0] = state == kAreaFree ? 0 : sponsor;
    g_advertising_areas[area][1] = state;
}

AreaSum sum_areas(int32_t state, int32_t sponsor) {
    const int32_t level = advert_area_level();
    AreaSum sum{};
    for (int32_t a = 1; a <= kAdvertisingAreas; ++a) {
        if (advert_area_state(a) != state) continue;
        // Sponsor 0 matches every sponsor.
        if (sponsor != 0 && advert_area_sponsor(a) != sponsor) continue;
        const int32_t c = advert_area_class(a);
        ++sum.count;
        sum.points += kClassPoints[c];
        sum.value += kClassValue[level][c];
    }
    return sum;
}

} // namespace

int32_t advert_area_class(int32_t area) { return valid_area(area) ? AA::kAreaClass[area - 1] : 0; }

int32_t advert_class_points(int32_t area_class) {
    return area_class >= 1 && area_class <= kAreaClasses ? kClassPoints[area_class] : 0;
}

int32_t advert_class_value(int32_t level, int32_t area_class) {
    if (area_class < 1 || area_class > kAreaClasses) return 0;
    // An out-of-range level uses the nearest row: 0 uses row 1, 9 uses row 5.
    return kClassValue[std::clamp(level, 1, 5)][area_class];
}

int32_t advert_area_level() {
    const int32_t strength = has_current_team() ? g_teams[g_current_team].strength : 1;
    // Strength 3 gives level 1 and 7 gives 5; without a current team strength 1 clamps to 1.
    return std::clamp(strength - 2, 1, 5);
}

int32_t advert_pick_colour(int32_t area) { return AA::pick_colour(area); }

int32_t advert_area_of_colour(int32_t colour) {
    // Three offset ranges undo the pick colour (120 gives area 49), and the round trip through
    // pick_colour rejects any colour not given by an area.
    const int32_t area = colour >= 112 ? colour - 71 : colour >= 80 ? colour - 50 : colour >= 32 ? colour - 25 : colour;
    return valid_area(area) && AA::pick_colour(area) == colour ? area : 0;
}

int32_t advert_area_state(int32_t area) {
    return valid_area(area) && sound_entry(area) ? g_advertising_areas[area][1] : kAreaFree;
}

int32_t advert_area_sponsor(int32_t area) {
    return valid_area(area) && sound_entry(area) ? g_advertising_areas[area][0] : 0;
}

AreaSum sum_area_values(int32_t state) { return sum_areas(state, 0); }

AreaSum count_holder_areas(int32_t state, int32_t sponsor) {
    // Sponsor 0 gives an empty sum here rather than all sponsors; only count and points are
    // reported.
    AreaSum sum = sponsor != 0 ? sum_areas(state, sponsor) : AreaSum{};
    sum.value = 0;
    return sum;
}

void reassign_advert_areas(int32_t sponsor, int32_t from_state, int32_t to_state) {
    // Every matched area takes the given sponsor, whoever held it before.
    for (int32_t a = 1; a <= kAdvertisingAreas; ++a)
        if (advert_area_state(a) == from_state) set_area(a, sponsor, to_state);
}

// Held areas stay held, selected ones become free and any other area becomes selected for the
// sponsor; the new state is returned.
int32_t toggle_advert_area(int32_t sponsor, int32_t area) {
    if (!valid_area(area)) return kAreaFree;
    switch (advert_area_state(area)) {
    case kAreaHeld: return kAreaHeld;
    case kAreaSelected: set_area(area, 0, kAreaFree); return kAreaFree;
    default: set_area(area, sponsor, kAreaSelected); return kAreaSelected;
    }
}

void free_selected_advert_areas() { reassign_advert_areas(0, kAreaSelected, kAreaFree); }

void select_holder_areas(int32_t sponsor) {
    for (int32_t a = 1; a <= kAdvertisingAreas; ++a)
        if (advert_area_state(a) == kAreaHeld && advert_area_sponsor(a) == sponsor) set_area(a, sponsor, kAreaSelected);
}
