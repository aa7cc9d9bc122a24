/*
 * Makes a team's starting designs with their first parts and fills the parts market with bought-in
 * offers. Every part passes through the shared g_part_template: start_template clears it, a maker
 * fills kind, quality, name, price and weight, and add_part_record takes it. create_initial_design
 * grows a design's sizes until its shape score passes a target drawn from the team's values, then
 * derives its ratings and weight score before storing it. refill_parts_market removes unsold
 * offers and deals new ones from a year-seeded generator.
 */
#include "world/initial_parts.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/platform.h"
#include "world/current_team.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/world_tables.h"

PartRecord g_part_template;

namespace {

constexpr int32_t kBoughtIn = 255;
constexpr int32_t kMarketOffersPerKind = 20;
constexpr int32_t kEnginePartLife = 600'000;

// Weight model of a design class: base weight in grams and the two factors.
struct WeightModel {
    int32_t base;
    double a, b;
};
constexpr WeightModel kWeightModel[kDesignClasses] = {
    {20000, 250.0, 125.0},   {20000, 420.0, 210.0},   {500000, 8400.0, 4200.0},
    {40000, 660.0, 330.0},   {5000, 80.0, 40.0},      {500000, 8500.0, 4300.0},
    {40000, 1300.0, 680.0},  {80000, 1350.0, 650.0},  {60000, 1000.0, 500.0},
};

// random_range for a span wider than its 32-bit product allows (the
// electronics' 800,001 prices): the same single draw, scaled in 64 bits.
int32_t random_wide(int32_t lo, int32_t hi) {
    // The product of a draw and a span of 800001 passes the 32-bit range, so it is taken in 64
    // bits. Example: draw 16384 over 100000..900000 gives 100000 + 13107216384 / 32767 = 500012; a
    // draw of 32767 would give hi + 1, which the cap returns as hi.
    const int64_t v = lo + static_cast<int64_t>(random_next()) * (static_cast<int64_t>(hi) - lo + 1) / 32767;
    return static_cast<int32_t>(v > hi ? hi : v);
}

// Levels above 1 draw one below or the level itself; level 1 or less draws the level or one above.
// Example: level 4 gives 3 or 4, level 1 gives 1 or 2.
int32_t draw_quality(int32_t level) { return level > 1 ? random_range(level - 1, level) : random_range(level, level + 1); }

// Level 0, which the market refill passes, draws any quality 1..5; level 1 always gives 1.
int32_t draw_market_quality(int32_t level) {
    if (level == 0) return random_range(1, 5);
    if (level == 1) return 1;
    return random_range(level - 1, level);
}

void set_template_name(const char* name) {
    // The whole buffer is zeroed first, so no byte of the previous part's name remains past the
    // new terminator.
    std::memset(g_part_template.name, 0, sizeof g_part_template.name);
    join_strings(g_part_template.name, sizeof g_part_template.name, name, "");
}

// A fresh template: nothing of the last part made carries over.
void start_template(int32_t kind, int32_t design_class, int32_t entry_kind) {
    g_part_template = PartRecord{};
    g_part_template.kind = kind;
    g_part_template.design_class = design_class;
    g_part_template.entry_kind = entry_kind;
    g_part_template.location = kInStore;
    g_part_template.condition = 100;
    g_part_template.condition_exact = 100.0f;
}

// A bought-in part's template with its quality drawn; returns the quality.
int32_t start_bought_in(int32_t kind, int32_t entry_kind, int32_t level) {
    start_template(kind, kBoughtIn, entry_kind);
    const int32_t q = draw_market_quality(level);
    g_part_template.quality = q;
    return q;
}

// The dimension's share between its class minimum and reference size.
int32_t dimension_ratio(int32_t value, int32_t min, int32_t reference) {
    return compute_ratio_100000(value - min, reference - min);
}

int32_t shape_score(int32_t length, int32_t width, int32_t height, const DesignClassInfo& c) {
    // Width weighs 50, height 35 and length 15 of every 100; a negative mix scores 0, and the
    // result is divided by 1000 before the caller compares it with its target.
    int32_t s = (15 * dimension_ratio(length, c.min_length, c.max_length) +
                 50 * dimension_ratio(width, c.min_width, c.max_width) +
                 35 * dimension_ratio(height, c.min_height, c.max_height)) /
                100;
    return (s < 0 ? 0 : s) / 1000;
}

} // namespace

