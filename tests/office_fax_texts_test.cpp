// The letters' wording: the welcome letter of an empty team line by line,
// the money thresholds, the lines that move with what a letter holds, the
// page window's flags, and a damaged record that reads as blanks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/char_map.h"
#include "engine/random.h"
#include "office/fax_queue.h"
#include "office/fax_texts.h"
#include "test_support.h"
#include "world/faxes.h"
#include "world/players.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

constexpr int32_t kLetterTeam = 9;

struct LetterWorld {
    HeadlessPlatform platform{true};
    LetterWorld() {
        random_seed(3);
        start_new_world({kLetterTeam});
    }
    std::string team() const { return g_teams[kLetterTeam].name; }
};

FaxRecord letter(int32_t kind) {
    FaxRecord f;
    clear_fax_record(f);
    f.kind = kind;
    f.value[0] = kLetterTeam;
    return f;
}

std::vector<std::pair<int32_t, std::string>> lines_of(const FaxText& t) {
    std::vector<std::pair<int32_t, std::string>> out;
    for (const FaxLine& l : t.lines) out.emplace_back(l.line, l.text);
    return out;
}

std::string text_at(const FaxText& t, int32_t line) {
    for (const FaxLine& l : t.lines)
        if (l.line == line) return l.text;
    return "<none>";
}

TEST(FaxTexts, AnEmptyTeamsWelcomeReadsLineByLineAndRunsPastTheWindow) {
    LetterWorld w;
    FaxRecord f = letter(kFaxWelcome);
    std::snprintf(f.sender, sizeof f.sender, "%s", w.team().c_str());
    f.date = {9, 1, 1, 1997, 0};
    for (int32_t v : {1, 2, 5, 7, 8, 10, 12}) f.value[v] = 0;
    const std::string t = w.team();
    const std::vector<std::pair<int32_t, std::string>> golden = {
        {0, "Fax from " + t + " - received on 01.01.1997."},
        {2, "Welcome " + t + " !"},
        {4, "We are very pleased that you have chosen our team."},
        {5, "In order to ease your entry into our team,"},
        {6, "we would like to give you a brief introduction to the team:"},
        {8, t + " is to take part in Formula 1"},
        {9, "for the first time this year."},
        {11, "Unfortunately we do not have a driver under contract."},
        {12, "You should therefore start negotiations"},
        {13, "as soon as possible."},
        {15, "First of all you must finance the"},
        {16, t + ", as we do not have any "},
        {17, "sponsors yet."},
        {19, "We do not have a valid engine contract at the moment."},
        {21, "A contractual partner is still required for the necessary fuel."},
        {23, "As yet a contract for supply of tyres has not"},
        {24, "been completed."},
        {26, "So far no supplier of materials for manufacturing"},
        {27, "the bolides has been chosen."},
        {29, "All contracts must be completed by"},
        {30, "the first race of the coming season."},
        {32, t + " does not have his own design section.  If we"},
        {33, "do not want to have to rely on outside purchases"},
        {34, "in the future, we should build one immediately."},
        {36, "If we want to be sure of a high place,"},
        {37, "we should build a production hall"},
        {38, "as soon as possible."},
        {40, "When required to obtain the necessary aerodynamics"},
        {41, "information " + t + " hires a wind tunnel."},
        {42, "Your duties include achieving the optimum"},
        {43, " aerodynamic qualities for the car."},
        {45, "You must assemble the cars in the assembly hall"},
        {46, "for these races."},
        {48, "You are at liberty to delegate any development"},
        {49, "duties to engineers."},
        {51, "We would like to wish you, and ourselves, every success !"},
        {53, t},
    };
    const FaxText text = compose_fax(f);
    EXPECT_EQ(lines_of(text), golden);
    EXPECT_EQ(text.logo_sponsor, 0);
    int32_t above = 0, below = 0;
    for (const FaxLine& l : text.lines) fax_line_y(l.line, 0, above, below);
    EXPECT_EQ(above, 0);
    EXPECT_EQ(below, 1) << "the signature lies below the window";
    // Seen from line 5: the header is above the window.
    above = below = 0;
    EXPECT_EQ(fax_line_y(0, 5, above, below), -1);
    EXPECT_EQ(above, 1);
    EXPECT_EQ(fax_line_y(5, 5, above, below), 62);
    EXPECT_EQ(fax_line_y(41, 5, above, below), 62 + 8 * 36);
}

