#include "program_walk_support.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <map>
#include <set>
#include <sstream>

#include "engine/help_record.h"
#include "race/garage_session_layout.h"
#include "weekend_script_support.h"

namespace walk {

namespace {

// Every message box is answered with its left button (Cancel, No) a moment
// after it shows: a walk never quits the game or erases anything by a box.
constexpr const char* kAnswerBoxes = "on_picture 0x26F754 30 264 230\n";
// Ticks after a click that opens a screen (the hub fades out, the screen
// is built and fades in) and after a click on a screen's zone.
constexpr int kOpenWait = 50;
constexpr int kClickWait = 40;
// The most screens a place may lead to and runs one screen may take: a walk
// that finds more has lost its way.
constexpr size_t kMaxScreens = 90;
constexpr int kMaxRunsPerScreen = 40;

// The hubs: a zone that leads to one of them leaves the place's screens.
const char* const kHubNames[] = {"ORGBUERO.HLP", "ENTBUERO.HLP", "RENBUERO.HLP", "START.HLP"};

// The screens the right button does not leave by their Parts: the offer
// screens and the negotiation room (the agency's room with its own count
// of elements).
bool keeps_right_button(const std::string& id) {
    for (const char* name : {"SPONSOR3.HLP/", "SPONSOR4.HLP/", "SPONSOR5.HLP/", "LOCA1.HLP/44", "LOCA1V.HLP/44"})
        if (id.rfind(name, 0) == 0) return true;
    return false;
}

// The elements a screen's own state hides, by its Part: the part-slot
// requester shows its value buttons (angle, setting) for the wings and the
// suspension only, and the timing monitor hides the session's name and
// hours while a session runs (the panel bar has their place). A screen
// opened with up to that many more or fewer hidden is not half drawn.
int32_t hidden_by_state(const std::string& name) {
    if (name == "MHREQ.HLP" || name == "QUALIFY.HLP") return 2;
    return 0;
}

bool half_drawn(const std::string& name, int32_t hidden, int32_t first) {
    return std::abs(hidden - first) > hidden_by_state(name);
}

// A way back that passes another screen on its way to the hub, by the
// Parts: the end of a session (one the overview runs without the player,
// or one watched to its end) shows the timing monitor, whose right button
// leads to the hub (which opens the weekend's overview).
// Such a way moves the weekend on a session: the screen and those opened
// from it are not walked in pairs (a run of them would reach the race).
bool passes_to_hub(const Probe& after) {
    return after.name == "QUALIFY.HLP" && after.before.find(" ends at session time ") != std::string::npos;
}

bool is_hub_name(const std::string& name) {
    return std::find(std::begin(kHubNames), std::end(kHubNames), name) != std::end(kHubNames);
}

std::vector<std::string> split_words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> w;
    std::string x;
    while (in >> x) w.push_back(x);
    return w;
}

int32_t to_int(const std::string& s) { return static_cast<int32_t>(std::strtol(s.c_str(), nullptr, 10)); }

Rect rect_at(const std::vector<std::string>& w, size_t at) {
    return {to_int(w[at]), to_int(w[at + 1]), to_int(w[at + 2]), to_int(w[at + 3])};
}

bool inside(const Rect& r, int32_t x, int32_t y) { return r.x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2; }

std::string path_lines(const std::vector<Click>& path) {
    std::string s;
    for (const Click& c : path) s += click_line(c) + "wait " + std::to_string(kOpenWait) + "\n";
    return s;
}

std::string zone_label(const Zone& z) { return std::string(1, z.table) + std::to_string(z.id); }

// A point where the right button finds no help rectangle and no zone of any
// table (the pointer's hit point is one pixel further): where it leaves.
bool find_free_point(const Probe& p, Click& out) {
    for (int32_t y = 200; y < 470; y += 7)
        for (int32_t x = 10; x < 630; x += 7) {
            bool taken = false;
            for (int32_t d = 0; d <= 1 && !taken; ++d) {
                for (const Rect& r : p.help) taken = taken || inside(r, x + d, y + d);
                for (const Zone& z : p.zones) taken = taken || inside(z.r, x + d, y + d);
                for (const Zone& z : p.panel) taken = taken || inside(z.r, x + d, y + d);
            }
            if (!taken) {
                out = {x, y, true};
                return true;
            }
        }
    for (int32_t y = 5; y < 200; y += 7)
        for (int32_t x = 10; x < 630; x += 7) {
            bool taken = false;
            for (const Rect& r : p.help) taken = taken || inside(r, x, y) || inside(r, x + 1, y + 1);
            for (const Zone& z : p.zones) taken = taken || inside(z.r, x, y) || inside(z.r, x + 1, y + 1);
            for (const Zone& z : p.panel) taken = taken || inside(z.r, x, y) || inside(z.r, x + 1, y + 1);
            if (!taken) {
                out = {x, y, true};
                return true;
            }
        }
    return false;
}

// Back from wherever the last click led: each known screen on the way
// takes its home click (the deepest first); then, from the hub, the path
// opens the screen named stay again. Nothing happens while that screen runs.
std::string return_lines(const Crawl& crawl, const Place& place, const std::string& stay,
                         const std::vector<Click>& reopen, bool fallback) {
    // A name two screens with different ways home share (a picture without
    // a help file of its own) cannot say which way to take.
    auto ambiguous = [&](const Screen& t) {
        for (const Screen& u : crawl.screens)
            if (u.name == t.name && u.has_home && (u.home.x != t.home.x || u.home.y != t.home.y)) return true;
        return false;
    };
    std::vector<const Screen*> order;
    for (const Screen& t : crawl.screens)
        if (t.has_home && t.home_kind != "place" && t.name != stay && t.name != place.hub && !ambiguous(t))
            order.push_back(&t);
    std::stable_sort(order.begin(), order.end(),
                     [](const Screen* a, const Screen* b) { return a->path.size() > b->path.size(); });
    std::string out = "unless_screen " + stay + "\n";
    // Twice: a way home that passes another screen (the garage's through
    // the timing monitor) takes that one's way home after it.
    std::string homes;
    for (int pass = 0; pass < 2; ++pass)
        for (const Screen* t : order)
            homes += "if_screen " + t->name + "\n" + click_line(t->home) + "wait " + std::to_string(kOpenWait) + "\nend\n";
    out += homes;
    // A screen the walk does not know yet: its right button with the help
    // off (H switches it off and on again), which leaves most screens. Where
    // that leads to a known screen (the set-up's pages lead to the garage),
    // its way home goes on to the hub, so that the run comes back to the
    // screen it walks instead of ending there.
    if (fallback)
        out += std::string("unless_screen ") + place.hub + "\nunless_screen " + stay + "\nkey H\nclick 1 1 right\nwait " +
               std::to_string(kOpenWait) + "\nkey H\nend\nend\n" + homes;
    if (!reopen.empty()) out += std::string("if_screen ") + place.hub + "\n" + path_lines(reopen) + "end\n";
    return out + "end\n";
}

struct CrawlState {
    Walker& walker;
    const Place& place;
    Crawl& crawl;
    std::set<std::string> known;   // identities found so far
    std::vector<std::string> elsewhere;   // the screens another place's walk walks

