/*
 * Keeps the car regulations that change each year: the maximum length, width and height of every
 * design class, the minimum weight, and a record of the last change. reset_regulations and
 * reset_regulation_words both restore the new-game values. apply_regulation_changes tries each
 * part kind's class in table order, then the weight, counting changed classes in
 * g_rule_changed[kChangeCounter]. change_dimension stops once that count reaches four. If any
 * class changed, each championship team's aero averages are reshaped through update_aero_averages.
 */
#include "world/regulations.h"

#include <algorithm>
#include <iterator>

#include "engine/random.h"
#include "platform/trace.h"
#include "world/computer_teams.h"
#include "world/design_store.h"
#include "world/world_tables.h"

namespace {

// New-game limits in millimetres by design class. The member initialisers of RegulationWords
// repeat these numbers, so the two reset paths agree only while both lists match.
constexpr int32_t kNewGameLength[kDesignClasses] = {880, 950, 2310, 770, 490, 3150, 1830, 640, 800};
constexpr int32_t kNewGameWidth[kDesignClasses] = {390, 1440, 690, 410, 550, 1440, 1420, 990, 1010};
constexpr int32_t kNewGameHeight[kDesignClasses] = {490, 270, 660, 510, 480, 250, 950, 820, 780};

} // namespace

namespace {

struct RegulationWords {
    int32_t max_length[kDesignClasses] = {880, 950, 2310, 770, 490, 3150, 1830, 640, 800};
    int32_t max_width[kDesignClasses] = {390, 1440, 690, 410, 550, 1440, 1420, 990, 1010};
    int32_t max_height[kDesignClasses] = {490, 270, 660, 510, 480, 250, 950, 820, 780};
    int32_t min_weight = kNewGameMinWeight;
    int32_t rule_changed[kRuleChangeWords] = {};
};
RegulationWords g_regulation_words;

} // namespace

int32_t (&g_max_length)[kDesignClasses] = g_regulation_words.max_length;
int32_t (&g_max_width)[kDesignClasses] = g_regulation_words.max_width;
int32_t (&g_max_height)[kDesignClasses] = g_regulation_words.max_height;
int32_t& g_min_weight = g_regulation_words.min_weight;
int32_t (&g_rule_changed)[kRuleChangeWords] = g_regulation_words.rule_changed;

void reset_regulations() {
    std::copy(std::begin(kNewGameLength), std::end(kNewGameLength), std::begin(g_max_length));
    std::copy(std::begin(kNewGameWidth), std::end(kNewGameWidth), std::begin(g_max_width));
    std::copy(std::begin(kNewGameHeight), std::end(kNewGameHeight), std::begin(g_max_height));
    g_min_weight = kNewGameMinWeight;
    std::fill(std::begin(g_rule_changed), std::end(g_rule_changed), 0);
}

namespace {

constexpr int32_t kWeightKind = 9999;
constexpr int32_t kChangeCounter = 30;
constexpr int32_t kWeightChange = 27;
constexpr int32_t kFuelTankClass = 7;
constexpr int32_t kFloorClass = 5;
// Bounds of the minimum weight in grams; a change that would leave 470,000..540,000 is dropped.
constexpr int32_t kLightestCar = 470'000;
constexpr int32_t kHeaviestCar = 540'000;

// Part kind, design class and the chances of a length, width and height change.
struct KindRule {
    int32_t kind, design_class, length, width, height;
};
// Each kind appears once, so a kind changes at most one class. A chance of 0, as for length in
// classes 6, 2 and 3, means that dimension never changes.
constexpr KindRule kKindRules[] = {
    {3, 8, 60, 30, 70}, {2, 1, 60, 30, 70}, {13, 5, 50, 30, 80}, {12, 6, 0, 20, 50},
    {15, 4, 30, 30, 70}, {11, 2, 0, 70, 70}, {16, 3, 0, 50, 50}, {14, 0, 50, 50, 50},
};

// The factor is a single-precision value (as the rules are published); the
// product is taken in double and cut toward zero: +2 % of 950 is 18.
int32_t scaled(int32_t value, float factor) {
    return static_cast<int32_t>(static_cast<double>(value) * static_cast<double>(factor));
}

int32_t change_dimension(int32_t chance, int32_t& limit, int32_t lowest, int32_t highest) {
    // Nothing moves once four classes have changed this year. Otherwise the factor is
    // (random_range(0, 20) - 10) hundredths, and a step that takes the limit outside the class
    // bounds is discarded and 0 returned.
    if (random_range(1, 100) >= chance || g_rule_changed[kChangeCounter] >= 4) return 0;
    const float f = static_cast<float>((random_range(0, 20) - 10) * 0.01);
    int32_t delta = scaled(limit, f);
    if (limit + delta > highest || limit + delta < lowest) delta = 0;
    limit += delta;
    return delta;
}

void change_min_weight() {
    // The factor runs from -5 to +5 hundredths: 505,000 g at +3 gives 15,149, since the float 0.03
    // lies just below 0.03. The delta is kept only inside the bounds and on a further draw, and
    // word 27 records it even when it is 0.
    const float f = static_cast<float>((random_range(0, 10) - 5) * 0.01);
    int32_t delta = scaled(g_min_weight, f);
    if (g_min_weight + delta < kLightestCar || g_min_weight + delta > kHeaviestCar) delta = 0;
    if (delta != 0 && random_range(1, 100) >= 50) delta = 0;
    g_min_weight += delta;
    g_rule_changed[kWeightChange] = delta;
}

} // namespace

