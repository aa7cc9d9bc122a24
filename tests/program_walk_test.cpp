// The walk through the screens as a player makes it (tests/program_walk_support.h),
// one place a suite so that the three run side by side. Each place's walk
// fails on what it finds that its list below does not hold, and on a listed
// failure that no longer happens: the lists only shrink as the faults are
// mended. A line is "<place> <screen> <check>": the screen by its help
// file and element count (LOCA1.HLP/6 the agency, LOCA1V.HLP/44 the
// negotiation room), the checks:
//   right-button  a right click where no zone and no help rectangle lies
//                 stays on the screen (or no such place is left)
//   no-way-out    neither a zone nor the right button leads back (to the
//                 hub, the screen it came from or another that opens it,
//                 or the hub through the screen its Parts pass: the
//                 garage's through the timing monitor at its session's end)
//   date          a date whose day or month takes no click, or a click on
//                 its day that does not move the clock
//   zone Z dead   a click (and a drag) on zone Z changes nothing
//   A opens B half-drawn   B opened by a zone of A has elements hidden
//                 that are not hidden when it is opened first (beyond those
//                 B's own state hides by its Part)
//   X before B half-drawn  the same for B opened by a zone of a screen
//                 after the walk had been to X (what X left behind)
//   A then B ...  B opened from the hub after A fails to open, is black,
//                 half drawn, or traps the walk
//   B alone ...   B opened from the hub as the first screen traps the walk
//   help          with online help on, the screen's help rectangles are not
//                 those its help file holds (no help, or another screen's)
//   help-missing Z  with online help on, less than half of live zone Z
//                 (any table: s screen, l location, p status panel, x a
//                 place the screen takes clicks at) lies under help
//   help-over-nothing "T"  the help rectangle titled T lies over no zone,
//                 no drawn element and nothing drawn (walk::help_cover_findings)
//   text KIND "T" the text check of the screen as it opened, and after each
//                 click that kept it (engine/text_check.h): a text T wider
//                 than its box, outside its element, cut, crowded, over
//                 another ("overlap "T" with "U""), partly covered, or on a
//                 ground that is not plain; the texts of the screen's
//                 picture count (a label an element covers in part)
// A listed check ending in "*" stands for every one that begins with what
// comes before it ("text ground *": every text on that screen so).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "program_walk_support.h"
#include "test_support.h"
#include "widest_names_support.h"

