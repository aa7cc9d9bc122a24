// The status panel's eight lights over a small team: its premises and
// staff, its parts in the store and on the cars, the transporter's state
// and its drivers, each reached through the folders' installed services.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/element_lists.h"
#include "engine/game_link.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/inspection_services.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/season.h"
#include "screens/status_panel.h"
#include "world/world_tables.h"
#include "world_clock_support.h"

namespace {

// Passes only the team's own entries (kEntryOwn) and gets three figures back: owned counts parts
// in the store, on the transporter and on the cars, in_store counts the store alone, and quality
// is the stored parts' mean rounded half up (the StoreFigures test below traces 1.5 to 2 and 4/3
// to 1).
void stored_figures(int32_t kind, int32_t& owned, int32_t& in_store, int32_t& quality) {
    g_development_services.compute_stored_part_quality(kind, &owned, kEntryOwn, &in_store, &quality);
}

// Refreshes the panel and reads lights 1 to 8 into a string, light 1 first; element 0 of
// status_lights is never read.
std::string lights() {
    update_status_panel();
    std::string s;
    for (int i = 1; i <= 8; ++i) s += g_game_link.status_lights[i] ? '1' : '0';
    return s;
}

// Team 1 of player 1, fit to race: every supplier, money, two drivers on
// long contracts, one building of each type (10 staff per premise, 1 store
// unit = 135 parts), five staff per section, and cars 1..3 each with an
// own part of every kind but tyres, designed within the rules.
class StatusPanelTest : public ::testing::Test {
protected:
    // A reference to team 1's record, so SetUp's assignments rewrite g_teams[1] in place rather
    // than a copy.
    TeamRecord& t = g_teams[1];

    // Rebuilds every global the panel reads; the table test calls it again before each case so no
    // case sees another's changes.
    void SetUp() override {
        g_current_team = 1;
        g_game_state = kStateHeadquarters;
        g_location_mode = kAtHeadquarters;
        g_turn_position = 1;
        g_turn_order[1] = 1;
        g_player_team[1] = 1;
        t = TeamRecord{};
        for (int s = 1; s <= 4; ++s) t.contract_slots[s] = s;
        t.money = 100;
        t.driver_slots[0] = 1;
        t.driver_slots[1] = 2;
        t.race_entries[0] = 0;
        t.race_entries[1] = 1;
        g_drivers[1].contract_months = 12;
        g_drivers[2].contract_months = 12;
        g_race_number = 1;
        // The race week lies well after the current date, so light 5 stays dark until the
        // countdown test moves the date closer.
        g_tracks[1].race_week = clock_date(0, 20, 3, 1997);
        g_date = clock_date(9, 1, 1, 1997);
        for (int type = 1; type <= 5; ++type) {
            // Types 1 to 4 hold 10 staff each and type 5, the store, holds one unit;
            // store_part_limit(1) is 135 parts.
            g_building_types[type].capacity = type == 5 ? 1 : 10;
            t.buildings[type].type = type;
        }
        for (StaffSection& s : t.sections) s.grades[0].count = 5;
        // Limits of exactly 1000 mm equal the design's sizes, so the design passes at the limit
        // and lowering any one limit by 1 mm fails it.
        for (int c = 0; c < kDesignClasses; ++c) {
            g_max_length[c] = 1000;
            g_max_width[c] = 1000;
            g_max_height[c] = 1000;
        }
        g_designs[1] = DesignRecord{};
        g_designs[1].part_kind = kPartFrontWing;
        g_designs[1].length_mm = g_designs[1].width_mm = g_designs[1].height_mm = 1000;
        // remove_part and the spare-car case scan from slot 1 up to the first empty kind, so the
        // table is cleared before the cars are filled.
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        // Three cars, each with one part of every kind except tyres: 45 parts in all, which the
        // store cases count against the 135 limit; only front wings carry design 1.
        for (int car = 1; car <= 3; ++car)
            for (int kind = 1; kind <= kPartKinds; ++kind)
                if (kind != kPartTyres) add_part(kind, kOnCar1 + car - 1, kind == kPartFrontWing ? 1 : 0);
        // These flags, like the team fields, are indexed by team number 1.
        g_car1_loaded[1] = g_car2_loaded[1] = g_spare_car_taken[1] = 1;
        g_tyres_fitted = 1;
        g_short_building_type = 0;
        g_buildings_screen_open = 0;
        g_unread_fax = 0;
    }

