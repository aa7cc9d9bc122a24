// The schedule and weather screen as the player sees it: the compass shows
// the wind's one axis, the graphs the day up to the current weather slot and
// nothing of the hours to come, each titled clear of its curve, the
// read-outs in their units, and the graphs' frames stand clear of the
// track's data sheet. Every wind in the test's process before a session; the
// program before a session, from the race's weather panel, and with the
// session running on beneath it into slots of other winds.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/resources.h"
#include "editors_support.h"
#include "engine/screen_element.h"
#include "engine/game_date.h"
#include "engine/random.h"
#include "engine/timer.h"
#include "engine_input_support.h"
#include "platform/display.h"
#include "platform/script.h"
#include "program_run_support.h"
#include "race/race_weekend.h"
#include "race/schedule_layout.h"
#include "race/schedule_screen.h"
#include "race/track_path.h"
#include "race/weather.h"
#include "race/weekend_words.h"
#include "test_support.h"
#include "weekend_script_support.h"
#include "world/game_clock.h"
#include "world/game_state.h"
#include "world/hot_seat.h"
#include "world/hub_words.h"
#include "world/objectives.h"
#include "world/weekend_state.h"
#include "world_game_support.h"

namespace {

namespace SL = schedule_layout;

struct Shot {
    int w = 0, h = 0;
    std::vector<uint8_t> rgb;
    explicit Shot(const std::filesystem::path& png) { plat::read_png_rgb(png.string(), w, h, rgb); }
    bool read() const { return w == 640 && h == 480; }
    uint32_t at(int x, int y) const {
        const size_t i = static_cast<size_t>(y * w + x) * 3;
        return static_cast<uint32_t>(rgb[i]) << 16 | static_cast<uint32_t>(rgb[i + 1]) << 8 | rgb[i + 2];
    }
};

// The compass: its middle, where every axis crosses, and its well.
constexpr int kCompassX = SL::kCompassX, kCompassY = SL::kCompassY;
constexpr int kWellX = 96, kWellY = 64, kWellSize = 100;
// The axes N-S, NE-SW, E-W, SE-NW as steps from the middle; a wind shows the
// axis it blows along.
constexpr int kAxisStep[4][2] = {{0, 1}, {1, -1}, {1, 0}, {1, 1}};
const std::map<std::string, int> kAxisOfWind = {{"N", 0}, {"S", 0}, {"NE", 1}, {"SW", 1},
                                                {"E", 2}, {"W", 2}, {"SE", 3}, {"NW", 3}};
constexpr int kAxisPoints = 2 * (24 - 3 + 1);

// How many points of each axis, 3 to 24 pixels out from the middle on both
// sides, show something on the compass's ground (the point or its
// neighbour across the axis: the arrows are two pixels thick).
std::array<int, 4> lit_axes(const Shot& s) {
    std::map<uint32_t, int> count;
    for (int y = kWellY; y < kWellY + kWellSize; ++y)
        for (int x = kWellX; x < kWellX + kWellSize; ++x) ++count[s.at(x, y)];
    uint32_t ground = 0;
    int most = 0;
    for (const auto& [colour, n] : count)
        if (n > most) most = n, ground = colour;
    std::array<int, 4> lit{};
    for (int a = 0; a < 4; ++a) {
        const int dx = kAxisStep[a][0], dy = kAxisStep[a][1];
        for (int side : {-1, 1})
            for (int t = 3; t <= 24; ++t) {
                const int x = kCompassX + side * t * dx, y = kCompassY + side * t * dy;
                lit[a] += s.at(x, y) != ground || s.at(x + (dy != 0), y + (dy == 0)) != ground;
            }
    }
    return lit;
}

// Where a graph's curve stands at slot s: the day's 112 slots across the
// box's inside.
int slot_x(const SL::Box& g, int s) { return g.x + 2 + s * (g.w - 5) / (kWeatherSlots - 1); }

// The day on the graphs: each curve reaches the column of slot `first`
// (which then differs from the empty column inside the box's left frame,
// where no curve goes), and right of where it may stand by slot `last`
// every row under the title band is as that empty column has it (the
// ground and the grid, no forecast) up to the last slot's column.
void expect_the_day_so_far(const Shot& s, int first, int last, const std::string& where) {
    for (int k = 0; k < 4; ++k) {
        const SL::Box& g = SL::kGraphs[k];
        const int empty = g.x + 1, plot = g.y + SL::kGraphTitleH + 1;
        bool reached = false;
        for (int y = plot; y < g.y + g.h - 1; ++y) reached |= s.at(slot_x(g, first) - 1, y) != s.at(empty, y);
        EXPECT_TRUE(reached) << where << " graph " << k << " does not reach slot " << first;
        int drawn = 0;
        for (int y = plot; y < g.y + g.h - 1; ++y)
            for (int x = slot_x(g, last) + 2; x <= slot_x(g, kWeatherSlots - 1); ++x) drawn += s.at(x, y) != s.at(empty, y);
        EXPECT_EQ(drawn, 0) << where << " graph " << k << " shows the day after slot " << last;
    }
}

// The right graphs' frames whole: their right column in the frame's colour
// (as the top row has it) and their dark outline beside it, not under the
// data sheet.
void expect_the_frames_clear(const Shot& s, const std::string& where) {
    for (int k : {1, 3}) {
        const SL::Box& g = SL::kGraphs[k];
        int wrong = 0;
        for (int y = g.y; y < g.y + g.h; ++y) {
            wrong += s.at(g.x + g.w - 1, y) != s.at(g.x + g.w / 2, g.y);
            wrong += s.at(g.x + g.w, y) != s.at(g.x + g.w / 2, g.y - 1);
        }
        EXPECT_EQ(wrong, 0) << where << " graph " << k << "'s right frame is covered";
    }
}

void expect_one_axis(const Shot& s, const std::string& wind, const std::string& where) {
    ASSERT_TRUE(kAxisOfWind.count(wind)) << where << " wind " << wind;
    const int axis = kAxisOfWind.at(wind);
    const std::array<int, 4> lit = lit_axes(s);
    for (int a = 0; a < 4; ++a)
        EXPECT_EQ(lit[a], a == axis ? kAxisPoints : 0) << where << " wind " << wind << " axis " << a;
}

struct ScheduleScreen : ::testing::Test {
    InputScreen screen;
    ScheduleScreen() {
        start_editors_engine();
        random_seed(49);
        start_one_player_world(9);
        g_objectives_off = 1;
    }
    ~ScheduleScreen() {
        g_weekend_session = 1;
        g_return_screen = WeekendState::Hub;
        set_weekend_state(WeekendState::Hub);
        stop_game_timer();
    }
};

} // namespace