int32_t strength_to_level(int32_t strength) {
    static constexpr int32_t kLevel[10] = {1, 1, 1, 1, 2, 3, 3, 4, 4, 5};
    // Strength is clamped to 1..9 before the lookup, so entry 0 is never read. Example: 6 gives 3,
    // 0 gives 1, 12 gives 5.
    return kLevel[strength < 1 ? 1 : strength > 9 ? 9 : strength];
}

void create_initial_design(int32_t variant, int32_t c, int32_t count, int32_t level) {
    if (c < 0 || c >= kDesignClasses) return;
    // Only class 2 with variant 1 is numbered 2; the name is the class prefix, the number in three
    // digits and the previous year's last two, so number 1 in 1997 ends in 001-96.
    const int32_t number = c == 2 && variant == 1 ? 2 : 1;
    const int32_t slot = find_free_design_slot();
    if (slot < 0) return;
    const DesignClassInfo& info = kDesignClassInfo[c];
    const int32_t team = current_team_or_none();

    char name[24];
    std::snprintf(name, sizeof name, "%s%03d-%02d", info.prefix, number, (g_date.year - 1) % 100);

    const int32_t max[3] = {g_max_length[c], g_max_width[c], g_max_height[c]};
    int32_t dim[3] = {info.min_length + (max[0] - info.min_length) / 2, info.min_width + (max[1] - info.min_width) / 2,
                      info.min_height + (max[2] - info.min_height) / 2};

    // A monocoque is as long as its driver needs; with the seat empty there
    // is no one to size it for and it grows like the rest.
    const int32_t driver = team != 0 && (variant == 0 || variant == 1) ? g_teams[team].driver_slots[variant] : 0;
    const bool sized_by_driver = c == 2 && driver >= 1 && driver <= kDriverCount;

    // The target is the team's first aero value plus 1..10; the growing shape must score above it.
    int32_t a = static_cast<int32_t>(g_team_aero_1[team]);
    int32_t target = a + random_range(1, 10);
    bool full[3] = {};
    // Grows length, width and height one unit in turn until the score passes the target. A
    // dimension at its maximum, or a driver-sized length, is marked full; once all three are full
    // the target and A drop by 10 and the marks clear, so each lowered round either ends or lowers
    // again.
    for (int d = 0;; d = (d + 1) % 3) {
        if (shape_score(dim[0], dim[1], dim[2], info) > target) break;
        if (d == 0 && sized_by_driver) {
            // A tall driver's seat is held to the rules' length: a longer
            // car would fail its first inspection.
            dim[0] = std::min((g_drivers[driver].height - 160) * 10 + 2000, max[0]);
            full[0] = true;
        } else if (dim[d] < max[d]) {
            ++dim[d];
        } else {
            full[d] = true;
        }
        if (full[0] && full[1] && full[2]) {
            target -= 10;
            a -= 10;
            full[0] = full[1] = full[2] = false;
        }
    }

    // The ratings are shares of 0..100. A class the rule changes have shrunk
    // to its smallest sizes scores 0 however far it grows, so the target and
    // A drop until the target is below 0; nor do the team's model values
    // stay within 0..100 through a long career. A rating takes the nearer end.
    a = std::clamp(a, 0, 100);
    const int32_t volume = compute_volume_rating(info, dim[0], dim[1], dim[2]) / 1000;
    const int32_t aero_2 = static_cast<int32_t>(g_team_aero_2[team]);
    const int32_t aero_3 = static_cast<int32_t>(g_team_aero_3[team]);
    const int32_t rl = dimension_ratio(dim[0], info.min_length, info.max_length);
    const int32_t rw = dimension_ratio(dim[1], info.min_width, info.max_width);
    const int32_t rh = dimension_ratio(dim[2], info.min_height, info.max_height);
    const int32_t b = std::clamp(random_range(aero_2 - 2, aero_2 + 2), 0, 100);
    int32_t k = random_range(aero_3 - 5, aero_3 + 5);
    // K is capped by a 40/35/25 mix of the length, width and height ratios, brought down by
    // 100000, before the final clamp.
    const int32_t k_limit = (40 * rl + 35 * rw + 25 * rh) / 100000;
    if (k > k_limit) k = k_limit;
    k = std::clamp(k, 0, 100);
    const int32_t e = (4 * rl + 3 * rw + 3 * rh) / 10;

    // The weight against the weight at A = K = 100.
    const WeightModel& wm = kWeightModel[c];
    // This is the weight formula below with u = v = 399, since 399 - 239 = 160. Example for class
    // 0: 20000 + 160 * 250 + 160 * 125 = 80000.
    const int32_t w0 = wm.base + static_cast<int32_t>(static_cast<int32_t>(160 * wm.a) + 160 * wm.b);
    int32_t u = 0, v = 0, unused_b = 0, unused_e = 0;
    round_design_values(a, k, b, e, u, v, unused_b, unused_e);
    const int32_t w = wm.base + static_cast<int32_t>(static_cast<int32_t>((v - 239) * wm.a) + (u - 239) * wm.b);
    const int32_t weight_score = compute_ratio_100000(w, w0) / 1000;

    const int32_t quality = draw_quality(level);
    store_design(slot, c, 1, 1, name, 0, dim[0], dim[1], dim[2], weight_score, volume, a, b, e, quality, k);
    DesignRecord& design = g_designs[slot];
    // One draw for both: every member of a family shares its latest version.
    design.version = design.latest_version = random_range(2, 4);
    design.experience = random_range(130, 150);
    design.experience_used = random_range(90, 120);
    // 80 per cent of A, truncated: A 57 gives 45.
    design.attribute_limit = static_cast<int32_t>(a * 0.8);
    design.year = g_date.year - 1;

    start_template(kDesignClassPartKind[c], c, kEntryOwn);
    g_part_template.owner_team = team;
    char part_name[sizeof g_part_template.name + 16];
    std::snprintf(part_name, sizeof part_name, "%s-%d", design.name, design.version);
    set_template_name(part_name);
    g_part_template.design = slot;
    g_part_template.quality = draw_quality(level);
    set_part_weight(g_part_template);
    // count parts are added from the one template; count 0 or less adds none.
    for (int32_t i = 0; i < count; ++i) add_part_record(g_part_template);
}

