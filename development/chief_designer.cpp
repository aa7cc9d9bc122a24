/*
 * Runs the delegated chief designer's work. For each finished design building, up to kWorkSlots,
 * it does something only while a development slot is free. A class with no legal design gets a new
 * design. Otherwise the first redesign candidate with a positive budget is developed, and without
 * one a new design is made for the next class of the shuffled order. Both paths drive the shared
 * g_design_draft step by step as the office does (name, sliders, scores, points, price and time)
 * and then call create_design. design_parts_by_leader saves the draft, model preset and chosen
 * design before the loop and puts them back afterwards.
 */
#include "development/chief_designer.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "development/design_draft.h"
#include "development/design_lists.h"
#include "development/design_points.h"
#include "development/leader_settings.h"
#include "engine/random.h"
#include "engine/utilities.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/design_store.h"
#include "world/game_state.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "screens/regulation_screens.h"
#include "world/regulations.h"
#include "world/team_buildings.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kChiefDesignerJob = 1;
constexpr int32_t kMonocoqueClass = 2;
constexpr int32_t kFuelTankClass = 7;
// The fewest unspent points that make a finished design a redesign candidate.
constexpr int32_t kCandidatePoints = 30;
// The building kind counted to find how many design lines work each midnight.
constexpr int32_t kDesignBuilding = 1;

// Slot in range and holding a part kind; the loops that use it stop at the first empty slot, so
// designs are taken as packed from 1.
bool used(int32_t d) { return d >= 1 && d < kDesignSlots && g_designs[d].part_kind != 0; }

// A negative class from design_class_of_kind is read as class 0.
int32_t class_of(int32_t design) {
    const int32_t c = design_class_of_kind(g_designs[design].part_kind);
    return c < 0 ? 0 : c;
}

// Which of the three redesign aims a selector region picks: 1 lighter,
// 2 more of the class attribute, 3 more stabilizing.
bool aims_at(int32_t region, int32_t aim) {
    // One row per selector region. Rows 0 and 4 pick all three aims, and a region outside 1..7
    // reads row 4; region 5, for example, aims lighter and more attribute.
    static constexpr bool kAims[8][3] = {{true, true, true},  {true, false, false}, {false, true, false},
                                         {false, false, true}, {true, true, true},   {true, true, false},
                                         {false, true, true},  {true, false, true}};
    // aim must be 1..3, as it indexes the row directly.
    return kAims[region >= 1 && region <= 7 ? region : 4][aim - 1];
}

// The points a further development of the design may spend: its class's
// redesign budget of its unspent points.
int32_t redesign_budget(int32_t design) {
    // Example: a 40 % budget on 45 unspent points rounds 18 to 18; a percentage of 0 or less gives
    // 0.
    const int32_t p = leader_percent(g_leader_settings.redesign_budget[leader_design_entry(class_of(design))]);
    const int32_t unspent = g_designs[design].experience - g_designs[design].experience_used;
    return p <= 0 ? 0 : round_to_int(static_cast<float>(p * 0.01 * unspent));
}

bool is_redesign_candidate(int32_t d) {
    const DesignRecord& r = g_designs[d];
    const int32_t unspent = r.experience - r.experience_used;
    // Only finished designs that are within the rules and are the newest version of their family
    // qualify.
    if (r.finished != 1 || !is_design_within_rules(d) || !is_newest_design_version(d)) return false;
    // Either 30 unspent points, or any unspent points once the design has reached the points
    // limit.
    return unspent >= kCandidatePoints || (r.experience == kDesignPointsLimit && unspent > 0);
}

// The candidate the chief designer develops: the first whose budget comes to
// points. A budget of 0 spends nothing, so a candidate without one is passed
// over with its points kept for a later budget (more points, or the setting
// raised), and the line goes to the next candidate or a new design.
int32_t find_funded_redesign_candidate() {
    for (int32_t d = 1; used(d); ++d)
        if (is_redesign_candidate(d) && redesign_budget(d) > 0) return d;
    return 0;
}