// Before a session, for every wind: the one axis, the curves to the
// current slot, the frames whole. The wind holds all day; the graphs'
// later slots hold rain and a warmer, wetter afternoon that must not show.
// The straight axes stop short of the compass's letters.
TEST_F(ScheduleScreen, EveryWindShowsOneAxisAndTheDaySoFar) {
    load_track_data(0);
    roll_weekend_weather();
    roll_session_weather();
    constexpr int kSlot = 40;
    for (int s = kSlot + 1; s < kWeatherSlots; ++s) {
        g_rain_amount[s] = 30;
        g_humidity[s] = 45;
        g_air_temperature[s] = g_track_temperature[s] = 55;
    }
    g_session_started = 0;
    g_weekend_session = 1;
    g_game_state = kStateRaceWeekend;
    const std::vector<std::string> words = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    for (int d = 1; d <= 8; ++d) {
        for (int32_t& w : g_wind_direction) w = d;
        g_date.time_of_day = 3240000 + kSlot * 25946 + 100;   // the slots run from 9:00
        g_return_screen = WeekendState::GarageSession;
        set_weekend_state(WeekendState::Schedule);
        const std::string png = "wind-" + words[d - 1] + ".png";
        std::string error;
        ASSERT_TRUE(plat::script_parse("move 610 200\nwait 60\nshot " + png + "\nclick 320 240\nwait 20\n", error)) << error;
        run_weekend_schedule_screen(24);
        const Shot shot(screen.platform.dir / png);
        ASSERT_TRUE(shot.read()) << png;
        expect_one_axis(shot, words[d - 1], png);
        expect_the_day_so_far(shot, kSlot, kSlot, png);
        expect_the_frames_clear(shot, png);
    }
    // The straight axes end short of the compass's letters: out there the
    // compass is as with the wind across it.
    const Shot across(screen.platform.dir / "wind-NE.png");
    for (const char* wind : {"N", "E"}) {
        const Shot along(screen.platform.dir / (std::string("wind-") + wind + ".png"));
        const int dx = kAxisStep[kAxisOfWind.at(wind)][0], dy = kAxisStep[kAxisOfWind.at(wind)][1];
        int differ = 0;
        for (int side : {-1, 1})
            for (int t = 38; t <= 50; ++t)
                for (int across_axis = -3; across_axis <= 3; ++across_axis) {
                    const int x = kCompassX + side * t * dx + across_axis * dy, y = kCompassY + side * t * dy + across_axis * dx;
                    differ += along.at(x, y) != across.at(x, y);
                }
        EXPECT_EQ(differ, 0) << "the " << wind << " axis runs into the letters";
    }
}

