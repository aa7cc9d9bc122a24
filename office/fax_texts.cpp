#include "office/fax_texts.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/text.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// A text field of the record, read only within its bytes.
template <size_t N>
std::string field(const char (&f)[N]) {
    // strnlen stops at N, so a field filled to its end with no terminator is read as N bytes and
    // never past the array.
    return std::string(f, strnlen(f, N));
}

// The team is looked up from value[0] when the letter is composed, so it shows the team's current
// name. An index outside 1..kTeamCount gives an empty name.
std::string fax_team_name(const FaxRecord& f) {
    const int32_t t = f.value[0];
    return t >= 1 && t <= kTeamCount ? field(g_teams[t].name) : std::string();
}
std::string company_name(const FaxRecord& f) {
    const int32_t s = f.value[1];
    return s >= 1 && s <= kSponsorCount ? field(g_sponsors[s].name) : std::string();
}
std::string fax_driver_name(const FaxRecord& f) {
    const int32_t d = f.value[1];
    return d >= 1 && d <= kDriverCount ? field(g_drivers[d].name) : std::string();
}
// Converts whole dollars to millions for the %4.1f fields; for example, 12'500'000 gives 12.5.
double millions(int64_t amount) { return static_cast<double>(amount) * 0.000001; }

struct FaxPage {
    FaxText out{};
    // Each entry carries the page line number n it belongs on. Numbers may skip, which leaves
    // blank lines, and entries are kept in call order. Formatted text is cut to 159 characters.
    void line(int32_t n, const char* format, ...) __attribute__((format(printf, 3, 4))) {
        char s[160];
        va_list args;
        va_start(args, format);
        std::vsnprintf(s, sizeof s, format, args);
        va_end(args);
        out.lines.push_back({n, s});
    }
    void text(int32_t n, const std::string& s) { out.lines.push_back({n, s}); }
};

void header(FaxPage& p, const FaxRecord& f) {
    p.line(0, "Fax from %s - received on %02d.%02d.%04d.", field(f.sender).c_str(), f.date.day % 100,
           f.date.month % 100, f.date.year % 10000);
}

void to_manager(FaxPage& p, int32_t n, const std::string& team) { p.line(n, "To the %s team manager", team.c_str()); }