    std::string return_to(const Screen& s) const { return return_lines(crawl, place, s.name, s.path, true); }

    std::string where(const std::string& id) const { return std::string(place.key) + " " + id; }

    // What kind of place a click led to, seen from screen s.
    std::string judge(const Screen& s, const Probe& after) const {
        const std::string id = identity(after);
        if (!after.running) return "unsettled";
        if (id == s.id) return "stays";
        if (after.name == place.hub) return "hub";
        if (passes_to_hub(after)) return "passage";
        if (is_hub_name(after.name)) return "place";
        if (id == s.parent || s.openers.count(id)) return "parent";
        return "screen";
    }

    void add_screen(const Screen& from, const Click& c, const std::vector<Click>& before, const Probe& after) {
        const std::string id = identity(after);
        if (is_hub_name(after.name) || crawl.screens.size() >= kMaxScreens) return;
        std::vector<Click> way = from.path;
        way.insert(way.end(), before.begin(), before.end());
        way.push_back(c);
        if (known.count(id)) {
            // Another way to a screen found already: kept for when the first
            // way no longer opens it.
            for (Screen& u : crawl.screens) {
                if (u.id != id) continue;
                if (u.alternatives.size() < 3) u.alternatives.push_back(way);
                u.openers.insert(from.id);
            }
            return;
        }
        known.insert(id);
        Screen t;
        t.id = id;
        t.name = after.name;
        t.path = from.path;
        t.path.push_back(c);
        if (!before.empty()) {
            t.long_path = from.path;
            t.long_path.insert(t.long_path.end(), before.begin(), before.end());
            t.long_path.push_back(c);
        }
        t.parent = from.id;
        t.depth = from.depth + 1;
        if (std::find(elsewhere.begin(), elsewhere.end(), id) != elsewhere.end()) {
            t.elsewhere = true;
            crawl.left_elsewhere.push_back(id);
        }
        t.open = after;   // until its own run opens it
        crawl.screens.push_back(t);
    }

    void note_run_end(const Screen& s, const ProgramRun& r, const char* during) {
        std::string tail = r.trace.size() > 600 ? r.trace.substr(r.trace.size() - 600) : r.trace;
        crawl.fail(where(s.id) + " run-ended",
                   std::string("the run ended ") + during + " with code " + std::to_string(r.code) + ": " + r.out +
                       "\n... " + tail);
    }