// The read-outs of the current slot, "%02d %s" with their units: the
// temperatures and the rain x 64 / 100 of what is stored (degrees,
// millimetres), the humidity doubled (per cent) with a fresh 0..1 of the
// dice at every drawing; each written by its graph as it draws.
TEST_F(ScheduleScreen, TheReadOutsShowTheSlotsValuesInTheirUnits) {
    load_track_data(0);
    roll_weekend_weather();
    roll_session_weather();
    constexpr int kSlot = 40;
    g_air_temperature[kSlot] = 50;
    g_track_temperature[kSlot] = 60;
    g_humidity[kSlot] = 20;
    g_rain_amount[kSlot] = 39;
    g_date.time_of_day = 3240000 + kSlot * 25946 + 100;
    g_session_started = 0;
    g_weekend_session = 1;
    g_game_state = kStateRaceWeekend;
    draw_schedule_screen();
    const char* const shown[4] = {"32  +  C", "38  + C", "40  %", "24 mm"};
    for (int k = 0; k < 4; ++k) {
        draw_weather_graph(screen_el(1 + k));
        ASSERT_NE(screen_el(7 + k).text, nullptr) << k;
        if (k == 2 && std::string(screen_el(7 + k).text) == "41  %") continue;
        EXPECT_STREQ(screen_el(7 + k).text, shown[k]) << "read-out of graph " << k;
    }
    int humidity[2] = {};
    for (int n = 0; n < 40; ++n) {
        draw_weather_graph(screen_el(3));
        const std::string text = screen_el(9).text;
        ASSERT_TRUE(text == "40  %" || text == "41  %") << text;
        ++humidity[text == "41  %" ? 1 : 0];
    }
    EXPECT_GT(humidity[0], 0);
    EXPECT_GT(humidity[1], 0);
    close_schedule_screen();
}