// One further development of the candidate within the redesign budget.
void redesign(int32_t base, int32_t quality, int32_t restore_class) {
    DesignDraft& w = g_design_draft;
    const int32_t k = class_of(base);
    g_chosen_design = base;
    make_design_name(1, kDraftDevelopment, k);
    set_draft_sliders(kDraftDevelopment);
    compute_draft_scores(kDraftDevelopment);
    // The caps are turned into knob positions so they compare with the slider values below.
    const int32_t cap1 = knob_of_cap(w.attribute_cap);
    const int32_t cap2 = knob_of_cap(w.stabilizing_cap);

    const LeaderSettings& s = g_leader_settings;
    const int32_t region = s.redesign_aims[leader_design_entry(k)].region;
    const int32_t budget = redesign_budget(base);

    // Set by any move that stayed; if none stays, the design is closed instead of developed.
    bool kept = false;
    // Moves the knob one pixel; undone (and false) when the cost then
    // exceeds the budget.
    auto try_move = [&](int32_t slider, int32_t delta) {
        w.slider[slider] += delta;
        if (compute_development_points(quality) > budget) {
            w.slider[slider] -= delta;
            return false;
        }
        kept = true;
        return true;
    };
    // Aims the region does not pick start as done. Each pass moves every open aim by at most one
    // pixel, so the budget is shared among the aims instead of being spent on one first.
    bool done[3] = {!aims_at(region, 1), !aims_at(region, 2), !aims_at(region, 3)};
    int32_t tank_direction = 0;   // the fuel tank's knob walks one way only
    while (!(done[0] && done[1] && done[2])) {
        // Lighter means moving slider 3 left, until the left edge or until the next pixel would
        // pass the budget.
        if (!done[0]) done[0] = w.slider[3] <= kSliderLeft || !try_move(3, -1);
        if (!done[1]) {
            int32_t direction = 1;
            if (k == kFuelTankClass) {
                // For the fuel tank, the knob's position is turned into a value and compared with
                // s.fuel_value to pick the direction towards it.
                const int32_t tank = compute_ratio_100000(w.slider[0] - kSliderLeft, kSliderSteps) / 1000 + 50;
                direction = tank > s.fuel_value ? -1 : tank < s.fuel_value ? 1 : 0;
                // The first direction is fixed. Once the target is crossed the direction changes,
                // becomes 0 and ends this aim, so the knob does not swing back and forth around
                // the target.
                if (tank_direction == 0) tank_direction = direction;
                if (direction != tank_direction) direction = 0;
            }
            if (direction > 0)
                done[1] = w.slider[0] >= cap1 || !try_move(0, 1);
            else if (direction < 0)
                done[1] = w.slider[0] <= kSliderLeft || !try_move(0, -1);
            else
                done[1] = true;
        }
        // Slider 1 moves right for the stabilizing aim, up to its cap.
        if (!done[2]) done[2] = w.slider[1] >= cap2 || !try_move(1, 1);
    }
    // Slider 2 is lowered only when at least 5 points remain after the aims; each pixel is then
    // kept while the cost stays within budget.
    if (compute_development_points(quality) + 5 <= budget)
        while (w.slider[2] > kSliderLeft && try_move(2, -1)) {
        }

    if (!kept) {
        // Nothing fits: the design is no candidate any more.
        g_designs[base].experience = g_designs[base].experience_used = kDesignPointsLimit;
        plat::trace("leaders", "chief designer: design %d closed", base);
        return;
    }
    const int32_t cost = compute_development_points(quality);
    compute_draft_price_and_time(kDraftDevelopment);
    // The draft records the cost after the last kept move.
    w.points = cost;
    const int32_t r = create_design(restore_class, kDraftDevelopment, 1);
    plat::trace("leaders", "chief designer: design %d developed as %d for %d points", base, r, cost);
}

// One aim per selector region: the fill target, whether the attribute and stabilizing values are
// set, and the growth per step of length, width and height.
struct ShapeAim {
    int32_t fill;           // per cent of the class's volume range
    bool attribute, stabilizing;
    float steps[2][3];      // growth per step in mm: classes 3 and 4, the others
};
// Entry 0 repeats region 4 for unknown regions. Region 1 has fill 0 and sets neither value.
constexpr ShapeAim kShapeAims[8] = {
    {50, true, true, {{0.3f, 0.375f, 0.325f}, {0.275f, 0.425f, 0.3f}}},   // an unknown region reads as 4
    {0, false, false, {{1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}}},
    {100, true, false, {{0.2f, 0.4f, 0.4f}, {0.15f, 0.5f, 0.35f}}},
    {100, false, true, {{0.4f, 0.35f, 0.25f}, {0.4f, 0.35f, 0.25f}}},
    {50, true, true, {{0.3f, 0.375f, 0.325f}, {0.275f, 0.425f, 0.3f}}},
    {50, true, false, {{0.2f, 0.4f, 0.4f}, {0.15f, 0.5f, 0.35f}}},
    {100, true, true, {{0.3f, 0.375f, 0.325f}, {0.275f, 0.425f, 0.3f}}},
    {50, false, true, {{0.4f, 0.35f, 0.25f}, {0.4f, 0.35f, 0.25f}}},
};