    // Every test part has quality 3; the return value is the record's slot from add_part_record.
    static int32_t add_part(int32_t kind, int32_t location, int32_t design = 0, int32_t entry_kind = kEntryOwn) {
        PartRecord p{};
        p.kind = kind;
        p.entry_kind = entry_kind;
        p.location = location;
        p.design = design;
        p.quality = 3;
        return add_part_record(p);
    }
    static void add_store_parts(int32_t n, int32_t kind = kPartBrakes) {
        for (int i = 0; i < n; ++i) add_part(kind, kInStore);
    }
    // Removes only the first matching part and does nothing when none matches.
    static void remove_part(int32_t kind, int32_t location) {
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            if (g_parts[i].kind == kind && g_parts[i].location == location) {
                remove_part_record(i);
                return;
            }
    }
};

TEST_F(StatusPanelTest, PremisesStoreInspectionAndTransporterLights) {
    struct Case {
        const char* what;
        std::function<void(TeamRecord&)> change;
        const char* lights;
        // Besides naming the first short building type for its screen, the check writes 0 when
        // nothing is short or the buildings screen is open.
        int32_t short_type;   // g_short_building_type afterwards
    } cases[] = {
        {"a team fit to race, its designs at the limits", [](TeamRecord&) {}, "00000000", 0},
        // Light 3: staff against premises, then the store.
        {"production outgrows its premises", [](TeamRecord& t) { t.sections[1].grades[4].count = 6; }, "00100000", 1},
        {"a premise under construction already counts",
         [](TeamRecord& t) {
             // Six more staff in section 1 exceed its premises, but the record placed in building
             // slot 6 is still counted, so the light stays off.
             t.sections[1].grades[4].count = 6;
             t.buildings[6] = {0, 0, 30, 2, 0};
         },
         "00000000", 0},
        {"store at 134 of 135 parts (45 on the cars)", [](TeamRecord&) { add_store_parts(89); }, "00000000", 0},
        {"store at 135 parts", [](TeamRecord&) { add_store_parts(90); }, "00100000", 4},
        {"tyres and production orders take no place",
         [](TeamRecord&) {
             // 89 brakes plus the 45 car parts make 134; five tyres and an ordered part would
             // reach 140 if they counted.
             add_store_parts(89);
             add_store_parts(5, kPartTyres);
             add_part(kPartBrakes, kInStore, 0, kEntryOrdered);
         },
         "00000000", 0},
        {"a team with no store is full", [](TeamRecord& t) { t.buildings[5].type = 0; }, "00100000", 4},
        {"the buildings screen keeps its type",
         [](TeamRecord&) {
             add_store_parts(90);
             g_buildings_screen_open = 1;
         },
         "00100000", 0},
        {"a section short stops before the store",
         [](TeamRecord& t) {
             // With section 3 short, its type (3) is reported and the full store is never reached.
             t.sections[3].grades[0].count = 11;
             add_store_parts(90);
         },
         "00100000", 3},
        // Light 6: the parts mounted on the race cars against the rules.
        {"a front wing 1 mm too wide", [](TeamRecord&) { g_max_width[1] = 999; }, "00000100", 0},
        {"only the spare car breaks the rules",
         [](TeamRecord&) {
             g_max_height[1] = 999;
             // Leaves design 1 only on the spare car, whose parts the light-6 check ignores.
             for (int32_t i = 1; g_parts[i].kind != 0; ++i)
                 if (g_parts[i].design == 1 && g_parts[i].location != kOnCar1 + 2) g_parts[i].design = 0;
         },
         "00000000", 0},
        // Light 7: the departure's checks in their order.
        {"car 1 not loaded", [](TeamRecord&) { g_car1_loaded[1] = 0; }, "00000010", 0},
        {"car 2 not loaded", [](TeamRecord&) { g_car2_loaded[1] = 0; }, "00000010", 0},
        {"car 1 without a gearbox", [](TeamRecord&) { remove_part(kPartGearbox, kOnCar1); }, "00000010", 0},
        {"car 2 without a gearbox", [](TeamRecord&) { remove_part(kPartGearbox, kOnCar1 + 1); }, "00000010", 0},
        {"the spare car taken along without brakes", [](TeamRecord&) { remove_part(kPartBrakes, kOnCar1 + 2); },
         "00000010", 0},
        {"the spare car left at home without brakes",
         [](TeamRecord&) {
             remove_part(kPartBrakes, kOnCar1 + 2);
             g_spare_car_taken[1] = 0;
         },
         "00000000", 0},
        {"tyres not fitted come first and keep the light off",
         [](TeamRecord&) {
             g_tyres_fitted = 0;
             remove_part(kPartGearbox, kOnCar1);
         },
         "00000000", 0},
        {"an empty seat is light 8's, not the transporter's", [](TeamRecord& t) { t.driver_slots[1] = 0; },
         "00000001", 0},
    };
    // The fixture's own SetUp has already run once; calling it again per case restores the
    // baseline.
    for (const Case& c : cases) {
        SetUp();
        c.change(t);
        EXPECT_EQ(lights(), c.lights) << c.what;
        EXPECT_EQ(g_short_building_type, c.short_type) << c.what;
    }
}

// The check's pass word g_all_passed follows only the dimensions, never the driver contracts.
TEST_F(StatusPanelTest, TheInspectionWordHoldsThePartCheckNotTheDriverCheck) {
    // A leaving driver lights 8; the inspection word stays the part check's.
    g_drivers[1].contract_months = 1;
    EXPECT_EQ(lights(), "00000001");
    EXPECT_EQ(g_all_passed, 1);
    g_max_length[1] = 10;
    EXPECT_EQ(lights(), "00000101");
    EXPECT_EQ(g_all_passed, 0);
    // Running the check for the panel writes no disqualification.
    EXPECT_EQ(g_car_slots[0].disqualified, 0) << "the panel's check disqualifies nobody";
    // The car set-ups took the parts mounted now.
    EXPECT_EQ(g_car_setups[1][1].parts[kPartFrontWing].design, 1);
}

// Cars 1 and 2 fail on the front wing, while entry 1 runs car 3 with no front wing, so only entry
// 0 can be disqualified.
TEST_F(StatusPanelTest, ThePartCheckDisqualifiesByItsCall) {
    g_max_length[1] = 10;   // the front wings of cars 1 and 2 fail
    g_car_slots[1].setup_car = 3;
    remove_part(kPartFrontWing, kOnCar1 + 2);   // entry 1 runs the spare car, which has no front wing
    struct Case {
        int32_t call;
        int32_t passed, disqualified_a, disqualified_b;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 0}, {100, 0, 1, 0}};
    for (const Case& c : cases) {
        g_car_slots[0].disqualified = g_car_slots[1].disqualified = 0;
        // The flags are reset before each check so no call inherits the previous call's result.
        g_inspection_services.reset_inspection_flags(c.call, 0, 1);
        g_inspection_services.check_part_dimensions(c.call, 0, 1);
        EXPECT_EQ(g_all_passed, c.passed) << c.call;
        EXPECT_EQ(g_car_slots[0].disqualified, c.disqualified_a) << c.call;
        EXPECT_EQ(g_car_slots[1].disqualified, c.disqualified_b) << c.call;
    }
}

