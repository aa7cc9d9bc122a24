// The mailbox: posting with its eviction rule, the builders' captured
// values and texts, the new year's purge, and the letters in the player's
// block (packing, save checks).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/random.h"
#include "office/fax_queue.h"
#include "office/fax_texts.h"
#include "office/supplier_contracts.h"
#include "test_support.h"
#include "world/credits.h"
#include "world/faxes.h"
#include "world/game_clock.h"
#include "world/hub_words.h"
#include "world/player_blocks.h"
#include "world/players.h"
#include "world/records/player_state.h"
#include "world/save_checks.h"
#include "world/world_tables.h"
#include "world/world_updates.h"
#include "world_game_support.h"

namespace {

// A started one-player game with an empty mailbox.
struct FaxWorld {
    HeadlessPlatform platform{true};
    // Seed 5 and team 9 give the same world each time; clear_faxes leaves the mailbox with no
    // letters at all.
    FaxWorld() {
        random_seed(5);
        start_new_world({9});
        clear_faxes();
    }
    // Empties the mailbox again so no letter leaks into the next test.
    ~FaxWorld() { clear_faxes(); }
    TeamRecord& team() { return g_teams[g_current_team]; }
};

// Fills the mailbox with 40 letters numbered 1..40 in value 14; the first
// `kept` of them kept.
void fill_mailbox(int32_t kept) {
    // The loop index is also the letter's position, since each post on a mailbox that is not yet
    // full appends.
    clear_faxes();
    for (int32_t i = 0; i < kMaxFaxes; ++i) {
        post_fax(kFaxDriverShortage, 1);
        g_faxes[i].value[14] = i + 1;
        g_faxes[i].keep = i < kept ? 1 : 0;
    }
}

// With every letter kept the oldest goes anyway; otherwise the oldest unkept one goes and the rest
// move down one place.
TEST(FaxQueue, AFullMailboxLetsTheOldestUnkeptLetterGo) {
    FaxWorld w;
    const struct {
        const char* what;
        int32_t kept;
        int32_t gone;   // the number of the letter evicted
    } cases[] = {
        {"none kept: the oldest", 0, 1},
        {"the first three kept: the fourth", 3, 4},
        {"all kept: the oldest", 40, 1},
    };
    for (const auto& c : cases) {
        fill_mailbox(c.kept);
        g_new_fax_count = 0;
        post_fax(kFaxMissingChiefs, 0);
        EXPECT_EQ(count_faxes(), kMaxFaxes) << c.what;
        // The new letter is appended at the last place, and the place past the maximum stays
        // empty.
        EXPECT_EQ(g_faxes[39].kind, kFaxMissingChiefs) << c.what << ": the new letter at position 39";
        EXPECT_EQ(g_faxes[40].kind, 0) << c.what;
        EXPECT_EQ(g_new_fax_count, 1) << c.what;
        // No remaining letter carries the evicted number, so exactly that one left.
        for (int32_t i = 0; i < 39; ++i) EXPECT_NE(g_faxes[i].value[14], c.gone) << c.what << " at " << i;
    }
}

TEST(FaxQueue, AKindWithoutABuilderChangesNothing) {
    FaxWorld w;
    post_fax(kFaxDriverShortage, 2);
    g_new_fax_count = 0;
    g_unread_fax = 0;
    // A copy of the whole table, spare slots included, to prove by byte compare that nothing was
    // written.
    auto before = std::make_unique<FaxRecord[]>(kFaxSlots);
    std::memcpy(before.get(), g_faxes, sizeof g_faxes);
    // Kind 0, 14, a negative kind and one far out of range have no builder.
    for (int32_t kind : {0, 14, -1, 1000}) {
        post_fax(kind, 3);
        EXPECT_EQ(std::memcmp(before.get(), g_faxes, sizeof g_faxes), 0) << kind;
        EXPECT_EQ(g_new_fax_count, 0) << kind;
        EXPECT_EQ(g_unread_fax, 0) << kind << ": no lamp for no letter";
    }
    // Erasing the only letter empties the mailbox.
    remove_fax(0);
    // last_fax_index gives -1 on an empty mailbox.
    EXPECT_EQ(last_fax_index(), -1);
}

// value[2] holds one bit per filled seat, 1 for the first and 2 for the second; text[1] names the
// first driver present and text[2] the second only when both are there, as value[3]'s start number
// does.
TEST(FaxBuilders, TheWelcomeLetterNamesTheDriversPresent) {
    FaxWorld w;
    TeamRecord& t = w.team();
    const int32_t first = t.driver_slots[0], second = t.driver_slots[1];
    ASSERT_NE(first, 0);
    ASSERT_NE(second, 0);
    const struct {
        const char* what;
        int32_t slot1, slot2;
        int32_t value2;
        const char* text1;
        const char* text2;
    } cases[] = {
        {"both", first, second, 3, g_drivers[first].name, g_drivers[second].name},
        {"only the second seat", 0, second, 2, g_drivers[second].name, ""},
        {"only the first seat", first, 0, 1, g_drivers[first].name, ""},
        {"none", 0, 0, 0, "", ""},
    };
    for (const auto& c : cases) {
        t.driver_slots[0] = c.slot1;
        t.driver_slots[1] = c.slot2;
        // reset_fax_queue rebuilds the mailbox as the welcome letter alone, built from the seats
        // as set just before.
        reset_fax_queue();
        ASSERT_EQ(count_faxes(), 1) << c.what;
        const FaxRecord& f = g_faxes[0];
        EXPECT_EQ(f.kind, kFaxWelcome);
        EXPECT_EQ(f.sender_class, 1);
        EXPECT_STREQ(f.sender, t.name);
        EXPECT_EQ(f.value[0], g_current_team);
        EXPECT_EQ(f.value[2], c.value2) << c.what;
        EXPECT_STREQ(f.text[1], c.text1) << c.what;
        EXPECT_STREQ(f.text[2], c.text2) << c.what;
        EXPECT_EQ(f.value[3], c.value2 == 3 ? g_drivers[first].start_number : kFaxValueNotSet) << c.what;
        // No sponsor under contract: no sponsor named.
        EXPECT_STREQ(f.text[3], "") << c.what;
    }
    // Puts the seats back, then with a sponsor signed for 12'000'000 the letter carries that
    // amount in value[5] and a sponsor name.
    t.driver_slots[0] = first;
    t.driver_slots[1] = second;
    sign_season_sponsor(12'000'000);
    reset_fax_queue();
    EXPECT_EQ(g_faxes[0].value[5], 12'000'000);
    EXPECT_STRNE(g_faxes[0].text[3], "");
}

// The welcome letter names the engine contract's worth as the supplier
// screen's self-description names it (a supplier's contract has no annual
// amount: read from there the letter said "$ 0.0 million").
TEST(FaxBuilders, TheWelcomeLettersEngineContractIsWorthWhatTheSupplierSays) {
    FaxWorld w;
    const int32_t engines = w.team().contract_slots[1];
    ASSERT_NE(engines, 0);
    reset_fax_queue();
    ASSERT_EQ(g_faxes[0].kind, kFaxWelcome);
    std::string letter;
    for (const FaxLine& l : compose_fax(g_faxes[0]).lines) letter += l.text + "\n";
    std::string described;
    for (const std::string& l : describe_supplier(engines, 1, 1)) described += l + "\n";
    // Takes the figure between "$ " and " million" and drops leading spaces, since the two formats
    // pad the figure to different widths.
    const auto millions = [](const std::string& text) {
        const size_t at = text.find("$ ");
        // The letter writes "%4.1f", the description "%2.1f".
        if (at == std::string::npos) return std::string();
        const std::string figure = text.substr(at + 2, text.find(" million", at) - at - 2);
        return figure.substr(figure.find_first_not_of(' '));
    };
    // Searching from "The contract is worth" keeps any earlier amount in the letter from being
    // read.
    const std::string worth = millions(letter.substr(letter.find("The contract is worth")));
    EXPECT_EQ(worth, millions(described)) << letter << described;
    // The figure must hold a digit other than 0, so "0.0" fails.
    EXPECT_NE(worth.find_first_not_of(" 0."), std::string::npos) << letter;
}

TEST(FaxBuilders, CompanyAndDriverLettersCaptureTheirTerms) {
    FaxWorld w;
    int32_t sponsor = 0, supplier = 0, other = 0;
    // The first main sponsor, the first tyre supplier and the first company of none of the five
    // listed kinds; the scan stops at the first entry of kind 0.
    for (int32_t i = 1; i <= kSponsorCount && g_sponsors[i].kind != 0; ++i) {
        const int32_t k = g_sponsors[i].kind;
        if (k == kSponsorKindTyres && supplier == 0) supplier = i;
        else if (k == kSponsorKindMainSponsor && sponsor == 0) sponsor = i;
        else if (k != kSponsorKindTyres && k != kSponsorKindEngines && k != kSponsorKindFuel &&
                 k != kSponsorKindMaterials && k != kSponsorKindMainSponsor && other == 0)
            other = i;
    }
    // A product of zero means one of the three was not found.
    ASSERT_NE(sponsor * supplier * other, 0);
    // A raise with exactly 200 days left has value 3 = 0, one day more 1.
    for (int32_t days : {200, 201}) {
        // 200 days left gives value[3] 0 and 201 gives 1; the amount goes to value[4] and the
        // expiry date, day 5 month 6 1997, to text[0] as "05.06.1997".
        g_sponsors[sponsor].days_left = days;
        g_sponsors[sponsor].fax_offer_amount = 3'000'000;
        g_sponsors[sponsor].offer_expiry = {0, 5, 6, 1997, 0};
        post_fax(kFaxSponsorRaise, sponsor);
        const FaxRecord& f = g_faxes[last_fax_index()];
        EXPECT_EQ(f.value[3], days > 200 ? 1 : 0);
        EXPECT_EQ(f.value[4], 3'000'000);
        EXPECT_STREQ(f.text[0], "05.06.1997");
        EXPECT_EQ(f.sender_class, 4);
    }
    // Supplier letters: the category and its name; another kind of company has none.
    const struct {
        int32_t index, kind, category;
        const char* name;
    } suppliers[] = {{supplier, kFaxSupplierExpiry, 2, "Tyres"},
                     {supplier, kFaxSupplierTermination, 2, "Tyres"},
                     {other, kFaxSupplierExpiry, 0, ""},
                     {other, kFaxSupplierTermination, 0, ""}};
    for (const auto& c : suppliers) {
        post_fax(c.kind, c.index);
        const FaxRecord& f = g_faxes[last_fax_index()];
        EXPECT_EQ(f.value[3], c.category) << c.kind;
        EXPECT_STREQ(f.text[0], c.name) << c.kind;
        EXPECT_EQ(f.sender_class, 6);
    }
    // A driver's application asks for an answer by 31 March of this year.
    g_date = {9, 9, 2, 1998, 0};
    post_fax(kFaxDriverApplication, 5);
    EXPECT_STREQ(g_faxes[last_fax_index()].text[0], "31.03.1998");
    EXPECT_EQ(g_faxes[last_fax_index()].sender_class, 7);
    // A name longer than the sender field is cut and ended.
    std::memset(g_drivers[5].name, 'x', sizeof g_drivers[5].name);
    post_fax(kFaxRetirement, 5);
    EXPECT_EQ(std::strlen(g_faxes[last_fax_index()].sender), 31u);
}

TEST(FaxQueue, TheNewYearKeepsOnlyTheKeptLettersAndEmptiesTheTray) {
    FaxWorld w;
    // Letters numbered 0..5, kept where i % 3 == 1, so 1 and 4 are kept.
    for (int32_t i = 0; i < 6; ++i) {
        post_fax(kFaxDriverShortage, 1);
        g_faxes[i].value[14] = i;
        g_faxes[i].keep = i % 3 == 1 ? 1 : 0;
    }
    // The two kept letters survive in their order, moved to the front; both counters go to 0 and
    // the tray reset flag is set, which the test clears again.
    purge_read_faxes(0);
    ASSERT_EQ(count_faxes(), 2);
    EXPECT_EQ(g_faxes[0].value[14], 1);
    EXPECT_EQ(g_faxes[1].value[14], 4);
    EXPECT_EQ(g_new_fax_count, 0);
    EXPECT_EQ(g_unread_fax, 0);
    EXPECT_EQ(g_fax_tray_reset, 1);
    g_fax_tray_reset = 0;
}

TEST(FaxQueue, LettersTravelInThePlayersBlockAndABadQueueIsRefused) {
    FaxWorld w;
    post_fax(kFaxMissingChiefs, 0);
    post_fax(kFaxDriverShortage, 2);
    auto block = std::make_unique<PlayerState>();
    // The block takes the mailbox byte for byte, and a good block passes the check with no
    // message.
    store_live_player(*block);
    EXPECT_EQ(std::memcmp(block->faxes, g_faxes, sizeof g_faxes), 0);
    ASSERT_EQ(check_player_block(*block), nullptr);
    const struct {
        const char* what;
        void (*spoil)(PlayerState&);
    } cases[] = {
        {"a gap", [](PlayerState& b) { b.faxes[3] = b.faxes[0]; }},
        {"slot 40", [](PlayerState& b) {
             // Fills every place, those past the maximum too.
             for (auto& f : b.faxes) f = b.faxes[0];
         }},
        {"kind 14", [](PlayerState& b) { b.faxes[1].kind = 14; }},
        {"sender class 0", [](PlayerState& b) { b.faxes[0].sender_class = 0; }},
        {"keep 2", [](PlayerState& b) { b.faxes[0].keep = 2; }},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, so the spoils do not add up.
        auto spoilt = std::make_unique<PlayerState>(*block);
        c.spoil(*spoilt);
        EXPECT_NE(check_player_block(*spoilt), nullptr) << c.what;
    }
}

} // namespace