// L is the next free page line. Each block writes at L, L+1 and so on, then moves L past its lines
// plus one blank line, so a longer block pushes every later block down.
void welcome(FaxPage& p, const FaxRecord& f, const std::string& team) {
    const char* t = team.c_str();
    int32_t L = 2;
    p.line(L, "Welcome %s !", t);
    p.text(L + 2, "We are very pleased that you have chosen our team.");
    p.text(L + 3, "In order to ease your entry into our team,");
    p.text(L + 4, "we would like to give you a brief introduction to the team:");
    L = 8;
    // value[1] is last season's constructors' place; 0 marks a team that is new to Formula 1.
    if (f.value[1] != 0) {
        // Last season is the year before the letter's.
        p.line(L, "In the %d season %s took", f.date.year - 1, t);
        p.line(L + 1, "%d. place in the constructor contest.", f.value[1]);
    } else {
        p.line(L, "%s is to take part in Formula 1", t);
        p.text(L + 1, "for the first time this year.");
    }
    L = 10;
    const std::string champion = field(f.text[0]);
    // With the champion's paragraph, L goes from 10 to 13 (two lines and a gap); without it, L
    // goes to 11.
    if (!champion.empty()) {
        p.line(L, "Last season's world champion %s is", champion.c_str());
        p.text(L + 1, "driving in our team.");
        L += 3;
    } else {
        L += 1;
    }
    const std::string d1 = field(f.text[1]), d2 = field(f.text[2]);
    // value[2] is the seat bitmask. A value of 1 or 2 means one driver, and the printed number is
    // that bit value. A value of 3 means both drivers, with their start numbers in value[3] and
    // value[4].
    switch (f.value[2]) {
    case 0:
        p.text(L, "Unfortunately we do not have a driver under contract.");
        p.text(L + 1, "You should therefore start negotiations");
        p.text(L + 2, "as soon as possible.");
        L += 4;
        break;
    case 1:
    case 2:
        p.line(L, "So far we only have %s as driver number %d", d1.c_str(), f.value[2]);
        p.text(L + 1, "under contract.  It is essential that a second driver");
        p.text(L + 2, "is recruited immediately.");
        L += 4;
        break;
    default:
        p.line(L, "Driving for our team are %s with number", d1.c_str());
        p.line(L + 1, "%d and %s with number %d respectively.", f.value[3], d2.c_str(), f.value[4]);
        L += 3;
        break;
    }
    const int32_t money = f.value[5];
    // Sponsor income chooses the paragraph: none or negative, below ten million, or enough. Only
    // the last one names the main sponsor from text[3].
    if (money <= 0) {
        p.text(L, "First of all you must finance the");
        p.line(L + 1, "%s, as we do not have any ", t);
        p.text(L + 2, "sponsors yet.");
        L += 4;
    } else if (money < 10'000'000) {
        p.line(L, "We may not be able to finance %s, since we only", t);
        p.line(L + 1, "have $ %4.1f million worth of sponsor money", millions(money));
        p.text(L + 2, "available.  You should try to get more sponsors.");
        L += 4;
    } else {
        p.line(L, "%s currently has $ %4.1f million worth of sponsor", t, millions(money));
        p.line(L + 1, "money available.  %s is our main sponsor.", field(f.text[3]).c_str());
        L += 3;
    }
    // An empty supplier name means there was no contract in that slot when the letter was posted.
    if (!field(f.text[4]).empty()) {
        p.line(L, "Our engines are supplied by %s.", field(f.text[4]).c_str());
        p.line(L + 1, "The contract is worth $ %4.1f million and", millions(f.value[6]));
        p.line(L + 2, "expires on %s.", field(f.text[5]).c_str());
        L += 4;
    } else {
        p.text(L, "We do not have a valid engine contract at the moment.");
        L += 2;
    }
    if (!field(f.text[6]).empty()) p.line(L, "%s have a fuel contract with %s.", field(f.text[6]).c_str(), t);
    else p.text(L, "A contractual partner is still required for the necessary fuel.");
    L += 2;
    if (!field(f.text[7]).empty()) {
        p.line(L, "Tyres are supplied by %s", field(f.text[7]).c_str());
        L += 2;
    } else {
        p.text(L, "As yet a contract for supply of tyres has not");
        p.text(L + 1, "been completed.");
        L += 3;
    }
    if (!field(f.text[8]).empty()) {
        p.text(L, "The materials necessary for bolide manufacture");
        p.line(L + 1, "are supplied by %s.", field(f.text[8]).c_str());
    } else {
        p.text(L, "So far no supplier of materials for manufacturing");
        p.text(L + 1, "the bolides has been chosen.");
    }
    L += 3;
    // value[7] is 1 only when all four suppliers were signed; otherwise the deadline paragraph
    // follows.
    if (f.value[7] == 0) {
        p.text(L, "All contracts must be completed by");
        p.text(L + 1, "the first race of the coming season.");
        L += 3;
    }
    // Design and production each have three outcomes: no building (value 0), a building with a
    // named chief and a staff count, or a building without a chief.
    if (f.value[8] == 0) {
        p.line(L, "%s does not have his own design section.  If we", t);
        p.text(L + 1, "do not want to have to rely on outside purchases");
        p.text(L + 2, "in the future, we should build one immediately.");
        L += 4;
    } else if (!field(f.text[9]).empty()) {
        p.line(L, "Chief Designer %s is in charge of our", field(f.text[9]).c_str());
        p.line(L + 1, "design section.  We are currently employing %d designers.", f.value[9]);
        L += 3;
    } else {
        p.line(L, "%s does not have a chief designer at the moment, so", t);
        p.text(L + 1, "you must take care of your own design section.");
        L += 3;
    }
    if (f.value[10] == 0) {
        p.text(L, "If we want to be sure of a high place,");
        p.text(L + 1, "we should build a production hall");
        p.text(L + 2, "as soon as possible.");
        L += 4;
    } else if (!field(f.text[10]).empty()) {
        p.text(L, "In charge of our production hall is ");
        p.line(L + 1, "Development Engineer %s.", field(f.text[10]).c_str());
        p.line(L + 2, "%d mechanics are working on new models here.", f.value[11]);
        L += 4;
    } else {
        p.text(L, "In the production hall you must oversee");
        p.text(L + 1, "the construction of new models.");
        L += 3;
    }
    // The wind tunnel sentence depends on value[12], but the aerodynamicist paragraph after it
    // depends only on whether text[11] holds a name.
    if (f.value[12] == 0) {
        p.text(L, "When required to obtain the necessary aerodynamics");
        p.line(L + 1, "information %s hires a wind tunnel.", t);
    } else {
        p.line(L, "%s has his own wind tunnel", t);
        p.text(L + 1, "to optimise the car's handling characteristics.");
    }
    L += 2;
    if (!field(f.text[11]).empty()) {
        p.line(L, " Chief Aerodynamicist %s ensures ", field(f.text[11]).c_str());
        p.line(L + 1, " for %s with his team of %d people the", t, f.value[13]);
        p.text(L + 2, "optimum aerodynamics.");
        L += 4;
    } else {
        p.text(L, "Your duties include achieving the optimum");
        p.text(L + 1, " aerodynamic qualities for the car.");
        L += 3;
    }
    if (!field(f.text[12]).empty()) {
        p.text(L, "In our assembly hall, the bolides are assembled");
        p.line(L + 1, "by %d mechanics' under the direction of ", f.value[14]);
        p.line(L + 2, "Chief Mechanic %s.", field(f.text[12]).c_str());
        L += 4;
    } else {
        p.text(L, "You must assemble the cars in the assembly hall");
        p.text(L + 1, "for these races.");
        L += 3;
    }
    p.text(L, "You are at liberty to delegate any development");
    p.text(L + 1, "duties to engineers.");
    p.text(L + 3, "We would like to wish you, and ourselves, every success !");
    // The letter is signed with the team name, two lines below the closing wish.
    p.text(L + 5, team);
}