TEST(StatusPanel, StoreLimitAndCountdownFrames) {
    // 135 parts per store unit: three units give 405.
    EXPECT_EQ(store_part_limit(1), 135);
    EXPECT_EQ(store_part_limit(3), 405);
    // Each pair is days left and expected frame; the pairs match eight minus the days, held
    // between 1 and 7 (9 gives 1, 6 gives 2, 0 and -3 give 7).
    const int32_t frame_of_days[][2] = {{9, 1}, {7, 1}, {6, 2}, {5, 3}, {1, 7}, {0, 7}, {-3, 7}};
    for (const auto& d : frame_of_days) EXPECT_EQ(countdown_frame(d[0]), d[1]) << d[0];
}

TEST_F(StatusPanelTest, LightsFollowTheTeam) {
    // With suppliers 2 to 4 missing, only light 1 shows.
    for (int s = 2; s <= 4; ++s) t.contract_slots[s] = 0;   // the engine supplier only
    EXPECT_EQ(lights(), "10000000");
    for (int s = 1; s <= 4; ++s) t.contract_slots[s] = s;
    EXPECT_EQ(lights(), "00000000");
    g_unread_fax = 1;
    // Money of -1 lights 4 while 0 does not; the unread fax lights 2.
    t.money = -1;
    EXPECT_EQ(lights(), "01010000");
    g_unread_fax = 0;
    t.money = 0;
    // Light 8: a seat empty, or a driver leaving with nobody signed.
    g_drivers[2].contract_months = 2;
    EXPECT_EQ(lights(), "00000001");
    t.pending_drivers[1] = 7;
    EXPECT_EQ(lights(), "00000000");
    t.driver_slots[0] = 0;
    EXPECT_EQ(lights(), "00000001");
    t.driver_slots[0] = 1;
    // Light 5 and the countdown: dark seven days before the race week.
    struct Day {
        int32_t day;
        const char* lights;
        int32_t frame;
    } days[] = {{13, "00000000", 1}, {14, "00001000", 2}, {19, "00001000", 7}, {20, "00001000", 7}, {22, "00001000", 7}};
    for (const Day& d : days) {
        g_date = clock_date(9, d.day, 3, 1997);
        EXPECT_EQ(lights(), d.lights) << d.day;
        EXPECT_EQ(g_status_panel_elements[kStatusCountdownIcon].frame, d.frame) << d.day;
    }
    // Nothing changes inside the race weekend.
    g_game_state = kStateRaceWeekend;
    t.money = -5;
    EXPECT_EQ(lights(), "00001000");
}

