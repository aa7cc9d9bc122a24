/*
 * Keeps the design draft the office edits and turns it into an order. make_design_name fills the
 * name, dimensions and base figures, and set_draft_sliders places the four knobs and their start
 * offsets. compute_draft_scores derives the caps, the volume and, for new designs, the weight and
 * air resistance. move_draft_knob keeps each knob within draft_knob_limit and the base's unspent
 * points. compute_draft_price_and_time then gives the days and price, and create_design stores and
 * charges the record. All of them share g_design_draft, so the limits must follow the caps and the
 * price must follow the knobs.
 */
#include "development/design_draft.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "development/design_lists.h"
#include "engine/utilities.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/service_calls.h"
#include "world/team_engineer.h"
#include "world/team_money.h"
#include "world/world_tables.h"

DesignDraft g_design_draft = {};
int32_t g_chosen_design = 0;

namespace {

// Section number passed to the office service when the development days are scaled.
constexpr int32_t kDesignSection = 1;
// Job number used to find the team's chief designer.
constexpr int32_t kDraftChiefDesignerJob = 1;

// Price and time of an order by class.
struct DesignCosts {
    int32_t base_days;
    int32_t base_price;
    float days_per_step_1, days_per_step_2;
    int32_t price_per_step_1, price_per_step_2;
    float days_per_point;
    int32_t price_per_point;
};
// One row per class, indexed through valid_class. A new design is priced per pixel of knobs 1 and
// 2, a development per point.
constexpr DesignCosts kDesignCosts[kDesignClasses] = {
    {5, 20000, 0.046f, 0.092f, 125, 250, 0.137f, 375},
    {8, 20000, 0.084f, 0.167f, 210, 420, 0.251f, 630},
    {16, 500000, 0.167f, 0.334f, 4200, 8400, 0.501f, 12600},
    {10, 40000, 0.117f, 0.184f, 330, 660, 0.101f, 990},
    {2, 5000, 0.034f, 0.066f, 40, 80, 0.1f, 120},
    {9, 500000, 0.088f, 0.176f, 4300, 8500, 0.264f, 12800},
    {14, 40000, 0.134f, 0.267f, 680, 1300, 0.401f, 1980},
    {6, 80000, 0.075f, 0.15f, 650, 1350, 0.225f, 2000},
    {11, 60000, 0.121f, 0.242f, 500, 1000, 0.363f, 1500},
};

// Point cost of one pixel step of each knob, moved right and left of its start.
constexpr int32_t kPointsUp[4] = {3, 3, 2, 1};
// At level 5, knob 3 moved 10 pixels right of its start costs 20 points, and 10 pixels left costs
// 50.
constexpr int32_t kPointsDown[4] = {1, 1, 5, 4};

// A class outside 0..kDesignClasses-1 falls back to class 0 instead of indexing past the tables.
int32_t valid_class(int32_t c) { return c >= 0 && c < kDesignClasses ? c : 0; }

const DesignCosts& costs_of(int32_t design_class) { return kDesignCosts[valid_class(design_class)]; }

// A knob as a rating in 1/100,000.
int32_t knob_percent(int32_t knob) { return compute_ratio_100000(knob - kSliderLeft, kSliderSteps); }

struct DimensionRatios {
    int32_t length, width, height;
};

// Each dimension is placed within the class's own minimum..maximum range; the rule maxima g_max_*
// do not enter here.
DimensionRatios dimension_ratios(int32_t design_class, int32_t length, int32_t width, int32_t height) {
    const DesignClassInfo& c = kDesignClassInfo[valid_class(design_class)];
    return {compute_ratio_100000(length - c.min_length, c.max_length - c.min_length),
            compute_ratio_100000(width - c.min_width, c.max_width - c.min_width),
            compute_ratio_100000(height - c.min_height, c.max_height - c.min_height)};
}

// The weights 15/50/35 sum to 100, so the score is a weighted average of the ratios, with width
// counting most. Results below 0 (dimensions under the class minimum) are floored at 0.
int32_t shape_score(const DimensionRatios& r) {
    const int32_t score = (15 * r.length + 50 * r.width + 35 * r.height) / 100;
    return score < 0 ? 0 : score;
}

float draft_section_efficiency() {
    float factor = 1.0f;
    // The factor stays 1.0 if the service leaves it untouched.
    ask_service("office", g_office_services.compute_section_efficiency, "compute_section_efficiency", int32_t{0},
                int32_t{kDesignSection}, &factor);
    return factor;
}

int32_t days_of(float days0) {
    // Base days are scaled by the mean of the section efficiency and the designer factor. Example:
    // efficiency 1.0 with a quality-5 designer keeps 10 days at 10; with no designer (3.0) they
    // become 20.
    return round_to_int(static_cast<float>((draft_section_efficiency() + chief_designer_factor()) * 0.5 * days0));
}

GameDate days_from_now(int32_t days) {
    GameDate d = g_date;
    add_hours_to_date(days * 24, d);
    return d;
}

int32_t designs_of_kind(int32_t kind) {
    int32_t n = 0;
    // Counts designs of the kind up to the first empty row, finished or pending.
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d)
        if (g_designs[d].part_kind == kind) ++n;
    return n;
}

} // namespace

