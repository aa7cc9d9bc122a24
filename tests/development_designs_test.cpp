// Designs as the office and the chief designer make them: the draft's
// price, time and points, ordering into a slot or the queue, versions and
// families, the lists, cancelling with its refund, the queue totals, the
// development points, and the chief designer's midnight work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "development/chief_designer.h"
#include "development/design_draft.h"
#include "development/design_lists.h"
#include "development/design_points.h"
#include "development/leader_settings.h"
#include "engine/random.h"
#include "engine/utilities.h"
#include "test_support.h"
#include "world_game_support.h"
#include "world/calendar.h"
#include "world/design_store.h"
#include "world/game_clock.h"
#include "world/game_dates.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/regulation_screens.h"
#include "world/regulations.h"
#include "world/save_checks.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

// Tests for the design office and the chief designer, run against the global tables the game uses.
// The Designs fixture clears the design, part, slot, ledger and engineer tables before each test.
// It gives team 6 its money, two design buildings and a quality-3 chief designer, and swaps the
// section-efficiency service for a stub with a fixed factor, so draft times depend only on the
// chief designer. Player tests call the draft steps in order: name, sliders, scores, price and
// time, then create_design; leader tests call design_parts_by_leader once per simulated midnight.
// The last test runs a whole new world for a year instead of the fixture.
constexpr int32_t kDesignsTeam = 6;
constexpr int32_t kMoney = 10'000'000;
// Reported by the stub and averaged with the chief designer's factor in expected_days.
constexpr float kSectionFactor = 1.25f;

// Ignores the section it is asked about and always reports the same factor, so every draft's time
// follows from its base days and the chief designer alone.
int32_t fixed_section_efficiency(int32_t, float* factor) {
    *factor = kSectionFactor;
    return 1;
}

// The member initializers run when the fixture is built, before SetUp, so office, the size limits
// and game_state hold the real values that TearDown writes back.
struct Designs : ::testing::Test {
    OfficeServices office = g_office_services;
    // Copies of the class size limits, restored in TearDown so a change made during a test does
    // not reach the next one.
    int32_t max_length[kDesignClasses], max_width[kDesignClasses], max_height[kDesignClasses];
    int32_t game_state = g_game_state;

    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
        std::fill(std::begin(g_production_slots), std::end(g_production_slots), 0);
        // Counters start at 1 so the first design named in a class is 001; the tests then expect 2
        // after one order.
        std::fill(std::begin(g_design_counter), std::end(g_design_counter), 1);
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        std::fill(std::begin(g_engineers), std::end(g_engineers), EngineerRecord{});
        for (auto& cars : g_car_setups)
            for (CarSetup& c : cars) c = CarSetup{};
        g_teams[kDesignsTeam] = TeamRecord{};
        g_teams[kDesignsTeam].money = kMoney;
        g_current_team = kDesignsTeam;
        g_player_team[1] = kDesignsTeam;
        g_turn_order[1] = 1;
        g_turn_position = 1;
        // The year here is what the tests see in the "-97" names and in the 1997 year of created
        // designs.
        g_date = {9, 10, 3, 1997, 9 * 360000};
        g_game_state = 0;
        g_design_draft = DesignDraft{};
        g_chosen_design = 0;
        g_design_model_preset = -1;
        std::copy(std::begin(g_max_length), std::end(g_max_length), max_length);
        std::copy(std::begin(g_max_width), std::end(g_max_width), max_width);
        std::copy(std::begin(g_max_height), std::end(g_max_height), max_height);
        // Installed after the member initializer saved the real services, so TearDown can put them
        // back.
        g_office_services.compute_section_efficiency = fixed_section_efficiency;
        set_design_buildings(2);
        hire_chief_designer(3);   // factor 2.0
        init_leader_settings();
        // A fixed seed makes the leader's shuffled class order the same on every run.
        random_seed(99);
    }
    // Only the values SetUp changes without resetting are restored here; the tables themselves are
    // cleared again by the next SetUp.
    void TearDown() override {
        g_office_services = office;
        std::copy(std::begin(max_length), std::end(max_length), g_max_length);
        std::copy(std::begin(max_width), std::end(max_width), g_max_width);
        std::copy(std::begin(max_height), std::end(max_height), g_max_height);
        g_game_state = game_state;
    }

    // Clears building slots 1 to 24 and marks the first n as type 1; the tests use n as the number
    // of development slots, one building giving one design at a time.
    static void set_design_buildings(int32_t n) {
        for (int s = 1; s <= 24; ++s) g_teams[kDesignsTeam].buildings[s] = BuildingSlot{};
        for (int s = 1; s <= n; ++s) g_teams[kDesignsTeam].buildings[s].type = 1;
    }
    // Engineer 12 with job 1 on the team is the chief designer; the midnight test takes him off
    // the team to show that no work is then done.
    static void hire_chief_designer(int32_t quality) {
        g_engineers[12].team = kDesignsTeam;
        g_engineers[12].job = 1;
        g_engineers[12].quality = quality;
    }
    // A design record appended to the table.
    static int32_t add_design(int32_t design_class, const char* name, int32_t finished = 1, int32_t version = 0) {
        // The scan starts at record 1, so record 0 is never filled and the first design returned
        // is 1, as the tests expect.
        int32_t d = 1;
        while (g_designs[d].part_kind != 0) ++d;
        DesignRecord& r = g_designs[d];
        r.part_kind = kDesignClassPartKind[design_class];
        std::snprintf(r.name, sizeof r.name, "%s", name);
        r.finished = finished;
        r.version = r.latest_version = version;
        r.quality = 1;
        r.year = 1997;
        const DesignClassInfo& c = kDesignClassInfo[design_class];
        r.length_mm = c.min_length;
        r.width_mm = c.min_width;
        r.height_mm = c.min_height;
        return d;
    }
    // A design in development slot s with days to go of its whole length.
    static int32_t add_running(int32_t slot, int32_t days_to_go, int32_t length, int32_t price = 0) {
        const int32_t d = add_design(0, "NA900-97", 0);
        DesignRecord& r = g_designs[d];
        r.in_development = 1;
        r.development_days = length;
        r.development_cost = price;
        r.completion = g_date;
        add_hours_to_date(days_to_go * 24, r.completion);
        g_design_slots[slot] = d;
        return d;
    }
    // Neither in development nor in a slot, so it stands in the queue with only its days and
    // price.
    static int32_t add_waiting(int32_t days, int32_t price = 0) {
        const int32_t d = add_design(0, "NA901-97", 0);
        g_designs[d].development_days = days;
        g_designs[d].development_cost = price;
        return d;
    }
};