TEST(StoreFigures, CountsHeldAndStoredPartsAndRoundsTheQuality) {
    auto add = [](int32_t location, int32_t quality, int32_t entry_kind = kEntryOwn, int32_t kind = kPartEngine) {
        PartRecord p{};
        p.kind = kind;
        p.entry_kind = entry_kind;
        p.location = location;
        p.quality = quality;
        add_part_record(p);
    };
    // Starting at -1 shows that each figure is written even when no part matches.
    int32_t owned = -1, in_store = -1, quality = -1;
    stored_figures(kPartEngine, owned, in_store, quality);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(in_store, 0);
    EXPECT_EQ(quality, 0);
    add(kInStore, 1);
    add(kInStore, 2);                  // 1.5 rounds up to 2
    add(kOnTransporter, 5);            // held, not stored
    add(kOnCar1 + 2, 5);
    // Location 20 is neither held nor stored, so it counts in no figure.
    add(20, 5);                        // away at service: neither
    add(kInStore, 5, kEntryMarket);    // an offer, not the team's
    add(kInStore, 5, kEntryOwn, kPartGearbox);
    stored_figures(kPartEngine, owned, in_store, quality);
    EXPECT_EQ(owned, 4);
    EXPECT_EQ(in_store, 2);
    EXPECT_EQ(quality, 2);
    add(kInStore, 1);                  // 4 / 3 rounds down to 1
    stored_figures(kPartEngine, owned, in_store, quality);
    EXPECT_EQ(quality, 1);
}

} // namespace