void clear_market_parts() {
    // Walks from slot 1 and stops at the first slot of kind 0. After a removal i stays put, so
    // whatever record slot i then holds is examined next.
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0;) {
        const PartRecord& p = g_parts[i];
        // Kinds 2, 3, 6 and 11..16 also lose offers entered as market-designed; other kinds lose
        // only plain market entries, and only parts still in store are removed.
        const bool designed = p.kind == 2 || p.kind == 3 || p.kind == 6 || (p.kind >= 11 && p.kind <= 16);
        const bool offer = p.entry_kind == kEntryMarket || (designed && p.entry_kind == kEntryMarketDesigned);
        if (offer && p.location == kInStore && p.kind >= 1 && p.kind <= kPartKinds)
            remove_part_record(i);
        else
            ++i;
    }
}

void make_engine_part(int32_t entry_kind) {
    const int32_t team = current_team_or_none();
    // No team, or an engine number outside 1..kEngineCount, makes no part.
    const int32_t engine = g_teams[team].engine;
    if (team == 0 || engine < 1 || engine > kEngineCount) return;
    const EngineRecord& r = g_engines[engine];
    // The engine number goes in the design-class field; quality, price, name and weight come from
    // its record, and the part starts at distance 0 with a life of 600000.
    start_template(kPartEngine, engine, entry_kind);
    g_part_template.quality = r.quality;
    g_part_template.price = r.price;
    set_template_name(r.name);
    g_part_template.weight = r.weight;
    g_part_template.distance = 0;
    g_part_template.life_distance = kEnginePartLife;
    add_part_record(g_part_template);
}