namespace {

// The failures of one fault: its short name, the check, the screens.
struct KnownFaults {
    const char* fault;
    const char* check;
    std::vector<const char*> screens;
};

std::vector<std::string> listed_lines(const walk::Place& place, const std::vector<KnownFaults>& faults) {
    std::vector<std::string> lines;
    for (const KnownFaults& f : faults)
        for (const char* s : f.screens) lines.push_back(std::string(place.key) + " " + s + " " + f.check);
    return lines;
}

// A listed line ending in "*" becomes the failures it stands for; one that
// stands for none stays as it is (and fails as listed but passing).
std::vector<std::string> expand_listed(const std::vector<std::string>& listed, const std::vector<std::string>& failures) {
    std::vector<std::string> out;
    for (const std::string& l : listed) {
        if (l.empty() || l.back() != '*') {
            out.push_back(l);
            continue;
        }
        const std::string head = l.substr(0, l.size() - 1);
        size_t found = 0;
        for (const std::string& f : failures)
            if (f.rfind(head, 0) == 0 && ++found) out.push_back(f);
        if (found == 0) out.push_back(l);
    }
    return out;
}

// What the text check finds on the screens, by place: the cases the
// screens' own positions, sizes and fonts make, which stay as they are.
// The lists only shrink: a case that no longer shows must come off.
std::vector<KnownFaults> text_faults(const walk::Place& place) {
    const std::string key = place.key;
    // A letter's lines stand 8 pixels apart in the letter font of 9-pixel
    // cells, so a descender touches the capitals of the line below.
    const KnownFaults letter_lines{"letter lines closer than their font", "text overlap *", {"MELDUNG.HLP/38"}};
    // A building being placed follows the pointer, centred on it (its top
    // at most 390): placing starts with the pointer on the panel's button,
    // so the building covers the captions and figures around it.
    const KnownFaults placed_building{"the building being placed covers the panel under the pointer", "text covered *",
                                      {"GEBAEUDE.HLP/34"}};
    // A data sheet's rating bar runs from 90 pixels into the sheet for the
    // rating's share of the sheet's width less 102, with the rating centred
    // over the whole bar: a rating near half ends its bar under its figure,
    // which runs across the bar's end (the sheets of the store's rows, the
    // production's design, the car views' and the part slot's parts).
    const auto rating_on_bar = [](const char* check, std::vector<const char*> screens) {
        return KnownFaults{"a rating half way stands on its bar's end", check, std::move(screens)};
    };
    // The section staff's figures stand at their bars' right ends, inside
    // them: a bar filled almost to its end ends under its figure.
    const KnownFaults staff_figure_on_bar{"a staff figure stands on its bar's filled end", "text across \"435\"",
                                          {"MECH.HLP/60"}};
    // A part's data sheet is an opaque pop-up of 200 x 150 pixels that the
    // player opens over the row or the car view it belongs to (kept inside
    // the screen): while it is open it covers the texts beneath it, those
    // of the car views and the part slot's rows and captions. At the
    // weekend the slot's caption is "On the transporter", long enough to
    // reach the sheet's column of figures, so the check sees it under the
    // sheet's "Weight" rather than only covered.
    const KnownFaults sheet_over_views{"a data sheet pops up over the car views' and the part slot's texts", "text covered *",
                                       {"E55A.HLP/76", "E55B.HLP/79", "MHREQ.HLP/82"}};
    const KnownFaults sheet_over_caption{"the open data sheet lies over the part slot's caption",
                                         "text overlap \"On the transporter\" with \"Weight\"", {"MHREQ.HLP/82"}};
    // The sheet of the second spare row reaches down over the engine's
    // cooling panel, whose captions' first letters show left of the sheet
    // beside its figures (the weekend's walk opens the part slot on the
    // engine, from the exterior view's way to it).
    const auto sheet_over_cooling = [](const char* check) {
        return KnownFaults{"the open data sheet lies over the engine's cooling panel", check, {"MHREQ.HLP/82"}};
    };
    if (key == "hq") return {letter_lines, placed_building, staff_figure_on_bar};
    if (key == "site")
        return {rating_on_bar("text across \"45\"", {"E55A.HLP/76"}),
                rating_on_bar("text across \"48\"", {"ABFREQ.HLP/83", "E55A.HLP/76"}),
                rating_on_bar("text across \"49\"", {"E25.HLP/83", "MHREQ.HLP/82"}),
                rating_on_bar("text across \"51\"", {"ABFREQ.HLP/83", "E25.HLP/83", "E55A.HLP/76", "MHREQ.HLP/82"}),
                rating_on_bar("text across \"52\"", {"E14.HLP/80", "E55A.HLP/76", "MHREQ.HLP/82"}),
                rating_on_bar("text across \"53\"", {"ABFREQ.HLP/83", "E14.HLP/80", "E55A.HLP/76"}),
                sheet_over_views};
    if (key == "weekend" || key == "session") {
        // The weekend's workshop, a car clicked in the garage. Both walks
        // open the part slot from the set-up's part icons too, whose rated
        // parts' sheets stand on their bars; the session's also from the
        // exterior view's way to the engine, whose sheets lie over the
        // engine's cooling panel.
        const std::vector<const char*> views{"E55A.HLP/76"}, views_and_slot{"E55A.HLP/76", "MHREQ.HLP/82"};
        const bool weekend = key == "weekend";
        std::vector<KnownFaults> faults = {rating_on_bar("text across \"45\"", views_and_slot),
                                           rating_on_bar("text across \"48\"", views_and_slot),
                                           rating_on_bar("text across \"51\"", views_and_slot),
                                           rating_on_bar("text across \"52\"", weekend ? views : views_and_slot),
                                           rating_on_bar("text across \"53\"", views),
                                           sheet_over_caption};
        if (weekend) {
            faults.push_back({sheet_over_views.fault, sheet_over_views.check, {"E55A.HLP/76", "E55B.HLP/79"}});
        } else {
            faults.push_back(sheet_over_views);
            faults.push_back(sheet_over_cooling("text overlap \"Cooling req.\" with \"Cylinders\""));
            faults.push_back(sheet_over_cooling("text overlap \"Requirements 48\" with \"Valves\""));
            faults.push_back(sheet_over_cooling("text overlap \"available 51\" with \"Cubic capacity\""));
        }
        return faults;
    }
    return {};
}

// The data files' widest texts that no screen can show whole, each with
// why: a single word of a field's full length, in a place of one row too
// narrow for it, whose record holds no shorter form (or whose short name
// is what shows). They stay listed for good.
struct AcceptedCase {
    const char* owner;                 // the folder whose screen it is
    std::vector<const char*> places;   // the place keys that find it
    const char* line;
    const char* reason;
};
std::vector<std::string> accepted_widest_cases(const walk::Place& place) {
    static const std::vector<AcceptedCase> all = {
        {"office/", {"hq", "site", "weekend"}, "SPONSOR1.HLP/44 text shortened \"WWWWWWWWWWWWWWWWWWW\"",
         "a sponsor's name of one 31-letter word on a contact's row: a sponsor has no short name, the row one line "
         "between its face and its edge above the campaign's bar"},
        {"stats/", {"hq", "site", "weekend", "session"}, "STAT.HLP/50 text shortened \"WWWWWWWWWWW\"",
         "a driver's short name of 19 letters (the record's narrowest form) in the printout's driver column"},
        {"stats/", {"hq", "site", "weekend", "session"}, "STAT.HLP/50 text shortened \"WWWWWWWWW\"",
         "a team's name of one 19-letter word in the constructors' column: the season's record keeps no short "
         "name of a team"},
        {"stats/", {"hq", "site", "weekend", "session"}, "STAT.HLP/50 text shortened \"WWWWWWW\"",
         "an engine's name of one 19-letter word in the constructors' engine column: an engine has no short name"},
        {"stats/", {"hq", "site", "weekend", "session"}, "STAT.HLP/50 text shortened \"WWWWWWWWWWWW\"",
         "a driver's name of one 19-letter word as the team statistics keep it, in the column of a team's "
         "seasons beside the title mark"},
        {"race/", {"weekend", "session"}, "RTERMINE.HLP/57 text shortened *",
         "the standings' surnames: 19 letters in the list's 78-pixel column, whose rows are one line each"},
        {"race/", {"weekend", "session"}, "WETTER.HLP/24 text shortened \"WWWWWWWWWWWWWW\"",
         "the podium's names are the track file's free texts with no short name; the sheet's rows are full"},
        {"race/", {"weekend", "session"}, "LAPTOP.HLP/44 text shortened \"WWWWWWWWWW\"",
         "the laptop's surnames in the 80 pixels before the car's weight, the caption under them"},
        {"race/", {"weekend", "session"}, "RACE3D.HLP/68 text shortened \"WWWWWWWWWWWW\"",
         "the 3D garage's followed driver in his one-row box over the gaps' boxes"},
        {"race/", {"session"}, "TAKTIK.HLP/62 text shortened \"WWWWWWWWWW\"",
         "the pit box's timing row: the driver's column between the number and the points"},
        {"race/", {"session"}, "QUALIFY.HLP/43 text shortened \"Wwwwwwwwww.\"",
         "the timing monitor's surnames in their 73-pixel column"},
        {"race/", {"session"}, "QUALIFY.HLP/43 text shortened \"WWWwwwwwww.\"",
         "the timing monitor's surnames in their 73-pixel column"},
        {"race/", {"session"}, "QUALIFY.HLP/43 text shortened \"WWWWW.\"",
         "the timing monitor's engines' names in their 40-pixel column: an engine has no short name"},
        {"development/", {"hq", "site"}, "M12.HLP/48 text shortened \"WWWWWWWWW\"",
         "a track's name line, one word of 11 letters, wider than its whole card in the test drive's grid of 17"},
        {"development/", {"hq", "site"}, "M12B.HLP/48 text shortened \"WWWWWWWWW\"",
         "a track's name line, one word of 11 letters, wider than its whole card in the test drive's grid of 17"},
        {"development/", {"site"}, "E24.HLP/157 text shortened \"WWWWWWWWWWWWWWWWWWWWWW\"",
         "an engine's name, one word of 27 letters, on the one row the store's offer list gives a part's name: a "
         "part has no short name"},
        {"development/", {"site", "weekend", "session"}, "E55B.HLP/79 text shortened \"WWWWWWWWWWWWWWWWW\"",
         "the same engine's name on the car views' part card, whose rows under it are fixed in its picture"},
    };
    std::vector<std::string> out;
    for (const AcceptedCase& a : all)
        if (std::find_if(a.places.begin(), a.places.end(), [&](const char* k) { return std::string(k) == place.key; }) !=
            a.places.end())
            out.push_back(a.line);
    return out;
}

// The start's screens hold the widest texts: none found (the team choice's
// panels log no texts for the check to see).
std::vector<std::string> widest_start_faults() { return {}; }

// The screens a listed pair names first: they go last in every run, so
// that what they break does not hide what the others do.
std::vector<std::string> listed_breakers(const std::vector<KnownFaults>& faults) {
    std::vector<std::string> out;
    for (const KnownFaults& f : faults)
        for (const std::string s : f.screens)
            if (const size_t then = s.find(" then "); then != std::string::npos) out.push_back(s.substr(0, then));
    return out;
}

// The pairs of every screen the hub leads to.
constexpr size_t kPairDepth = 99;

// The screens that more than one place's hub leads to (the office's
// screens every hub opens: the accounts, the statistics, the notebook, the
// saved games, the bank and the sponsors, the engineers' and the drivers'
// markets, the rules; and the ramp), each with the places whose walks walk
// it in the sanitizer build. The plain build walks each from every place
// that reaches it. The sanitizer build, the sample of the walk its pass
// plays (tests/test_support.h), walks each screen of the game from one
// place at least: opened, its zones clicked and its way back found there,
// most of the office's from the headquarters, the ramp (whose parts' data
// sheets it opens) from the site. The other places open them and check
// them as they open (their help, dates and right button), but click none
// of their zones. The drivers' market and its offer screen are walked at
// the weekend too; the engineers' market that the site and the weekend
// open (VINGS.HLP/50) is not the headquarters' (ING.HLP/40) and is walked
// at the weekend, where the hub opens it.
struct SharedScreen {
    const char* id;
    std::vector<std::string> places;   // whose walks walk it in the sanitizer build
};
const std::vector<SharedScreen>& shared_screens() {
    static const std::vector<SharedScreen> list = {
        {"BILANZ.HLP/30", {"hq"}},   {"STAT.HLP/50", {"hq"}},      {"ENOTIZ.HLP/66", {"hq"}},
        {"ESAVE.HLP/60", {"hq"}},    {"M12B.HLP/48", {"hq"}},      {"BAORSP.HLP/8", {"hq"}},
        {"BANK.HLP/75", {"hq"}},     {"BANKREQ.HLP/75", {"hq"}},   {"SPONSOR1.HLP/44", {"hq"}},
        {"SPONSOR2.HLP/40", {"hq"}}, {"SPONSOR3.HLP/75", {"hq"}},  {"SPONSOR4.HLP/65", {"hq"}},
        {"VINGS2.HLP/50", {"hq"}},   {"FIAR.HLP/40", {"hq"}},      {"FIA.HLP/40", {"hq"}},
        {"RAMPE.HLP/83", {"site"}},  {"VINGS.HLP/50", {"weekend"}}, {"VFAHRER.HLP/59", {"hq", "weekend"}},
        {"VFAHRER2.HLP/59", {"hq", "weekend"}},
    };
    return list;
}

bool walks_shared(const SharedScreen& s, const walk::Place& place) {
    return std::find(s.places.begin(), s.places.end(), place.key) != s.places.end();
}

// The shared screens whose zones another place clicks.
std::vector<std::string> shared_elsewhere(const walk::Place& place) {
    std::vector<std::string> out;
    for (const SharedScreen& s : shared_screens())
        if (!walks_shared(s, place)) out.push_back(s.id);
    return out;
}

// The shared screens other places walk, in the sanitizer build.
std::vector<std::string> walked_elsewhere(const walk::Place& place) {
    return kSanitizerBuild ? shared_elsewhere(place) : std::vector<std::string>{};
}

// The sanitizer build's walk runs every screen's code under the sanitizers:
// what it finds in the looks of a screen, the plain build's walk finds on
// the same screens from the same data at the same virtual times. It leaves
// out the text check (a fifth of its runs' time) and where help lies, and
// the second look at the dead zones (a quarter of its runs); the listed
// texts count as not walked there. The text check itself runs under the
// sanitizers in its own suites (TextCheck, TextCheckScreens).
walk::CrawlChecks place_checks() {
    walk::CrawlChecks checks;
    if (kSanitizerBuild) {
        checks.texts = false;
        checks.help_cover = false;
        checks.dead_zones_again = false;
    }
    return checks;
}

void walk_place(const walk::Place& place, std::vector<KnownFaults> faults) {
    const std::vector<KnownFaults> texts = text_faults(place);
    faults.insert(faults.end(), texts.begin(), texts.end());
    walk::Walker w;
    walk::Crawl c = walk::crawl_place(w, place, walked_elsewhere(place), place_checks());
    // The shared screens this place walks for the others are among the
    // screens it walked: otherwise the sanitizer build walks them nowhere.
    for (const SharedScreen& s : shared_screens()) {
        if (!walks_shared(s, place)) continue;
        const auto walked = std::find_if(c.screens.begin(), c.screens.end(),
                                         [&](const walk::Screen& t) { return t.id == s.id && !t.skipped && !t.elsewhere; });
        EXPECT_NE(walked, c.screens.end()) << place.key << " walks " << s.id << " for the other places, but did not reach it";
    }
    // The pairs play in the plain build only: in the sanitizer build, where
    // each of their few hundred runs of the game costs several times as
    // much, every screen is opened and clicked through once (the listed
    // pairs count as not walked there).
    if (!kSanitizerBuild) walk::walk_pairs(w, place, c, listed_breakers(faults), kPairDepth);
    for (const std::string& n : c.notes) std::printf("not walked: %s\n", n.c_str());
    for (const std::string& id : c.left_elsewhere) std::printf("opened, its zones clicked from another place: %s\n", id.c_str());
    std::printf("%s: %zu screens, %d screens in pairs, %d pairs opened (%d led elsewhere), %d runs, %lld ticks\n",
                place.key, c.screens.size() - 1, c.pair_screens, c.pairs, c.pairs_elsewhere, c.runs,
                static_cast<long long>(w.ticks));
    if (std::getenv("WALK_VERBOSE"))
        for (const walk::Screen& s : c.screens) {
            std::printf("%s from %s home %s\n", s.id.c_str(), s.parent.c_str(), s.home_kind.c_str());
            for (const walk::ZoneOutcome& o : s.outcomes)
                std::printf("    %c%d -> %s %d\n", o.zone.table, o.zone.id, o.to.c_str(), o.reacted);
        }
    // A screen another place walks may not even open here (the screen that
    // opens it has its zones clicked there only): its listed lines count as
    // not walked here too.
    for (const std::string& id : walked_elsewhere(place))
        if (std::find(c.left_elsewhere.begin(), c.left_elsewhere.end(), id) == c.left_elsewhere.end())
            c.left_elsewhere.push_back(id);
    walk::expect_failures(c, expand_listed(listed_lines(place, faults), c.failures), place.key);
}

} // namespace

