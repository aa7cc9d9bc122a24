// A team's money changes in one place: the range rule and the ledger's
// bookings of that place, and a scan of the game's sources that finds no other
// code writing the money field or the ledger's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "test_paths.h"
#include "test_support.h"
#include "world/ledger.h"
#include "world/players.h"
#include "world/team_money.h"
#include "world/world_tables.h"

namespace {

// The team every money case acts on; KeptMoney makes it the current team.
constexpr int32_t kMoneyTeam = 4;

// Keeps the words the cases change and puts them back.
struct KeptMoney {
    int32_t team = g_current_team;
    int32_t money[kTeamCount + 1];
    int32_t ledger[kLedgerEntries];
    KeptMoney() {
        for (int32_t t = 0; t <= kTeamCount; ++t) money[t] = g_teams[t].money;
        std::copy(std::begin(g_ledger), std::end(g_ledger), ledger);
        g_current_team = kMoneyTeam;
        std::fill(std::begin(g_ledger), std::end(g_ledger), 0);
    }
    ~KeptMoney() {
        g_current_team = team;
        for (int32_t t = 0; t <= kTeamCount; ++t) g_teams[t].money = money[t];
        std::copy(std::begin(ledger), std::end(ledger), g_ledger);
    }
};

// Money saturates at the int32 ends instead of wrapping, and each payment or earning adds its
// amount, also saturated, to the named entry: a fine of 1000 from 5000 leaves 4000 and books 1000.
TEST(TeamMoney, PaymentsStopAtTheEndsOfTheRangeAndBookTheirEntry) {
    struct Case {
        const char* what;
        bool pay;
        int32_t money, booked_before;
        int64_t amount;
        LedgerEntry entry;
        int32_t money_after, booked_after;
    };
    const Case cases[] = {
        {"a fine", true, 5'000, 0, 1'000, LedgerEntry::Fines, 4'000, 1'000},
        {"prize money of the last race", false, -300, 200, 500, ledger_entry(LedgerEntry::PrizeMoney, 17), 200, 700},
        {"below zero is allowed", true, 100, 0, 600, LedgerEntry::Compensation, -500, 600},
        {"a rich team does not wrap into debt", false, 2'000'000'000, 0, 1'000'000'000, LedgerEntry::CreditNotes,
         INT32_MAX, 1'000'000'000},
        {"a debtor does not wrap into riches", true, -2'000'000'000, 0, 1'000'000'000,
         ledger_entry(LedgerEntry::Purchases, 9), INT32_MIN, 1'000'000'000},
        {"a full entry stays full", true, 0, INT32_MAX - 5, 10, LedgerEntry::Telephone, -10, INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KeptMoney kept;
        g_teams[kMoneyTeam].money = c.money;
        // number_of turns an entry, including an indexed one from ledger_entry, into its slot in
        // g_ledger.
        g_ledger[number_of(c.entry)] = c.booked_before;
        if (c.pay) pay_money(kMoneyTeam, c.amount, c.entry);
        else earn_money(kMoneyTeam, c.amount, c.entry);
        EXPECT_EQ(g_teams[kMoneyTeam].money, c.money_after);
        EXPECT_EQ(ledger_amount(c.entry), c.booked_after);
        // Counts the other nonzero slots to show that nothing else was booked.
        int32_t others = 0;
        for (int32_t e = 0; e < kLedgerEntries; ++e)
            if (e != number_of(c.entry)) others += g_ledger[e] != 0;
        EXPECT_EQ(others, 0) << "only the payment's entry is booked";
    }
}

TEST(TeamMoney, UnbookedPaymentsAndTeamsOutsideTheTableLeaveTheLedgerAlone) {
    KeptMoney kept;
    g_teams[kMoneyTeam].money = 1'000;
    // LedgerEntry::None moves the money without booking: 1000 + 4000 - 2000 = 3000.
    earn_money(kMoneyTeam, 4'000, LedgerEntry::None);   // a sponsor's payment
    pay_money(kMoneyTeam, 2'000, LedgerEntry::None);    // salaries
    EXPECT_EQ(g_teams[kMoneyTeam].money, 3'000);
    EXPECT_EQ(std::count(std::begin(g_ledger), std::end(g_ledger), 0), kLedgerEntries);
    EXPECT_EQ(ledger_amount(LedgerEntry::None), 0);

    // Team 0 is the scratch record; teams 0, -1 and kTeamCount + 1 are ignored by all three calls.
    const int32_t scratch = g_teams[0].money;
    for (int32_t team : {0, -1, kTeamCount + 1}) {
        pay_money(team, 700, LedgerEntry::Fines);
        earn_money(team, 700, LedgerEntry::CreditNotes);
        set_opening_money(team, 15'000'000);
    }
    EXPECT_EQ(g_teams[0].money, scratch) << "the scratch record is nobody's account";
    EXPECT_EQ(std::count(std::begin(g_ledger), std::end(g_ledger), 0), kLedgerEntries);

    // The opening money is set directly and books nothing.
    set_opening_money(kMoneyTeam, 15'000'000);
    EXPECT_EQ(g_teams[kMoneyTeam].money, 15'000'000);
    EXPECT_EQ(std::count(std::begin(g_ledger), std::end(g_ledger), 0), kLedgerEntries);
}

TEST(TeamMoney, TheYearsCloseKeepsOnlyItsResultCarriedForward) {
    struct Case {
        int32_t result, profit, loss;
    };
    // A positive result becomes ProfitCarried and a negative one LossCarried as its magnitude;
    // INT32_MIN saturates to INT32_MAX.
    const Case cases[] = {{1'200, 1'200, 0}, {-500, 0, 500}, {0, 0, 0}, {INT32_MIN, 0, INT32_MAX}};
    KeptMoney kept;
    for (const Case& c : cases) {
        // Filling with 77 shows that the close clears every other entry.
        std::fill(std::begin(g_ledger), std::end(g_ledger), 77);
        carry_ledger_into_new_year(c.result);
        EXPECT_EQ(ledger_amount(LedgerEntry::ProfitCarried), c.profit) << c.result;
        EXPECT_EQ(ledger_amount(LedgerEntry::LossCarried), c.loss) << c.result;
        // Only the carried entry survives, and none survives when the result is zero.
        EXPECT_EQ(std::count(std::begin(g_ledger), std::end(g_ledger), 0), kLedgerEntries - (c.result != 0)) << c.result;
    }
}

// may_spend asks about the current team, which KeptMoney set; the cases place the floor at
// -1,000,000, and a cost beyond INT32_MAX is refused even from INT32_MAX.
TEST(TeamMoney, SpendingAsksTheOverdraftFloorAndRefusesCostsBeyondTheRange) {
    struct Case {
        int32_t money;
        int64_t cost;
        bool allowed;
    };
    const Case cases[] = {
        {0, 1'000'000, true},          // down to the floor exactly
        {0, 1'000'001, false},
        {-2'000'000, 0, true},         // nothing is always affordable
        {INT32_MAX, int64_t{INT32_MAX} + 1, false},
        {INT32_MAX, INT32_MAX, true},
    };
    KeptMoney kept;
    for (const Case& c : cases) {
        g_teams[kMoneyTeam].money = c.money;
        EXPECT_EQ(may_spend(c.cost), c.allowed) << c.money << " " << c.cost;
    }
}

// What writes a team's money field: an assignment or compound assignment to
// `.money` / `->money`, an increment or decrement of it, a reference or pointer
// bound to it, or a swap of it. Comments and string literals are left out.
const std::regex kMoneyWrites[] = {
    std::regex(R"((\.|->)\s*money\s*(<<|>>|[-+*/%&|^])?=[^=])"),
    std::regex(R"((\+\+|--)\s*[\w\[\]().>-]*(\.|->)\s*money\b)"),
    std::regex(R"((\.|->)\s*money\s*(\+\+|--))"),
    std::regex(R"(&\s*\w+\s*=\s*[\w\[\]().>\s-]*(\.|->)\s*money\s*;)"),
    std::regex(R"((^|[^&\w\])\s])\s*&\s*[\w\[\]().>-]*(\.|->)\s*money\b)"),
    std::regex(R"(swap\s*\([^;]*(\.|->)\s*money\b)"),
};

// What writes the ledger's entries: an assignment to an entry, an increment
// or decrement, a reference or pointer bound to the table or an entry, a fill,
// memset or memcpy into it, or a copy that ends in it. (The turn change
// stores the player's record whole; that is no booking.)
const std::regex kLedgerWrites[] = {
    std::regex(R"(\bg_ledger\s*\[[^;=]*\]\s*(<<|>>|[-+*/%&|^])?=[^=])"),
    std::regex(R"((\+\+|--)\s*g_ledger\b)"),
    std::regex(R"(\bg_ledger\s*\[[^;]*\]\s*(\+\+|--))"),
    std::regex(R"([&*]\s*\w+\s*(\[\w*\]\s*)?(\)\s*(\[\w*\]\s*)?)?=\s*&?\s*g_ledger\b)"),
    std::regex(R"((^|[^&\w\])\s])\s*&\s*g_ledger\s*\[)"),
    std::regex(R"((fill|fill_n|memset|memcpy|memmove)\s*\(\s*(std::begin\s*\(\s*)?&?\s*g_ledger\b)"),
    std::regex(R"(copy(_n)?\s*\([^;]*,\s*(std::begin\s*\(\s*)?&?\s*g_ledger\b[^,]*;)"),
};

// Line comments become a newline, block comments a space, a raw string a single quote and other
// string or character literals an empty pair, so a quoted "team.money = %d" no longer matches a
// write.
std::string strip_comments_and_strings(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // The inner loop stops on the newline and the for's ++i steps past it, so the newline is
        // written explicitly.
        if (s.compare(i, 2, "//") == 0) {
            while (i < s.size() && s[i] != '\n') ++i;
            out += '\n';
        } else if (s.compare(i, 2, "/*") == 0) {
            const size_t end = s.find("*/", i + 2);
            // i lands on the closing '/', and the for's ++i moves past it; an unclosed comment
            // ends the input.
            i = end == std::string::npos ? s.size() : end + 1;
            out += ' ';
        } else if (s[i] == '"' && i > 0 && s[i - 1] == 'R') {   // a raw string, R"(...)"
            const size_t end = s.find(")\"", i + 1);
            i = end == std::string::npos ? s.size() : end + 1;
            out += '"';
        } else if (s[i] == '\'' && i > 0 && std::isalnum(static_cast<unsigned char>(s[i - 1]))) {
            out += s[i];   // a digit separator
        } else if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            for (++i; i < s.size() && s[i] != quote; ++i)
                if (s[i] == '\\') ++i;
            out += "\"\"";
        } else {
            out += s[i];
        }
    }
    return out;
}

// Each statement that names the word is matched alone: short inputs keep the
// regular expressions quick and their backtracking shallow.
template <size_t N>
bool writes_field(const std::string& code, const std::string& word, const std::regex (&writes)[N]) {
    // Strips once, then cuts each statement naming the word: from after the last ';', '{' or '}'
    // before it to the next ';', so a statement split over lines is matched whole.
    const std::string bare = strip_comments_and_strings(code);
    // The search also stops inside longer names such as pledged_money; the patterns demand '.' or
    // '->' right before money, so those do not match.
    for (size_t at = bare.find(word); at != std::string::npos; at = bare.find(word, at + word.size())) {
        const size_t before = bare.find_last_of(";{}", at);
        const size_t from = before == std::string::npos ? 0 : before + 1;
        const size_t end = bare.find(';', at);
        const std::string statement = bare.substr(from, (end == std::string::npos ? bare.size() : end + 1) - from);
        for (const std::regex& r : writes)
            if (std::regex_search(statement, r)) return true;
    }
    return false;
}

bool writes_money(const std::string& code) { return writes_field(code, "money", kMoneyWrites); }
bool writes_ledger(const std::string& code) { return writes_field(code, "g_ledger", kLedgerWrites); }

// Checks the patterns themselves: every listed write must be found and no listed read may be.
TEST(TeamMoney, TheScanKnowsEveryWayOfWritingTheMoneyField) {
    const char* writes[] = {
        "team.money -= fee;",
        "t->money += c.amount;",
        "g_teams[g_current_team].money = kNewGameMoney;",
        "team->money=saturate(team->money + proceeds);",
        "++g_teams[t].money;",
        "t.money--;",
        "int32_t& money = g_teams[g_current_team].money;",
        "int32_t* m = &team->money;",
        "auto &m =\n    g_teams[t].money;",
        "std::swap(a.money, b.money);",
    };
    // Comparisons, copies out of the field, commented or quoted text and offsetof uses are reads.
    const char* reads[] = {
        "const int32_t money = t->money;",
        "if (team.money == 0) return;",
        "return t && t->money < 0 && t->money <= -1'000'000 && t->money != 5;",
        "const bool ok = int64_t{t->money} - price >= 0;",
        "r.pledged_money = 0;",
        "// team.money -= fee;",
        "plat::trace(\"money\", \"team.money = %d\", t.money);",
        "static_assert(offsetof(TeamRecord, money) == 228);",
    };
    for (const char* w : writes) EXPECT_TRUE(writes_money(w)) << w;
    for (const char* r : reads) EXPECT_FALSE(writes_money(r)) << r;

    const char* ledger_writes[] = {
        "g_ledger[kLedgerFines] += kMissedStartFine;",
        "g_ledger[number_of(LedgerEntry::ProfitCarried)] = std::max(0, result);",
        "g_ledger[1] = clamp32(int64_t(g_ledger[1]) + amount);",
        "++g_ledger[3];",
        "g_ledger[e]--;",
        "std::fill(std::begin(g_ledger), std::end(g_ledger), 0);",
        "std::memset(g_ledger, 0, sizeof g_ledger);",
        "std::copy(std::begin(kept), std::end(kept), std::begin(g_ledger));",
        "int32_t* entry = &g_ledger[24];",
        "book(&g_ledger[24]);",
        "int32_t (&books)[kLedgerEntries] = g_ledger;",
    };
    const char* ledger_reads[] = {
        "const int32_t credited = g_ledger[kLedgerCreditNotes];",
        "if (g_ledger[i] != 0 && g_ledger[i] == g_ledger[j]) return;",
        "std::copy(std::begin(g_ledger), std::end(g_ledger), kept);",
        "extern int32_t (&g_ledger)[kLedgerEntries];",
        "sum += g_ledger[i] * 2;",
    };
    for (const char* w : ledger_writes) EXPECT_TRUE(writes_ledger(w)) << w;
    for (const char* r : ledger_reads) EXPECT_FALSE(writes_ledger(r)) << r;
}

TEST(TeamMoney, NoOtherCodeWritesATeamsMoneyOrTheLedger) {
    namespace fs = std::filesystem;
    // The top of the source tree comes from a macro, so the scan reads the tree being built.
    const fs::path top = KORVANTA_SOURCE_DIR;
    // The game's folders, its benchmarks and fuzz targets; the content tools
    // build the world's files and the tests set up their cases.
    const char* folders[] = {"platform", "kit3d",   "engine",  "world",  "screens", "race", "view3d",
                             "development", "office", "stats", "editors", "game",    "bench", "fuzz"};
    // The owner of the money is skipped for both scans; the ledger file and the binding file are
    // skipped only for the ledger scan.
    const fs::path owner = fs::path("world") / "team_money.cpp";
    const fs::path books = fs::path("world") / "ledger.cpp";   // clears and carries the year
    const fs::path books_binding = fs::path("world") / "live_player.cpp";   // binds the name to the player's record
    std::vector<std::string> writers, bookers;
    size_t files = 0;
    for (const char* folder : folders) {
        // A missing folder stops the test rather than letting the scan pass on fewer files.
        ASSERT_TRUE(fs::is_directory(top / folder)) << folder;
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(top / folder)) {
            const std::string ext = e.path().extension().string();
            // Only .cpp and .h files are read; directories and other files are skipped and not
            // counted.
            if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            ++files;
            const fs::path rel = e.path().lexically_relative(top);
            if (rel == owner) continue;
            const std::string code = read_text_file(e.path());
            if (writes_money(code)) writers.push_back(rel.string());
            if (rel != books && rel != books_binding && writes_ledger(code)) bookers.push_back(rel.string());
        }
    }
    // Guards against a scan that found a wrong or empty tree and so passed trivially.
    EXPECT_GT(files, 500u);
    EXPECT_TRUE(writers.empty()) << "these write a team's money past pay_money/earn_money: " << ::testing::PrintToString(writers);
    EXPECT_TRUE(bookers.empty()) << "these write the ledger past pay_money/earn_money: " << ::testing::PrintToString(bookers);
}

}  // namespace
