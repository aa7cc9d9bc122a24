// The sponsor screens' lists over a small sponsor table: which records each
// list type takes, the six sort keys with ties in table order, the class
// filter and the search for the sponsor being approached.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

#include "world/contracts.h"
#include "world/world_tables.h"

namespace {

struct Row {
    const char* name;
    int32_t kind, state, level, mood, stake, amount, days;
};
// Records 1..9; record 10 is empty (kind 0) and ends the searches.
const Row kRows[] = {
    {"beta Oil", 20, 0, 3, 2, 30, 500, 0},        {"Alpha Tyres", kSponsorKindTyres, 0, 2, 3, 0, 0, 0},
    {"ALPHA Drinks", 21, 0, 3, 1, 90, 900, 40},   {"Gamma Engines", kSponsorKindEngines, 4, 4, 2, 0, 0, 200},
    {"alpha bank", kSponsorKindMainSponsor, 0, 5, 2, 30, 700, 40}, {"Delta Fuel", kSponsorKindFuel, 0, 1, 4, 0, 0, 0},
    {"Omega Steel", kSponsorKindMaterials, 0, 2, 1, 0, 0, 0}, {"Courted One", 22, 2, 2, 3, 60, 0, 0},
    {"Courted Two", 23, 2, 1, 3, 0, 0, 0},
};

struct SponsorLists : ::testing::Test {
    void SetUp() override {
        std::fill(std::begin(g_sponsors), std::end(g_sponsors), SponsorRecord{});
        int32_t i = 1;
        for (const Row& r : kRows) {
            SponsorRecord& s = g_sponsors[i++];
            std::snprintf(s.name, sizeof s.name, "%s", r.name);
            s.kind = r.kind;
            s.contract_state = r.state;
            s.level = r.level;
            s.mood = r.mood;
            s.contract_days = r.stake;
            s.annual_amount = r.amount;
            s.days_left = r.days;
        }
        // Behind the empty record 10: a record the searches must not reach.
        g_sponsors[11] = g_sponsors[8];
    }
    void TearDown() override { std::fill(std::begin(g_sponsors), std::end(g_sponsors), SponsorRecord{}); }

    static std::vector<int32_t> listed(int32_t type, int32_t key, int32_t state) {
        int32_t out[kSponsorListSize];
        std::fill(std::begin(out), std::end(out), -1);
        const int32_t n = list_sponsor_records(type, key, out, state);
        EXPECT_EQ(std::count(out + n, out + kSponsorListSize, 0), kSponsorListSize - n) << "the rest is cleared";
        return std::vector<int32_t>(out, out + n);
    }
};

using List = std::vector<int32_t>;

TEST_F(SponsorLists, EachTypeTakesItsKindsInTheState) {
    struct Case {
        int32_t type, state;
        List records;
    };
    const Case cases[] = {
        // Sponsors: every kind but the supplier kinds (the main sponsor too),
        // never an empty record.
        {kListSponsors, 0, {1, 3, 5}},
        {kListSponsors, 2, {8, 9, 11}},
        {kListTyres, 0, {2}},
        {kListEngines, 0, {}},
        {kListEngines, 4, {4}},
        {kListFuel, 0, {6}},
        {kListMaterials, 0, {7}},
        {9, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listed(c.type, 0, c.state), c.records) << "type " << c.type << " state " << c.state;
}

TEST_F(SponsorLists, SortKeysOrderTheListAndTiesKeepTableOrder) {
    struct Case {
        int32_t key;
        List records;
    };
    const Case cases[] = {
        {kSortByName, {5, 3, 1}},       // "alpha bank", "ALPHA Drinks", "beta Oil": case ignored
        {kSortByClass, {5, 1, 3}},      // 5, then the two of class 3 in table order
        {kSortByAttitude, {3, 1, 5}},   // 1, then the two of attitude 2 in table order
        {kSortByStake, {3, 1, 5}},      // 90, then 30 and 30
        {kSortByAmount, {3, 5, 1}},
        {kSortByDaysLeft, {3, 5, 1}},   // 40 and 40 in table order, then 0
    };
    for (const Case& c : cases) EXPECT_EQ(listed(kListSponsors, c.key, 0), c.records) << "key " << c.key;
}

TEST_F(SponsorLists, TheClassFilterKeepsTableOrder) {
    int32_t out[kSponsorListSize];
    EXPECT_EQ(list_sponsor_records_by_key(kListSponsors, 3, out, 0), 2);
    EXPECT_EQ(List(out, out + 2), (List{1, 3}));
    EXPECT_EQ(list_sponsor_records_by_key(kListSponsors, 2, out, 2), 2);
    EXPECT_EQ(List(out, out + 2), (List{8, 11}));
    EXPECT_EQ(list_sponsor_records_by_key(kListSponsors, 0, out, 0), 0);
    EXPECT_EQ(out[0], 0);
}

TEST_F(SponsorLists, TheCourtedSponsorIsTheFirstApproachedBeforeTheEmptyRecord) {
    EXPECT_EQ(find_courted_sponsor(), 8);
    EXPECT_EQ(g_courted_sponsor, 8);
    g_sponsors[8].contract_state = 1;
    g_sponsors[9].contract_state = 0;
    // Record 11 is approached too, but lies behind the empty record 10.
    EXPECT_EQ(find_courted_sponsor(), 0);
    EXPECT_EQ(g_courted_sponsor, 0);
}

} // namespace