TEST(WalkHeadquarters, EveryScreenAndEveryPair) {
    walk_place(walk::headquarters_place(), {});
}

TEST(WalkSite, EveryScreenAndEveryPair) {
    walk_place(walk::site_place(), {});
}

TEST(WalkWeekend, EveryScreenAndEveryPair) {
    walk_place(walk::weekend_place(), {});
}

namespace {

// Every screen of the place once more, the game's data files holding the
// widest texts their records hold (tests/widest_names_support.h): every
// text of every driver, engineer, team, engine, track, sponsor and
// supplier as many "W" as its field holds. The texts show within their
// places, so the text check finds no more than the screens' own geometry
// makes (the walk's list; pairs are not walked, so a listed case that does
// not show here is no failure).
void walk_place_with_widest_names(const walk::Place& place) {
    // The sanitizer build walks every screen already (above); the names
    // change no code path it would check.
    if (kSanitizerBuild) GTEST_SKIP() << "the looks of the names are the plain build's";
    walk::Walker w;
    write_record_widest_data(w.program.root);
    // A screen every hub opens shows the same records from each: each place
    // checks its texts as it opens, and one place clicks through its states
    // (the place the sanitizer build walks it from). The zones are the plain
    // walk's, whose second look at those that did nothing this walk leaves out.
    walk::CrawlChecks checks;
    checks.dead_zones_again = false;
    walk::Crawl c = walk::crawl_place(w, place, shared_elsewhere(place), checks);
    std::vector<std::string> lines = listed_lines(place, text_faults(place));
    for (const std::string& screen_check : accepted_widest_cases(place))
        lines.push_back(std::string(place.key) + " " + screen_check);
    const std::vector<std::string> listed = expand_listed(lines, c.failures);
    std::printf("%s with the widest names: %zu screens, %d runs\n", place.key, c.screens.size() - 1, c.runs);
    for (size_t i = 0; i < c.failures.size(); ++i)
        if (std::find(listed.begin(), listed.end(), c.failures[i]) == listed.end())
            ADD_FAILURE() << place.key << " with the widest names: " << c.failures[i] << "\n    " << c.reasons[i];
}

} // namespace