// Each graph names what it draws in the band along its frame's top (the
// read-outs between the rows stand by other graphs than their own): the
// picture's label of each title lies in its own graph's band, and the
// curves keep below the band however high they run.
TEST_F(ScheduleScreen, EachGraphIsTitledClearOfItsCurve) {
    load_track_data(0);
    roll_weekend_weather();
    roll_session_weather();
    g_session_started = 0;
    g_weekend_session = 1;
    g_game_state = kStateRaceWeekend;
    constexpr int kSlot = 100;
    for (const int level : {0, 200}) {
        for (int s = 0; s < kWeatherSlots; ++s)
            g_air_temperature[s] = g_track_temperature[s] = g_humidity[s] = g_rain_amount[s] = level;
        g_date.time_of_day = 3240000 + kSlot * 25946 + 100;
        g_return_screen = WeekendState::GarageSession;
        set_weekend_state(WeekendState::Schedule);
        const std::string png = "level-" + std::to_string(level) + ".png";
        std::string error;
        ASSERT_TRUE(plat::script_parse("move 610 20\nwait 30\nshot " + png + "\nclick 320 240\nwait 20\n", error)) << error;
        run_weekend_schedule_screen(24);
    }
    const Shot low(screen.platform.dir / "level-0.png"), high(screen.platform.dir / "level-200.png");
    ASSERT_TRUE(low.read() && high.read());
    for (int k = 0; k < 4; ++k) {
        const SL::Box& g = SL::kGraphs[k];
        int band_differs = 0, plot_differs = 0, ink = 0;
        for (int y = g.y + 1; y < g.y + g.h - 1; ++y)
            for (int x = g.x + 1; x < g.x + g.w - 1; ++x) {
                const bool differs = low.at(x, y) != high.at(x, y);
                if (y <= g.y + SL::kGraphTitleH) {
                    band_differs += differs;
                    ink += low.at(x, y) != low.at(g.x + 1, g.y + 1);
                } else {
                    plot_differs += differs;
                }
            }
        EXPECT_EQ(band_differs, 0) << "graph " << k << ": a curve runs into the title band";
        EXPECT_GT(plot_differs, 100) << "graph " << k << ": no curve drawn";
        EXPECT_GT(ink, 40) << "graph " << k << ": no title in the band";
    }
    // The titles as the art printed them, each in its own graph's band.
    const std::string labels = read_text_file(std::filesystem::path(KORVANTA_GAME_DIR).parent_path() / "picture-labels.txt");
    for (int k = 0; k < 4; ++k) {
        const SL::Box& g = SL::kGraphs[k];
        bool found = false;
        std::istringstream in(labels);
        std::string line;
        while (std::getline(in, line)) {
            unsigned picture = 0;
            int frame = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, colour = 0, hidden = 0, cut = 0, used = 0;
            if (std::sscanf(line.c_str(), "0x%x %d %d %d %d %d %d %d %d %n", &picture, &frame, &x1, &y1, &x2, &y2,
                            &colour, &hidden, &cut, &used) != 9 ||
                picture != rsc::weather_picture || frame != 0 ||
                line.substr(static_cast<size_t>(used)) != SL::kGraphTitles[k])
                continue;
            // The read-outs' legend names the same; the title is the one in the band.
            if (x1 > g.x && x2 < g.x + g.w - 1 && y1 > g.y && y2 < g.y + SL::kGraphTitleH)
                found = hidden == 0 && cut == 0;
        }
        EXPECT_TRUE(found) << "no title " << SL::kGraphTitles[k] << " whole in graph " << k << "'s band";
    }
}

namespace {

// A shot of a run and the weather slot and wind the schedule showed last
// before it: its opening ("session ... slot S wind W"), or a new slot's
// redraw ("slot S wind W").
struct ScheduleShot {
    std::string name;
    int slot = -1;
    std::string wind;
};

std::vector<ScheduleShot> schedule_shots(const std::string& trace) {
    std::vector<ScheduleShot> shots;
    int slot = -1;
    std::string wind;
    for (const std::string& line : trace_lines_after(trace, "")) {
        if (line.rfind("schedule ", 0) == 0) {
            const size_t s = line.find(" slot "), w = line.find(" wind ");
            if (s == std::string::npos || w == std::string::npos) continue;
            slot = std::stoi(line.substr(s + 6));
            wind = line.substr(w + 6);
        } else if (line.rfind("shot ", 0) == 0) {
            shots.push_back({line.substr(5, line.find(' ', 5) - 5), slot, wind});
        }
    }
    return shots;
}

} // namespace