float chief_designer_factor() {
    // Index 0 is the fallback for a team with no designer or a quality outside 1..5.
    static constexpr float kByQuality[6] = {3.0f, 3.0f, 2.5f, 2.0f, 1.5f, 1.0f};
    const int32_t e = find_team_engineer(g_current_team, kDraftChiefDesignerJob);
    if (e == 0) return kByQuality[0];
    const int32_t q = g_engineers[e].quality;
    return q >= 1 && q <= 5 ? kByQuality[q] : kByQuality[0];
}

void make_design_name(int32_t from_chosen, int32_t mode, int32_t design_class) {
    DesignDraft& w = g_design_draft;
    w.design_class = valid_class(design_class);
    w.mode = mode;
    if (mode != kDraftDevelopment) {
        const DesignClassInfo& c = kDesignClassInfo[w.design_class];
        std::snprintf(w.name, sizeof w.name, "%s%03d-%02d", c.prefix, g_design_counter[w.design_class],
                      g_date.year % 100);
        // Each dimension starts halfway between the class minimum and the current rule maximum for
        // the class.
        w.length = c.min_length + (g_max_length[w.design_class] - c.min_length) / 2;
        w.width = c.min_width + (g_max_width[w.design_class] - c.min_width) / 2;
        w.height = c.min_height + (g_max_height[w.design_class] - c.min_height) / 2;
        w.quality = w.base_quality = 1;
        g_design_model_preset = -1;
        return;
    }
    const int32_t base = from_chosen ? g_chosen_design : w.base_design;
    // An invalid base leaves the draft as it was.
    if (base < 1 || base >= kDesignSlots) return;
    const DesignRecord& d = g_designs[base];
    // The name is cleared and copied, then the byte at the record name's last position is set to 0
    // so the copy is terminated even when the record's name fills it.
    std::memset(w.name, 0, sizeof w.name);
    std::memcpy(w.name, d.name, sizeof d.name);
    w.name[sizeof d.name - 1] = '\0';
    w.length = d.length_mm;
    w.width = d.width_mm;
    w.height = d.height_mm;
    w.air_resistance = d.air_resistance * 1000;
    w.weight = d.weight_rating;
    w.base_stabilizing = d.stabilizing * 1000;
    w.base_attribute = d.attribute_rating * 1000;
    w.quality = w.base_quality = d.quality;
    w.base_experience = d.experience;
    w.base_experience_used = d.experience_used;
    w.points = 0;
    g_design_model_preset = d.model;
    // Stored last, so a from_chosen call makes the chosen design the base used by later calls.
    w.base_design = base;
}

void set_draft_sliders(int32_t mode) {
    DesignDraft& w = g_design_draft;
    // A new design, or a development without a valid base, gets every knob at the left end and
    // zero offsets.
    if (mode != kDraftDevelopment || w.base_design < 1 || w.base_design >= kDesignSlots) {
        for (int i = 0; i < 4; ++i) {
            w.slider[i] = kSliderLeft;
            w.slider_ref[i] = 0;
        }
        return;
    }
    const DesignRecord& d = g_designs[w.base_design];
    round_design_values(d.attribute_rating, d.stabilizing, d.air_resistance, d.weight_rating / 1000, w.slider[0],
                        w.slider[1], w.slider[2], w.slider[3]);
    // The offsets remember each knob's start, so compute_development_points charges only movement
    // away from it.
    for (int i = 0; i < 4; ++i) w.slider_ref[i] = w.slider[i] - kSliderLeft;
}