    void note_home(Screen& me, const Click& c, const std::string& kind);
    void sweep(size_t index, const std::vector<Zone>& zones);
    void search_home(size_t index);
    void recheck_dead(size_t index);
    void try_choices(size_t index);
    void explore(size_t index);
};

// The best way back: to the hub, else to the screen it came from, else to
// the hub through another screen (a passage), else to another place.
void CrawlState::note_home(Screen& me, const Click& c, const std::string& kind) {
    auto rank = [](const std::string& k) {
        return k == "hub" ? 4 : k == "parent" ? 3 : k == "passage" ? 2 : k == "place" ? 1 : 0;
    };
    if (rank(kind) <= rank(me.home_kind)) return;
    me.home = c;
    me.has_home = true;
    me.home_kind = kind;
}

// The screen's zones in order, each clicked once: a click that leaves is
// followed by the way back; a run that cannot come back ends and the next
// run goes on from there. The first run also clicks the dates and the right
// button.
void CrawlState::sweep(size_t index, const std::vector<Zone>& zones) {
    const bool is_hub = index == 0;
    size_t next = 0;
    bool first = true;
    // A screen found in a run that had switched online help off (the
    // options' toggle) was probed without its help rectangles: the point
    // for the right button is found on the screen opened in a run of its own.
    if (!is_hub && !crawl.screens[index].open.help_on) {
        const Screen& s = crawl.screens[index];
        const ProgramRun r = walker.run(open_script(place, s) + "probe\nhash\n", place.key);
        ++crawl.runs;
        const std::vector<Probe> ps = read_probes(r.trace);
        if (!ps.empty() && identity(ps.front()) == s.id) crawl.screens[index].open = ps.front();
    }
    for (int attempt = 0; attempt < kMaxRunsPerScreen; ++attempt) {
        const Screen s = crawl.screens[index];   // a copy: children are added while it is used
        const std::string back = return_to(s);
        std::string script = open_script(place, s) + "probe\nhash\n";
        std::vector<Click> dates;
        Click free_point;
        bool has_free = false;
        if (first) {
            if (place.dates_move)
                for (const DateText& d : s.open.dates)
                    if (d.day_active) dates.push_back(click_in(d.day));
            for (const Click& c : dates)
                script += click_line(c) + "wait " + std::to_string(kClickWait) + "\nprobe\nhash\n" + back;
            // The right button's probe, and a later one for a screen that
            // was still passing on to the next.
            if (!is_hub && (has_free = find_free_point(s.open, free_point)))
                script += click_line(free_point) + "wait " + std::to_string(kOpenWait) + "\nprobe\nhash\nwait " +
                          std::to_string(kOpenWait) + "\nprobe\nhash\n" + back;
        }
        for (size_t j = next; j < zones.size(); ++j) {
            const Click c = click_in(zones[j].r);
            script += "move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\nwait 3\nprobe\nhash\n" +
                      click_line(c) + "wait " + std::to_string(kClickWait) + "\nprobe\nhash\n" + back;
        }
        const ProgramRun r = walker.run(script, place.key);
        ++crawl.runs;
        const std::vector<Probe> ps = read_probes(r.trace);
        size_t at = 0;
        if (ps.empty()) {
            note_run_end(s, r, "before the screen opened");
            return;
        }
        const Probe& open = ps[at++];
        // The first screen other than this one, the hub and the screens it
        // was opened from that the run has been to: what it leaves behind
        // shows in the screens opened after it.
        std::string first_elsewhere;
        if (first) {
            Screen& me = crawl.screens[index];
            if (identity(open) != me.id) {
                if (!me.long_path.empty()) {
                    me.path = me.long_path;
                    me.long_path.clear();
                    continue;
                }
                if (!me.alternatives.empty()) {
                    me.path = me.alternatives.front();
                    me.alternatives.erase(me.alternatives.begin());
                    continue;
                }
                crawl.notes.push_back(where(me.id) + ": opened again by its path it is " + identity(open) +
                                      " (the world changed): not walked");
                me.skipped = true;
                return;
            }
            me.open = open;
            if (open.lit == 0) crawl.fail(where(me.id) + " black", "the screen shows nothing after it opened");
            if (const std::string m = help_mismatch(walker.program.root, open); !m.empty())
                crawl.fail(where(me.id) + " help", m);
            for (size_t t = 0; t < open.texts.size(); ++t)
                crawl.fail(where(me.id) + " text " + open.texts[t], open.text_details[t]);
            if (crawl.checks.help_cover)
                for (const HelpFinding& f : help_cover_findings(walker.program.root, open))
                    crawl.fail(where(me.id) + " " + f.check, f.detail);
            for (size_t d = 0; d < dates.size() && at < ps.size(); ++d)
                if (ps[at++].before.find(" clock +24 hours") == std::string::npos)
                    crawl.fail(where(me.id) + " date", "a click on the date's day does not move the clock");
            if (place.dates_move)
                for (const DateText& d : open.dates)
                    if (!d.day_active || !d.month_active)
                        crawl.fail(where(me.id) + " date", "the screen shows a date whose day or month takes no click");
            // The offer screens and the negotiation room take no right button
            // (their own buttons end them).
            const bool right_leaves = !is_hub && !keeps_right_button(me.id);
            if (right_leaves && !has_free)
                crawl.fail(where(me.id) + " right-button",
                           "the help rectangles and zones leave no point where the right button could leave");
            if (has_free && at + 1 < ps.size()) {
                std::string kind = judge(me, ps[at]);
                if (kind == "unsettled") kind = judge(me, ps[at + 1]);
                at += 2;
                if (kind == "screen") first_elsewhere = identity(ps[at - 2]);
                if (kind == "stays" && right_leaves)
                    crawl.fail(where(me.id) + " right-button", "a right click outside its zones and help stays on it");
                note_home(me, free_point, kind);
            }
        }
        first = false;
        // The clicks since the screen was opened that kept it: a screen
        // found after them is opened again through them too.
        std::vector<Click> since_open;
        std::string elsewhere = first_elsewhere;
        size_t j = next;
        for (; j < zones.size(); ++j) {
            if (at + 1 >= ps.size()) {
                if (r.code != 0) note_run_end(s, r, "while clicking its zones");
                return;
            }
            const Probe& pre = ps[at];
            const Probe& after = ps[at + 1];
            if (identity(pre) != s.id) break;
            at += 2;
            ZoneOutcome o;
            o.zone = zones[j];
            o.to = identity(after);
            const std::string kind = judge(s, after);
            const Click c = click_in(zones[j].r);
            if (kind == "stays") {
                // The state the click left (a sponsor courted, a list
                // turned) has its texts checked as the screen opened has.
                for (size_t t = 0; t < after.texts.size(); ++t)
                    crawl.fail(where(s.id) + " text " + after.texts[t],
                               after.text_details[t] + " (after a click on zone " + zone_label(zones[j]) + ")");
                if (crawl.checks.help_cover)
                    for (const HelpFinding& f : help_cover_findings(walker.program.root, after))
                        crawl.fail(where(s.id) + " " + f.check,
                                   f.detail + " (after a click on zone " + zone_label(zones[j]) + ")");
                o.reacted = after.hash != pre.hash || after.before.find_first_not_of(" \n") != std::string::npos;
                // A click that moved the clock changed the world: the
                // screens found after it are not opened through it.
                if (o.reacted && after.before.find(" clock +") == std::string::npos) since_open.push_back(c);
            } else {
                o.reacted = true;
                note_home(crawl.screens[index], c, kind);
                // Adding a screen may move the list: the screen is taken by its index again.
                if (kind == "screen") {
                    add_screen(crawl.screens[index], c, since_open, after);
                    crawl.arrivals.push_back({s.id, identity(after), zones[j], after, elsewhere});
                    if (elsewhere.empty()) elsewhere = identity(after);
                }
                since_open.clear();
            }
            crawl.screens[index].outcomes.push_back(o);
        }
        if (j >= zones.size()) return;
        // A zone the walk could not come back to after the one before: the
        // next run starts with it; a run that cannot reach its first zone
        // skips it.
        if (j == next) {
            crawl.notes.push_back(where(s.id) + ": the walk cannot come back to click zone " + zone_label(zones[j]));
            ++j;
        }
        next = j;
        if (next >= zones.size()) return;
    }
    crawl.notes.push_back(where(crawl.screens[index].id) + ": the walk gave up on its zones after many runs");
}

// A screen with no way back found by the sweep (where one zone may have
// opened a panel over the next): each zone that kept it clicked alone on
// the screen as it opens.
void CrawlState::search_home(size_t index) {
    const Screen s = crawl.screens[index];
    for (const ZoneOutcome& o : s.outcomes) {
        if (o.to != s.id) continue;
        const Click c = click_in(o.zone.r);
        const ProgramRun r = walker.run(open_script(place, s) + click_line(c) + "wait " +
                                            std::to_string(kOpenWait) + "\nprobe\nhash\n",
                                        place.key);
        ++crawl.runs;
        const std::vector<Probe> ps = read_probes(r.trace);
        if (ps.empty()) continue;
        const std::string kind = judge(s, ps.back());
        note_home(crawl.screens[index], c, kind);
        if (crawl.screens[index].has_home) return;
    }
}

// The zones that changed nothing in the sweep, each clicked again on the
// screen just opened (left and opened again between them): a zone an
// earlier click covered with a panel is not dead.
void CrawlState::recheck_dead(size_t index) {
    const Screen s = crawl.screens[index];
    std::vector<Zone> dead;
    for (const ZoneOutcome& o : s.outcomes)
        if (!o.reacted) dead.push_back(o.zone);
    if (dead.empty()) return;
    const bool is_hub = index == 0;
    if (!is_hub && s.home_kind != "hub" && s.home_kind != "parent") {
        crawl.notes.push_back(where(s.id) + ": no way back to click again its zones that did nothing");
        return;
    }
    const std::string back = return_to(s);
    std::string script = open_script(place, s);
    for (size_t i = 0; i < dead.size(); ++i) {
        if (i > 0 && !is_hub) script += click_line(s.home) + "wait " + std::to_string(kOpenWait) + "\n" + back;
        // A click, then a drag from the zone's middle (a slider's knob
        // takes no click but follows the pointer).
        const Click c = click_in(dead[i].r);
        const std::string x = std::to_string(c.x), y = std::to_string(c.y);
        script += "move " + x + " " + y + "\nwait 3\nprobe\nhash\n" + click_line(c) + "wait " +
                  std::to_string(kClickWait) + "\nmove " + x + " " + y + "\ndown\nwait 3\nmove " +
                  std::to_string(c.x + 24) + " " + std::to_string(c.y + 24) + "\nwait 5\nup\nwait 20\nprobe\nhash\n" + back;
    }
    const ProgramRun r = walker.run(script, place.key);
    ++crawl.runs;
    const std::vector<Probe> ps = read_probes(r.trace);
    for (size_t i = 0; i < dead.size(); ++i) {
        if (2 * i + 1 >= ps.size() || identity(ps[2 * i]) != s.id) {
            crawl.notes.push_back(where(s.id) + ": the walk cannot open it again to click its zones that did nothing, from " +
                                  zone_label(dead[i]) + " on");
            return;
        }
        const Probe& pre = ps[2 * i];
        const Probe& after = ps[2 * i + 1];
        if (identity(after) == s.id && after.hash == pre.hash &&
            after.before.find_first_not_of(" \n") == std::string::npos)
            crawl.fail(where(s.id) + " zone " + zone_label(dead[i]) + " dead",
                       "a click or a drag on the zone changes nothing on the screen and traces nothing");
    }
}

// A small screen's choices: each zone that kept it (a choice of a dialog),
// then each zone that left it (its OK). What opens is walked too.
void CrawlState::try_choices(size_t index) {
    const Screen s = crawl.screens[index];
    std::vector<Zone> kept, leaving;
    for (const ZoneOutcome& o : s.outcomes) {
        if (o.to == s.id && o.reacted) kept.push_back(o.zone);
        else if (o.to != s.id) leaving.push_back(o.zone);
    }
    if (index == 0 || s.outcomes.size() > 8 || kept.empty() || leaving.empty()) return;
    const std::string back = return_to(s);
    std::string script = open_script(place, s);
    std::vector<std::pair<Click, Click>> tried;
    for (const Zone& k : kept)
        for (const Zone& l : leaving) {
            tried.push_back({click_in(k.r), click_in(l.r)});
            script += click_line(tried.back().first) + "wait " + std::to_string(kClickWait) + "\n" +
                      click_line(tried.back().second) + "wait " + std::to_string(kOpenWait) + "\nprobe\nhash\n" + back;
        }
    const ProgramRun r = walker.run(script, place.key);
    ++crawl.runs;
    const std::vector<Probe> ps = read_probes(r.trace);
    for (size_t i = 0; i < tried.size() && i < ps.size(); ++i)
        if (judge(s, ps[i]) == "screen") add_screen(crawl.screens[index], tried[i].second, {tried[i].first}, ps[i]);
    // A screen found so is opened through its choice.
    for (Screen& t : crawl.screens)
        if (!t.long_path.empty() && t.parent == s.id && t.path.size() == s.path.size() + 1) {
            t.path = t.long_path;
            t.long_path.clear();
        }
}

void CrawlState::explore(size_t index) {
    const bool is_hub = index == 0;
    std::vector<Zone> zones;
    for (const Zone& z : crawl.screens[index].open.zones)
        if (!is_hub || z.table != 's' ||
            std::find(place.other_places.begin(), place.other_places.end(), z.id) == place.other_places.end())
            zones.push_back(z);
    const size_t children = crawl.screens.size();
    // A screen another place's walk walks is opened, its texts, help, dates
    // and right button checked, its way back found; its zones are clicked
    // there.
    if (crawl.screens[index].elsewhere) {
        sweep(index, {});
        return;
    }
    sweep(index, zones);
    try_choices(index);
    if (!is_hub && !crawl.screens[index].has_home) search_home(index);
    // A screen whose way back leads to another place is that place's: the
    // screens it opens are walked from there.
    if (crawl.screens[index].home_kind == "place") {
        for (size_t i = children; i < crawl.screens.size(); ++i) known.erase(crawl.screens[i].id);
        crawl.screens.resize(children);
        return;
    }
    if (crawl.checks.dead_zones_again) recheck_dead(index);
}

// The screens that take their clicks by place, not through zones their loop
// tests: the places the walk clicks as their zones ('x').
template <typename Box>
void add_placed(std::vector<Zone>& zones, const Box& b) {
    zones.push_back({'x', static_cast<int32_t>(zones.size() + 1), {b.x, b.y, b.x + b.w - 1, b.y + b.h - 1}});
}

std::vector<Zone> placed_zones(const std::string& name) {
    std::vector<Zone> z;
    if (name == "GARAGE.HLP") {
        for (const auto& b : garage_layout::kInfoButtons) add_placed(z, b);
        add_placed(z, garage_layout::kExitDoor);
        for (const auto& b : garage_layout::kCars) add_placed(z, b);
    }
    return z;
}

// "probe text KIND X1 Y1 X2 Y2 "TEXT" FIGURES": the finding's key is its
// kind and text (and the other text of an overlap), the place and figures
// its detail.
void add_text_finding(Probe& p, const std::string& rest) {
    const size_t kind_at = rest.find("text ") + 5;
    const size_t kind_end = rest.find(' ', kind_at);
    const std::string kind = rest.substr(kind_at, kind_end - kind_at);
    const size_t q1 = rest.find('"');
    std::string key = kind;
    if (q1 != std::string::npos) {
        const size_t q2 = rest.find('"', q1 + 1);
        key += " " + rest.substr(q1, q2 - q1 + 1);
        const size_t with = rest.find(" with \"", q2);
        if (with != std::string::npos) key += rest.substr(with, rest.find('"', with + 7) - with + 1);
    }
    if (std::find(p.texts.begin(), p.texts.end(), key) != p.texts.end()) return;
    p.texts.push_back(key);
    p.text_details.push_back(rest.substr(kind_at));
}

} // namespace