// The taller of the two race drivers (the second on equal heights), cm.
int32_t taller_driver_height() {
    // Without a current team the height is 0; the monocoque length then clamps to the class
    // minimum.
    if (!has_current_team()) return 0;
    const TeamRecord& team = g_teams[g_current_team];
    auto height = [](int32_t d) { return d >= 1 && d <= kDriverCount ? g_drivers[d].height : 0; };
    const int32_t h1 = height(team.driver_slots[0]);
    const int32_t h2 = height(team.driver_slots[1]);
    // On equal heights either value is the same, so the second is returned.
    return h1 > h2 ? h1 : h2;
}

void new_design(int32_t missing_class, int32_t quality, int32_t restore_class) {
    LeaderSettings& s = g_leader_settings;
    int32_t k = missing_class;
    // A negative class means every class has a legal design, so the class comes from the order.
    const bool from_order = k < 0;
    if (from_order) {
        // The order is reshuffled when the cursor was never set or has run past its end.
        if (s.class_order_cursor < 1 || is_design_order_done()) shuffle_design_order();
        k = s.class_order[s.class_order_cursor - 1];
        // An entry outside the class range falls back to class 0.
        if (k < 0 || k >= kDesignClasses) k = 0;
    }
    const int32_t t = leader_design_entry(k);
    const int32_t p = leader_percent(s.new_design_budget[t]);
    // Example: a fuel_knob of 332 gives 34 x 1.470588 = 50.
    const int32_t tank_share = round_to_int(static_cast<float>((s.fuel_knob - 298) * 1.470588));
    const int32_t region = s.new_design_shape[t].region;
    const ShapeAim& aim = kShapeAims[region >= 1 && region <= 7 ? region : 0];
    int32_t fill = aim.fill;
    // The fill target is randomised within a range set by quality. At quality 1 a target of 0 can
    // rise by up to 20 (5 - 1 = 4, times 5); 50 moves by up to 10 either way; 100 can fall by up
    // to the same amount as 0 rises.
    if (fill == 0)
        fill += random_range(0, (5 - quality) * 5);
    else if (fill == 50)
        fill += random_range(0, 20) - 10;
    else
        fill -= random_range(0, (5 - quality) * 5);

    DesignDraft& w = g_design_draft;
    make_design_name(0, kDraftNewDesign, k);
    set_draft_sliders(kDraftNewDesign);
    const DesignClassInfo& c = kDesignClassInfo[k];
    // This year's rule maxima can tighten the class's own maxima.
    const int32_t max_length = std::min(c.max_length, g_max_length[k]);
    const int32_t max_width = std::min(c.max_width, g_max_width[k]);
    const int32_t max_height = std::min(c.max_height, g_max_height[k]);
    float dim[3] = {static_cast<float>(c.min_length), static_cast<float>(c.min_width),
                    static_cast<float>(c.min_height)};
    float step[3];
    // Classes 3 and 4 use the first row of growth steps, every other class the second.
    std::copy(std::begin(aim.steps[k == 3 || k == 4 ? 0 : 1]), std::end(aim.steps[k == 3 || k == 4 ? 0 : 1]), step);
    // Round-robin growth: each pass adds one step to length, width or height in turn, and the
    // draft's scores are recomputed from the truncated sizes.
    for (int32_t i = 0;; i = (i + 1) % 3) {
        w.length = truncate_to_int(dim[0]);
        w.width = truncate_to_int(dim[1]);
        w.height = truncate_to_int(dim[2]);
        compute_draft_scores(kDraftNewDesign);
        // Growth stops at the fill target, or when every step is zero because each dimension has
        // reached its maximum.
        if (w.volume / 1000 >= fill || step[0] + step[1] + step[2] <= 0.0f) break;
        // A length step that would pass the maximum is dropped for good.
        if (truncate_to_int(dim[0] + step[0]) > max_length) {
            step[0] = 0.0f;
        } else if (k == kMonocoqueClass) {
            // The seat is built round the taller driver, within the class's range.
            const int32_t by_driver = (taller_driver_height() - 160) * 10 + 2000;
            dim[0] = static_cast<float>(std::clamp(by_driver, c.min_length, std::max(c.min_length, max_length)));
            step[0] = 0.0f;
        }
        if (truncate_to_int(dim[1] + step[1]) > max_width) step[1] = 0.0f;
        if (truncate_to_int(dim[2] + step[2]) > max_height) step[2] = 0.0f;
        dim[i] += step[i];
    }

    const int32_t v1 = w.attribute_cap;
    int32_t value1 = 0;
    if (aim.attribute)
        value1 = k == kFuelTankClass ? truncate_to_int(v1 * 0.001) - truncate_to_int(tank_share * 0.01 * v1 * 0.001)
                                     : truncate_to_int(p * 0.01 * v1 * 0.001);
    const int32_t value2 = aim.stabilizing ? truncate_to_int(p * 0.01 * w.stabilizing_cap * 0.001) : 0;
    round_design_values(value1, value2, w.air_resistance / 1000, fill, w.slider[0], w.slider[1], w.slider[2],
                        w.slider[3]);
    compute_draft_price_and_time(kDraftNewDesign);
    const int32_t r = create_design(restore_class, kDraftNewDesign, 1);
    // The cursor advances only when a design was created, so a failed attempt tries the same class
    // next time.
    if (r != 0 && from_order) ++s.class_order_cursor;
    plat::trace("leaders", "chief designer: new design %d of class %d", r, k);
}

} // namespace