void bank_letter(FaxPage& p, const FaxRecord& f, const std::string& team) {
    const char* t = team.c_str();
    p.text(9, "QX CreditBank");
    p.line(11, "To the %s team manager", t);
    if (f.kind == 2) {
        // value[1] is the stored balance. Negating it in 64 bits turns a balance of -2'500'000
        // into 2.5 and cannot overflow, even at the smallest int32_t.
        p.line(13, "Your account is overdrawn by $ %4.1f million. If you wish to", millions(-int64_t{f.value[1]}));
        p.text(14, "remain solvent, we would suggest that you");
        p.text(15, "contact us regarding a loan.");
        p.text(17, "Best wishes");
        p.text(19, "Credit department");
        return;
    }
    p.text(13, "Unfortunately your financial state is very precarious.");
    p.text(14, "We have therefore been forced to act.");
    int32_t L = 16;
    if (f.value[1] == 1) {
        p.text(L, "We cannot give you any more credit until further");
        p.text(L + 1, "notice. Please put your account back in order as soon as");
        p.text(L + 2, "possible. Otherwise, bankruptcy proceedings");
        p.line(L + 3, "may have to be brought against %s.", t);
        L += 5;
    } else if (f.value[1] == 2) {
        p.line(L, "If you cannot show additional revenue by %s,", field(f.text[0]).c_str());
        p.line(L + 1, " against %s bankruptcy proceedings will be ", t);
        p.text(L + 2, " brought.");
        L += 4;
    }
    p.text(L, "Yours sincerely");
    p.text(L + 2, "Credit department");
}

