// The merchandising order table: the sales after a race by demand and the
// team's level, sold-out orders leaving the table, the product's mark, the
// sorted list and the table's trip through the player's block.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "world/contracts.h"
#include "world/merch_orders.h"
#include "world/player_blocks.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/race_evaluation.h"
#include "world/records/player_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kOrdersTeam = 5;

struct MerchOrders : ::testing::Test {
    void SetUp() override {
        std::fill(std::begin(g_merch_orders), std::end(g_merch_orders), MerchOrder{});
        std::fill(std::begin(g_merch_products), std::end(g_merch_products), MerchProduct{});
        g_current_team = kOrdersTeam;
        g_teams[kOrdersTeam].money = 1'000'000;
        g_teams[kOrdersTeam].strength = 9;
    }
    void TearDown() override {
        std::fill(std::begin(g_merch_orders), std::end(g_merch_orders), MerchOrder{});
        std::fill(std::begin(g_merch_products), std::end(g_merch_products), MerchProduct{});
    }
    // Product p (1..21) sold in batches of the given size.
    static MerchProduct& product(int32_t p, int32_t batch) {
        MerchProduct& m = g_merch_products[p - 1];
        m.batch_size = batch;
        m.on_sale = 1;
        return m;
    }
    static void place(int32_t slot, int32_t p, int32_t demand, int32_t quantity, int32_t sold, int32_t price) {
        g_merch_orders[slot] = {p, 1, price, demand, quantity, sold, 0, sold * price};
    }
};

TEST_F(MerchOrders, ARaceSellsByDemandAndLevelUpToWhatIsLeft) {
    // cap = batch x level x 20 / 16; sold = demand % of cap, at most the cap
    // and the units still open.
    struct Case {
        const char* what;
        int32_t strength, batch, demand, quantity, sold_before, sold_after;
    };
    const Case cases[] = {
        {"level 5, 40 % of 6,250", 9, 1000, 40, 10, 0, 2500},
        {"all the demand: the cap", 9, 1000, 100, 10, 0, 6250},
        {"level 1, batch 10: cap 12", 2, 10, 50, 5, 0, 6},
        {"level 2 (strength 4)", 4, 100, 80, 5, 0, 200},
        {"no demand sells nothing", 9, 1000, 0, 10, 0, 0},
        {"only 40 units open", 7, 100, 90, 2, 160, 200},
    };
    for (const Case& c : cases) {
        SetUp();
        g_teams[kOrdersTeam].strength = c.strength;
        MerchProduct& p = product(3, c.batch);
        place(1, 3, c.demand, c.quantity, c.sold_before, 7);
        fill_merch_orders();
        const int32_t delta = c.sold_after - c.sold_before;
        const bool sold_out = c.sold_after == c.quantity * c.batch;
        EXPECT_EQ(g_teams[kOrdersTeam].money, 1'000'000 + delta * 7) << c.what;
        EXPECT_EQ(p.year_turnover, delta * 7) << c.what;
        if (sold_out) {
            EXPECT_EQ(g_merch_orders[1].product, 0) << c.what;
            EXPECT_EQ(p.on_sale, 0) << c.what;
        } else {
            EXPECT_EQ(g_merch_orders[1].sold, c.sold_after) << c.what;
            EXPECT_EQ(g_merch_orders[1].turnover, c.sold_after * 7) << c.what;
            EXPECT_EQ(p.on_sale, 1) << c.what;
        }
    }
}

TEST_F(MerchOrders, SoldOutOrdersLeaveAndAProductWithStockKeepsItsMark) {
    product(4, 10);                       // level 5: cap 62 a race
    MerchProduct& other = product(9, 10);
    place(1, 4, 50, 10, 0, 5);            // 31 of 100: stock left
    place(2, 9, 100, 1, 5, 5);            // 5 open: sold out
    place(3, 4, 100, 1, 0, 5);            // 10 units: sold out at once
    place(4, 104, 0, 1, 0, 5);            // being prepared: untouched
    fill_merch_orders();
    EXPECT_EQ(g_merch_orders[1].product, 4);
    EXPECT_EQ(g_merch_orders[1].sold, 31);
    EXPECT_EQ(g_merch_orders[2].product, 104);
    EXPECT_EQ(g_merch_orders[2].sold, 0);
    EXPECT_EQ(g_merch_orders[3].product, 0);
    // Product 4's sold-out order comes after its order with stock: the
    // product stays on sale all the same.
    EXPECT_EQ(g_merch_products[3].on_sale, 1);
    EXPECT_EQ(other.on_sale, 0);
    EXPECT_EQ(g_teams[kOrdersTeam].money, 1'000'000 + (10 + 5 + 31) * 5);
}