void shuffle_design_order() {
    LeaderSettings& s = g_leader_settings;
    // Starts from the identity order 0..kLeaderClassOrder-1.
    for (int32_t i = 0; i < kLeaderClassOrder; ++i) s.class_order[i] = i;
    // 12 to 42 swaps of neighbours j-1 and j, with j in 1..8, mix positions 0..8.
    for (int32_t n = random_range(12, 42); n > 0; --n) {
        const int32_t j = random_range(1, 8);
        std::swap(s.class_order[j - 1], s.class_order[j]);
    }
    // The cursor is 1-based: entry cursor - 1 is the next class.
    s.class_order_cursor = 1;
}

int32_t is_design_order_done() { return g_leader_settings.class_order_cursor > kLeaderClassOrder ? 1 : 0; }

int32_t is_newest_design_version(int32_t design) {
    if (!used(design)) return 0;
    const DesignRecord& d = g_designs[design];
    // Any used design of the same family with a higher version makes this one outdated.
    for (int32_t o = 1; used(o); ++o)
        if (o != design && g_designs[o].version > d.version && is_same_design_family(g_designs[o].name, d.name))
            return 0;
    return 1;
}

int32_t is_design_within_rules(int32_t design) { return used(design) && !design_breaks_rules(design) ? 1 : 0; }

int32_t find_redesign_candidate() {
    for (int32_t d = 1; used(d); ++d)
        if (is_redesign_candidate(d)) return d;
    return 0;
}

int32_t find_class_without_legal_design() {
    for (int32_t c = 0; c < kDesignClasses; ++c) {
        bool legal = false;
        // A class counts as covered when any used design of its part kind is within the rules.
        for (int32_t d = 1; used(d) && !legal; ++d)
            legal = g_designs[d].part_kind == kDesignClassPartKind[c] && is_design_within_rules(d);
        if (!legal) return c;
    }
    return -1;
}

// The argument is ignored.
void design_parts_by_leader(int32_t) {
    if (g_game_state == kStateRaceWeekend || !g_leader_settings.design_delegated) return;
    const int32_t designer = find_team_engineer(g_current_team, kChiefDesignerJob);
    if (designer == 0) return;
    // Quality is clamped to 1..5, so the random ranges that use (5 - quality) stay between 0 and
    // 20.
    const int32_t quality = std::clamp(g_engineers[designer].quality, 1, 5);

    // The office's draft and choice come back as they were.
    const DesignDraft draft = g_design_draft;
    const int32_t preset = g_design_model_preset;
    const int32_t chosen = g_chosen_design;
    for (int32_t line = 0; line < std::min(count_finished_buildings(kDesignBuilding), kWorkSlots); ++line) {
        // A line without a free development slot does nothing; later lines check again.
        if (find_free_development_slot() < 0) continue;
        const int32_t missing = find_class_without_legal_design();
        const int32_t candidate = find_funded_redesign_candidate();
        // A redesign happens only when every class has a legal design and a funded candidate
        // exists.
        if (missing < 0 && candidate != 0)
            redesign(candidate, quality, draft.design_class);
        else
            new_design(missing, quality, draft.design_class);
    }
    g_design_draft = draft;
    g_design_model_preset = preset;
    g_chosen_design = chosen;
}
