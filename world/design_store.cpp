/*
 * Designs live in g_designs from slot 1 up, packed without gaps: every scan stops at the first
 * slot whose part_kind is 0. store_design fills a slot and picks its model from where the design's
 * size and ratings fall in its class's ranges, unless g_design_model_preset forces one. Designs
 * whose names match case-insensitively form a family that shares latest_version.
 * erase_design_parts must run before erase_design_record, which turns references to the erased
 * design into 0 and would leave its parts unfound.
 */
#include "world/design_store.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "engine/utilities.h"

#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/player_tables.h"

const DesignClassInfo kDesignClassInfo[kDesignClasses] = {
    {740, 270, 370, 900, 430, 530, "NA"},       {640, 1320, 140, 1040, 1480, 300, "FF"},
    {2000, 550, 570, 2400, 750, 670, "MC"},     {610, 300, 420, 810, 420, 560, "SE"},
    {370, 410, 360, 530, 570, 520, "HU"},       {2800, 1350, 100, 3200, 1450, 330, "UB"},
    {1520, 1260, 870, 1920, 1460, 1010, "HE"},  {540, 800, 730, 660, 1000, 890, "TK"},
    {360, 840, 640, 1000, 1040, 800, "HF"},
};

// -1 lets store_design choose the model by geometry; any other value is stored as the model
// unchanged.
int32_t g_design_model_preset = -1;

namespace {

constexpr int32_t kLastDesign = kDesignSlots - 1;

// First model index of each family of model names (name number 1 = this index).
constexpr int32_t kMonocoque = 0;   // "Monoco01".."Monoco08"
constexpr int32_t kRearWing = 8;    // "Hecksp01".."Hecksp07"
constexpr int32_t kFrontWing = 15;  // "Fronts01".."Fronts12"
constexpr int32_t kHood = 27;       // "Hutze01".."Hutze15"
constexpr int32_t kFloor = 42;      // "Boden01".."Boden03"
constexpr int32_t kTank = 45;       // "TANK01".."TANK05"
constexpr int32_t kNose = 50;       // "Nase01".."Nase07"
constexpr int32_t kRear = 57;       // "Heck01".."Heck04"
constexpr int32_t kSides = 61;      // "Seite01".."Seite08"

// Family plus number minus one: model(kHood, 1) is 27 and model(kSides, 8) is 68.
int32_t model(int32_t family, int32_t number) { return family + number - 1; }

int32_t class_of_kind(int32_t kind) {
    for (int c = 0; c < kDesignClasses; ++c)
        if (kDesignClassPartKind[c] == kind) return c;
    return -1;
}

int32_t mid(int32_t lo, int32_t hi) { return lo + (hi - lo) / 2; }

// 0 lowest third, 2 middle third, 1 top third; a value on a border takes
// the lower band.
int32_t third(int32_t v, int32_t lo, int32_t hi) {
    // With lo 0 and hi 90 the borders are 30 and 60: 30 gives 0, 45 gives 2 and 61 gives 1.
    const int32_t lower = lo + (hi - lo) / 3;
    const int32_t upper = lower + (hi - lo) / 3;
    return v > upper ? 1 : v > lower ? 2 : 0;
}

// 1 above 66, 2 above 33, else 0.
int32_t band(int32_t rating) { return rating > 66 ? 1 : rating > 33 ? 2 : 0; }

int32_t pick_model(const DesignRecord& d, const DesignClassInfo& c) {
    const bool long_ = d.length_mm > mid(c.min_length, c.max_length);
    const bool wide = d.width_mm > mid(c.min_width, c.max_width);
    const bool narrow = d.width_mm < mid(c.min_width, c.max_width);
    const bool high = d.height_mm > mid(c.min_height, c.max_height);
    const int32_t attr = d.attribute_rating > 50 ? 1 : 0;
    const int32_t stab = d.stabilizing > 50 ? 1 : 0;
    switch (d.part_kind) {
    case 11: {
        static constexpr int32_t kByCode[8] = {1, 5, 6, 3, 2, 4, 7, 8};
        // The index adds 4 for long, 2 for wide and 1 for high: a long, narrow, high monocoque
        // takes index 5, code 4, model 3.
        return model(kMonocoque, kByCode[(long_ ? 4 : 0) + (wide ? 2 : 0) + (high ? 1 : 0)]);
    }
    case 3: {
        static constexpr int32_t kByCode[3][2] = {{5, 3}, {7, 4}, {1, 0}};
        const int32_t l = third(d.length_mm, c.min_length, c.max_length);
        // A high wing in the middle third picks by attribute alone; a short, low wing takes code
        // 5, model 12.
        if (l == 2 && high) return model(kRearWing, attr ? 2 : 6);
        return model(kRearWing, kByCode[l][high ? 1 : 0]);
    }
    case 2: {
        static constexpr int32_t kByCode[3][4] = {{4, 5, 6, 3}, {9, 11, 12, 1}, {2, 8, 7, 10}};
        // Rows are the length third and columns attr * 2 + stab: a top-third length with attr 1
        // and stab 0 takes code 12, model 26.
        return model(kFrontWing, kByCode[third(d.length_mm, c.min_length, c.max_length)][attr * 2 + stab]);
    }
    case 16: {
        static constexpr int32_t kByCode[8] = {1, 2, 5, 6, 3, 4, 8, 7};
        // A wide side with neither rating above 50 takes index 4, code 3, model 63.
        return model(kSides, kByCode[(wide ? 4 : 0) + attr * 2 + stab]);
    }
    case 15: {
        const int32_t a = band(d.attribute_rating);
        // Hood codes by height, attribute band and stabilizing; 0 = by width.
        static constexpr int32_t kByCode[2][3][2] = {{{9, 0}, {12, 0}, {8, 6}}, {{11, 2}, {13, 3}, {0, 5}}};
        // A low hood in the bottom attribute band with stabilizing above 50 finds 0, so width
        // picks code 1 or 15, model 27 or 41.
        const int32_t m = kByCode[high ? 1 : 0][a][stab];
        if (m != 0) return model(kHood, m);
        if (!high && a == 0) return model(kHood, narrow ? 1 : 15);
        if (!high) return model(kHood, narrow ? 7 : 4);
        return model(kHood, narrow ? 10 : 14);
    }
    case 14: {
        const int32_t s = band(d.stabilizing);
        static constexpr int32_t kByCode[2][3] = {{0, 2, 3}, {1, 5, 6}};
        const int32_t m = kByCode[attr][s];
        // The single 0 (attribute 50 or below, stabilizing 33 or below) lets width pick code 7 or
        // 4.
        return model(kNose, m != 0 ? m : wide ? 7 : 4);
    }
    case 13: {
        const int32_t lower = c.min_width + (c.max_width - c.min_width) / 3;
        const int32_t upper = lower + (c.max_width - c.min_width) / 3;
        // The widest third gives code 2, the middle third 1 and the narrowest 3; a width on a
        // border takes the narrower band.
        return model(kFloor, d.width_mm > upper ? 2 : d.width_mm > lower ? 1 : 3);
    }
    case 12: {
        const int32_t v = d.volume_rating;
        return model(kRear, v > 75 ? 2 : v > 50 ? 3 : v > 25 ? 4 : 1);
    }
    case 6: {
        const int32_t v = d.volume_rating;
        return model(kTank, v > 80 ? 1 : v > 60 ? 2 : v > 40 ? 5 : v > 20 ? 4 : 3);
    }
    default: return d.model;
    }
}

} // namespace