int32_t change_class_limits(int32_t p_length, int32_t p_width, int32_t p_height, int32_t c) {
    if (c < 0 || c >= kDesignClasses) return 0;
    // Words 3c, 3c+1 and 3c+2 hold class c's length, width and height deltas. They are zeroed
    // first, so a class that skips this year, as about half the calls do, shows no stale change.
    int32_t* entry = &g_rule_changed[3 * c];
    entry[0] = entry[1] = entry[2] = 0;
    if (random_range(1, 100) >= 50) return 0;
    const DesignClassInfo& info = kDesignClassInfo[c];
    entry[0] = change_dimension(p_length, g_max_length[c], info.min_length, info.max_length);
    entry[1] = change_dimension(p_width, g_max_width[c], info.min_width, info.max_width);
    entry[2] = change_dimension(p_height, g_max_height[c], info.min_height, info.max_height);
    return entry[0] != 0 || entry[1] != 0 || entry[2] != 0 ? 1 : 0;
}

void change_rule_for_kind(int32_t kind) {
    if (kind == kWeightKind) {
        change_min_weight();
        return;
    }
    for (const KindRule& rule : kKindRules)
        if (rule.kind == kind && change_class_limits(rule.length, rule.width, rule.height, rule.design_class) != 0)
            ++g_rule_changed[kChangeCounter];
}

void apply_regulation_changes() {
    // Cleared first because change_dimension reads it as this year's cap.
    g_rule_changed[kChangeCounter] = 0;
    for (const KindRule& rule : kKindRules) change_rule_for_kind(rule.kind);
    change_rule_for_kind(kWeightKind);
    const int32_t changed = g_rule_changed[kChangeCounter];
    plat::trace("regulations", "yearly change: %d classes, weight %+d g", changed, g_rule_changed[kWeightChange]);
    if (changed == 0) return;

    // Counts classes other than the fuel tank where all three limits rose; m = changed -
    // full_rises bounds each team's random sample count x.
    int32_t full_rises = 0;
    for (int32_t c = 0; c < kDesignClasses; ++c)
        if (c != kFuelTankClass && g_rule_changed[3 * c] > 0 && g_rule_changed[3 * c + 1] > 0 &&
            g_rule_changed[3 * c + 2] > 0)
            ++full_rises;
    const int32_t* floor_change = &g_rule_changed[3 * kFloorClass];
    const bool narrowing = floor_change[0] < 0 || floor_change[1] < 0 || floor_change[2] < 0;
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) {
        const int32_t t = g_team_list[i];
        const int32_t m = changed - full_rises;
        const int32_t x = random_range(0, std::max(0, m));
        float k1 = 0.8f, k2 = 1.3f;
        // If any floor dimension shrank, the wider factors 0.7 and 1.5 apply with an integer
        // percent chance: m 3 and x 2 give (100 / 3) * 2 = 66.
        if (narrowing && m > 0 && random_range(1, 100) < (100 / m) * x) {
            k1 = 0.7f;
            k2 = 1.5f;
        }
        // A team with x 0 is left untouched. Otherwise each value is scaled and cut to a whole
        // number before it goes back as a float, so 12.9 with k1 0.8 becomes 10.
        if (x > 0) {
            // Cut toward zero, kept inside int32 whatever the model value holds.
            const auto trunc_scaled = [](float value, float k) {
                const double v = static_cast<double>(value) * static_cast<double>(k);
                return static_cast<int32_t>(std::clamp(v, -2147483648.0, 2147483647.0));
            };
            update_aero_averages(t, x, static_cast<float>(trunc_scaled(g_team_aero_3[t], 1.0f)),
                                 static_cast<float>(trunc_scaled(g_team_aero_2[t], k2)),
                                 static_cast<float>(trunc_scaled(g_team_aero_1[t], k1)));
        }
    }
}

// Assigning a fresh RegulationWords overwrites the values in place, so the g_ references stay
// bound to the same members.
void reset_regulation_words() { g_regulation_words = RegulationWords{}; }