void sponsor_letter(FaxPage& p, const FaxRecord& f, const std::string& team) {
    const char* t = team.c_str();
    const std::string name = company_name(f);
    to_manager(p, 9, team);
    int32_t L = 0;
    // Kind 3 is the raise letter, 4 the new offer, and anything else here the end-of-contract
    // notice. Each is signed with the sponsor's current name, looked up from value[1].
    if (f.kind == 3) {
        p.text(11, "We were delighted to witness the greatly improved ");
        p.line(12, " performance this season by team %s.", t);
        // value[3] is 1 when more than 200 days were left at posting, which offers a raised sum
        // within the running contract; 0 offers a renewal. L is set so the validity line follows
        // either paragraph after one blank line.
        if (f.value[3] == 1) {
            p.text(14, "We should like to offer you the opportunity to increase");
            p.line(15, "the contractual sum to $ %4.1f million, to consolidate our business relationship.",
                   millions(f.value[4]));
            L = 17;
        } else {
            p.text(14, "Our contract expires this season.  However, we would");
            p.text(15, "welcome a continuation of our partnership.");
            p.line(16, "We would increase our tender to $ %4.1f million.", millions(f.value[4]));
            L = 18;
        }
        p.line(L, "This offer is valid until %s.", field(f.text[0]).c_str());
        p.text(L + 2, "Best wishes");
        p.text(L + 4, name);
    } else if (f.kind == 4) {
        p.text(11, "Our company is planning to invest in Formula 1");
        p.text(12, "this year.");
        p.text(14, "We have heard that you are still looking for sponsors");
        p.text(15, "for your team.  We would be interested in a partnership");
        p.line(16, "with %s.  We have a sum of", t);
        p.line(17, "$ %4.1f million in mind.", millions(f.value[3]));
        p.text(19, "If you are interested, kindly contact us");
        p.line(20, "by %s.", field(f.text[0]).c_str());
        p.text(22, "Best wishes");
        p.text(24, name);
    } else {
        p.line(11, "Our sponsoring contract for $ %4.1f million per season expires", millions(f.value[3]));
        p.text(12, "at the end of the season.");
        p.text(14, "Thank you for the faith you have put in us.");
        p.text(16, "Best wishes");
        p.text(18, name);
    }
}