int32_t find_free_design_slot() {
    for (int32_t d = 1; d <= kLastDesign; ++d)
        if (g_designs[d].part_kind == 0) return d;
    return -1;
}

void choose_design_model(DesignRecord& design) {
    const int32_t c = class_of_kind(design.part_kind);
    if (c < 0) return;
    design.model = pick_model(design, kDesignClassInfo[c]);
}

void store_design(int32_t index, int32_t design_class, int32_t player_made, int32_t finished, const char* name,
                  int32_t reserved, int32_t length, int32_t width, int32_t height, int32_t cost_rating,
                  int32_t volume_rating, int32_t attribute_rating, int32_t air_resistance, int32_t weight_rating,
                  int32_t quality, int32_t stabilizing) {
    // An out-of-range index or class returns without writing anything; the values themselves are
    // stored unchecked.
    if (index < 1 || index > kLastDesign || design_class < 0 || design_class >= kDesignClasses) return;
    DesignRecord& d = g_designs[index];
    d.part_kind = kDesignClassPartKind[design_class];
    d.player_made = player_made;
    d.finished = finished;
    std::memset(d.name, 0, sizeof d.name);
    join_strings(d.name, sizeof d.name, name, "");
    d.reserved = reserved;
    d.length_mm = length;
    d.width_mm = width;
    d.height_mm = height;
    d.cost_rating = cost_rating;
    d.volume_rating = volume_rating;
    d.attribute_rating = attribute_rating;
    d.air_resistance = air_resistance;
    d.weight_rating = weight_rating;
    d.quality = quality;
    d.stabilizing = stabilizing;
    d.pending_air_gain = 0;
    if (g_design_model_preset != -1)
        d.model = g_design_model_preset;
    else
        choose_design_model(d);
}

void format_design_name(char* out, size_t n, const char* name, int32_t version) {
    // Names are cut to 23 characters before any version suffix.
    if (version > 0) std::snprintf(out, n, "%.23s-%d", name, version);
    else std::snprintf(out, n, "%.23s", name);
}

int32_t is_same_design_family(const char* a, const char* b) {
    return strncasecmp(a, b, sizeof(DesignRecord::name)) == 0 ? 1 : 0;
}

// The version comes from the first family member found: if the family's latest is 2, index gets 3,
// and every member's latest_version becomes 3. A name with no member leaves everything unchanged.
void assign_design_version(int32_t index, const char* name) {
    if (index < 1 || index > kLastDesign) return;
    int32_t first = 0;
    for (int32_t d = 1; d <= kLastDesign && g_designs[d].part_kind != 0 && first == 0; ++d)
        if (is_same_design_family(g_designs[d].name, name)) first = d;
    if (first == 0) return;
    const int32_t v = g_designs[first].latest_version + 1;
    g_designs[index].version = v;
    for (int32_t d = 1; d <= kLastDesign && g_designs[d].part_kind != 0; ++d)
        if (is_same_design_family(g_designs[d].name, name)) g_designs[d].latest_version = v;
}