TEST_F(MerchOrders, HugeOrdersDoNotWrapTheMoneyRound) {
    product(1, 1000);
    place(1, 1, 100, 1000, 0, 1'000'000);   // 6,250 units at a million each
    g_teams[kOrdersTeam].money = 2'000'000'000;
    fill_merch_orders();
    EXPECT_EQ(g_teams[kOrdersTeam].money, INT32_MAX);
    EXPECT_EQ(g_merch_orders[1].turnover, INT32_MAX);
    EXPECT_EQ(g_merch_orders[1].sold, 6250);
}

TEST_F(MerchOrders, TheListSortsByEachKeyAndTiesKeepTableOrder) {
    // slot: product, demand, cost, sold, turnover
    const int32_t rows[][5] = {{7, 30, 500, 10, 70}, {2, 80, 500, 40, 90}, {7, 80, 100, 40, 10}, {105, 10, 900, 0, 0}};
    for (int i = 0; i < 4; ++i)
        g_merch_orders[i + 1] = {rows[i][0], 1, 1, rows[i][1], 1, rows[i][3], rows[i][2], rows[i][4]};
    struct Case {
        int32_t key;
        int32_t order[4];
    };
    const Case cases[] = {
        {kMerchByProduct, {2, 1, 3, 4}}, {kMerchByDemand, {2, 3, 1, 4}}, {kMerchByCost, {4, 1, 2, 3}},
        {kMerchBySold, {2, 3, 1, 4}},    {kMerchByTurnover, {2, 1, 3, 4}},
    };
    for (const Case& c : cases) {
        int32_t out[kMerchOrderSlots];
        std::fill(std::begin(out), std::end(out), -1);
        ASSERT_EQ(list_merch_orders_sorted(out, c.key), 4);
        EXPECT_EQ(std::vector<int32_t>(out, out + 4), std::vector<int32_t>(c.order, c.order + 4)) << "key " << c.key;
        EXPECT_EQ(out[4], 0);
    }
}

TEST_F(MerchOrders, RemovingAnOrderMovesTheLaterOnesDown) {
    for (int32_t i = 1; i <= 4; ++i) place(i, i, 0, 1, 0, 1);
    remove_merch_order(2);
    EXPECT_EQ(g_merch_orders[1].product, 1);
    EXPECT_EQ(g_merch_orders[2].product, 3);
    EXPECT_EQ(g_merch_orders[3].product, 4);
    EXPECT_EQ(g_merch_orders[4].product, 0);
    remove_merch_order(0);
    remove_merch_order(kMerchOrderSlots);
    EXPECT_EQ(g_merch_orders[1].product, 1);
    // A table filled to its last slot still ends with an empty one.
    for (int32_t i = 1; i < kMerchOrderSlots; ++i) place(i, 1 + i % 21, 0, 1, 0, 1);
    remove_merch_order(kMerchOrderSlots - 1);
    EXPECT_EQ(g_merch_orders[kMerchOrderSlots - 1].product, 0);
    remove_merch_order(1);
    EXPECT_EQ(g_merch_orders[kMerchOrderSlots - 2].product, 0);
}

// With the orders travel the player's other words of this part of the
// game: the courted sponsor, this year's offer state and the race notices.
TEST_F(MerchOrders, TheTableTravelsWithThePlayersBlock) {
    place(1, 6, 45, 3, 120, 9);
    place(2, 11, 20, 1, 0, 4);
    g_courted_sponsor = 17;
    g_offer_state = -2;
    g_race_notices[7] = 1;
    auto block = std::make_unique<PlayerState>();
    store_live_player(*block);
    EXPECT_EQ(block->merch_orders[1].product, 6);
    EXPECT_EQ(block->merch_orders[2].unit_price, 4);
    std::fill(std::begin(g_merch_orders), std::end(g_merch_orders), MerchOrder{});
    g_courted_sponsor = g_offer_state = g_race_notices[7] = 0;
    take_live_player(*block);
    EXPECT_EQ(g_merch_orders[1].sold, 120);
    EXPECT_EQ(g_merch_orders[2].product, 11);
    EXPECT_EQ(g_courted_sponsor, 17);
    EXPECT_EQ(g_offer_state, -2);
    EXPECT_EQ(g_race_notices[7], 1);
}

} // namespace