TEST(FaxTexts, TheWordingFollowsWhatTheLetterHolds) {
    LetterWorld w;
    const std::string t = w.team();
    // Sponsor money: ten million is a main sponsor's, a unit less is not.
    FaxRecord f = letter(kFaxWelcome);
    f.value[1] = 3;
    f.value[2] = 0;
    std::snprintf(f.text[3], sizeof f.text[3], "Acme");
    f.value[5] = 10'000'000;
    f.date.year = 1999;
    FaxText text = compose_fax(f);
    EXPECT_EQ(text_at(text, 8), "In the 1998 season " + t + " took") << "last season is the year before";
    EXPECT_EQ(text_at(text, 9), "3. place in the constructor contest.");
    EXPECT_EQ(text_at(text, 15), t + " currently has $ 10.0 million worth of sponsor");
    EXPECT_EQ(text_at(text, 16), "money available.  Acme is our main sponsor.");
    f.value[5] = 9'999'999;
    text = compose_fax(f);
    EXPECT_EQ(text_at(text, 15), "We may not be able to finance " + t + ", since we only");
    EXPECT_EQ(text_at(text, 16), "have $ 10.0 million worth of sponsor money");
    // The fuel line names the supplier and the team.
    std::snprintf(f.text[6], sizeof f.text[6], "Petrolia");
    text = compose_fax(f);
    bool fuel = false;
    for (const FaxLine& l : text.lines) fuel |= l.text == "Petrolia have a fuel contract with " + t + ".";
    EXPECT_TRUE(fuel);

    // All five chiefs missing: lines 14..18, then the request at 20.
    FaxRecord chiefs = letter(kFaxMissingChiefs);
    for (int32_t job = 1; job <= 5; ++job) chiefs.value[job] = 0;
    text = compose_fax(chiefs);
    EXPECT_EQ(text_at(text, 14), "- The design section");
    EXPECT_EQ(text_at(text, 18), "- The race section");
    EXPECT_EQ(text_at(text, 19), "<none>");
    EXPECT_EQ(text_at(text, 20), "Please decide which of your sections");

    // The bank's warnings sign at 21 (first) and 20 (final).
    FaxRecord bank = letter(kFaxBankWarningLetter);
    for (int32_t state : {1, 2}) {
        bank.value[1] = state;
        std::snprintf(bank.text[0], sizeof bank.text[0], "01.04.1997");
        text = compose_fax(bank);
        EXPECT_EQ(text_at(text, state == 1 ? 21 : 20), "Yours sincerely") << state;
    }
    EXPECT_EQ(text_at(text, 16), "If you cannot show additional revenue by 01.04.1997,");

    // A supplier offer of no known category goes straight to its validity.
    FaxRecord offer = letter(kFaxSupplierOffer);
    offer.value[1] = 1;
    offer.value[3] = 0;
    std::snprintf(offer.text[0], sizeof offer.text[0], "05.06.1997");
    text = compose_fax(offer);
    EXPECT_EQ(text_at(text, 11), "This offer is valid until 05.06.1997.");
    EXPECT_EQ(text.logo_sponsor, 1);
}

TEST(FaxTexts, ADamagedRecordReadsAsBlanksNotBeyondItsFields) {
    LetterWorld w;
    for (int32_t kind = 1; kind <= 13; ++kind) {
        FaxRecord f;
        std::memset(&f, 'z', sizeof f);   // no field ends
        f.kind = kind;
        for (int32_t& v : f.value) v = -123456789;
        const FaxText text = compose_fax(f);
        EXPECT_FALSE(text.lines.empty()) << kind;
        EXPECT_EQ(text.logo_sponsor, 0) << kind << ": no logo for an index outside the table";
        for (const FaxLine& l : text.lines) EXPECT_LT(l.text.size(), 160u) << kind;
    }
    FaxRecord empty;
    clear_fax_record(empty);
    EXPECT_TRUE(compose_fax(empty).lines.empty());
    empty.kind = 14;
    EXPECT_TRUE(compose_fax(empty).lines.empty());
}

// The sheet's lines, each character 5 pixels wide here, 10 characters to
// the width: a long line goes on below at its last space that fits, the
// lines after it move down with it and keep the blank lines between them; a
// word longer than the width goes on over the next line; spaces at a break
// are not carried over.
TEST(FaxTexts, LinesTooLongForTheSheetGoOnBelowAndMoveTheRestDown) {
    init_char_map();
    uint8_t widths[256];
    std::memset(widths, 5, sizeof widths);
    const std::vector<FaxLine> composed = {{0, "Fax from us"}, {2, "one two three four"}, {3, "five"},
                                           {5, "abcdefghijklmnop"}, {6, "end  "}};
    std::vector<std::pair<int32_t, std::string>> shown;
    for (const FaxLine& l : break_fax_lines(composed, 50, widths)) shown.emplace_back(l.line, l.text);
    const std::vector<std::pair<int32_t, std::string>> expected = {
        {0, "Fax from"}, {1, "us"},      {3, "one two"},    {4, "three four"}, {5, "five"},
        {7, "abcdefghij"}, {8, "klmnop"}, {9, "end  "},
    };
    EXPECT_EQ(shown, expected);
}

} // namespace