TEST(WalkWidestNames, Headquarters) {
    walk_place_with_widest_names(walk::headquarters_place());
}

TEST(WalkWidestNames, Site) {
    walk_place_with_widest_names(walk::site_place());
}

TEST(WalkWidestNames, Weekend) {
    walk_place_with_widest_names(walk::weekend_place());
}

// The weekend's session screens, which the weekend's hub opens only once a
// session runs: the walk from the hub never saw a driver in the pit box.
TEST(WalkWidestNames, Session) {
    walk_place_with_widest_names(walk::session_place());
}

namespace {

// The start's screens before the first hub, each probed once its pieces
// have come in: the main menu, the saved games, and a new game of two
// players (the players slider dragged to two) through the card, the player
// screen, the team choice, the objectives and the multi-player settings;
// the own team in a run of its own.
struct StartScreen {
    const char* name;   // its help file, as the probe names the screen
    std::string reach;  // the lines from the one before to it
};

std::vector<walk::Probe> probe_start_screens(walk::Walker& w, const std::vector<StartScreen>& screens, const char* run) {
    std::string script;
    for (const StartScreen& s : screens) script += s.reach + "probe\n";
    w.program.forget_saves();
    return walk::read_probes(w.program.run(script + "quit\n", "NOVIDEO --max-ticks 200000", run).trace);
}

// The start's screens in two runs: a new game of two players, the own team.
std::vector<std::vector<StartScreen>> start_screen_runs() {
    std::string two_players = "move 130 120\ndown\nwait 2\n";
    for (int x = 150; x <= 290; x += 20) two_players += "move " + std::to_string(x) + " 120\nwait 1\n";
    two_players += "wait 5\nup\nwait 5\n";
    const std::string card = std::string(kStartMenuConfirm) + "wait 260\n";
    const std::vector<StartScreen> new_game = {
        {"HAUPT.HLP", kStartMenuIn},
        {"LADEN.HLP", "click 300 250\nwait 80\n" + card},
        {"HAUPT.HLP", "click 60 437\nwait 250\n"},
        {"SHOWPLAY.HLP", two_players + card},
        {"PLAYER.HLP", card},
        {"TEAMWAHL.HLP", kPlayerScreenTopGroup},
        {"SPZIELE.HLP", std::string(kTeamChoiceConfirm) + card + kPlayerScreenTopGroup + kTeamChoiceConfirm},
        {"MPLAY.HLP", std::string(kObjectivesConfirm) + "wait 250\n"},
    };
    const std::vector<StartScreen> own_team = {
        {"EIGENES.HLP", std::string(kStartMenuIn) + card + "click 300 301\nwait 30\n" + kStartMenuConfirm + "wait 300\n"},
    };
    return {new_game, own_team};
}

} // namespace