std::vector<Probe> read_probes(const std::string& trace) {
    std::vector<Probe> out;
    Probe cur;
    std::string events;
    bool in_probe = false, hash_due = false;
    std::istringstream in(trace);
    std::string line;
    while (std::getline(in, line)) {
        const size_t sp = line.find(' ');
        if (sp == std::string::npos) continue;
        const std::string rest = line.substr(sp + 1);
        // Only the probe's and the hash's lines are taken apart word by
        // word; of the rest (most of a trace) the first word tells enough.
        const size_t kind_at = rest.find_first_not_of(" \t\n\v\f\r");
        if (kind_at == std::string::npos) continue;
        const std::string kind = rest.substr(kind_at, rest.find_first_of(" \t\n\v\f\r", kind_at) - kind_at);
        const std::vector<std::string> w = kind == "probe" || kind == "hash" ? split_words(rest) : std::vector<std::string>{};
        if (kind == "probe" && w.size() >= 2) {
            if (w[1] == "screen" && w.size() >= 9) {
                cur = Probe{};
                cur.name = w[2];
                cur.elements = to_int(w[4]);
                cur.hidden = to_int(w[6]);
                cur.help_on = w[8] == "on";
                cur.running = w.size() >= 11 && w[10] == "running";
                cur.before = std::move(events);
                events.clear();
                in_probe = true;
            } else if (in_probe && w[1] == "zone" && w.size() >= 8) {
                const Zone z{w[2] == "screen" ? 's' : w[2] == "location" ? 'l' : 'p', to_int(w[3]), rect_at(w, 4)};
                (z.table == 'p' ? cur.panel : cur.zones).push_back(z);
            } else if (in_probe && w[1] == "text" && w.size() >= 3) {
                add_text_finding(cur, rest);
            } else if (in_probe && w[1] == "control" && w.size() >= 9) {
                cur.controls.push_back({w[2] == "location" ? 'l' : 's', to_int(w[3]), to_int(w[4]), w[5], to_int(w[6]),
                                        to_int(w[7]), to_int(w[8])});
            } else if (in_probe && w[1] == "help" && w.size() >= 6) {
                cur.help.push_back(rect_at(w, 2));
                cur.help_marks.push_back(w.size() >= 8 && w[6] == "marks" ? to_int(w[7]) : -1);
                cur.help_shown.push_back(w.size() >= 10 && w[8] == "shown" ? to_int(w[9]) : -1);
            } else if (in_probe && w[1] == "date" && w.size() >= 21 && w[7] == "day" && w[14] == "month") {
                DateText d;
                d.day = rect_at(w, 9);
                d.day_active = w[13] == "active";
                d.month = rect_at(w, 16);
                d.month_active = w.size() > 20 && w[20] == "active";
                cur.dates.push_back(d);
            }
            continue;
        }
        if (kind == "probe-end") {
            if (in_probe) {
                const std::vector<Zone> placed = placed_zones(cur.name);
                cur.zones.insert(cur.zones.end(), placed.begin(), placed.end());
                out.push_back(std::move(cur));
            }
            in_probe = false;
            hash_due = true;
            continue;
        }
        if (kind == "hash" && hash_due && !out.empty() && w.size() >= 4) {
            out.back().hash = w[1];
            out.back().lit = std::strtoll(w[3].c_str(), nullptr, 10);
            hash_due = false;
            continue;
        }
        hash_due = false;
        if (kind.rfind("sample", 0) == 0 || kind.rfind("music", 0) == 0 || kind == "hash") continue;
        events += " " + rest + "\n";
    }
    return out;
}