void supplier_letter(FaxPage& p, const FaxRecord& f, const std::string& team) {
    const char* t = team.c_str();
    const std::string name = company_name(f);
    to_manager(p, 9, team);
    if (f.kind == 8) {
        int32_t L = 11;
        switch (f.value[3]) {
        case 1:
            p.text(L, "We are interested in becoming involved in Formula 1");
            p.line(L + 1, "and we would welcome a partnership with %s.", t);
            p.line(L + 2, "If your bolides are going to be powered with %s", name.c_str());
            p.text(L + 3, "technology in the future, we could make you");
            p.text(L + 4, "an interesting offer.");
            L += 6;
            break;
        case 2:
            p.text(L, "Your racing team doesn't have a tyre contract yet.");
            p.text(L + 1, "If you are interested in an attractive offer, ");
            p.text(L + 2, "please get in touch.");
            L += 4;
            break;
        case 3:
            p.text(L, "If you are looking for a reliable partner in the fuel industry,");
            p.text(L + 1, "we can guarantee that we could make you");
            p.text(L + 2, "an attractive offer.");
            L += 4;
            break;
        case 4:
            p.text(L, "Our company has many years' experience of Formula 1.");
            p.text(L + 1, "If you are still looking for a reliable supplier");
            p.text(L + 2, "of materials, we could make you an");
            p.text(L + 3, "interesting offer.");
            p.text(L + 4, "We stock all the materials required for construction,");
            p.text(L + 5, "including carbon fibre mats, Kevlar, aluminium honeycomb");
            p.text(L + 6, "mats and Nornex.");
            L += 8;
            break;
        default: break;
        }
        p.line(L, "This offer is valid until %s.", field(f.text[0]).c_str());
        p.text(L + 2, "Best wishes");
        p.text(L + 4, name);
    } else if (f.kind == 9) {
        p.line(11, "On completion of our supply contract for %s", field(f.text[0]).c_str());
        p.line(12, "you promised us that %s would get at least", t);
        p.line(13, "%d points in the last %d races.", f.value[4], f.value[5]);
        p.text(15, "You did not keep your promise at all.");
        p.text(16, "We therefore see no reason why we should uphold");
        p.text(17, "the contract any more.");
        p.text(19, "We are terminating the supply contract without notice.  Any");
        // Category 1 (engines) ends with a recall; every other category ends with the parts
        // clause.
        p.text(20, f.value[3] == 1 ? "motors supplied to you will be recalled." : "used parts remain our property.");
        p.text(22, "Yours sincerely");
        p.text(24, name);
    } else {
        p.line(11, "Our supply contract for %s expires", field(f.text[0]).c_str());
        p.text(12, "at the end of the season.");
        p.text(14, "Thank you for the faith you have put in us.");
        p.text(16, "Best wishes");
        p.text(18, name);
    }
}

void driver_letter(FaxPage& p, const FaxRecord& f, const std::string& team) {
    const char* t = team.c_str();
    if (f.kind == 7) {
        to_manager(p, 9, team);
        p.text(11, "I have now become too old for the excessive demands");
        p.text(12, "of this competitive sport.");
        p.text(13, "Therefore I shall not be taking on any new commitments");
        p.text(14, "once my contract runs out.");
        p.text(16, "Best wishes");
        p.text(18, fax_driver_name(f));
        return;
    }
    // Position names are picked by value[4]. A seat outside 1..3 falls back to entry 0.
    static const char* const kPositions[4] = {"driver", "1st driver", "2nd driver", "Test driver"};
    p.line(9, "To the %s team", t);
    p.text(11, "If you still need a Formula 1 driver for your team,");
    p.text(12, "I should be delighted to begin driving for you.");
    p.text(14, "In return for the chance to start driving in");
    p.text(15, "Formula 1 races I can offer you a one-off payment");
    p.line(16, "of $ %d million in cash.", f.value[2]);
    p.line(18, "I should be available for an annual salary of $ %d ", f.value[3]);
    p.line(19, "and a position as %s ", kPositions[f.value[4] >= 1 && f.value[4] <= 3 ? f.value[4] : 0]);
    p.text(20, "immediately.");
    p.line(22, "Please confirm this offer by %s.", field(f.text[0]).c_str());
    p.text(24, "Best wishes");
    // Signed with the sender name copied at posting time, while the retirement letter above looks
    // up the driver's current name.
    p.text(26, field(f.sender));
}

void development_letter(FaxPage& p, const FaxRecord& f, const std::string& team) {
    to_manager(p, 9, team);
    // Kind 12 is the driver shortage letter. value[1] of 1 means some drivers but too few; any
    // other value means none.
    if (f.kind == 12) {
        p.text(11, f.value[1] == 1 ? "Unfortunately, we do not have enough drivers"
                                   : "Unfortunately, we do not have any drivers");
        p.text(12, "under contract at the moment.");
        p.text(14, "Please sign up new drivers immediately,");
        p.text(15, "so that we can take part in");
        p.text(16, "the next race.");
        p.text(18, "Best wishes");
        p.text(20, field(f.sender));
        return;
    }
    static const char* const kSections[5] = {"- The design section", "- The production section",
                                             "- The aerodynamics section", "- Assembly", "- The race section"};
    p.text(11, "The following sections are currently working");
    p.text(12, "without a chief engineer:");
    int32_t L = 14;
    for (int32_t job = 1; job <= 5; ++job)
        if (f.value[job] == 0) p.text(L++, kSections[job - 1]);
    p.text(L + 1, "Please decide which of your sections");
    p.text(L + 2, "need engineers.");
    p.text(L + 4, "Best wishes");
    p.text(L + 6, field(f.sender));
}

} // namespace