void make_market_electronics(int32_t entry_kind, int32_t level) {
    const int32_t q = start_bought_in(kPartElectronics, entry_kind, level);
    set_template_name(random_range(1, 2) == 1 ? "Busch" : "Magnus-Marelli");
    // Example: quality 3 costs 600000 plus 100000..900000, so 700000..1500000; each quality step
    // takes 1500 off the weight.
    g_part_template.price = q * 200'000 + random_wide(100'000, 900'000);
    g_part_template.weight = random_range(40'000, 42'000) - q * 1'500;
    add_part_record(g_part_template);
}

void make_market_radiator(int32_t entry_kind, int32_t level) {
    const int32_t q = start_bought_in(kPartRadiator, entry_kind, level);
    set_template_name("Autark");
    g_part_template.price = q * 2'000 + random_range(15'000, 16'000);
    g_part_template.weight = random_range(80'000, 81'000) - q * 1'500;
    add_part_record(g_part_template);
}

void make_market_brakes(int32_t entry_kind, int32_t level) {
    const int32_t q = start_bought_in(kPartBrakes, entry_kind, level);
    // A coin picks steel, cheaper and heavier, or carbon, whose price rises 30000 per quality step
    // against steel's 10000.
    if (random_range(1, 2) == 1) {
        set_template_name("Jumbo Steel");
        g_part_template.price = q * 10'000 + random_range(200'000, 210'000);
        g_part_template.weight = random_range(31'000, 32'000);
    } else {
        set_template_name("Jumbo Carbon");
        g_part_template.price = q * 30'000 + random_range(700'000, 730'000);
        g_part_template.weight = random_range(23'000, 25'000);
    }
    add_part_record(g_part_template);
}

void make_market_suspension(int32_t entry_kind, int32_t level) {
    static const char* const kBrands[4] = {"Softfort", "Pickelson", "Henderson", "Deskfort"};
    const int32_t q = start_bought_in(kPartSuspension, entry_kind, level);
    set_template_name(kBrands[random_range(1, 4) - 1]);
    g_part_template.price = q * 800 + random_range(8'000, 10'000);
    g_part_template.weight = random_range(1'900, 2'100) - q * 200;
    add_part_record(g_part_template);
}

void make_market_gearbox(int32_t entry_kind, int32_t level) {
    const int32_t q = start_bought_in(kPartGearbox, entry_kind, level);
    char name[sizeof g_part_template.name];
    std::snprintf(name, sizeof name, "%s", random_range(1, 2) == 1 ? "UF " : "Newland ");
    g_part_template.price = q * 10'000 + random_range(40'000, 50'000);
    g_part_template.weight = random_range(50'000, 60'000);
    // A second coin makes half the gearboxes automatic: 500000 dearer, 5000 heavier and with auto
    // appended to the name.
    if (random_range(1, 2) == 1) {
        std::strncat(name, " auto", sizeof name - std::strlen(name) - 1);
        g_part_template.price += 500'000;
        g_part_template.weight += 5'000;
    }
    set_template_name(name);
    add_part_record(g_part_template);
}

void refill_parts_market() {
    clear_market_parts();
    // Seeded with ten times the year, e.g. 19970 for 1997, so refills in the same year start from
    // the same seed; level 0 then gives each offer a quality of 1..5.
    random_seed(static_cast<uint32_t>(g_date.year * 10));
    for (int i = 0; i < kMarketOffersPerKind; ++i) make_market_electronics(kEntryMarket, 0);
    for (int i = 0; i < kMarketOffersPerKind; ++i) make_market_radiator(kEntryMarket, 0);
    for (int i = 0; i < kMarketOffersPerKind; ++i) make_market_brakes(kEntryMarket, 0);
    for (int i = 0; i < kMarketOffersPerKind; ++i) make_market_suspension(kEntryMarket, 0);
    for (int i = 0; i < kMarketOffersPerKind; ++i) make_market_gearbox(kEntryMarket, 0);
    // The game's time since start: virtual, and so repeatable, in headless runs.
    random_seed(static_cast<uint32_t>(plat::now_ticks()));
}