// The program's schedule as a player opens it: before the first training
// (the wind from the S), from the race session screen's weather panel (from
// the NW), and from the first training's "GARAGE" screen at a middling speed,
// the session running on beneath it through weather slots of new winds. In
// every shot the wind's axis alone as the last slot shown has it, the day up
// to that slot, the frames whole. The waits at the headquarters give the
// dice of those winds; any other wind is checked the same way, but the
// garage's run must see the wind turn to another axis.
TEST(ProgramSchedule, BeforeASessionFromTheRaceAndAsTheSessionRunsTheWindsAxisAndTheDaySoFar) {
    Program p;
    const std::string open = "wait_picture 0xA194FA\nmove 610 200\nwait 40\nshot schedule.png\n";
    std::string running = "wait_picture 0x4ED5DB\nwait 30\n" + depart_script(1, 2, 2) + first_session_from_hub() +
                          "wait 40\ndrag 172 350 400 351\nwait 2\n"
                          "click 174 383\n" + open;
    for (int k = 1; k <= 16; ++k) running += "wait 100\nshot later-" + std::to_string(k) + ".png\n";
    const struct {
        const char* name;
        std::string script;
        size_t shots;
    } runs[] = {
        {"before", "wait_picture 0x4ED5DB\nwait 430\n" + depart_script(1, 2, 2) +
                       "wait_picture 0x6FFD28 20000\nwait 60\nclick 470 50\nwait_picture 0xDB01C8\nwait 40\nclick 174 383\n" + open,
         1},
        {"race", "wait_picture 0x4ED5DB\nwait 31\n" + depart_script(1, 2, 2) + weekend_to_race_script() +
                     "wait 100\nclick 120 330\n" + open,
         1},
        {"running", running, 17},
    };
    p.env = text_check_env();
    for (const auto& r : runs) {
        const std::filesystem::path shots = p.dir / r.name;
        std::filesystem::create_directories(shots);
        const ProgramRun run =
            p.run(r.script + "probe\nquit\n", std::string(kQuickStartTeam9) + " --shots '" + shots.string() + "'", r.name);
        ASSERT_EQ(run.code, 0) << r.name << run.out;
        // The graphs' titles and the read-outs whole and clear of the curves
        // and of each other.
        EXPECT_NE(run.trace.find("probe screen WETTER"), std::string::npos) << r.name;
        EXPECT_EQ(text_findings(run.trace), "") << r.name;
        const std::vector<std::string> opened = trace_events(run.trace, "schedule");
        ASSERT_FALSE(opened.empty()) << r.name;
        EXPECT_EQ(opened[0].find("session 1 ") == 0, std::string(r.name) != "race") << opened[0];
        std::set<int> axes;
        const std::vector<ScheduleShot> taken = schedule_shots(run.trace);
        ASSERT_EQ(taken.size(), r.shots) << r.name;
        for (const ScheduleShot& s : taken) {
            const std::string where = std::string(r.name) + " " + s.name;
            const Shot shot(shots / s.name);
            ASSERT_TRUE(shot.read()) << where;
            ASSERT_GE(s.slot, 0) << where;
            expect_one_axis(shot, s.wind, where);
            expect_the_day_so_far(shot, s.slot, s.slot, where);
            expect_the_frames_clear(shot, where);
            EXPECT_FALSE(shot_area_plain(shots / s.name, 96, 170, 100, 9)) << where << ": the sky's word under the compass is gone";
            if (kAxisOfWind.count(s.wind)) axes.insert(kAxisOfWind.at(s.wind));
        }
        if (std::string(r.name) == "running") {
            EXPECT_GE(axes.size(), 2u) << "the wind kept its axis: no new slot's wind was checked";
        }
    }
}
