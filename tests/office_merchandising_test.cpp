// The merchandising room's orders: a new order at the product's standard
// terms, the edit limits, placing (the charge, the fee, the estimate, once
// only), the demand estimate's terms, the full list, pending orders going
// and the load check of the order table.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "office/merchandising.h"
#include "world/ledger.h"
#include "world/merch_orders.h"
#include "world/new_game.h"
#include "world/office_services.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/save_checks.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kMerchTeam = 4;
constexpr int32_t kTrophy = 1, kVideo = 15, kPhoneCard = 21;

// Each test starts from empty order, product and ledger tables, with the current team set to
// kMerchTeam holding 1,000,000 at strength 1; TearDown clears the tables again so that no test
// sees another's orders.
struct Merchandising : ::testing::Test {
    void SetUp() override {
        clear();
        g_current_team = kMerchTeam;
        g_teams[kMerchTeam].money = 1'000'000;
        g_teams[kMerchTeam].strength = 1;
        // The product table is indexed by product number minus one. With these terms a new trophy
        // order comes out at unit cost 2, unit price 4 and cost 2,000 for quantity 1, which the
        // tests below rely on.
        make_merch_product("Trophy", kTrophy - 1, 2, 2, 4, 1000, 3);
        make_merch_product("Video", kVideo - 1, 3, 10, 15, 100, 5);
        make_merch_product("Phone card", kPhoneCard - 1, 1, 10, 15, 1000, 5);
        // The estimate cases assume a base demand of 100, which is set here for the trophy and the
        // video only.
        g_merch_products[kTrophy - 1].base_demand = 100;
        g_merch_products[kVideo - 1].base_demand = 100;
    }
    void TearDown() override { clear(); }
    static void clear() {
        // A default MerchOrder has product 0, which the tests read as an empty slot.
        std::fill(std::begin(g_merch_orders), std::end(g_merch_orders), MerchOrder{});
        std::fill(std::begin(g_merch_products), std::end(g_merch_products), MerchProduct{});
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
    }
};