std::string identity(const Probe& p) { return p.name + "/" + std::to_string(p.elements); }

namespace {

// A screen's help file in the game folder (empty: none), read once while it
// stays the same size and age: each probe of a walk looks at it again.
const std::vector<uint8_t>& help_file_bytes(const std::filesystem::path& root, const std::string& name) {
    struct Read {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::vector<uint8_t> bytes;
    };
    static std::map<std::string, Read> read;
    static const std::vector<uint8_t> none;
    const std::filesystem::path file = root / "ONLINE_E" / name;
    std::error_code error;
    if (name.empty() || !std::filesystem::is_regular_file(file, error)) return none;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    const std::filesystem::file_time_type time = std::filesystem::last_write_time(file, error);
    Read& r = read[file.string()];
    if (r.bytes.empty() || r.size != size || r.time != time) r = {size, time, read_binary_file(file)};
    return r.bytes;
}

} // namespace

std::vector<Rect> help_file_rects(const std::filesystem::path& root, const std::string& name) {
    std::vector<Rect> out;
    const std::vector<uint8_t>& bytes = help_file_bytes(root, name);
    const size_t records = std::min<size_t>(bytes.size() / sizeof(HelpRecord), kHelpRecordsMax);
    for (size_t i = 0; i < records; ++i) {
        HelpRecord r;
        std::memcpy(&r, bytes.data() + i * sizeof(HelpRecord), sizeof r);
        out.push_back({std::min(r.x_a, r.x_b), std::min(r.y_a, r.y_b), std::max(r.x_a, r.x_b), std::max(r.y_a, r.y_b)});
    }
    return out;
}

namespace {

// A help rectangle with fewer sharp steps between neighbouring pixels
// than this shows nothing drawn: a single dot or a stray pixel of a
// gradient is no object.
constexpr int32_t kDrawnMarks = 8;

int64_t area(const Rect& r) { return int64_t{r.x2 - r.x1 + 1} * (r.y2 - r.y1 + 1); }

int64_t shared_area(const Rect& a, const Rect& b) {
    const int32_t x1 = std::max(a.x1, b.x1), y1 = std::max(a.y1, b.y1);
    const int32_t x2 = std::min(a.x2, b.x2), y2 = std::min(a.y2, b.y2);
    return x1 > x2 || y1 > y2 ? 0 : area({x1, y1, x2, y2});
}

// The help file's title of the record with this rectangle (line 0, which
// the pop-up does not show), or the rectangle's edges.
std::string help_title(const std::filesystem::path& root, const std::string& name, const Rect& r) {
    {
        const std::vector<uint8_t>& bytes = help_file_bytes(root, name);
        for (size_t at = 0; at + sizeof(HelpRecord) <= bytes.size(); at += sizeof(HelpRecord)) {
            HelpRecord h;
            std::memcpy(&h, bytes.data() + at, sizeof h);
            if (std::min(h.x_a, h.x_b) == r.x1 && std::min(h.y_a, h.y_b) == r.y1 && std::max(h.x_a, h.x_b) == r.x2 &&
                std::max(h.y_a, h.y_b) == r.y2) {
                h.lines[0][kHelpLineMaxChars] = '\0';
                return h.lines[0];
            }
        }
    }
    return std::to_string(r.x1) + "," + std::to_string(r.y1) + "-" + std::to_string(r.x2) + "," + std::to_string(r.y2);
}

// How many of the screen's pixels within r lie under one help rectangle or
// more: row by row, the rectangles' spans across it joined.
int64_t helped_area(const Rect& r, const std::vector<Rect>& help) {
    int64_t under = 0;
    std::vector<std::pair<int32_t, int32_t>> spans;
    for (int32_t y = std::max(r.y1, 0); y <= std::min(r.y2, 479); ++y) {
        spans.clear();
        for (const Rect& h : help) {
            const int32_t x1 = std::max({h.x1, r.x1, 0}), x2 = std::min({h.x2, r.x2, 639});
            if (h.y1 <= y && y <= h.y2 && x1 <= x2) spans.emplace_back(x1, x2);
        }
        std::sort(spans.begin(), spans.end());
        int32_t covered_to = -1;   // the last column counted in this row
        for (const auto& [x1, x2] : spans) {
            if (x2 > covered_to) under += x2 - std::max(x1, covered_to + 1) + 1;
            covered_to = std::max(covered_to, x2);
        }
    }
    return under;
}

std::string rect_text(const Rect& r) {
    return std::to_string(r.x1) + "," + std::to_string(r.y1) + "-" + std::to_string(r.x2) + "," + std::to_string(r.y2);
}

} // namespace

std::vector<HelpFinding> help_cover_findings(const std::filesystem::path& root, const Probe& p) {
    std::vector<HelpFinding> out;
    if (!p.help_on) return out;
    std::vector<Zone> zones = p.zones;
    zones.insert(zones.end(), p.panel.begin(), p.panel.end());
    for (const Zone& z : zones) {
        const int64_t under = helped_area(z.r, p.help);
        if (2 * under < area(z.r))
            out.push_back({"help-missing " + zone_label(z),
                           "zone " + zone_label(z) + " at " + rect_text(z.r) + " lies under help for " +
                               std::to_string(100 * under / std::max<int64_t>(area(z.r), 1)) + " % of it"});
    }
    for (size_t i = 0; i < p.help.size(); ++i) {
        const Rect& h = p.help[i];
        const int32_t marks = i < p.help_marks.size() ? p.help_marks[i] : -1;
        const int32_t shown = i < p.help_shown.size() ? p.help_shown[i] : -1;
        if (marks < 0 || marks >= kDrawnMarks || shown != 0) continue;
        bool over_zone = false;
        for (const Zone& z : zones)
            over_zone = over_zone || 2 * shared_area(h, z.r) >= std::min(area(h), area(z.r));
        if (over_zone) continue;
        out.push_back({"help-over-nothing \"" + help_title(root, p.name, h) + "\"",
                       "the help rectangle " + rect_text(h) + " lies over no zone, no drawn element, and the screen draws " +
                           std::to_string(marks) + " sharp steps in it"});
    }
    return out;
}