void compute_draft_scores(int32_t mode) {
    DesignDraft& w = g_design_draft;
    const DesignClassInfo& c = kDesignClassInfo[valid_class(w.design_class)];
    const DimensionRatios r = dimension_ratios(w.design_class, w.length, w.width, w.height);
    w.attribute_cap = shape_score(r);
    const int32_t stabilizing = (40 * r.length + 35 * r.width + 25 * r.height) / 100;
    w.stabilizing_cap = stabilizing < 0 ? 0 : stabilizing;
    w.volume = compute_volume_rating(c, w.length, w.width, w.height);
    if (mode != kDraftDevelopment) {
        // Both are weighted averages of the ratios (weights summing to 80 and to 45). Developments
        // keep the base's figures from make_design_name.
        w.weight = (30 * r.length + 25 * r.width + 25 * r.height) / 80;
        w.air_resistance = (10 * r.length + 15 * r.width + 20 * r.height) / 45;
    }
}

int32_t compute_development_points(int32_t level) {
    static constexpr double kFactor[5] = {1.4, 1.3, 1.2, 1.1, 1.0};
    // Levels below 1 use 1.4; levels above 5 use 1.0.
    const double f = kFactor[level < 1 ? 0 : level > 5 ? 4 : level - 1];
    const DesignDraft& w = g_design_draft;
    int32_t total = 0;
    for (int i = 0; i < 4; ++i) {
        // Only the net displacement from the start counts, scaled and rounded, then charged by
        // direction. Example: at level 5, knob 1 moved 10 right costs 30 and knob 4 moved 10 left
        // costs 40; a knob moved out and back costs nothing.
        const int32_t d = round_to_int(static_cast<float>((w.slider[i] - kSliderLeft - w.slider_ref[i]) * f));
        total += d > 0 ? d * kPointsUp[i] : -d * kPointsDown[i];
    }
    return total;
}

int32_t clamp_slider_to_experience(int32_t slider, int32_t direction) {
    DesignDraft& w = g_design_draft;
    // Returns 0 without moving anything for a new design, a bad knob number or no direction.
    if (w.mode != kDraftDevelopment || slider < 1 || slider > 4 || direction == 0) return 0;
    int32_t& knob = w.slider[slider - 1];
    const int32_t start = w.slider_ref[slider - 1] + kSliderLeft;
    const int32_t back = direction > 0 ? -1 : 1;
    int32_t moved = 0;
    // The start position costs nothing of this knob, so the walk ends there
    // even when the other knobs or a negative balance keep the total too high.
    while (compute_development_points(5) > w.base_experience - w.base_experience_used && knob != start &&
           (back < 0 ? knob > start : knob < start)) {
        knob += back;
        moved += back;
    }
    return moved;
}

// Caps are clamped to 0..100,000 first; for example, cap 50,000 gives 239 + 80 = 319.
int32_t knob_of_cap(int32_t cap) { return kSliderLeft + std::clamp(cap, 0, 100000) * kSliderSteps / 100000; }

int32_t draft_knob_limit(int32_t slider) {
    const DesignDraft& w = g_design_draft;
    if (slider < 1 || slider > 4) return kSliderLeft;
    if (slider > 2) return w.mode == kDraftDevelopment ? kSliderLeft + kSliderSteps : kSliderLeft;
    const int32_t cap = knob_of_cap(slider == 1 ? w.attribute_cap : w.stabilizing_cap);
    if (w.mode != kDraftDevelopment) return cap;
    // In a development the limit is the larger of the cap position and the base's start, with the
    // start held within the track. Example: cap 60,000 (knob 335) and offset 120 (knob 359) give
    // 359.
    return std::max(cap, std::min(kSliderLeft + w.slider_ref[slider - 1], kSliderLeft + kSliderSteps));
}

int32_t move_draft_knob(int32_t slider, int32_t x) {
    DesignDraft& w = g_design_draft;
    if (slider < 1 || slider > 4) return kSliderLeft;
    int32_t& knob = w.slider[slider - 1];
    // A move that changes nothing returns early, before the experience walk.
    x = std::clamp(x, kSliderLeft, draft_knob_limit(slider));
    if (x == knob) return knob;
    const int32_t direction = x > knob ? 1 : -1;
    knob = x;
    // The returned pixel count is not needed here because the knob is already updated by
    // reference.
    clamp_slider_to_experience(slider, direction);
    return knob;
}