void release_design_version(int32_t index) {
    if (index < 1 || index > kLastDesign || g_designs[index].part_kind == 0) return;
    const DesignRecord& released = g_designs[index];
    const int32_t v = released.version;
    int32_t first = 0;
    for (int32_t d = 1; d <= kLastDesign && g_designs[d].part_kind != 0 && first == 0; ++d)
        if (is_same_design_family(g_designs[d].name, released.name)) first = d;
    // Only releasing the family's latest version lowers it: with versions 1, 2 and 3, releasing 3
    // sets every latest_version to 2, while releasing 2 changes nothing.
    if (g_designs[first].latest_version > v) return;
    const int32_t lowered = v > 0 ? v - 1 : 0;
    char name[sizeof released.name];
    std::memcpy(name, released.name, sizeof name);
    for (int32_t d = 1; d <= kLastDesign && g_designs[d].part_kind != 0; ++d)
        if (is_same_design_family(g_designs[d].name, name)) g_designs[d].latest_version = lowered;
}

int32_t design_family_latest_version(int32_t index, const char* name) {
    for (int32_t d = 1; d <= kLastDesign && g_designs[d].part_kind != 0; ++d)
        if (d != index && is_same_design_family(g_designs[d].name, name)) return g_designs[d].latest_version;
    return 0;
}

int32_t compute_volume_rating(const DesignClassInfo& c, int32_t length, int32_t width, int32_t height) {
    // Millimetres become centimetres; the rating places the design's box between the class's
    // smallest and largest boxes, with compute_ratio_100000 doing the scaling.
    const float smallest = static_cast<float>(c.min_length * 0.1 * (c.min_width * 0.1) * (c.min_height * 0.1));
    const float reference = static_cast<float>(c.max_length * 0.1 * (c.max_width * 0.1) * (c.max_height * 0.1));
    const double box = truncate_to_int(truncate_to_int(length * 0.1) * (width * 0.1) * (height * 0.1));
    return compute_ratio_100000(truncate_to_int(box - smallest), truncate_to_int(reference - smallest));
}

void round_design_values(int32_t a, int32_t k, int32_t b, int32_t e, int32_t& o1, int32_t& o2, int32_t& o3,
                         int32_t& o4) {
    // Each value maps to 1.6 * v + 239, truncated: 0 gives 239 and 100 gives 399.
    auto position = [](int32_t v) { return static_cast<int32_t>(1.6 * static_cast<double>(v) + 239.0); };
    o1 = position(a);
    o2 = position(k);
    o3 = position(b);
    o4 = position(e);
}

void erase_design_parts(int32_t design) {
    if (design < 1 || design > kLastDesign) return;
    // i is not advanced after remove_part_record, so the same index is examined again.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0;) {
        const PartRecord& p = g_parts[i];
        // Engines and parts of class 255 stay, even when they point at this design.
        if (p.design != design || p.kind == kPartEngine || p.design_class == 255) {
            ++i;
            continue;
        }
        // Production slots that held the part are refilled from find_next_production_order, ready
        // in production_days × 24 hours from today, or left empty on 0.
        bool held_line[kWorkSlots] = {};
        for (int s = 0; s < kWorkSlots; ++s) held_line[s] = g_production_slots[s] == i;
        remove_part_record(i);
        for (int s = 0; s < kWorkSlots; ++s) {
            if (!held_line[s]) continue;
            const int32_t next = find_next_production_order();
            g_production_slots[s] = next;
            if (next == 0) continue;
            g_parts[next].ready_date = g_date;
            add_hours_to_date(g_parts[next].production_days * 24, g_parts[next].ready_date);
            g_parts[next].in_production = 1;
        }
    }
}

void erase_design_record(int32_t design) {
    if (design < 1 || design > kLastDesign) return;
    int32_t i = design;
    // Later records shift down one up to the first empty slot, and the last moved slot is cleared,
    // keeping the table packed.
    for (; i < kLastDesign && g_designs[i + 1].part_kind != 0; ++i) g_designs[i] = g_designs[i + 1];
    g_designs[i] = DesignRecord{};

    // After erasing design 4, references to 4 become 0, 7 becomes 6, and 2 stays 2.
    auto follow = [design](int32_t& index) {
        if (index == design)
            index = 0;
        else if (index > design)
            --index;
    };
    for (int32_t& slot : g_design_slots) follow(slot);
    for (int32_t p = 1; p < kPartSlots && g_parts[p].kind != 0; ++p) follow(g_parts[p].design);
    // Only the current player's car setups are renumbered, and none when current_player_id returns
    // 0.
    const int32_t player = current_player_id();
    if (player != 0)
        for (int car = 1; car <= kCarsPerPlayer; ++car)
            for (PartRecord& copy : g_car_setups[player][car].parts) follow(copy.design);
}
