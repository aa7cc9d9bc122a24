// What the balance sheet shows, as texts at their places, apart from the
// drawing: the main page's labels and amounts and the detail page of a row
// (its headings and labelled amounts, row by row). Making them books
// nothing, so a page may be drawn any number of times.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "office/balance.h"

enum class TextAlign : int32_t { left, right };

struct BalanceText {
    int32_t x, y;            // left end, or right end when right-aligned
    TextAlign align;
    std::string text;
};

// The main page of the sheet: labels, amounts, deficit, surplus and totals.
std::vector<BalanceText> make_balance_main_texts(const BalanceSheet& sheet);

// The page list: page id 6..8 the income rows, 9..12 and 14..26 the
// expense rows (13 is no row; fuel, 19, and 24..26 have no page).
constexpr int32_t kFirstBalancePage = 6;
constexpr int32_t kLastBalancePage = 26;
// The page id of expense row e (BalanceExpense).
constexpr int32_t expense_page_id(int32_t e) { return e < 4 ? 9 + e : 10 + e; }

struct BalancePageRow {
    int32_t column;          // 0 a heading, 1 a label with its amount
    std::string label;
    int64_t amount;          // shown for labels only
    std::string short_name;  // a person's heading: his short name, where his name is too wide
};
// Whether page id has a page: the rows of the list but fuel (19), entry
// fees, compensation and fines (24..26); an id without one leaves the page
// area empty.
constexpr bool balance_page_exists(int32_t id) {
    return id >= kFirstBalancePage && id <= 23 && id != 13 && id != 19;
}
// The rows of page id, from row 0 down; empty for an id without a page.
// A heading comes only when its group sums above 0, a row only above 0.
std::vector<BalancePageRow> make_balance_page(int32_t id);
