// The parts store: offers and their sort orders, the space and money
// checks, buying parts and tyre sets with the suppliers' shares, and the
// technical director's daily purchases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "development/leader_settings.h"
#include "development/parts_store.h"
#include "development/purchasing_leader.h"
#include "development/transporter_loading.h"
#include "development/transporter_unload.h"
#include "engine/random.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/ledger.h"
#include "world/office_services.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/supplier_share.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kStoreTeam = 7;
constexpr int32_t kStoreSupplier = 40;

// Every test runs against this fixture. The members are initialised when the fixture is built,
// before SetUp overwrites the globals, so they hold the outside game state and current team, which
// TearDown puts back.
struct PartsStore : ::testing::Test {
    int32_t game_state = g_game_state;
    int32_t team = g_current_team;

    // Each test starts from the same world: empty part, ledger, tyre and engineer tables, the
    // store team on 5,000,000 with one store, and a blank supplier record.
    void SetUp() override {
        std::fill(std::begin(g_parts), std::end(g_parts), PartRecord{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
        std::fill(std::begin(g_tyre_stock), std::end(g_tyre_stock), 0);
        std::fill(std::begin(g_engineers), std::end(g_engineers), EngineerRecord{});
        g_teams[kStoreTeam] = TeamRecord{};
        g_teams[kStoreTeam].money = 5'000'000;
        g_sponsors[kStoreSupplier] = SponsorRecord{};
        g_current_team = kStoreTeam;
        g_game_state = 0;
        reset_parts_store();
        set_stores(1);
        // A fixed seed makes the technical director's random choices repeat from run to run, so
        // counts such as "at least 7 best offers" stay stable.
        random_seed(7);
    }
    void TearDown() override {
        g_game_state = game_state;
        g_current_team = team;
        reset_parts_store();
    }

    // Building slots 1 to 24 are cleared first, then the first n become stores, so n = 0 leaves
    // the team with no store at all.
    static void set_stores(int32_t n) {
        for (int s = 1; s <= 24; ++s) g_teams[kStoreTeam].buildings[s] = BuildingSlot{};
        for (int s = 1; s <= n; ++s) g_teams[kStoreTeam].buildings[s].type = kStoreBuilding;
    }
    // Appends a record; returns its index.
    static int32_t add_store_part(int32_t kind, int32_t entry_kind, int32_t location, const char* name,
                                  int32_t quality, int32_t weight, int32_t price) {
        // Slot 0 is never used, so an index of 0 can stand for "no part". The scan takes the first
        // record whose kind is 0. Because SetUp zeroes the table, records are appended in order
        // and returned indices rise by one per call.
        int32_t i = 1;
        while (g_parts[i].kind != 0) ++i;
        PartRecord& p = g_parts[i];
        p.kind = kind;
        p.entry_kind = entry_kind;
        p.location = location;
        // The record was zeroed, and at most size - 1 bytes are copied, so the name keeps a
        // terminating zero even when it is cut.
        std::strncpy(p.name, name, sizeof p.name - 1);
        p.quality = quality;
        p.weight = weight;
        p.price = price;
        return i;
    }
    // The contract slot decides which item the supplier covers: slot 2 covers tyres and slot 1
    // covers engines in the tests below. A budget of -1 is never spent down.
    static void sign_supplier(int32_t slot, int32_t budget, int32_t percent) {
        g_teams[kStoreTeam].contract_slots[slot] = kStoreSupplier;
        g_sponsors[kStoreSupplier].cover_budget = budget;
        g_sponsors[kStoreSupplier].cover_percent = percent;
    }
    // Purchasing delegated with the parts-bought level at its best offers,
    // the stock quantity and car selector region given.
    static void delegate_purchasing(int32_t stock_quantity, int32_t region) {
        init_leader_settings();
        g_leader_settings.purchasing_delegated = 1;
        g_leader_settings.stock_quantity = stock_quantity;
        g_leader_settings.purchasing_cars.region = region;
        g_leader_settings.parts_bought_level = 109;
    }
    // Counting stops at the first empty record, which relies on add_store_part keeping the records
    // contiguous from index 1.
    static int32_t count_parts(int32_t kind, int32_t entry_kind) {
        int32_t n = 0;
        for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i)
            n += g_parts[i].kind == kind && g_parts[i].entry_kind == entry_kind;
        return n;
    }
};

TEST_F(PartsStore, OffersFollowEachSortKeyAndKeepEqualKeysInOrder) {
    // Of the two best, a is the heavier and the cheaper: key 10 takes it first.
    const int32_t a = add_store_part(kPartGearbox, kEntryMarket, kInStore, "beta", 5, 45'000, 100);
    // For every key except 1 and 3, a and c, each of quality 5, come before b, which has quality
    // 4. Key 1 gives the name order Alpha, beta, gamma. Key 3 reverses the order of price and
    // weight.
    const int32_t b = add_store_part(kPartGearbox, kEntryMarket, kInStore, "Alpha", 4, 30'000, 500);
    const int32_t c = add_store_part(kPartGearbox, kEntryMarket, kInStore, "gamma", 5, 40'000, 300);
    add_store_part(kPartGearbox, kEntryOwn, kInStore, "own", 5, 1, 1);        // not an offer
    add_store_part(kPartRadiator, kEntryMarket, kInStore, "other", 5, 1, 1);  // another kind
    struct Case {
        int32_t key;
        int32_t want[3];
    } const cases[] = {
        {1, {b, a, c}}, {2, {a, c, b}}, {3, {b, c, a}}, {4, {a, c, b}}, {10, {a, c, b}}, {7, {a, c, b}},
    };
    for (const Case& k : cases) {
        // One slot more than the list size leaves room for the zero that ends the list, checked
        // here right after the three offers.
        int32_t list[kPartListSize + 1];
        ASSERT_EQ(list_store_offers(kPartGearbox, list, k.key), 3) << k.key;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(list[i], k.want[i]) << "key " << k.key << " row " << i;
        EXPECT_EQ(list[3], 0);
    }
}

TEST_F(PartsStore, BuyingGearboxesAddsOwnPartsAndBooksTheirPrice) {
    const int32_t offer = add_store_part(kPartGearbox, kEntryMarket, kInStore, "Box", 4, 50'000, 120'000);
    EXPECT_EQ(buy_store_parts(1, offer, 3), 360'000);
    EXPECT_EQ(count_parts(kPartGearbox, kEntryOwn), 3);
    EXPECT_EQ(count_parts(kPartGearbox, kEntryMarket), 1) << "the offer stays on the market";
    EXPECT_EQ(g_teams[kStoreTeam].money, 5'000'000 - 360'000);
    EXPECT_EQ(g_ledger[58], 360'000);
    for (int32_t i = 1; g_parts[i].kind != 0; ++i)
        if (g_parts[i].entry_kind == kEntryOwn) {
            EXPECT_EQ(g_parts[i].location, kInStore);
            // Each copy's grade takes the offer's quality of 4.
            EXPECT_EQ(g_parts[i].grade, 4);
            EXPECT_EQ(g_parts[i].price, 120'000);
        }
    // No offer, a quantity out of bounds or an own part: nothing bought, nothing paid.
    for (const auto& [o, q] : {std::pair{0, 1}, std::pair{offer, 0}, std::pair{offer, 11}, std::pair{2, 1}}) {
        EXPECT_EQ(buy_store_parts(1, o, q), 0) << o << " x " << q;
        EXPECT_EQ(count_parts(kPartGearbox, kEntryOwn), 3);
        EXPECT_EQ(g_teams[kStoreTeam].money, 5'000'000 - 360'000);
    }
}

TEST_F(PartsStore, SpaceCountsOwnPartsInStoreTransporterAndOnCars) {
    set_stores(2);
    const int32_t offer = add_store_part(kPartRadiator, kEntryMarket, kInStore, "Rad", 3, 9'000, 10'000);
    for (int i = 0; i < 20; ++i)
        add_store_part(kPartRadiator, kEntryOwn, i < 10 ? kOnTransporter : kOnCar1 + i % 3, "held", 3, 1, 1);
    EXPECT_EQ(has_store_room_for_part(kPartRadiator), 0);
    EXPECT_EQ(check_part_purchase(1, offer, 1), 0);
    EXPECT_EQ(buy_store_parts(1, offer, 1), 0);
    EXPECT_EQ(g_teams[kStoreTeam].money, 5'000'000);
    set_stores(3);
    // With 20 held, two stores are full and three stores admit exactly 10 more. That fits a room
    // of ten parts of a kind per store. The market offer itself is not counted.
    EXPECT_EQ(check_part_purchase(1, offer, 10), 1);
    set_stores(0);
    EXPECT_EQ(check_part_purchase(1, offer, 1), 0) << "no store, no room";
}

TEST_F(PartsStore, MoneyMayFallToTheOverdraftFloorAndNoFurther) {
    const int32_t offer = add_store_part(kPartBrakes, kEntryMarket, kInStore, "Brake", 3, 9'000, 100'000);
    // 100,000 taken from -900,000 lands exactly on -1,000,000. That is allowed, as the purchase
    // below confirms.
    g_teams[kStoreTeam].money = -900'000;
    EXPECT_EQ(check_part_purchase(1, offer, 1), 1);
    g_teams[kStoreTeam].money = -899'999 - 1 - 1;   // one unit short
    EXPECT_EQ(check_part_purchase(1, offer, 1), 0);
    EXPECT_EQ(buy_store_parts(1, offer, 1), 0);
    EXPECT_EQ(g_teams[kStoreTeam].money, -900'001);
    g_teams[kStoreTeam].money = -900'000;
    EXPECT_EQ(buy_store_parts(1, offer, 1), 100'000);
    EXPECT_EQ(g_teams[kStoreTeam].money, -1'000'000);
}

TEST_F(PartsStore, TyreOrdersAreBoundedAndBookedAtEightThousandASet) {
    // The order is indexed by compound from 1. Entry 0 is unused, and here it asks for 10 sets of
    // compound 2.
    int32_t order[kTyreCompounds + 1] = {0, 0, 10, 0, 0, 0};
    EXPECT_EQ(buy_tyre_sets(1, order), 80'000);
    EXPECT_EQ(g_tyre_stock[2], 10);
    EXPECT_EQ(g_ledger[56], 80'000);
    EXPECT_EQ(g_teams[kStoreTeam].money, 5'000'000 - 80'000);
    EXPECT_EQ(order[2], 10) << "the order is kept";

    const int32_t empty[kTyreCompounds + 1] = {};
    EXPECT_EQ(buy_tyre_sets(1, empty), 0);
    const int32_t too_many[kTyreCompounds + 1] = {0, 101, 0, 0, 0, 0};
    // One compound over 100 sets, or one negative entry, rejects the whole order, and nothing is
    // paid.
    const int32_t negative[kTyreCompounds + 1] = {0, 5, -1, 0, 0, 0};
    EXPECT_EQ(buy_tyre_sets(1, too_many), 0);
    EXPECT_EQ(buy_tyre_sets(1, negative), 0);
    // 200 sets per store: 10 held + 100 + 90 fit the player's order, one
    // more does not; the technical director's silent top-up is not held
    // back by the space.
    const int32_t fill[kTyreCompounds + 1] = {0, 100, 0, 90, 0, 0};
    const int32_t over[kTyreCompounds + 1] = {0, 100, 0, 91, 0, 0};
    g_overdue_mode = kOverdueMode;   // the player's refusal box stays silent here
    // With the first argument 0, 10 held + 100 + 91 = 201 sets is over the 200 that fit one store.
    // With argument 1 the same order passes.
    EXPECT_EQ(check_tyre_purchase(0, over), 0);
    EXPECT_EQ(check_tyre_purchase(0, fill), 1);
    g_overdue_mode = 0;
    EXPECT_EQ(check_tyre_purchase(1, over), 1);
    EXPECT_EQ(buy_tyre_sets(1, fill), 190 * 8'000);
    EXPECT_EQ(count_stocked_tyre_sets(), 200);
    // The 10 earlier sets and the 190 here total 200 sets × 8,000 = 1,600,000 spent.
    EXPECT_EQ(g_teams[kStoreTeam].money, 5'000'000 - 200 * 8'000);
    const int32_t top_up[kTyreCompounds + 1] = {0, 0, 0, 0, 0, 18};
    EXPECT_EQ(buy_tyre_sets(1, top_up), 18 * 8'000);
    EXPECT_EQ(count_stocked_tyre_sets(), 218);
}

TEST_F(PartsStore, SupplierSharesFollowTheirBudget) {
    sign_supplier(2, 50'000, 20);
    // The share is the percent of the part of the amount the budget still covers: min(80,000,
    // 50,000) × 20% = 10,000. Later, 30,000 × 20% = 6,000.
    EXPECT_EQ(compute_supplier_share(kSupplyTyres, 80'000), 10'000);
    EXPECT_EQ(g_sponsors[kStoreSupplier].cover_budget, 50'000) << "showing a share spends nothing";
    int32_t order[kTyreCompounds + 1] = {0, 10, 0, 0, 0, 0};   // 80,000
    // The team pays 80,000 - 10,000 = 70,000. The budget falls by the full amount bought, not by
    // the share, and stops at 0.
    EXPECT_EQ(buy_tyre_sets(1, order), 70'000);
    EXPECT_EQ(g_sponsors[kStoreSupplier].cover_budget, 0);
    EXPECT_EQ(compute_supplier_share(kSupplyTyres, 80'000), 0) << "a spent budget pays nothing";

    g_sponsors[kStoreSupplier].cover_budget = 50'000;
    EXPECT_EQ(compute_supplier_share(kSupplyTyres, 30'000), 6'000);
    spend_supplier_budget(kSupplyTyres, 30'000);
    EXPECT_EQ(g_sponsors[kStoreSupplier].cover_budget, 20'000);

    g_sponsors[kStoreSupplier].cover_budget = -1;
    for (int32_t amount : {8'000, 80'000, 4'000'000}) {
        // With the budget at -1, the whole amount is covered, so the share is always 20%, and
        // spending leaves -1 in place.
        EXPECT_EQ(compute_supplier_share(kSupplyTyres, amount), amount / 5);
        spend_supplier_budget(kSupplyTyres, amount);
        EXPECT_EQ(g_sponsors[kStoreSupplier].cover_budget, -1);
    }
    // The supplier sits in the tyre slot, so it pays nothing toward engines, and a part kind such
    // as a gearbox is not a supplied item at all.
    EXPECT_EQ(compute_supplier_share(kSupplyEngines, 80'000), 0) << "no engine supplier";
    EXPECT_EQ(compute_supplier_share(kPartGearbox, 80'000), 0) << "not a supplied item";

    // An engine supplier pays its share of engines, none of other parts.
    g_teams[kStoreTeam].contract_slots[2] = 0;
    sign_supplier(1, -1, 50);
    const int32_t engine = add_store_part(kPartEngine, kEntryMarket, kInStore, "V10", 4, 120'000, 200'000);
    const int32_t box = add_store_part(kPartGearbox, kEntryMarket, kInStore, "Box", 4, 50'000, 200'000);
    // Two engines cost 400,000. At 50% with an unlimited budget the team pays 200,000, and that
    // net sum is what the engine ledger line holds.
    EXPECT_EQ(buy_store_parts(1, engine, 2), 200'000);
    EXPECT_EQ(buy_store_parts(1, box, 1), 200'000);
    EXPECT_EQ(g_ledger[48 + kPartEngine], 200'000);
}

TEST_F(PartsStore, TechnicalDirectorKeepsHisStock) {
    delegate_purchasing(60, 4);
    EXPECT_EQ(compute_leader_stock_target(), 9);
    EXPECT_EQ(count_purchasing_cars(6), 2);
    EXPECT_EQ(count_purchasing_cars(0), 0);
    // With no offers the pick is -1. At level 0, ten offers give index 9, the last one counted
    // from 0.
    EXPECT_EQ(pick_leader_offer(0, 109, 5), -1) << "no offers";
    EXPECT_EQ(pick_leader_offer(10, 0, 5), 9) << "level 0 takes the last";

    set_stores(2);
    int32_t best = 0;
    for (int q = 1; q <= 5; ++q) {
        // Five suspension offers of quality 1 to 5, priced 10,000 × quality. The last one, of
        // quality 5, is the best.
        const int32_t i = add_store_part(kPartSuspension, kEntryMarket, kInStore, "Sus", q, 10'000, 10'000 * q);
        if (q == 5) best = i;
    }
    g_tyre_stock[1] = 20;
    g_tyre_stock[3] = 5;
    std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
    // Loaded sets are indexed with car 1's compound c at c - 1 and car 2's at c + 4, so entries 3
    // and 8 are compound 4 on each car.
    g_tyres_loaded[3] = 9;   // compound D: 9 on car 1, 9 on car 2, none in store
    g_tyres_loaded[8] = 9;
    buy_parts_by_leader(1);
    EXPECT_EQ(count_parts(kPartSuspension, kEntryOwn), 0) << "no technical director, no purchase";

    g_engineers[30].team = kStoreTeam;
    g_engineers[30].job = kTechnicalDirectorJob;
    g_engineers[30].quality = 5;
    buy_parts_by_leader(1);
    EXPECT_EQ(count_parts(kPartSuspension, kEntryOwn), 1) << "one part of a kind a night";
    // Each compound is brought up to 18 sets. Compound 1 already holds 20 and stays. Compound 3
    // gains 13 from 5. Compound 4 buys none because its 18 loaded sets count as held. Compounds 2
    // and 5 gain 18 from nothing.
    const int32_t tyres[] = {0, 20, 18, 18, 0, 18};
    for (int c = 1; c <= kTyreCompounds; ++c) EXPECT_EQ(g_tyre_stock[c], tyres[c]) << c;
    for (int night = 2; night <= 9; ++night) buy_parts_by_leader(1);
    // Buying one suspension a night, nine nights reach the stock target of 9 computed above. Then
    // the buying stops.
    EXPECT_EQ(count_parts(kPartSuspension, kEntryOwn), 9) << "the target after nine nights";
    EXPECT_EQ(count_parts(kPartRadiator, kEntryOwn), 0) << "no offers, nothing bought";
    int32_t best_bought = 0;
    for (int32_t i = 1; g_parts[i].kind != 0; ++i)
        best_bought += g_parts[i].entry_kind == kEntryOwn && g_parts[i].quality == g_parts[best].quality;
    EXPECT_GE(best_bought, 7) << "level 109 takes the best offer unless his deviation strikes";
    // 18 + 13 + 18 sets at 8,000 each make up the whole tyre spend of the first night. No later
    // night adds any.
    EXPECT_EQ(g_ledger[48 + kPartTyres], (18 + 13 + 18) * 8'000) << "loaded sets count as held";

    const int32_t money = g_teams[kStoreTeam].money;
    buy_parts_by_leader(1);
    EXPECT_EQ(g_teams[kStoreTeam].money, money) << "a full stock buys nothing";
    g_game_state = kStateRaceWeekend;
    // Emptying compound 2 would normally trigger a top-up, so a stock still at 0 shows that the
    // race weekend state alone blocks the purchase.
    g_tyre_stock[2] = 0;
    buy_parts_by_leader(1);
    EXPECT_EQ(g_tyre_stock[2], 0) << "not during a race weekend";
}

TEST_F(PartsStore, TechnicalDirectorBuysTheCheaperOfEqualQualityWhateverItWeighs) {
    delegate_purchasing(20, 1);
    g_engineers[30].team = kStoreTeam;
    g_engineers[30].job = kTechnicalDirectorJob;
    g_engineers[30].quality = 5;
    // Both brakes have quality 1. Carbon is a third of the weight but costs more than three times
    // as much, so the choice rests on price alone.
    const int32_t carbon = add_store_part(kPartBrakes, kEntryMarket, kInStore, "Carbon", 1, 3'000, 741'434);
    const int32_t steel = add_store_part(kPartBrakes, kEntryMarket, kInStore, "Steel", 1, 9'000, 211'985);
    buy_parts_by_leader(1);
    ASSERT_EQ(count_parts(kPartBrakes, kEntryOwn), 1);
    int32_t bought = 1;
    while (g_parts[bought].entry_kind != kEntryOwn) ++bought;
    EXPECT_STREQ(g_parts[bought].name, g_parts[steel].name) << "not the lighter carbon brake";
    // Only the steel brake's price is booked on the brakes line, which confirms that a single part
    // was paid for.
    EXPECT_EQ(g_ledger[48 + kPartBrakes], g_parts[steel].price);
    EXPECT_LT(g_parts[steel].price, g_parts[carbon].price);
}

TEST_F(PartsStore, TechnicalDirectorLoadsCarsTyresAndSparesInHisOrder) {
    // The turn slot, car setups and leader settings are globals the fixture does not reset. They
    // are saved here and restored at the end of the test.
    const int32_t turn_position = g_turn_position, turn_order = g_turn_order[1];
    const CarSetup setups[2] = {g_car_setups[1][1], g_car_setups[1][2]};
    const LeaderSettings settings = g_leader_settings;
    g_turn_position = 1;
    g_turn_order[1] = 1;
    init_leader_settings();
    g_leader_settings.purchasing_delegated = 1;
    g_engineers[30].team = kStoreTeam;
    g_engineers[30].job = kTechnicalDirectorJob;
    g_engineers[30].quality = 3;
    std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
    // Car 1 wants compound C, of which 5 sets are left: it steps down to B.
    g_car_setups[1][1].tyre_compound = 3;
    g_car_setups[1][2].tyre_compound = 2;
    g_tyre_stock[2] = 30;
    g_tyre_stock[3] = 5;
    // Compound 5 supplies the rain sets. The test expects five of them per car, taken from these
    // 12.
    g_tyre_stock[5] = 12;
    const int32_t engines[2] = {add_store_part(kPartEngine, kEntryOwn, kInStore, "V10 a", 4, 1, 1),
                                add_store_part(kPartEngine, kEntryOwn, kInStore, "V10 b", 3, 1, 1)};
    const int32_t gearbox = add_store_part(kPartGearbox, kEntryOwn, kInStore, "Box", 3, 1, 1);
    const int32_t wings[2] = {add_store_part(kPartFrontWing, kEntryOwn, kInStore, "FW a", 5, 1, 1),
                              add_store_part(kPartFrontWing, kEntryOwn, kInStore, "FW b", 2, 1, 1)};
    const int32_t rear_wing = add_store_part(kPartRearWing, kEntryOwn, kInStore, "RW", 3, 1, 1);
    const int32_t radiator = add_store_part(kPartRadiator, kEntryOwn, kInStore, "Rad", 3, 1, 1);

    // After this call, compound 2 falls from 30 to 12 (18 sets for the two cars) and compound 5
    // falls from 12 to 2. Compound 3 keeps its 5 because car 1 stepped down. That makes 28 sets
    // loaded.
    buy_parts_by_leader(2);
    EXPECT_EQ(g_leader_settings.loaded_by_leader, 1);
    EXPECT_EQ(g_car1_loaded[1] + g_car2_loaded[1] + g_spare_car_taken[1], 3);
    EXPECT_EQ(g_tyres_loaded[1], 9) << "car 1 on compound B";
    EXPECT_EQ(g_tyres_loaded[6], 9) << "car 2 on compound B";
    EXPECT_EQ(g_tyres_loaded[4] + g_tyres_loaded[9], 10) << "five rain sets each";
    EXPECT_EQ(count_loaded_tyre_sets(), 28);
    EXPECT_EQ(g_tyre_stock[2], 12);
    EXPECT_EQ(g_tyre_stock[3], 5);
    EXPECT_EQ(g_tyre_stock[5], 2);
    // 900 for the cars and 840 for the sets leave 260 of one store's 2,000:
    // both engines (the second with the first), the gearbox, the better front
    // wing; the rear wing (45) would reach the capacity and ends the loading.
    for (int32_t p : {engines[0], engines[1], gearbox, wings[0]}) EXPECT_EQ(g_parts[p].location, kOnTransporter) << p;
    for (int32_t p : {wings[1], rear_wing, radiator}) EXPECT_EQ(g_parts[p].location, kInStore) << p;
    // 28 sets at 30 each make the 840. The parts add 2 × 70 + 60 + 35, which gives 1,975. Adding
    // the rear wing's 45 would give 2,020.
    EXPECT_EQ(g_transporter_volume, 1740 + 2 * 70 + 60 + 35);

    // Two stores: rounds go on until the store holds nothing he loads.
    set_stores(2);
    buy_parts_by_leader(2);
    // With a second store the loading runs on past the first store's volume, and every own part
    // ends on the transporter, including the weaker wing and the radiator.
    for (int32_t i = 1; g_parts[i].kind != 0; ++i) EXPECT_EQ(g_parts[i].location, kOnTransporter) << i;
    EXPECT_EQ(count_loaded_tyre_sets(), 28) << "the sets went back and were loaded again";

    // No compound holds 9 sets and few rain sets are left: what there is, never below 0.
    for (int c = 1; c <= kTyreCompounds; ++c) g_tyre_stock[c] = 0;
    // Unloading puts the loaded sets back into stock. The stock table below is built around what
    // returns to compound 2, so the totals can be checked exactly.
    unload_transporter(1);
    const int32_t stock[kTyreCompounds + 1] = {0, 3, 4 + g_tyre_stock[2], 0, 2, 3};
    for (int c = 1; c <= kTyreCompounds; ++c) g_tyre_stock[c] = stock[c];
    // With compound 0 for car 1, no compound has 9 sets. The director must load what exists
    // without driving any stock negative.
    g_car_setups[1][1].tyre_compound = 0;
    buy_parts_by_leader(2);
    for (int c = 1; c <= kTyreCompounds; ++c) EXPECT_GE(g_tyre_stock[c], 0) << c;
    int32_t held = 0;
    for (int c = 1; c <= kTyreCompounds; ++c) held += g_tyre_stock[c];
    EXPECT_EQ(held + count_loaded_tyre_sets(), stock[1] + stock[2] + stock[3] + stock[4] + stock[5]) << "no set lost";
    // Only 3 rain sets are in stock, so the two cars share 3 instead of the usual 10.
    EXPECT_EQ(g_tyres_loaded[4] + g_tyres_loaded[9], 3);

    g_turn_position = turn_position;
    g_turn_order[1] = turn_order;
    g_car_setups[1][1] = setups[0];
    g_car_setups[1][2] = setups[1];
    g_leader_settings = settings;
    // The loaded flags for turn slot 1 and the loaded tyre table are cleared, so no loading from
    // this test carries into the others.
    g_car1_loaded[1] = g_car2_loaded[1] = g_spare_car_taken[1] = 0;
    std::fill(std::begin(g_tyres_loaded), std::end(g_tyres_loaded), int16_t{0});
}

}  // namespace