int32_t expected_days(int32_t days0, float chief_factor) {
    return round_to_int(static_cast<float>((kSectionFactor + chief_factor) * 0.5 * days0));
}

TEST_F(Designs, ANewNoseAtTheLeftCostsTheBasePriceAndItsDevelopmentIsNamedByVersion) {
    make_design_name(0, kDraftNewDesign, 0);
    EXPECT_STREQ(g_design_draft.name, "NA001-97");
    set_draft_sliders(kDraftNewDesign);
    compute_draft_scores(kDraftNewDesign);
    compute_draft_price_and_time(kDraftNewDesign);
    EXPECT_EQ(g_design_draft.price, 20'000);
    EXPECT_EQ(g_design_draft.development_days, expected_days(5, 2.0f));

    const int32_t d = create_design(0, kDraftNewDesign, 0);
    ASSERT_EQ(d, 1);
    const DesignRecord& r = g_designs[d];
    EXPECT_EQ(r.part_kind, 14);
    EXPECT_EQ(r.player_made, 1);
    EXPECT_STREQ(r.name, "NA001-97");
    EXPECT_EQ(r.attribute_rating, 0);
    EXPECT_EQ(r.stabilizing, 0);
    // The cost rating is the price's share of itself plus 160 x 250 and 160 x 125, through
    // compute_ratio_100000 and cut by 1000.
    EXPECT_EQ(r.cost_rating, compute_ratio_100000(20'000, 20'000 + 160 * 250 + 160 * 125) / 1000);
    EXPECT_EQ(r.development_cost, 20'000);
    EXPECT_EQ(r.year, 1997);
    EXPECT_EQ(r.in_development, 1);
    // Slot 0 was free, so the order went straight into development rather than the queue.
    EXPECT_EQ(g_design_slots[0], d);
    // Completion lies exactly the draft's development days ahead, counted from today.
    EXPECT_EQ(count_days_until(r.completion), r.development_days);
    EXPECT_EQ(g_teams[kDesignsTeam].money, kMoney - 20'000);
    // Ledger entry 79 takes the price that left the team's money.
    EXPECT_EQ(g_ledger[79], 20'000);
    EXPECT_EQ(g_design_counter[0], 2);

    // Finished, it is developed further without moving a knob: the base
    // price, the base days, the quality kept, the name with version 1.
    g_designs[d].finished = 1;
    g_designs[d].in_development = 0;
    g_design_slots[0] = 0;
    // The base's stabilizing of 33 is what the slider position checked below is derived from.
    g_designs[d].stabilizing = 33;
    g_designs[d].quality = 2;
    g_designs[d].experience = 100;
    g_chosen_design = d;
    make_design_name(1, kDraftDevelopment, 0);
    set_draft_sliders(kDraftDevelopment);
    EXPECT_EQ(g_design_draft.slider[1], 291);   // 33 x 1.6 + 239 cut
    compute_draft_scores(kDraftDevelopment);
    compute_draft_price_and_time(kDraftDevelopment);
    EXPECT_EQ(g_design_draft.points, 0);
    EXPECT_EQ(g_design_draft.price, 20'000);
    EXPECT_EQ(g_design_draft.quality, 2);
    const int32_t v = create_design(0, kDraftDevelopment, 0);
    ASSERT_EQ(v, 2);
    // A development gets the family's next version and lifts latest_version on its base as well.
    EXPECT_EQ(g_designs[v].version, 1);
    EXPECT_EQ(g_designs[d].latest_version, 1);
    EXPECT_EQ(g_designs[v].latest_version, 1);
    // The version's stabilizing is read back from the knob position and comes out one below the
    // base's 33.
    EXPECT_EQ(g_designs[v].stabilizing, 32);
    EXPECT_EQ(g_designs[v].experience, 100);
    // The name stays the base's; the version is held apart and only joined here to check it.
    EXPECT_EQ(std::string(g_designs[v].name) + "-" + std::to_string(g_designs[v].version), "NA001-97-1");
    // A development advances the class counter just as a new design does.
    EXPECT_EQ(g_design_counter[0], 3);
}

TEST_F(Designs, KnobMovesCostPointsByDirectionAndTheClampStopsAtTheStart) {
    // 60 points gathered and 20 spent leave 40 to spend on the knobs of the development below.
    const int32_t d = add_design(0, "NA001-97");
    g_designs[d].air_resistance = 50;
    g_designs[d].weight_rating = 50'000;
    g_designs[d].experience = 60;
    g_designs[d].experience_used = 20;
    g_design_draft.base_design = d;
    make_design_name(0, kDraftDevelopment, 0);
    set_draft_sliders(kDraftDevelopment);
    struct Case {
        int32_t slider, steps, level, points;
    };
    // Each case moves one knob from its start and reads the points it costs at a level: at level
    // 5, ten steps cost 50 for air resistance down and 10 for weight up; at level 1 the same air
    // resistance move up costs 28.
    for (const Case& c : {Case{3, -10, 5, 50}, Case{4, -10, 5, 40}, Case{1, 10, 5, 30}, Case{4, 10, 5, 10},
                          Case{3, 10, 1, 28}, Case{2, -10, 1, 14}}) {
        // The sliders are reset for every case, so no case carries another's moves.
        set_draft_sliders(kDraftDevelopment);
        g_design_draft.slider[c.slider - 1] += c.steps;
        EXPECT_EQ(compute_development_points(c.level), c.points) << c.slider << " " << c.steps << " " << c.level;
    }

    // 40 unspent points: a knob dragged too far comes back to the last
    // position whose cost fits.
    set_draft_sliders(kDraftDevelopment);
    g_design_draft.slider[0] += 20;   // 60 points
    // At 3 points a step, as the attribute case above shows, 20 steps cost 60 against 40 unspent;
    // the clamp moves the knob back 7 steps to 13 steps costing 39 and returns the move.
    EXPECT_EQ(clamp_slider_to_experience(1, 1), -7);
    EXPECT_EQ(compute_development_points(5), 39);
    // More spent than gathered: the knob stops at its start, not beyond.
    g_design_draft.base_experience_used = 70;
    g_design_draft.slider[3] -= 5;
    // The knob was pulled 5 steps below its start; the clamp returns it those 5 steps and no
    // further.
    EXPECT_EQ(clamp_slider_to_experience(4, -1), 5);
    EXPECT_EQ(g_design_draft.slider[3], g_design_draft.slider_ref[3] + kSliderLeft);
}

// A knob goes as far as the shape and the points allow. A new design's
// first two reach the caps its dimensions give and its last two stay at the
// left end; a development's first two keep the caps of its base's
// dimensions (a base beyond them keeps its place and may come down), its
// last two take the whole track, all four held by the base's points. A
// front wing at its widest, shortest and lowest: caps 50 (attribute, knob
// 319) and 35 (stabilizing, 295), whatever the ratings of the base.
TEST_F(Designs, KnobsGoNoFurtherThanTheShapeAndThePointsAllow) {
    // A front wing (class 1) made as wide as its class allows; its other dimensions keep the class
    // minimums.
    const int32_t d = add_design(1, "FF001-97");
    DesignRecord& base = g_designs[d];
    base.width_mm = kDesignClassInfo[1].max_width;
    base.stabilizing = 10;          // knob 255
    base.air_resistance = 50;       // 319
    base.weight_rating = 50'000;    // 319
    base.experience = 160;
    struct Case {
        const char* what;
        int32_t mode, attribute, slider, to, stops;
    };
    // Each case sets the attribute, draws a fresh draft from the base and drags one knob toward
    // the far end; stops is where move_draft_knob leaves it.
    for (const Case& c : {
             Case{"a new design's attribute", kDraftNewDesign, 40, 1, 399, 319},
             Case{"a new design's stabilizing", kDraftNewDesign, 40, 2, 399, 295},
             Case{"a new design's air resistance", kDraftNewDesign, 40, 3, 399, 239},
             Case{"a new design's weight", kDraftNewDesign, 40, 4, 399, 239},
             Case{"the attribute from 303", kDraftDevelopment, 40, 1, 399, 319},
             Case{"the stabilizing from 255", kDraftDevelopment, 40, 2, 399, 295},
             Case{"the air resistance down from 319, 5 points a step", kDraftDevelopment, 40, 3, 239, 287},
             Case{"the weight up from 319", kDraftDevelopment, 40, 4, 399, 399},
             Case{"the attribute of a base beyond its cap, up", kDraftDevelopment, 70, 1, 399, 351},
             Case{"the attribute of a base beyond its cap, down", kDraftDevelopment, 70, 1, 239, 239},
         }) {
        // 40 lies under the attribute cap of 50; 70 is the base beyond its cap.
        base.attribute_rating = c.attribute;
        g_design_draft.base_design = d;
        make_design_name(0, c.mode, 1);
        // The draft takes the base's dimensions, so the caps come from the base's shape.
        g_design_draft.length = base.length_mm;
        g_design_draft.width = base.width_mm;
        g_design_draft.height = base.height_mm;
        set_draft_sliders(c.mode);
        compute_draft_scores(c.mode);
        EXPECT_EQ(move_draft_knob(c.slider, c.to), c.stops) << c.what;
        EXPECT_EQ(g_design_draft.slider[c.slider - 1], c.stops) << c.what;
        if (c.mode == kDraftDevelopment) {
            // A development never spends more than the base's 160 points, wherever its knob stops.
            EXPECT_LE(compute_development_points(5), 160) << c.what;
        }
    }
}

TEST_F(Designs, FamiliesShareTheirLatestVersionAndAReleaseNeverGoesBelowZero) {
    const int32_t a = add_design(1, "FF004-97", 1, 0);
    const int32_t b = add_design(1, "ff004-97", 1, 1);   // one family, whatever the case
    const int32_t other = add_design(1, "FF005-97", 1, 0);
    g_designs[a].latest_version = g_designs[b].latest_version = 1;
    const int32_t c = add_design(1, "FF004-97", 0);
    // The family's latest is 1, so the new member becomes version 2 and every member's
    // latest_version follows it, the lowercase name included.
    assign_design_version(c, "FF004-97");
    EXPECT_EQ(g_designs[c].version, 2);
    for (int32_t d : {a, b, c}) EXPECT_EQ(g_designs[d].latest_version, 2) << d;
    // A design named differently is outside the family and is untouched.
    EXPECT_EQ(g_designs[other].latest_version, 0);

    // Releasing an older version while a later one exists changes nothing.
    release_design_version(b);
    EXPECT_EQ(g_designs[a].latest_version, 2);
    // Releasing the newest version lowers the whole family back to 1.
    release_design_version(c);
    for (int32_t d : {a, b, c}) EXPECT_EQ(g_designs[d].latest_version, 1) << d;
    // A family already at 0 stays at 0.
    release_design_version(other);
    EXPECT_EQ(g_designs[other].latest_version, 0);

    // A new design named like a family takes the family's latest version.
    make_design_name(0, kDraftNewDesign, 1);
    // Mixed case again, so the match ignores case here too.
    std::strcpy(g_design_draft.name, "Ff004-97");
    compute_draft_scores(kDraftNewDesign);
    compute_draft_price_and_time(kDraftNewDesign);
    const int32_t n = create_design(1, kDraftNewDesign, 0);
    // A new design under a family name keeps version 0 but carries the family's latest version of
    // 1.
    EXPECT_EQ(g_designs[n].version, 0);
    EXPECT_EQ(g_designs[n].latest_version, 1);
}

TEST_F(Designs, CancellingRefundsByTheDaysToGoAndHandsTheSlotOn) {
    const int32_t running = add_running(0, 7, 10, 100'000);   // 3 days into 10
    const int32_t waiting = add_waiting(4, 30'000);
    const int32_t fresh = add_running(1, 6, 6, 55'000);        // started today
    // Money starts at 0 so each refund shows as the whole balance.
    g_teams[kDesignsTeam].money = 0;

    // The refund is the price times the days to go over the whole length: 100'000 x 7 / 10 =
    // 70'000, paid into the money and into ledger entry 1.
    EXPECT_EQ(cancel_design_order(running), 70'000);
    EXPECT_EQ(g_teams[kDesignsTeam].money, 70'000);
    EXPECT_EQ(g_ledger[1], 70'000);
    // The waiting design moved down to record 1 and took the freed slot.
    EXPECT_EQ(g_design_slots[0], waiting - 1);
    EXPECT_EQ(g_designs[waiting - 1].in_development, 1);
    // The waiting design starts only now, so its completion lies its own 4 days ahead.
    EXPECT_EQ(count_days_until(g_designs[waiting - 1].completion), 4);

    // After the shift fresh sits one record lower; with 6 of 6 days to go it refunds its whole
    // price.
    EXPECT_EQ(cancel_design_order(fresh - 1), 55'000);
    // Nothing waits any more, so slot 1 stays free.
    EXPECT_EQ(g_design_slots[1], 0);
    const int32_t queued = add_waiting(3, 12'000);
    // A queued design, never started, refunds its whole price.
    EXPECT_EQ(cancel_design_order(queued), 12'000);
    // The three refunds add up: 70'000 + 55'000 + 12'000 = 137'000.
    EXPECT_EQ(g_ledger[1], 137'000);
    EXPECT_EQ(cancel_design_order(add_design(0, "NA002-97")), -1) << "a finished design is not cancelled";
    // Record 0 is never a design and is refused like a finished one.
    EXPECT_EQ(cancel_design_order(0), -1);
}

TEST_F(Designs, QueueTotalsStartFromTheSlotsAsTheyStand) {
    // Slots of 4 and 6 days, then 5, 2 and 3 days waiting: 11 days, also
    // when a waiting design stands before a running one in table order.
    for (bool waiting_first : {false, true}) {
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
        if (waiting_first) add_waiting(5, 1'000);
        add_running(0, 4, 8, 2'000);
        add_running(1, 6, 6, 3'000);
        if (!waiting_first) add_waiting(5, 1'000);
        add_waiting(2, 4'000);
        add_waiting(3, 5'000);
        add_design(0, "NA002-97");   // finished: not in the queue
        // With two slots: slot 0 frees on day 4 and takes the 5-day design up to day 9, slot 1
        // frees on day 6 and takes the 2-day one up to day 8, then the 3-day one ends on day 11;
        // the prices sum to 15'000.
        const DesignQueueTotals t = compute_design_queue_totals();
        EXPECT_EQ(t.count, 5) << waiting_first;
        EXPECT_EQ(t.days, 11) << waiting_first;
        EXPECT_EQ(t.price, 15'000) << waiting_first;
    }
    // A third slot that stands free takes nothing until the next order.
    set_design_buildings(3);
    // A slot freed by a third building does not shorten the running total.
    EXPECT_EQ(compute_design_queue_totals().days, 11);
    std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
    std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
    // An empty table totals 0 days.
    EXPECT_EQ(compute_design_queue_totals().days, 0);
}

TEST_F(Designs, ListsSortStablyByTheirKeyAndStopAtAHundred) {
    struct Row {
        int32_t cost, air, stabilizing, year, version;
    };
    const Row rows[] = {{10, 5, 9, 1997, 2}, {30, 5, 1, 1998, 0}, {10, 7, 9, 1997, 3}, {20, 5, 4, 1996, 9}};
    // Classes 0 and 7 run the same rows; they differ only in what key 4 sorts by.
    for (int32_t design_class : {0, 7}) {
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        for (const Row& r : rows) {
            const int32_t d = add_design(design_class, "X");
            g_designs[d].cost_rating = r.cost;
            g_designs[d].air_resistance = r.air;
            g_designs[d].stabilizing = r.stabilizing;
            g_designs[d].year = r.year;
            g_designs[d].version = r.version;
        }
        // Pending, so listed only when list_designs is asked for unfinished designs.
        add_design(design_class, "pending", 0);
        const int32_t kind = kDesignClassPartKind[design_class];
        int32_t list[kDesignListSize];
        struct Case {
            int32_t key;
            int32_t order[4];
        };
        // The fuel tank sorts key 4 by stabilizing.
        const int32_t by_air[4] = {3, 1, 2, 4};
        const int32_t by_stabilizing[4] = {1, 3, 4, 2};
        // Key 0 keeps table order. Key 1 puts the costs 30, 20, 10, 10 first to last, and the two
        // designs costing 10 keep table order, 1 before 3. Key 5 does the same with the
        // stabilizing values 9, 9, 4, 1. Key 4 takes its order from the class.
        for (const Case& c : {Case{1, {2, 4, 1, 3}}, Case{6, {2, 3, 1, 4}}, Case{0, {1, 2, 3, 4}}, Case{5, {1, 3, 4, 2}},
                              Case{4, {}}}) {
            ASSERT_EQ(list_designs(1, list, kind, c.key), 4) << c.key;
            // The front nose's key 4 follows air resistance: 7 first, then the 5s in table order.
            const int32_t* want = c.key != 4 ? c.order : design_class == 7 ? by_stabilizing : by_air;
            for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i], want[i]) << "class " << design_class << " key " << c.key;
        }
        // Asked for unfinished designs, the list holds only the pending record 5.
        EXPECT_EQ(list_designs(0, list, kind, 1), 1);
        EXPECT_EQ(list[0], 5);
        // The entry after the last one listed is 0.
        EXPECT_EQ(list[1], 0);
    }
    std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
    // More class-3 designs than a list holds, so the count stops at kDesignListSize.
    for (int i = 0; i < 120; ++i) add_design(3, "SE");
    int32_t list[kDesignListSize];
    EXPECT_EQ(list_designs(1, list, 16, 2), kDesignListSize);
    // The class is full: an order is refused and nothing is charged.
    make_design_name(0, kDraftNewDesign, 3);
    compute_draft_price_and_time(kDraftNewDesign);
    // create_design returns 0 for a refused order; no money leaves and the counter stays at 1.
    EXPECT_EQ(create_design(3, kDraftNewDesign, 0), 0);
    EXPECT_EQ(g_teams[kDesignsTeam].money, kMoney);
    EXPECT_EQ(g_design_counter[3], 1);

    // A full table takes no order either.
    std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
    // With record 0 never used, kDesignSlots - 1 records fill the table.
    for (int i = 0; i < kDesignSlots - 1; ++i) add_design(i % kDesignClasses, "X");
    make_design_name(0, kDraftNewDesign, 0);
    EXPECT_EQ(create_design(0, kDraftNewDesign, 0), 0);
    EXPECT_EQ(g_teams[kDesignsTeam].money, kMoney);
    EXPECT_EQ(g_design_counter[0], 1);
}

TEST_F(Designs, ErasingKeepsTheLastFinishedDesignOfAClassAndCountsModules) {
    const int32_t a = add_design(4, "HU001-97");
    const int32_t b = add_design(4, "HU002-97");
    add_design(4, "HU003-97", 0);
    // Adds an own part of kind 15 for the design; a design class of 255 marks a part bought in.
    auto put_part = [](int32_t design, int32_t location, int32_t design_class = 4) {
        PartRecord p{};
        p.kind = 15;
        p.design = design;
        p.design_class = design_class;
        p.entry_kind = kEntryOwn;
        p.location = location;
        return add_part_record(p);
    };
    put_part(b, kInStore);
    put_part(b, kInStore);
    EXPECT_EQ(count_design_parts(b), 2);
    put_part(b, kOnCar1 + 1);
    put_part(b, kInStore, 255);   // bought in: not a module
    // A part mounted on car 1 lifts the count above 10'000; a design with no parts counts 0.
    EXPECT_EQ(count_design_parts(b), 10'003);
    EXPECT_EQ(count_design_parts(a), 0);

    // Erasing b removes its own parts, mounted and stored, and closes up the part table: the
    // bought-in part, added fourth, becomes record 1 and record 2 is left empty.
    EXPECT_EQ(erase_finished_design(b), 1);
    EXPECT_EQ(g_parts[1].design_class, 255) << "only the bought-in part is left";
    EXPECT_EQ(g_parts[2].kind, 0);
    // HU003-97 is pending, so a is the last finished hood and is kept.
    EXPECT_EQ(erase_finished_design(a), 0) << "the last finished hood stays";
    // The erase of b moved the pending HU003-97 down to record 2.
    EXPECT_EQ(erase_finished_design(2), 0) << "a pending design is cancelled, not erased";
    EXPECT_EQ(g_designs[a].part_kind, 15);
}

TEST_F(Designs, DevelopmentPointsAreSharedAndCappedAt160) {
    struct Case {
        const char* what;
        int32_t mode, points, marked, start, each;
    };
    // The shares the cases expect: 10 points over 3 or over 4 marked designs give 3 each, 8 over
    // 11 give 1 each, 4 on top of 158 stop at 160, and with nothing marked the single design keeps
    // its 5.
    for (const Case& c : {Case{"race, three marked", 0, 10, 3, 0, 3}, Case{"race, four marked", 0, 10, 4, 0, 3},
                          Case{"session, eleven marked", 0, 8, 11, 0, 1}, Case{"at the cap", 0, 4, 1, 158, 160},
                          Case{"race, nothing marked", 0, 10, 0, 5, 5}}) {
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        // At least one design is made, so the case with nothing marked still has a design to check
        // stays as it was.
        for (int i = 0; i < std::max(c.marked, 1); ++i) {
            const int32_t d = add_design(5, "UB");
            g_designs[d].experience = c.start;
            g_designs[d].used_flag = i < c.marked ? 1 : 0;
        }
        // A design of another class, never marked, which must gain nothing.
        const int32_t other = add_design(6, "HE");
        add_design_development_points(c.mode, c.points);
        for (int i = 1; i <= std::max(c.marked, 1); ++i)
            EXPECT_EQ(g_designs[i].experience, i <= c.marked ? c.each : c.start) << c.what;
        EXPECT_EQ(g_designs[other].experience, 0) << c.what;
    }

    // A test drive with a quality-2 technical director (3 points): car 1's
    // design 2, car 2's 1, the spare car's none; a kind missing on car 2
    // gives its share to nobody.
    std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
    const int32_t car1 = add_design(8, "HF001-97");
    const int32_t car2 = add_design(8, "HF002-97");
    const int32_t spare = add_design(8, "HF003-97");
    const int32_t nose = add_design(0, "NA001-97");
    g_designs[car2].experience = 0;
    auto mount = [](int32_t kind, int32_t design, int32_t car) {
        PartRecord p{};
        p.kind = kind;
        p.design = design;
        p.entry_kind = kEntryOwn;
        // Car n is location kOnCar1 + n - 1, so the spare car is the third.
        p.location = kOnCar1 + car - 1;
        return add_part_record(p);
    };
    mount(3, car1, 1);
    mount(3, car2, 2);
    mount(3, spare, 3);
    mount(14, nose, 1);
    // Mode 1 is the test drive; the 3 points are given as car 1's 2 and car 2's 1.
    add_design_development_points(1, 3);
    EXPECT_EQ(g_designs[car1].experience, 2);
    EXPECT_EQ(g_designs[car2].experience, 1);
    EXPECT_EQ(g_designs[spare].experience, 0);
    // The nose is mounted only on car 1: it takes car 1's 2 and car 2's share goes to no design.
    EXPECT_EQ(g_designs[nose].experience, 2);
}

// Every class with a finished design inside this year's rules.
void give_every_class_a_design() {
    // One design per class in class order at records 1 upward, so record 1 is the nose and record
    // 5 the hood, as the later tests assume.
    for (int32_t c = 0; c < kDesignClasses; ++c) {
        int32_t d = 1;
        while (g_designs[d].part_kind != 0) ++d;
        g_designs[d].part_kind = kDesignClassPartKind[c];
        std::snprintf(g_designs[d].name, sizeof g_designs[d].name, "%s001-96", kDesignClassInfo[c].prefix);
        g_designs[d].finished = 1;
        g_designs[d].quality = 2;
        g_designs[d].year = 1996;
        g_designs[d].length_mm = kDesignClassInfo[c].min_length;
        g_designs[d].width_mm = kDesignClassInfo[c].min_width;
        g_designs[d].height_mm = kDesignClassInfo[c].min_height;
    }
}

TEST_F(Designs, AMidnightWithDesignDelegatedOrdersADesignMadeByTheLeader) {
    g_leader_settings.design_delegated = 1;
    make_design_name(0, kDraftNewDesign, 4);   // the office's draft, left as it is
    // A copy of the office's draft, compared byte for byte after the leader's work to show he
    // leaves it alone.
    const DesignDraft office_draft = g_design_draft;
    // One building gives one slot, so at most one design is ordered per midnight.
    set_design_buildings(1);
    design_parts_by_leader();

    // The empty table lacks every class: the first one gets a design.
    ASSERT_EQ(g_designs[1].part_kind, 14);
    EXPECT_EQ(g_designs[2].part_kind, 0) << "one slot, one design";
    const DesignRecord& r = g_designs[1];
    EXPECT_EQ(r.player_made, 0);
    EXPECT_EQ(r.in_development, 1);
    EXPECT_EQ(g_design_slots[0], 1);
    EXPECT_GT(r.development_cost, 0);
    EXPECT_EQ(g_teams[kDesignsTeam].money, kMoney - r.development_cost);
    EXPECT_EQ(g_ledger[79], r.development_cost);
    // The leader's order did not touch the office's draft.
    EXPECT_EQ(std::memcmp(&g_design_draft, &office_draft, sizeof office_draft), 0);

    // No free slot, no work; no delegation or no designer, no work.
    design_parts_by_leader();
    EXPECT_EQ(g_designs[2].part_kind, 0);
    g_design_slots[0] = 0;
    g_leader_settings.design_delegated = 0;
    design_parts_by_leader();
    EXPECT_EQ(g_designs[2].part_kind, 0);
    g_leader_settings.design_delegated = 1;
    g_engineers[12].team = 0;
    design_parts_by_leader();
    EXPECT_EQ(g_designs[2].part_kind, 0);
    g_engineers[12].team = kDesignsTeam;
    // Delegated again and the designer back, but in the race weekend state the leader still orders
    // nothing.
    g_game_state = kStateRaceWeekend;
    design_parts_by_leader();
    EXPECT_EQ(g_designs[2].part_kind, 0);
}

TEST_F(Designs, TheClassOrderRestartsWithANewShuffleAfterNineNewDesigns) {
    give_every_class_a_design();
    g_leader_settings.design_delegated = 1;
    set_design_buildings(1);
    int32_t made[kDesignClasses] = {};
    // Every class already has a design, so each design comes from the class order; each day's
    // design is finished and its slot freed for the next midnight.
    for (int day = 0; day < 12; ++day) {
        design_parts_by_leader();
        const int32_t d = g_design_slots[0];
        ASSERT_NE(d, 0) << day;
        ++made[design_class_of_kind(g_designs[d].part_kind)];
        EXPECT_EQ(g_designs[d].player_made, 0);
        EXPECT_EQ(g_designs[d].version, 0);
        g_designs[d].finished = 1;
        g_designs[d].in_development = 0;
        g_design_slots[0] = 0;
        // After nine designs each class has had exactly one, which is when is_design_order_done
        // reports the order used up.
        if (day == 8) {
            EXPECT_EQ(is_design_order_done(), 1);
            for (int32_t c = 0; c < kDesignClasses; ++c) EXPECT_EQ(made[c], 1) << c;
        }
    }
    EXPECT_EQ(g_leader_settings.class_order_cursor, 4);
}

TEST_F(Designs, TheChiefDesignerDevelopsADesignWithinTheBudgetOrLeavesItAlone) {
    give_every_class_a_design();
    g_leader_settings.design_delegated = 1;
    set_design_buildings(1);
    // The hood of class 4, placed at record 5 by give_every_class_a_design.
    const int32_t hood = 5;
    ASSERT_EQ(g_designs[hood].part_kind, 15);
    // 100 gathered less 20 spent leaves 80 unspent, enough to make the hood a candidate.
    g_designs[hood].experience = 100;
    g_designs[hood].experience_used = 20;
    g_designs[hood].weight_rating = 50'000;
    g_designs[hood].air_resistance = 40;
    ASSERT_EQ(find_redesign_candidate(), hood);

    // A budget of 0 % spends nothing and keeps the points: the line makes a
    // new design of the class order instead.
    g_leader_settings.redesign_budget[kLeaderEntryAllClasses] = 0;
    design_parts_by_leader();
    ASSERT_NE(g_design_slots[0], 0) << "the line is not left idle";
    EXPECT_EQ(g_designs[g_design_slots[0]].version, 0) << "a new design, not a version of the hood";
    EXPECT_EQ(g_designs[hood].experience, 100);
    EXPECT_EQ(g_designs[hood].experience_used, 20);
    EXPECT_EQ(find_redesign_candidate(), hood) << "still a candidate for a later budget";
    // The test deletes the new design by hand and resets the cursor, so the next midnight starts
    // from a clean table and order.
    g_designs[g_design_slots[0]].part_kind = 0;   // the new design goes again
    g_design_slots[0] = 0;
    g_leader_settings.class_order_cursor = 0;

    // 54 (50 %) of 80 unspent points: a budget of 40.
    const int32_t money = g_teams[kDesignsTeam].money;
    g_leader_settings.redesign_budget[kLeaderEntryAllClasses] = 54;
    design_parts_by_leader();
    const int32_t v = g_design_slots[0];
    // Records 1 to 9 are the class designs, so the version is the first free record, 10.
    ASSERT_EQ(v, 10);
    const DesignRecord& r = g_designs[v];
    EXPECT_STREQ(r.name, "HU001-96");
    EXPECT_EQ(r.version, 1);
    EXPECT_EQ(r.player_made, 0);
    EXPECT_EQ(r.experience, 100);
    // The new version carries the hood's gathered points; the spending is above 30 and within the
    // budget of 40.
    const int32_t spent = r.experience_used - 20;
    EXPECT_GT(spent, 30);
    EXPECT_LE(spent, 40);
    EXPECT_LT(r.weight_rating, 50'000);
    EXPECT_EQ(g_teams[kDesignsTeam].money, money - r.development_cost);
    // The hood now has a newer version, so it is no longer the newest.
    EXPECT_EQ(is_newest_design_version(hood), 0);
    EXPECT_EQ(find_redesign_candidate(), 0) << "the new version is not finished yet";

    // A candidate whose every move is too dear is closed at 160 points.
    g_design_slots[0] = 0;
    g_designs[v].part_kind = 0;   // the version goes again
    // 2 points unspent, and with the weight and air resistance at 0 and the attribute and
    // stabilizing at 100 the test expects no move to fit.
    g_designs[hood].experience = 160;
    g_designs[hood].experience_used = 158;
    g_designs[hood].weight_rating = 0;
    g_designs[hood].attribute_rating = 100;
    g_designs[hood].stabilizing = 100;
    g_designs[hood].air_resistance = 0;
    g_leader_settings.redesign_budget[kLeaderEntryAllClasses] = 109;
    ASSERT_EQ(find_redesign_candidate(), hood);
    design_parts_by_leader();
    // The leader closes the candidate by marking all 160 points spent, so it is not picked again.
    EXPECT_EQ(g_designs[hood].experience_used, 160);
    EXPECT_EQ(g_designs[hood].experience, 160);
}

// A class whose redesign budget is 0 while its design has unspent points:
// over a month of midnights the chief designer develops the other classes'
// candidates and makes the class order's new designs; that design keeps its
// points. A low budget of a few points left (9 % of 5) comes to 0 too.
TEST_F(Designs, AChiefDesignerPassesOverACandidateWithoutBudgetAndWorksOn) {
    struct Case {
        const char* what;
        int32_t budget_knob, experience, used;
    };
    // The second case leaves 5 unspent points, of which a budget knob of 10 allows nothing.
    for (const Case& c : {Case{"a budget of 0", 0, 100, 70}, Case{"9 % of 5 points", 10, 160, 155}}) {
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
        give_every_class_a_design();
        g_leader_settings.design_delegated = 1;
        g_leader_settings.one_setting_for_all = 0;
        g_leader_settings.class_order_cursor = 0;
        set_design_buildings(1);
        const int32_t nose = 1, hood = 5;   // classes 0 and 4, the nose first in the table
        ASSERT_EQ(g_designs[nose].part_kind, 14);
        ASSERT_EQ(g_designs[hood].part_kind, 15);
        g_designs[nose].experience = c.experience;
        g_designs[nose].experience_used = c.used;
        g_designs[hood].experience = 100;
        g_designs[hood].experience_used = 20;
        g_designs[hood].weight_rating = 50'000;
        // Every class gets 54 except the nose's class, which takes the case's knob.
        for (int32_t& b : g_leader_settings.redesign_budget) b = 54;
        g_leader_settings.redesign_budget[design_class_of_kind(14)] = c.budget_knob;
        int32_t versions = 0, new_designs = 0;
        // Thirty midnights; each ordered design is finished and its slot freed at once, so the
        // leader has a free slot every day.
        for (int day = 0; day < 30; ++day) {
            design_parts_by_leader();
            const int32_t d = g_design_slots[0];
            if (d == 0) continue;
            if (g_designs[d].version > 0) {
                // A version of the nose would mean its zero budget was spent.
                EXPECT_NE(g_designs[d].part_kind, 14) << c.what << ": the nose is not developed, day " << day;
                ++versions;
            } else {
                ++new_designs;
            }
            g_designs[d].finished = 1;
            g_designs[d].in_development = 0;
            g_design_slots[0] = 0;
        }
        EXPECT_GE(versions, 1) << c.what << ": the hood's candidate is developed";
        EXPECT_GE(new_designs, 5) << c.what << ": the class order's new designs come";
        // The nose's points are exactly as they were set, both gathered and spent.
        EXPECT_EQ(g_designs[nose].experience, c.experience) << c.what;
        EXPECT_EQ(g_designs[nose].experience_used, c.used) << c.what << ": its points stay";
    }
}

TEST_F(Designs, RedesignCandidatesNeedPointsLegalityAndTheNewestVersion) {
    struct Case {
        const char* what;
        int32_t experience, used, finished, length_over;
        bool newer_exists, candidate;
    };
    // Read off the cases: 30 unspent points qualify and 29 do not, 2 unspent still qualify once
    // the design has gathered 160, and a pending design, one over the rules or an older version
    // never does.
    for (const Case& c : {Case{"30 unspent", 50, 20, 1, 0, false, true}, Case{"29 unspent", 159, 130, 1, 0, false, false},
                          Case{"160 with 2 unspent", 160, 158, 1, 0, false, true},
                          Case{"160 all spent", 160, 160, 1, 0, false, false},
                          Case{"pending", 100, 0, 0, 0, false, false},
                          Case{"over the rules", 100, 0, 1, 1, false, false},
                          Case{"older version", 100, 0, 1, 0, true, false}}) {
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        const int32_t d = add_design(2, "MC001-97", c.finished);
        g_designs[d].experience = c.experience;
        g_designs[d].experience_used = c.used;
        // length_over 0 puts the design exactly at its class's limit and still within the rules; 1
        // takes it over.
        g_designs[d].length_mm = g_max_length[2] + c.length_over;
        // A later version in the same family, named in lowercase, makes d an older version.
        if (c.newer_exists) add_design(2, "mc001-97", 0, 1);
        EXPECT_EQ(find_redesign_candidate(), c.candidate ? d : 0) << c.what;
    }
}

TEST_F(Designs, ANewMonocoqueIsSizedByTheTallerDriverWithinItsClass) {
    struct Case {
        int32_t height_1, height_2, length;
    };
    // Heights beyond what the class allows (and an empty seat) stay inside it.
    const DriverRecord kept[2] = {g_drivers[31], g_drivers[32]};
    // Read off the cases: 170 cm gives 2100 mm and 180 gives 2200, ten per cm of the taller
    // driver; 215 stops at 2310 and empty seats give 2000.
    for (const Case& c : {Case{180, 175, 2200}, Case{170, 170, 2100}, Case{215, 150, 2310}, Case{0, 0, 2000}}) {
        std::fill(std::begin(g_designs), std::end(g_designs), DesignRecord{});
        give_every_class_a_design();
        // The existing monocoque breaks the rules, so its class lacks a legal design and is the
        // one the leader designs for.
        g_designs[3].length_mm = g_max_length[2] + 1;   // the monocoque breaks the rules
        g_drivers[31].height = c.height_1;
        g_drivers[32].height = c.height_2;
        g_teams[kDesignsTeam].driver_slots[0] = 31;
        g_teams[kDesignsTeam].driver_slots[1] = 32;
        g_leader_settings.design_delegated = 1;
        g_leader_settings.new_design_shape[kLeaderEntryAllClasses].region = 2;   // fill 100: grow to the limits
        std::fill(std::begin(g_design_slots), std::end(g_design_slots), 0);
        set_design_buildings(1);
        design_parts_by_leader();
        const int32_t d = g_design_slots[0];
        ASSERT_NE(d, 0);
        EXPECT_EQ(g_designs[d].part_kind, 11);
        EXPECT_EQ(g_designs[d].length_mm, c.length) << c.height_1 << " " << c.height_2;
        EXPECT_LE(g_designs[d].width_mm, g_max_width[2]);
        EXPECT_LE(g_designs[d].height_mm, g_max_height[2]);
        EXPECT_EQ(is_design_within_rules(d), 1);
        // The pending new monocoque is within the rules, so no class is found without a legal
        // design.
        EXPECT_EQ(find_class_without_legal_design(), -1) << "a pending legal design counts";
    }
    g_drivers[31] = kept[0];
    g_drivers[32] = kept[1];
}

// A year of midnights from a new game with the chief designer at work:
// every day the table stays sound, he orders only into free slots (nothing
// of his waits in the queue), and the ledger's design entries grow by
// exactly the prices of his designs.
TEST(ChiefDesignerYear, AYearOfMidnightsKeepsTheTableSoundAndPaysForEveryDesign) {
    HeadlessPlatform platform{true};
    random_seed(2024);
    // Player team 9's chief designer does the midnight work from here on.
    start_one_player_world(9);
    sign_season_sponsor();
    clear_calendar();
    // A chief designer is hired only if the team has none, so the year always has one at work.
    if (find_team_engineer(9, 1) == 0) {
        g_engineers[1].team = 9;
        g_engineers[1].job = 1;
        g_engineers[1].quality = 4;
    }
    g_leader_settings.design_delegated = 1;
    auto design_spending = [] {
        int64_t sum = 0;
        // The sum of every design class's ledger entry for design spending, taken before and after
        // the year.
        for (int32_t kind : kDesignClassPartKind) sum += ledger_amount(ledger_entry(LedgerEntry::Design, kind));
        return sum;
    };
    const int64_t spent_before = design_spending();
    // The first empty record: everything from here on is ordered during the year.
    int32_t first_new = 1;
    while (g_designs[first_new].part_kind != 0) ++first_new;
    bool sound = true;
    // The loop stops on the first unsound day, so one fault is reported once and not on every
    // later day.
    for (int day = 0; day < 360 && sound; ++day) {
        // Moves the date a day per pass; the checks below expect the midnight work to have run.
        advance_clock_hours(24, g_date);
        const char* why = check_player_designs(g_designs, g_design_slots, g_design_counter);
        EXPECT_EQ(why, nullptr) << "day " << day;
        sound = why == nullptr;
        for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d) {
            // Any unfinished design of the leader's must be in development: he orders only into a
            // free slot.
            if (g_designs[d].player_made == 0 && g_designs[d].finished == 0) {
                EXPECT_EQ(g_designs[d].in_development, 1) << "design " << d << " waits, day " << day;
            }
        }
    }
    int64_t priced = 0;
    int32_t made = 0, versions = 0;
    // The designs from first_new on are all his, each within the rules.
    for (int32_t d = first_new; d < kDesignSlots && g_designs[d].part_kind != 0; ++d) {
        EXPECT_EQ(g_designs[d].player_made, 0) << d;
        EXPECT_EQ(is_design_within_rules(d), 1) << d;
        priced += g_designs[d].development_cost;
        ++made;
        if (g_designs[d].version > 0) ++versions;
    }
    // The ledger grew by exactly the sum of the prices of his designs.
    EXPECT_EQ(design_spending() - spent_before, priced);
    EXPECT_GT(made, 9);
    EXPECT_GT(versions, 0) << "the first designs' points are developed too";
}

} // namespace