FaxText compose_fax(const FaxRecord& f) {
    FaxPage p;
    // An unknown kind gives an empty page, with no header, no lines and no logo.
    if (f.kind < 1 || f.kind > 13) return p.out;
    header(p, f);
    const std::string team = fax_team_name(f);
    switch (f.kind) {
    case 1: welcome(p, f, team); break;
    case 2:
    case 6: bank_letter(p, f, team); break;
    case 3:
    case 4:
    case 5: sponsor_letter(p, f, team); break;
    case 7:
    case 11: driver_letter(p, f, team); break;
    case 8:
    case 9:
    case 10: supplier_letter(p, f, team); break;
    default: development_letter(p, f, team); break;
    }
    // Only sponsor letters (3..5) and supplier letters (8..10) carry a logo, and only when
    // value[1] is a valid sponsor index.
    const bool has_logo = (f.kind >= 3 && f.kind <= 5) || (f.kind >= 8 && f.kind <= 10);
    if (has_logo && f.value[1] >= 1 && f.value[1] <= kSponsorCount) p.out.logo_sponsor = f.value[1];
    return p.out;
}

// Wraps each line to width pixels, as measured with the widths table. Every piece keeps its source
// line number as the third field. moved counts the extra lines added so far, so each source line
// starts that many lines lower.
std::vector<FaxLine> break_fax_lines(const std::vector<FaxLine>& lines, int32_t width, const uint8_t* widths) {
    std::vector<FaxLine> out;
    int32_t moved = 0;   // lines the breaks before have added
    for (const FaxLine& l : lines) {
        std::string rest = l.text;
        int32_t at = l.line + moved;
        for (;;) {
            // A line that fits is kept whole, and so is a line down to one character even if it is
            // still too wide; either case ends the loop.
            if (measure_text_width(rest.c_str(), widths) <= width || rest.size() <= 1) {
                out.push_back({at, rest, l.line});
                break;
            }
            // The longest start that fits, ended at a space where one is.
            size_t fits = 1;
            while (fits < rest.size() && measure_text_width(rest.substr(0, fits + 1).c_str(), widths) <= width) ++fits;
            // fits is at least one, so each pass shortens rest. The break goes at the last space
            // at or before index fits, and a space at index 0 is ignored. With no usable space,
            // the text is cut at fits. For example, in "one two" where "one t" is the longest fit,
            // fits is 5 and the space is at 3, so the piece is "one" and the rest is "two".
            size_t end = fits, next = fits;
            const size_t space = rest.rfind(' ', fits);
            if (space != std::string::npos && space > 0) {
                end = space;
                next = space + 1;
            }
            while (end > 0 && rest[end - 1] == ' ') --end;
            while (next < rest.size() && rest[next] == ' ') ++next;
            // Spaces around the break are dropped: trailing spaces from the piece and leading
            // spaces from the rest.
            out.push_back({at, rest.substr(0, end), l.line});
            rest = rest.substr(next);
            // A rest made only of spaces ends the line without adding a row.
            if (rest.empty()) break;
            ++at;
            ++moved;
        }
    }
    return out;
}

int32_t fax_line_y(int32_t line, int32_t first, int32_t& more_above, int32_t& more_below) {
    const int32_t r = line - first;
    if (r < 0) {
        more_above = 1;
        return -1;
    }
    if (r > kFaxWindowLines) {
        more_below = 1;
        return -1;
    }
    return 62 + 8 * r;
}