std::string help_mismatch(const std::filesystem::path& root, const Probe& p) {
    if (!p.help_on) return "";
    auto sorted = [](std::vector<Rect> v) {
        std::sort(v.begin(), v.end(), [](const Rect& a, const Rect& b) {
            return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
        });
        return v;
    };
    // The file's rectangles less those the screen took out (a control the
    // kind of visit does not have), which the trace names.
    std::vector<Rect> kept = help_file_rects(root, p.name);
    std::istringstream before(p.before);
    for (std::string line; std::getline(before, line);) {
        const size_t at = line.find(" help dropped ");
        Rect r;
        if (at == std::string::npos ||
            std::sscanf(line.c_str() + at, " help dropped %d %d %d %d", &r.x1, &r.y1, &r.x2, &r.y2) != 4)
            continue;
        const auto same = std::find_if(kept.begin(), kept.end(), [&](const Rect& k) {
            return k.x1 == r.x1 && k.y1 == r.y1 && k.x2 == r.x2 && k.y2 == r.y2;
        });
        if (same != kept.end()) kept.erase(same);
    }
    const std::vector<Rect> file = sorted(kept);
    const std::vector<Rect> shown = sorted(p.help);
    const bool same = file.size() == shown.size() &&
                      std::equal(file.begin(), file.end(), shown.begin(), [](const Rect& a, const Rect& b) {
                          return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
                      });
    if (same) return "";
    return "its help file " + p.name + " holds " + std::to_string(file.size()) + " rectangles, the screen runs with " +
           std::to_string(shown.size()) + (shown.size() == file.size() ? " others" : "");
}

Click click_in(const Rect& r) { return {std::max(r.x1, (r.x1 + r.x2) / 2 - 1), std::max(r.y1, (r.y1 + r.y2) / 2 - 1)}; }

std::string click_line(const Click& c) {
    return "click " + std::to_string(c.x) + " " + std::to_string(c.y) + (c.right ? " right" : "") + "\n";
}

const Place& headquarters_place() {
    static const Place p{"hq", "ORGBUERO.HLP", "wait_picture 0x4ED5DB\nwait 50\n", true, {2, 3}};
    return p;
}

const Place& site_place() {
    static const Place p{"site", "ENTBUERO.HLP", kHeadquartersToSite, true, {5}};
    return p;
}

const Place& weekend_place() {
    static const Place p{"weekend", "RENBUERO.HLP",
                         "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) + "wait_picture 0x6FFD28 20000\nwait 60\n",
                         false, {}};
    return p;
}

const Place& session_place() {
    static const Place p{"session", "GARAGE.HLP",
                         weekend_place().reach + kHubToOverview + overview_start_line(1) + "wait_picture 0xDB01C8\nwait 60\n",
                         false, {}};
    return p;
}

void Crawl::fail(const std::string& line, const std::string& why) {
    if (std::find(failures.begin(), failures.end(), line) != failures.end()) return;
    failures.push_back(line);
    reasons.push_back(why);
}

namespace {

// Every probe checks the screen's texts, the labels of its picture among them
// (the content build writes their list beside the game folder), unless the
// walk leaves that check out.
std::string walker_env(bool check_texts) {
    return check_texts ? "KORVANTA_WATCHDOG=20 " + text_check_env() : "KORVANTA_WATCHDOG=20";
}

} // namespace

Walker::Walker() { program.env = walker_env(true); }

void Walker::check_texts(bool on) {
    const std::string env = walker_env(on);
    if (env == program.env) return;
    program.env = env;
    // A serving run started with the other setting serves no more runs.
    const std::string prefix = server.prefix;
    server.stop();
    server.prefix = prefix;
}

namespace {

std::string walk_arguments(int64_t max_ticks) {
    return std::string(kQuickStartTeam9) + " --max-ticks " + std::to_string(max_ticks);
}

// A run of a walk waits this long for its served run's answer (the
// watchdog and the tick limit end a run long before).
constexpr int kServedRunMs = 600'000;

// One line of the answers' pipe within the time; false when none came.
bool read_answer(int fd, int pid, std::string& line, int ms) {
    line.clear();
    for (int waited = 0; waited < ms;) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 100);
        if (n > 0) {
            char c = 0;
            if (::read(fd, &c, 1) != 1) return false;
            if (c == '\n') return true;
            line += c;
            continue;
        }
        waited += 100;
        // The serving run ended (its lines failed, or it crashed).
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid) return false;
    }
    return false;
}

void write_request(int fd, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        const ssize_t n = ::write(fd, text.data() + at, text.size() - at);
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

} // namespace

void RunServer::stop() {
    if (requests >= 0) {
        write_request(requests, "-\n");
        ::close(requests);
    }
    if (answers >= 0) ::close(answers);
    if (pid > 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
    }
    prefix.clear();
    pid = requests = answers = -1;
    failed = false;
    console.clear();
    saves.clear();
}

void Walker::serve_from(const std::string& prefix) {
    if (std::getenv("WALK_UNSERVED") || server.prefix == prefix) return;
    server.stop();
    server.prefix = prefix;
}

bool Walker::start_server(const char* name) {
    namespace fs = std::filesystem;
    const fs::path folder = program.dir / "serve";
    fs::remove_all(folder);
    fs::create_directories(folder);
    // Held open both ways by this process, the pipes never block an open,
    // and the serving run sees their end when this process ends.
    if (::mkfifo((folder / "requests").c_str(), 0600) != 0 || ::mkfifo((folder / "answers").c_str(), 0600) != 0) return false;
    server.requests = ::open((folder / "requests").c_str(), O_RDWR | O_CLOEXEC);
    server.answers = ::open((folder / "answers").c_str(), O_RDWR | O_CLOEXEC);
    if (server.requests < 0 || server.answers < 0) return false;
    program.forget_saves();
    const fs::path s = program.dir / (std::string(name) + "-serve.txt");
    write_text_file(s, server.prefix + "serve " + folder.string() + "\n");
    server.console = program.dir / (std::string(name) + "-serve-out.txt");
    const std::string cmd = program.command(s, program.dir / (std::string(name) + "-serve-trace.txt"), server.console,
                                            walk_arguments(kWalkRunTicks), true);
    const char* argv[] = {"/bin/sh", "-c", cmd.c_str(), nullptr};
    pid_t pid = -1;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) return false;
    server.pid = pid;
    std::string line;
    if (!read_answer(server.answers, server.pid, line, kServedRunMs) || line != "ready") return false;
    for (const auto& e : fs::directory_iterator(program.root / "SAVE"))
        if (e.is_regular_file()) server.saves.push_back({e.path(), read_text_file(e.path())});
    return true;
}

