// The seasons before the first one played (1995 and 1996) for the shipped
// SAVE\HISTORY.DAT: the championship's teams and their race drivers of the
// generated world, each race's order drawn from the team's strength and the
// driver's talent with a fixed seed, a few retirements, the pole and the
// fastest lap from the track's reference lap.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/race_time_text.h"
#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"

namespace build_history_local {

// The championship's teams in list order (the world's own table).
constexpr int32_t kListOrder[12] = {9, 2, 3, 1, 4, 5, 7, 6, 8, 10, 11, 12};
constexpr int32_t kPoints[6] = {10, 6, 4, 3, 2, 1};

struct Draw {
    uint32_t seed;
    int32_t below(int32_t n) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int32_t>((seed >> 16) & 0x7FFF) % std::max(1, n);
    }
};

template <size_t N>
void copy_text(char (&to)[N], const char* from) {
    const size_t n = strnlen(from, N - 1);
    std::memcpy(to, from, n);
    to[n] = '\0';
}

// The race's time in hours, as the season end writes it; a lap as the race
// screens write it.
void format_time(char (&to)[12], int32_t t) {
    char s[40];
    std::snprintf(s, sizeof s, "%01d:%02d:%02d.%02d", t / 360000 % 10, t / 6000 % 60, t / 100 % 60, t % 100);
    copy_text(to, s);
}
void format_lap(char (&to)[12], int32_t t) {
    char s[kTimeTextSize];
    format_race_time(t, s, sizeof s, false, false);
    copy_text(to, s);
}
void format_speed(char (&to)[12], int64_t metres, int32_t hundredths) {
    const float speed = static_cast<float>(metres) * 360.0f / static_cast<float>(hundredths);
    char s[48];
    std::snprintf(s, sizeof s, "%3.2f", static_cast<double>(speed));
    copy_text(to, s);
}

struct Entry {
    int32_t driver, team, score, place, code;
};

// The teams' last places (teams.tsv) are the order the last season of the
// history ends in: the champion alone at the top, and no team ahead of one
// with more points. The welcome letters and the history screen then tell
// the same story.
void check_last_places(const World& world, const SeasonHistory& last) {
    for (int32_t i = 0; i < last.team_count; ++i)
        for (int32_t j = 0; j < last.team_count; ++j) {
            const TeamRecord& a = world.teams[kListOrder[i]];
            const TeamRecord& b = world.teams[kListOrder[j]];
            const int32_t pa = last.teams[i].points[0], pb = last.teams[j].points[0];
            const bool wrong = a.last_constructors_place < b.last_constructors_place &&
                               (pa < pb || (a.last_constructors_place == 1 && pa == pb));
            if (wrong)
                fail("teams.tsv", std::string(a.name) + " is placed " + std::to_string(a.last_constructors_place) +
                                      " with " + std::to_string(pa) + " points of " + std::to_string(last.year) +
                                      ", " + b.name + " " + std::to_string(b.last_constructors_place) + " with " +
                                      std::to_string(pb));
        }
}

} // namespace build_history_local

std::vector<SeasonHistory> build_history(const World& world) {
    using namespace build_history_local;
    std::vector<SeasonHistory> seasons;
    for (int32_t year : {1995, 1996}) {
        SeasonHistory h{};
        h.year = year;
        h.race_count = kHistoryRaces;
        Draw draw{static_cast<uint32_t>(year) * 7919u};
        // The drivers: two a team, start numbers in team order.
        std::vector<Entry> entries;
        for (int32_t i = 0; i < 12; ++i) {
            const int32_t t = kListOrder[i];
            if (t >= static_cast<int32_t>(world.teams.size())) continue;
            const TeamRecord& team = world.teams[t];
            HistoryTeam& ht = h.teams[h.team_count++];
            copy_text(ht.name, team.name);
            const int32_t engine = team.engine;
            copy_text(ht.engine, engine >= 1 && engine < static_cast<int32_t>(world.engines.size())
                                     ? world.engines[engine].name
                                     : "");
            for (int32_t seat = 0; seat < 2; ++seat) {
                const int32_t d = team.driver_slots[seat];
                if (d < 1 || d >= static_cast<int32_t>(world.drivers.size()) || h.driver_count >= kHistoryDrivers)
                    continue;
                HistoryDriver& hd = h.drivers[h.driver_count];
                copy_text(hd.name, world.drivers[d].name);
                copy_text(hd.short_name, world.drivers[d].short_name);
                copy_text(hd.team_code, team.short_name);
                hd.team = t;
                hd.start_number = 2 * i + 1 + seat;
                entries.push_back({h.driver_count, h.team_count - 1,
                                   team.strength * 12 + world.drivers[d].talent / 4, 0, 0});
                ++h.driver_count;
            }
        }
        for (int32_t r = 1; r <= kHistoryRaces && r < static_cast<int32_t>(world.tracks.size()); ++r) {
            const TrackRecord& track = world.tracks[r];
            HistoryRace& race = h.races[r - 1];
            copy_text(race.code, kHistoryRaceNames[r - 1].code);
            copy_text(race.country, kHistoryRaceNames[r - 1].name);
            race.laps = track.laps;
            race.lap_length = track.lap_length;
            // The race's order; about one car in eight retires.
            for (Entry& e : entries) {
                e.place = e.score + draw.below(60);
                const int32_t fate = draw.below(100);
                e.code = fate < 7 ? 2000 : fate < 12 ? 3000 : fate < 13 ? 1000 : 0;
            }
            std::vector<Entry> order = entries;
            std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
                if ((a.code == 0) != (b.code == 0)) return a.code == 0;
                return a.place > b.place;
            });
            const int32_t lap = std::max(6000, track.reference_lap / 60);
            int32_t place = 1;
            for (size_t k = 0; k < order.size(); ++k) {
                HistoryDriver& hd = h.drivers[order[k].driver];
                if (order[k].code != 0) {
                    hd.results[r] = {-1, order[k].code + static_cast<int32_t>(k) + 1};
                    continue;
                }
                hd.results[r] = {place, 1000 + place};
                if (place <= 6) {
                    hd.points[r] = kPoints[place - 1];
                    hd.points[0] += kPoints[place - 1];
                    HistoryTeam& ht = h.teams[order[k].team];
                    ht.points[r] += kPoints[place - 1];
                    ht.points[0] += kPoints[place - 1];
                }
                ++place;
            }
            // Pole and fastest lap go to fast cars of the day.
            const Entry& pole = order[static_cast<size_t>(draw.below(3))];
            const Entry& fastest = order[static_cast<size_t>(draw.below(4))];
            copy_text(race.pole_driver, h.drivers[pole.driver].short_name);
            copy_text(race.pole_team, h.teams[pole.team].name);
            const int32_t pole_time = lap * 97 / 100 + draw.below(80);
            format_lap(race.pole_time, pole_time);
            format_speed(race.pole_speed, track.lap_length, pole_time);
            copy_text(race.fastest_driver, h.drivers[fastest.driver].short_name);
            copy_text(race.fastest_team, h.teams[fastest.team].name);
            const int32_t fastest_time = lap * 98 / 100 + draw.below(80);
            format_lap(race.fastest_time, fastest_time);
            format_speed(race.fastest_speed, track.lap_length, fastest_time);
            const int32_t race_time = track.laps * (lap * 102 / 100) + draw.below(3000);
            format_time(race.race_time, race_time);
            format_speed(race.race_speed, static_cast<int64_t>(track.laps) * track.lap_length, race_time);
        }
        seasons.push_back(h);
    }
    check_last_places(world, seasons.back());
    return seasons;
}