void compute_draft_price_and_time(int32_t mode) {
    DesignDraft& w = g_design_draft;
    const DesignCosts& k = costs_of(w.design_class);
    if (mode != kDraftDevelopment) {
        // For a new design the offsets are 0, so d1 and d2 are the distances from the left; knobs
        // 3 and 4 cost nothing. Class 0 with both knobs at 100 gives 5 + trunc(4.6 + 9.2) = 18
        // base days and 20,000 + 12,500 + 25,000 = 57,500.
        const int32_t d1 = w.slider[0] - kSliderLeft - w.slider_ref[0];
        const int32_t d2 = w.slider[1] - kSliderLeft - w.slider_ref[1];
        const float days0 = static_cast<float>(
            k.base_days + truncate_to_int(static_cast<float>(d1) * k.days_per_step_1 +
                                          static_cast<float>(d2) * k.days_per_step_2));
        w.development_days = days_of(days0);
        w.price = k.base_price + d1 * k.price_per_step_1 + d2 * k.price_per_step_2;
        return;
    }
    w.points = compute_development_points(5);
    const float days0 =
        static_cast<float>(k.base_days + truncate_to_int(static_cast<float>(w.points) * k.days_per_point));
    w.development_days = days_of(days0);
    w.price = k.base_price + w.points * k.price_per_point;
    // Every 48 points raise the base quality by one, capped at 5; base 2 with 100 points becomes
    // 4.
    const int32_t quality = w.base_quality + w.points / 48;
    w.quality = quality > 5 ? 5 : quality;
}

int32_t create_design(int32_t restore_class, int32_t mode, int32_t delegated) {
    DesignDraft& w = g_design_draft;
    const int32_t c = valid_class(w.design_class);
    const int32_t kind = kDesignClassPartKind[c];
    const int32_t r = find_free_design_slot();
    // A full table (-1) or class refuses before the counter, the record or the money change.
    if (r == -1 || designs_of_kind(kind) >= kDesignsPerClassLimit) return 0;
    ++g_design_counter[c];

    const DesignCosts& k = costs_of(c);
    // full is the class price with knobs 1 and 2 at the right end, and top is the price at their
    // current positions. Their ratio is stored as a rating; for class 0, full = 20,000 + 40,000 +
    // 20,000 = 80,000.
    const int32_t full = k.base_price + truncate_to_int(static_cast<double>(
                                            truncate_to_int(160.0 * k.price_per_step_2) + 160.0 * k.price_per_step_1));
    const int32_t top =
        k.base_price + truncate_to_int(static_cast<double>(
                           truncate_to_int(static_cast<double>(w.slider[1] - kSliderLeft) * k.price_per_step_2) +
                           static_cast<double>(w.slider[0] - kSliderLeft) * k.price_per_step_1));
    int32_t air = w.air_resistance / 1000;
    int32_t weight = w.weight;
    if (mode == kDraftDevelopment) {
        air = knob_percent(w.slider[2]) / 1000;
        const int32_t base = w.base_design;
        // The base's pending air gain is subtracted, except for fuel tanks, and the result is
        // floored at 0.
        if (base >= 1 && base < kDesignSlots && kind != kPartFuelTank && g_designs[base].pending_air_gain > 0)
            air -= g_designs[base].pending_air_gain;
        if (air < 0) air = 0;
        weight = knob_percent(w.slider[3]);
    }
    store_design(r, c, delegated ? 0 : 1, 0, w.name, 0, w.length, w.width, w.height,
                 compute_ratio_100000(top, full) / 1000, w.volume / 1000, knob_percent(w.slider[0]) / 1000, air,
                 weight, w.quality, knob_percent(w.slider[1]) / 1000);
    DesignRecord& d = g_designs[r];
    d.year = g_date.year;
    d.development_days = w.development_days;
    d.development_cost = w.price;
    // The attribute limit is recomputed from the stored dimensions, in whole percent.
    d.attribute_limit = shape_score(dimension_ratios(c, d.length_mm, d.width_mm, d.height_mm)) / 1000;
    d.used_flag = 0;
    if (mode != kDraftDevelopment) {
        d.experience = d.experience_used = d.version = 0;
        d.latest_version = design_family_latest_version(r, d.name);
    } else {
        d.experience = w.base_experience;
        // Spent points go to both the record and the draft, so a further order from the same draft
        // starts from the reduced balance.
        d.experience_used = w.base_experience_used + w.points;
        w.base_experience_used += w.points;
        // A delegated development of a base at 160 experience with fewer than 3 points left has
        // all its points marked spent.
        if (delegated && d.experience == 160 && d.experience - d.experience_used < 3) d.experience_used = 160;
        assign_design_version(r, d.name);
    }

    const int32_t slot = find_free_development_slot();
    // Without a free development slot the design is stored out of development with an empty
    // completion date, and the price is charged either way.
    if (slot >= 0) {
        d.in_development = 1;
        d.completion = days_from_now(d.development_days);
        g_design_slots[slot] = r;
    } else {
        d.in_development = 0;
        d.completion = GameDate{};
    }
    pay_money(g_current_team, w.price, ledger_entry(LedgerEntry::Design, kind));
    if (delegated) w.design_class = valid_class(restore_class);
    return r;
}