TEST_F(Merchandising, ANewOrderTakesTheStandardTermsAndEditsKeepTheMargin) {
    const int32_t slot = create_merch_order(kTrophy);
    // Slot 0 is never handed out, so the first order lands in slot 1.
    ASSERT_EQ(slot, 1);
    const MerchOrder& o = g_merch_orders[1];
    // A pending order's product is the product number plus kPendingMerchOrder. Placing the order
    // takes the offset off again.
    EXPECT_EQ(o.product, kTrophy + kPendingMerchOrder);
    EXPECT_EQ(o.unit_cost, 2);
    EXPECT_EQ(o.unit_price, 4);
    EXPECT_EQ(o.quantity, 1);
    // With quantity 1 the order cost is unit cost times 1,000. Here 2 gives 2,000, and later 3
    // gives 3,000; with quantity 2 and unit cost 2 it is 4,000.
    EXPECT_EQ(o.cost, 2'000);

    change_order_cost(slot, +1);   // cost 3 forces the price up to 3 + 2
    EXPECT_EQ(o.unit_cost, 3);
    EXPECT_EQ(o.unit_price, 5);
    EXPECT_EQ(o.cost, 3'000);
    change_order_price(slot, -1);  // below the margin: kept
    EXPECT_EQ(o.unit_price, 5);
    change_order_cost(slot, -1);
    change_order_cost(slot, -1);   // never below the standard cost
    EXPECT_EQ(o.unit_cost, 2);
    EXPECT_EQ(o.unit_price, 5);
    change_order_quantity(slot, -1);
    EXPECT_EQ(o.quantity, 1);
    change_order_quantity(slot, +1);
    EXPECT_EQ(o.quantity, 2);
    EXPECT_EQ(o.cost, 4'000);

    // The cost stays below 100,000,000 and the price at most 1,000,000.
    g_merch_orders[1].quantity = 49'999;   // 99,998,000
    // One more unit would make 50,000 × 2,000 = 100,000,000, so the quantity stays at 49,999.
    change_order_quantity(slot, +1);
    EXPECT_EQ(o.quantity, 49'999);
    // Unit cost 3 would make 49,999 × 3,000 = 149,997,000, so the cost edit is refused as well.
    change_order_cost(slot, +1);
    EXPECT_EQ(o.unit_cost, 2);
    g_merch_orders[1].unit_price = 1'000'000;
    change_order_price(slot, +1);
    EXPECT_EQ(o.unit_price, 1'000'000);
}

TEST_F(Merchandising, PlacingChargesOnceAndFixesTheEstimate) {
    const int32_t slot = create_merch_order(kTrophy);
    EXPECT_EQ(place_merch_order(slot), MerchPlacing::placed);
    const MerchOrder& o = g_merch_orders[slot];
    EXPECT_EQ(o.product, kTrophy);
    // The money falls by the order cost plus kMerchHandlingFee.
    EXPECT_EQ(g_teams[kMerchTeam].money, 1'000'000 - 2'000 - kMerchHandlingFee);
    EXPECT_EQ(ledger_amount(LedgerEntry::Telephone), kMerchHandlingFee);
    // Placing the order also marks the product as on sale and adds the order cost to the product's
    // year_cost.
    EXPECT_EQ(g_merch_products[kTrophy - 1].on_sale, 1);
    EXPECT_EQ(g_merch_products[kTrophy - 1].year_cost, 2'000);
    // The 80..82 range is the standard-terms range that TheEstimateFollowsCostTeamAndPrice checks
    // for every draw.
    EXPECT_GE(o.demand, 80);
    EXPECT_LE(o.demand, 82);

    EXPECT_EQ(place_merch_order(slot), MerchPlacing::already_placed);
    EXPECT_EQ(g_teams[kMerchTeam].money, 1'000'000 - 4'000);
    EXPECT_EQ(ledger_amount(LedgerEntry::Telephone), kMerchHandlingFee);

    // A placed order is no longer edited.
    change_order_quantity(slot, +1);
    EXPECT_EQ(o.quantity, 1);

    // Not enough money: nothing changes, for a placed order too.
    const int32_t second = create_merch_order(kTrophy);
    g_teams[kMerchTeam].money = -999'000;
    EXPECT_EQ(place_merch_order(second), MerchPlacing::no_money);
    // Even the slot that is already placed answers no_money, so the money check comes before the
    // already-placed check.
    EXPECT_EQ(place_merch_order(slot), MerchPlacing::no_money);
    EXPECT_EQ(g_merch_orders[second].product, kTrophy + kPendingMerchOrder);
    EXPECT_EQ(g_teams[kMerchTeam].money, -999'000);

    // The second placed order of a product counts it twice: half the base demand.
    g_teams[kMerchTeam].money = 1'000'000;
    EXPECT_EQ(place_merch_order(second), MerchPlacing::placed);
    // The count includes both placed trophy orders, and the second estimate is drawn with that
    // count of 2.
    EXPECT_EQ(count_product_orders(kTrophy), 2);
    EXPECT_GE(g_merch_orders[second].demand, 40);
    EXPECT_LE(g_merch_orders[second].demand, 41);
}

TEST_F(Merchandising, TheEstimateFollowsCostTeamAndPrice) {
    const MerchProduct& trophy = g_merch_products[kTrophy - 1];
    const MerchOrder standard{kTrophy, 2, 4, 0, 1, 0, 2000, 0};
    // Standard terms, base 100, strength 1: every draw 0..3 lands in 80..82.
    for (int32_t a = 0; a <= merch_team_bonus_limit(1); ++a) {
        const int32_t d = compute_merch_demand(standard, trophy, 1, a);
        EXPECT_GE(d, 80) << a;
        EXPECT_LE(d, 82) << a;
    }
    struct Case {
        const char* what;
        int32_t product, unit_cost, unit_price, orders, bonus, demand;
    };
    // Each case uses draw 0 unless a bonus is given. The "two orders" case gives 40, half of the
    // 80 that standard terms reach from base 100. The bonus of 15 on the class 5 case shows that a
    // draw does not lift a zero estimate.
    const Case cases[] = {
        {"two orders halve the base", kTrophy, 2, 4, 2, 0, 40},
        {"cost 3 of 2: c = 50, not 0 (x 1.17), price +25 %", kTrophy, 3, 5, 1, 0, 87},
        {"cost 4 of 2: c = 100 (x 1.33), price +50 %", kTrophy, 4, 6, 1, 0, 66},
        {"class 5 at 10 % above sells nothing", 0, 10, 11, 1, 15, 0},
        {"class 5 at 6 % above: x 0.4", kVideo, 10, 16, 1, 0, 32},
        {"class 3 at 25 % above", kTrophy, 2, 5, 1, 0, 60},
    };
    // A case with product 0 takes this local class 5 product at cost 10 and price 10, so a price
    // of 11 is 10 % above it.
    MerchProduct ten{};
    ten.base_demand = 100;
    ten.unit_cost = 10;
    ten.unit_price = 10;
    ten.price_class = 5;
    for (const Case& c : cases) {
        const MerchProduct& m = c.product == 0 ? ten : g_merch_products[c.product - 1];
        const MerchOrder o{c.product, c.unit_cost, c.unit_price, 0, 1, 0, 0, 0};
        EXPECT_EQ(compute_merch_demand(o, m, c.orders, c.bonus), c.demand) << c.what;
    }
    EXPECT_EQ(merch_team_bonus_limit(4), 6);
    EXPECT_EQ(merch_team_bonus_limit(6), 12);
    EXPECT_EQ(merch_team_bonus_limit(9), 15);
}

TEST_F(Merchandising, TheListHoldsFiftyAndPendingOrdersGo) {
    // The table hands out slots 1 to kMerchOrderLimit in order.
    for (int32_t i = 1; i <= kMerchOrderLimit; ++i) ASSERT_EQ(create_merch_order(kTrophy), i);
    // Once the table is full, create returns 0 and the slot past the limit stays empty.
    EXPECT_EQ(create_merch_order(kTrophy), 0);
    EXPECT_EQ(g_merch_orders[kMerchOrderLimit + 1].product, 0);
    EXPECT_EQ(place_merch_order(3), MerchPlacing::placed);
    EXPECT_EQ(place_merch_order(7), MerchPlacing::placed);
    // Only placed orders are summed: two trophies at 2,000 each.
    const MerchTotals before = sum_placed_merch_orders();
    EXPECT_EQ(before.count, 2);
    EXPECT_EQ(before.cost, 4'000);
    // The pending orders are dropped and the placed ones in slots 3 and 7 move down to slots 1 and
    // 2, leaving slot 3 empty.
    remove_pending_merch_orders();
    for (const MerchOrder& o : g_merch_orders) EXPECT_LE(o.product, kPendingMerchOrder);
    EXPECT_EQ(g_merch_orders[1].product, kTrophy);
    EXPECT_EQ(g_merch_orders[2].product, kTrophy);
    EXPECT_EQ(g_merch_orders[3].product, 0);
    // The average demand is the integer mean of the two placed orders' demands.
    EXPECT_EQ(sum_placed_merch_orders().average_demand, (g_merch_orders[1].demand + g_merch_orders[2].demand) / 2);
}

TEST_F(Merchandising, ALoadedOrderTableKeepsOnlySoundOrdersPacked) {
    MerchOrder orders[100] = {};
    orders[1] = {3, 2, 5, 50, 1, 10, 200, 50};
    orders[2] = {kTrophy + kPendingMerchOrder, 2, 4, 0, 1, 0, 2000, 0};   // still being prepared
    orders[3] = {22, 2, 4, 10, 1, 0, 2000, 0};                           // no product
    orders[5] = {7, 5, 10, 30, 2, 0, 1000, 0};                           // after a gap
    orders[6] = {8, 50, 60, 30, 0, 0, 0, 0};                             // no quantity
    // The 3 matches the orders dropped from slots 2, 3 and 6. The sound orders in slots 1 and 5
    // stay, packed into slots 1 and 2.
    EXPECT_EQ(drop_bad_merch_orders(orders), 3);
    EXPECT_EQ(orders[1].product, 3);
    EXPECT_EQ(orders[2].product, 7);
    for (int i = 3; i < 100; ++i) EXPECT_EQ(orders[i].product, 0) << i;
}

} // namespace