bool Walker::served_run(const std::string& script, const std::string& name, ProgramRun& out) {
    namespace fs = std::filesystem;
    if (server.pid < 0 && !start_server(name.c_str())) {
        server.failed = true;
        return false;
    }
    // SAVE as the lines before left it.
    for (const auto& e : fs::directory_iterator(program.root / "SAVE")) {
        const auto kept = std::find_if(server.saves.begin(), server.saves.end(),
                                       [&](const auto& f) { return f.first == e.path(); });
        if (kept == server.saves.end()) fs::remove_all(e.path());
    }
    for (const auto& [path, bytes] : server.saves)
        if (!fs::exists(path) || read_text_file(path) != bytes) {
            fs::remove(path);
            write_text_file(path, bytes);
        }
    const fs::path s = program.dir / (name + ".txt"), t = program.dir / (name + "-trace.txt"),
                   o = program.dir / (name + "-out.txt");
    write_text_file(s, script.substr(server.prefix.size()));
    fs::remove(o);
    fs::copy_file(server.console, o);
    write_request(server.requests, s.string() + "\n" + t.string() + "\n" + o.string() + "\n");
    std::string line;
    if (!read_answer(server.answers, server.pid, line, kServedRunMs) || line.rfind("done ", 0) != 0) {
        server.failed = true;
        return false;
    }
    out.code = std::atoi(line.c_str() + 5);
    out.out = read_text_file(o);
    out.trace = read_text_file(t);
    return true;
}

ProgramRun Walker::run_limited(const std::string& script, const char* name, int64_t max_ticks) {
    program.forget_saves();
    ++runs;
    // WALK_KEEP keeps every run's script and trace under its own number.
    const std::string kept = std::getenv("WALK_KEEP") ? std::string(name) + "-" + std::to_string(runs) : name;
    ProgramRun r;
    const bool served = !server.prefix.empty() && !server.failed && max_ticks == kWalkRunTicks &&
                        script.compare(0, server.prefix.size(), server.prefix) == 0 && served_run(script, kept, r);
    if (!served) {
        program.forget_saves();
        r = program.run(script, walk_arguments(max_ticks), kept.c_str());
    }
    const size_t end = r.trace.rfind('\n', r.trace.size() >= 2 ? r.trace.size() - 2 : 0);
    ticks += std::strtoll(r.trace.c_str() + (end == std::string::npos ? 0 : end + 1), nullptr, 10);
    return r;
}

std::string open_script(const Place& place, const Screen& screen) {
    return place.reach + kAnswerBoxes + path_lines(screen.path);
}

Crawl crawl_place(Walker& walker, const Place& place, const std::vector<std::string>& elsewhere,
                  const CrawlChecks& checks) {
    Crawl crawl;
    crawl.checks = checks;
    walker.check_texts(checks.texts);
    walker.serve_from(place.reach);
    const ProgramRun r = walker.run(place.reach + "probe\nhash\n", place.key);
    ++crawl.runs;
    const std::vector<Probe> ps = read_probes(r.trace);
    if (ps.empty() || ps.back().name != place.hub) {
        crawl.fail(std::string(place.key) + " hub unreached", "the script does not reach the hub: " + r.out);
        return crawl;
    }
    crawl.hub = ps.back();
    if (!crawl.hub.help_on) crawl.fail(std::string(place.key) + " help-off", "a new game starts with online help off");
    if (const std::string m = help_mismatch(walker.program.root, crawl.hub); !m.empty())
        crawl.fail(std::string(place.key) + " " + identity(crawl.hub) + " help", m);
    Screen hub;
    hub.id = identity(crawl.hub);
    hub.name = crawl.hub.name;
    hub.open = crawl.hub;
    crawl.screens.push_back(hub);
    CrawlState state{walker, place, crawl, {hub.id}, elsewhere};
    for (size_t i = 0; i < crawl.screens.size(); ++i) state.explore(i);
    // A screen opened by another's zone shows as it does opened first; when
    // the run had been to a third screen before, that one is named.
    for (const Arrival& a : crawl.arrivals)
        for (const Screen& t : crawl.screens)
            if (t.id == a.to && half_drawn(t.name, a.seen.hidden, t.open.hidden))
                crawl.fail(std::string(place.key) + " " +
                               (a.after.empty() ? a.from + " opens " : a.after + " before ") + a.to + " half-drawn",
                           "opened by zone " + zone_label(a.zone) + " of " + a.from + " it has " +
                               std::to_string(a.seen.hidden) + " of its " + std::to_string(a.seen.elements) +
                               " elements hidden, " + std::to_string(t.open.hidden) + " when opened first");
    for (size_t i = 1; i < crawl.screens.size(); ++i)
        if (!crawl.screens[i].has_home && !crawl.screens[i].skipped && !crawl.screens[i].elsewhere)
            crawl.fail(std::string(place.key) + " " + crawl.screens[i].id + " no-way-out",
                       "no zone and not the right button leads back to the hub or a screen that opens it");
    return crawl;
}

namespace {

// Whether the screen's home clicks lead back to the hub, through the
// screens it was opened from.
bool reaches_hub(const Crawl& crawl, const Screen& s, int depth = 0) {
    if (s.home_kind == "hub") return true;
    if (s.home_kind != "parent" || depth > 8) return false;
    for (const Screen& p : crawl.screens)
        if (p.id == s.parent) return reaches_hub(crawl, p, depth + 1);
    return false;
}

} // namespace

namespace {

// Runs of screens opened one after another from the hub, each compared with
// its first opening.
struct PairWalk {
    Walker& walker;
    const Place& place;
    Crawl& crawl;
    std::vector<std::string> breakers;
    std::string home;

    struct Result {
        size_t failed = SIZE_MAX;   // the first visit that failed, SIZE_MAX none
        std::string kind, why;
        size_t stopped = SIZE_MAX;  // the visit a run ended before, a path that led elsewhere the cause
    };

    // A visit starts at the hub (a run that is not there any more ends:
    // what follows would land elsewhere), opens the screen, leaves it. A
    // pair asks only which screen shows and how much of it: the screens'
    // texts, help and zones are the first openings' (the probe's first line).
    std::string visit(const Screen& b) const {
        return std::string("probe screen\nunless_screen ") + place.hub + "\nquit\nend\n" + path_lines(b.path) +
               "probe screen\nhash\n" + click_line(b.home) + "wait " + std::to_string(kOpenWait) + "\n" + home;
    }

