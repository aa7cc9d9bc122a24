// A walk through the screens as a player makes it, through the game program
// itself: from a place (a hub reached from a quick start), every screen its
// hot zones open and every screen those screens open by their own zones,
// found by the script's probe of the running screen (its name, the zones its
// loop tests, its help rectangles and date texts). For each screen: it draws,
// a way back (a zone or the right button) leads to where it came from (or
// to another screen that opens it), a click on each zone changes the
// display or traces something, a date moves the clock; then every screen
// again after each other one (pairs).
#pragma once
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "program_run_support.h"

namespace walk {

struct Rect {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
// A hot zone as the probe lists it: 's' the screen's table, 'l' the
// location's (the site's navigation bar), 'p' the status panel's icons.
struct Zone {
    char table = 's';
    int32_t id = 0;
    Rect r;
};
// An element that takes input, as the probe lists it: its list ('s' the
// screen's, 'l' the location's), index, the zone id it answers to, its kind
// ("push", "repeat", "toggle", "click-area", ...) and its click.
struct Control {
    char table = 's';
    int32_t index = 0, id = 0;
    std::string kind;
    int32_t sample = 0, rate = 0, volume = 0;
};
struct DateText {
    Rect day, month;
    bool day_active = false, month_active = false;
};

// One probe of the trace, with the hash line that follows it.
struct Probe {
    std::string name;   // the running screen's name (its help file's)
    int32_t elements = 0, hidden = 0;
    bool help_on = false;
    bool running = false;      // its loop tests its zones (not still being built or passing on)
    std::vector<Zone> zones;   // the screen's and the location's
    std::vector<Zone> panel;
    std::vector<Rect> help;
    std::vector<Control> controls;
    // For each help rectangle, how much the screen draws in it, and the
    // drawn elements it lies over (-1: the probe did not say).
    std::vector<int32_t> help_marks, help_shown;
    std::vector<DateText> dates;
    // The text check's findings on the screen: "KIND "TEXT"[ with "OTHER"]"
    // each, and the same with the ink's place and the figures.
    std::vector<std::string> texts, text_details;
    std::string hash;   // empty: no hash followed
    int64_t lit = -1;
    std::string before;   // the trace's lines since the probe before (samples and music left out)
};
std::vector<Probe> read_probes(const std::string& trace);
// Which screen a probe shows: its name and element count (two screens may
// share a help file: the agency and the negotiation room).
std::string identity(const Probe& p);

// The rectangles of the help file a screen names in the game folder (its
// first 49 records, each pair of edges in order), as the online help takes
// them; none for a name without a file.
std::vector<Rect> help_file_rects(const std::filesystem::path& root, const std::string& name);
// Empty when the probe lists the rectangles its help file holds (or help
// was off), else what differs: a screen that runs without its help, or with
// another screen's.
std::string help_mismatch(const std::filesystem::path& root, const Probe& p);

// Where a player points with online help on, what the probe's screen shows
// him: each live zone (of every table) lies under help rectangles for at
// least half of it, "help-missing Z"; and each help rectangle lies over
// something: a zone it shares at least half of the smaller of the two with,
// a drawn element (an empty list or reading is still the place of one), or
// what the screen draws in it (a few sharp steps between neighbouring
// pixels: a button, a text, a drawing); else it pops up over nothing (blank
// paper where a hidden arrow was), "help-over-nothing "TITLE"" by its title
// in the help file. An element hidden is nothing, whatever its zone and
// help say. A panel opened over others is what the screen shows there:
// the help beneath it is judged by it. Each finding as the walk's check
// names it, with its detail. Nothing while help is off.
struct HelpFinding {
    std::string check, detail;
};
std::vector<HelpFinding> help_cover_findings(const std::filesystem::path& root, const Probe& p);

struct Click {
    int32_t x = 0, y = 0;
    bool right = false;
};
// The middle of a zone as a click's pointer position (the hit point is one
// pixel further).
Click click_in(const Rect& r);
std::string click_line(const Click& c);

// A place screens open from: a hub, reached by a script from a quick start.
struct Place {
    const char* key;      // "hq", "site", "weekend": the failures' first word
    const char* hub;      // the hub's screen name
    std::string reach;    // script lines from the start to the hub, settled
    bool dates_move;      // outside the weekend a date text moves the clock
    // The hub's zones that lead to another place (its own screens are walked
    // from there).
    std::vector<int32_t> other_places;
};
const Place& headquarters_place();
const Place& site_place();
const Place& weekend_place();
// The weekend with its first training running, its "GARAGE" screen the
// hub: the screens only a running session opens (the pit box with the cars
// in their boxes, the timing monitor's rows of the session).
const Place& session_place();

// What a click on a zone of a screen led to.
struct ZoneOutcome {
    Zone zone;
    std::string to;   // the identity after the click
    bool reacted = false;
};

struct Screen {
    std::string id, name;
    std::vector<Click> path;   // from the hub
    // The path with the clicks before it in the run that found the screen
    // (a screen some of them prepared), tried when the path alone opens
    // another one.
    std::vector<Click> long_path;
    // Other ways found to it, tried in turn when the path opens another screen.
    std::vector<std::vector<Click>> alternatives;
    std::string parent;        // the identity it was opened from
    // The other screens found to open it: a screen a jump opens over
    // another (the car views over the hall, from the store or the loading)
    // goes back to any of them.
    std::set<std::string> openers;
    size_t depth = 0;          // screens opened on the way from the hub, itself counted
    Probe open;                // opened first in its own run
    std::vector<ZoneOutcome> outcomes;
    Click home;                // a click that leaves for the hub or the parent
    bool has_home = false;
    bool skipped = false;      // its path opens another screen when taken again
    bool elsewhere = false;    // another place's walk clicks its zones
    std::string home_kind;     // "hub", "parent", "passage" (to the hub through another screen) or "place" (another place's hub)
};

// A screen opened by a zone of another (a room's navigation button, a
// screen's button to the next), as it showed.
struct Arrival {
    std::string from, to;
    Zone zone;
    Probe seen;
    std::string after;   // the first screen the run had been to before (not the hub, nor the way to from)
};

// What a walk checks beyond opening each screen, clicking its zones, finding
// its way back and looking at its help file, dates, right button and drawing.
// A check left out leaves the failures it would find unwalked: listed ones
// count as neither passing nor failing.
struct CrawlChecks {
    // The text check's findings ("text ..."), on each screen as it opens and
    // after each click that kept it: the walk's runs log their texts.
    bool texts = true;
    // Where help lies over the zones and over what the screen draws
    // ("help-missing", "help-over-nothing": help_cover_findings).
    bool help_cover = true;
    // Each zone that changed nothing clicked and dragged again on the screen
    // opened afresh ("zone Z dead"): a quarter of a walk's runs.
    bool dead_zones_again = true;
};

// The walk's result for one place: its screens, what failed (one line each,
// "<place> <screen> <check>[ <detail>]") with the reason for each, and the
// program runs it took.
struct Crawl {
    Probe hub;
    std::vector<Screen> screens;
    std::vector<Arrival> arrivals;
    std::vector<std::string> failures;
    std::vector<std::string> reasons;
    // What the walk could not check (a path the world's changes lead
    // elsewhere, a screen it cannot come back to): printed, not failures.
    std::vector<std::string> notes;
    int runs = 0;
    std::vector<std::string> tried_alone;   // the screens opened alone before the pairs
    std::vector<std::string> paired;        // and of them those the pairs open
    int pair_screens = 0;   // the screens the pairs open and leave
    int pairs = 0;          // the screens opened after another one
    int pairs_elsewhere = 0;   // of them, paths that led elsewhere in a changed world
    // The screens found here whose zones another place's walk clicks: each
    // is opened and checked as it opens, its way back found, nothing more.
    std::vector<std::string> left_elsewhere;
    CrawlChecks checks;   // those this walk made
    void fail(const std::string& line, const std::string& why);
};

// A run of the program that holds after the lines every run of a walk
// begins with (the place's way from the start to its hub) and plays each
// later run's other lines in a process forked from it (the script's
// `serve`, platform/run_server.h): the same run, to the same trace, as a
// run of the whole script, without starting the program and reaching the
// hub again. The SAVE folder is put back as the lines before left it for
// each run.
struct RunServer {
    std::string prefix;
    int pid = -1;
    int requests = -1, answers = -1;
    bool failed = false;   // it did not start or ended early: runs start the program again
    std::filesystem::path console;   // the serving run's, which each run's begins with
    std::vector<std::pair<std::filesystem::path, std::string>> saves;   // SAVE as the prefix left it
    // Ends the serving run and forgets it.
    void stop();
    ~RunServer() { stop(); }
};

// A walk's runs end (exit code 3) once they pass this many ticks.
constexpr int64_t kWalkRunTicks = 400000;

// The player's program in its own folder: the game folder, a watchdog for a
// loop that stops time, a bound on ticks; every run starts from new saves.
struct Walker {
    Program program;
    int runs = 0;
    int64_t ticks = 0;   // the virtual time all runs took
    RunServer server;
    Walker();
    ProgramRun run(const std::string& script, const char* name) { return run_limited(script, name, kWalkRunTicks); }
    // The run ends (exit code 3) once it passes max_ticks.
    ProgramRun run_limited(const std::string& script, const char* name, int64_t max_ticks);
    // The runs that begin with these lines are served from one run that
    // played them (WALK_UNSERVED=1 starts each run afresh).
    void serve_from(const std::string& prefix);
    // Whether the runs log their texts for the text check (they do unless
    // told otherwise): a run that does not is cheaper by a fifth.
    void check_texts(bool on);

private:
    bool start_server(const char* name);
    bool served_run(const std::string& script, const std::string& name, ProgramRun& out);
};

// The script lines that open the screen from the start (the place's hub
// reached, message boxes answered, the screen's path clicked).
std::string open_script(const Place& place, const Screen& screen);

// Every screen of the place and its checks; the screens named in elsewhere
// (by identity) only as they open, their zones left to another place's walk.
Crawl crawl_place(Walker& walker, const Place& place, const std::vector<std::string>& elsewhere = {},
                  const CrawlChecks& checks = {});
// Each screen after every other: one run per first screen A that then opens
// every other screen B in turn (the screens that break others last), each B
// compared with its first opening; only screens at most max_depth screens
// from the hub. Its runs leave the text check out (the walker's runs after
// it too).
void walk_pairs(Walker& walker, const Place& place, Crawl& crawl, const std::vector<std::string>& breakers,
                size_t max_depth);

// The failures that are not listed and the listed ones that no longer fail;
// both are faults of the test run (the list only shrinks).
void expect_failures(const Crawl& crawl, const std::vector<std::string>& listed, const char* what);

} // namespace walk