TEST(WalkStart, EveryStartScreenRunsWithItsHelp) {
    walk::Walker w;
    const std::vector<std::vector<StartScreen>> runs = start_screen_runs();
    for (const auto* screens : {&runs[0], &runs[1]}) {
        const std::vector<walk::Probe> ps = probe_start_screens(w, *screens, screens == &runs[0] ? "start" : "own-team");
        ASSERT_EQ(ps.size(), screens->size());
        for (size_t i = 0; i < ps.size(); ++i) {
            const walk::Probe& p = ps[i];
            EXPECT_EQ(p.name, (*screens)[i].name) << "screen " << i;
            EXPECT_TRUE(p.running) << p.name;
            EXPECT_TRUE(p.help_on) << p.name;
            EXPECT_FALSE(walk::help_file_rects(w.program.root, p.name).empty()) << p.name;
            EXPECT_EQ(walk::help_mismatch(w.program.root, p), "") << p.name;
        }
    }
}

// The start's screens with the data files' widest texts (the team choice's
// teams, engines and drivers, the own team's): the text check finds no
// more there than the list below.
TEST(WalkWidestNames, StartScreens) {
    if (kSanitizerBuild) GTEST_SKIP() << "the looks of the names are the plain build's";
    walk::Walker w;
    write_record_widest_data(w.program.root);
    const std::vector<std::string> listed = widest_start_faults();
    const std::vector<std::vector<StartScreen>> runs = start_screen_runs();
    for (const auto* screens : {&runs[0], &runs[1]})
        for (const walk::Probe& p : probe_start_screens(w, *screens, screens == &runs[0] ? "start" : "own-team"))
            for (size_t t = 0; t < p.texts.size(); ++t) {
                const std::string line = "start " + p.name + " text " + p.texts[t];
                if (std::find(listed.begin(), listed.end(), line) == listed.end())
                    ADD_FAILURE() << "the start with the widest texts: " << line << "\n    " << p.text_details[t];
            }
}