    // A fresh run of the visits; every one after the first is checked.
    Result run(const std::vector<size_t>& seq) {
        std::string script = place.reach + kAnswerBoxes;
        for (size_t v : seq) script += visit(crawl.screens[v]);
        const ProgramRun r = walker.run(script + "probe screen\n", place.key);
        ++crawl.runs;
        const std::vector<Probe> ps = read_probes(r.trace);
        Result out;
        bool elsewhere = false;
        for (size_t i = 0; i <= seq.size(); ++i) {
            const size_t at = 2 * i;
            if (elsewhere && (at >= ps.size() || ps[at].name != place.hub)) {
                out.stopped = i;
                return out;
            }
            elsewhere = false;
            if (at >= ps.size() || ps[at].name != place.hub) {
                out.failed = i == 0 ? 0 : i - 1;
                out.kind = i == 0 ? "unreached" : "trapped";
                out.why = r.code != 0 ? "the run ended with code " + std::to_string(r.code) + ": " + r.out
                                      : "its way home does not lead back to the hub";
                return out;
            }
            if (i == seq.size()) break;
            const Screen& b = crawl.screens[seq[i]];
            if (at + 1 >= ps.size()) {
                out = {i, "run-ended", "the run ended with code " + std::to_string(r.code) + ": " + r.out};
                return out;
            }
            const Probe& seen = ps[at + 1];
            if (i > 0) ++crawl.pairs;
            if (identity(seen) != b.id) {
                // A click on the way that did nothing (the hub or a screen
                // on the path still shows) is the screen before's fault; a
                // path that leads elsewhere now found the world changed
                // (letters, offers, the time): the visit says nothing.
                bool on_path = seen.name == place.hub;
                for (const Screen& t : crawl.screens)
                    if (identity(seen) == t.id && t.path.size() < b.path.size() &&
                        std::equal(t.path.begin(), t.path.end(), b.path.begin(),
                                   [](const Click& x, const Click& y) { return x.x == y.x && x.y == y.y; }))
                        on_path = true;
                if (on_path) {
                    out = {i, "unopened", "a click on its path does nothing: " + identity(seen) + " stays"};
                    return out;
                }
                ++crawl.pairs_elsewhere;
                elsewhere = true;
                continue;
            }
            if (i == 0) continue;
            if (seen.lit == 0) {
                out = {i, "black", "it shows nothing"};
                return out;
            }
            if (half_drawn(b.name, seen.hidden, b.open.hidden)) {
                out = {i, "half-drawn",
                       "it opens with " + std::to_string(seen.hidden) + " of its " + std::to_string(seen.elements) +
                           " elements hidden, " + std::to_string(b.open.hidden) + " when opened first"};
                return out;
            }
        }
        return out;
    }

    bool breaks(size_t i) const {
        for (const Screen* s = &crawl.screens[i]; s;) {
            if (std::find(breakers.begin(), breakers.end(), s->id) != breakers.end()) return true;
            const Screen* up = nullptr;
            for (const Screen& p : crawl.screens)
                if (p.id == s->parent && &p != s) up = &p;
            s = up;
        }
        return false;
    }

    // The screen of seq[0 .. k-1] after which seq[k] fails: the first
    // screen of the run when the two alone fail, else the one just before,
    // else the run's first (the fault needs more screens before).
    size_t culprit(const std::vector<size_t>& seq, size_t k) {
        if (k == 1 || run({seq[0], seq[k]}).failed == 1) return seq[0];
        if (k > 1 && run({seq[k - 1], seq[k]}).failed == 1) return seq[k - 1];
        return seq[0];
    }

    void walk(size_t max_depth) {
        // The screens a visit opens from the hub and leaves for it again,
        // each tried alone first: one that fails alone tells nothing of
        // the screens before it.
        std::vector<size_t> order;
        for (size_t i = 1; i < crawl.screens.size(); ++i) {
            if (!reaches_hub(crawl, crawl.screens[i]) || crawl.screens[i].depth > max_depth || crawl.screens[i].skipped)
                continue;
            const Result alone = run({i});
            crawl.tried_alone.push_back(crawl.screens[i].id);
            if (alone.failed == SIZE_MAX) order.push_back(i);
            else crawl.fail(std::string(place.key) + " " + crawl.screens[i].id + " alone " + alone.kind, alone.why);
        }
        crawl.pair_screens = static_cast<int>(order.size());
        for (size_t i : order) crawl.paired.push_back(crawl.screens[i].id);
        for (size_t a : order) {
            std::vector<size_t> rest;
            for (size_t b : order)
                if (b != a) rest.push_back(b);
            size_t next = 0;
            for (int attempt = 0; next < rest.size() && attempt < kMaxRunsPerScreen; ++attempt) {
                // Screens known to break others go last.
                std::stable_partition(rest.begin() + static_cast<std::ptrdiff_t>(next), rest.end(),
                                      [&](size_t i) { return !breaks(i); });
                std::vector<size_t> seq{a};
                seq.insert(seq.end(), rest.begin() + static_cast<std::ptrdiff_t>(next), rest.end());
                const Result res = run(seq);
                if (res.failed == SIZE_MAX && res.stopped != SIZE_MAX) {
                    // Go on after the visit that lost its way.
                    next += res.stopped - 1;
                    continue;
                }
                if (res.failed == SIZE_MAX) break;
                // The first screen failing here, after passing alone, is
                // the last one's (the run's end) or a fault of the run.
                const size_t k = std::max<size_t>(res.failed, 1);
                const size_t c = culprit(seq, k);
                const std::string cid = crawl.screens[c].id;
                crawl.fail(std::string(place.key) + " " + cid + " then " + crawl.screens[seq[k]].id + " " + res.kind,
                           res.why);
                if (c != a && std::find(breakers.begin(), breakers.end(), cid) == breakers.end()) breakers.push_back(cid);
                next = static_cast<size_t>(std::find(rest.begin(), rest.end(), seq[k]) - rest.begin()) + 1;
            }
        }
    }
};

} // namespace

void walk_pairs(Walker& walker, const Place& place, Crawl& crawl, const std::vector<std::string>& breakers,
                size_t max_depth) {
    // Back to the hub; a screen slow to go (a negotiation's closing pause)
    // gets a second round.
    const std::string home = return_lines(crawl, place, place.hub, {}, false) + "unless_screen " + place.hub +
                             "\nwait 200\n" + return_lines(crawl, place, place.hub, {}, false) + "end\n";
    // The pairs compare how each screen opens with its first opening (shown,
    // drawn whole, left for the hub); its texts were checked there, and the
    // pairs' runs need not log them.
    walker.check_texts(false);
    PairWalk pw{walker, place, crawl, breakers, home};
    pw.walk(max_depth);
}

void expect_failures(const Crawl& crawl, const std::vector<std::string>& listed, const char* what) {
    for (size_t i = 0; i < crawl.failures.size(); ++i)
        if (std::find(listed.begin(), listed.end(), crawl.failures[i]) == listed.end())
            ADD_FAILURE() << what << ": " << crawl.failures[i] << "\n    " << crawl.reasons[i];
    // A pair or a screen alone that this build did not walk (the sanitizer
    // build walks no pairs), a check the walk left out, or a screen left to
    // another place's walk, cannot pass.
    auto walked = [&](const std::string& line) {
        const std::vector<std::string> w = split_words(line);
        auto in = [](const std::vector<std::string>& set, const std::string& id) {
            return std::find(set.begin(), set.end(), id) != set.end();
        };
        if (w.size() >= 4 && w[2] == "then") return in(crawl.paired, w[1]) && in(crawl.paired, w[3]);
        if (w.size() >= 3 && w[2] == "alone") return in(crawl.tried_alone, w[1]);
        // A check the walk left out.
        if (w.size() >= 3 && !crawl.checks.texts && w[2] == "text") return false;
        if (w.size() >= 3 && !crawl.checks.help_cover && (w[2] == "help-missing" || w[2] == "help-over-nothing"))
            return false;
        if (w.size() >= 4 && !crawl.checks.dead_zones_again && w[2] == "zone") return false;
        return w.size() < 2 || !in(crawl.left_elsewhere, w[1]);
    };
    for (const std::string& l : listed)
        if (walked(l) && std::find(crawl.failures.begin(), crawl.failures.end(), l) == crawl.failures.end())
            ADD_FAILURE() << what << ": listed as failing but passes now, take it off the list: " << l;
}

} // namespace walk
