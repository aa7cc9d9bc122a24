// The generated world (DATA97_E of the game folder) read back with the
// game's own loaders: the constraints the rest of the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <strings.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/resources.h"
#include "world/team_engineer.h"
#include "engine/random.h"
#include "platform/files.h"
#include "race/renderers.h"
#include "race/session_renderers.h"
#include "test_support.h"
#include "tools/writers/catalogue.h"
#include "world/players.h"
#include "world/records/season_history.h"
#include "world/world_database.h"
#include "world/world_tables.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(KORVANTA_GAME_DIR) / "DATA97_E";

// The engine supplier of engines 1..10 signed at a new game.
constexpr int kEngineSupplier[kEngineCount + 1] = {0, 21, 23, 23, 29, 42, 32, 21, 52, 57, 77};
// Race laps 1..17: about 305 km a race. Tracks 2 and 14 run fewer laps than
// the off-screen race's table of retirees' laps (71), which would make their
// races far too long.
constexpr int kLaps[kTrackCount + 1] = {0, 58, 44, 72, 63, 60, 65, 69, 72, 61, 46, 77, 44, 53, 52, 68, 53, 71};
// Engines the computer teams' yearly change picks by strength, and the own
// team's engine offer: all of them must be sound engines.
constexpr int kOfferedEngines[] = {2, 10, 6, 5, 8, 9, 1, 4};
// The own team's driver offer.
constexpr int kOfferedDrivers[] = {7,  8,  3,  4,  5,  6,  9,  10, 11, 12, 15, 16, 13, 14, 17, 18, 1,  2,  19,
                                   20, 21, 22, 23, 24, 25, 26, 36, 37, 45, 48, 50, 51, 52, 53, 55, 56, 57, 44};

int days_from_new_year(const GameDate& d) {
    static const int kBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kBefore[d.month] + d.day - 1;  // 1997 is no leap year
}

// QX_E.RSC entries of the catalogue.
std::map<int64_t, std::string> catalogued_sprite_sets() {
    std::vector<CatalogueEntry> entries;
    std::string error;
    EXPECT_TRUE(load_catalogue((fs::path(KORVANTA_SOURCE_DIR) / "content/resources.tsv").string(), entries, &error))
        << error;
    std::map<int64_t, std::string> kinds;
    for (const CatalogueEntry& e : entries)
        if (e.file == "QX_E") kinds[e.offset] = e.kind;
    return kinds;
}

class GeneratedWorld : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kData / "TEAMS.DAT")) << "the build generates the game folder first";
        plat::set_root(KORVANTA_GAME_DIR);
        for (int id = 0; id <= kMaxPlayers; ++id) g_player_team[id] = 0;
        for (int t = 0; t <= kTeamCount; ++t) g_team_class[t] = g_team_class_defaults[t];
        g_drivers_champion = 1;
        g_current_team = 3;
        random_seed(3);
        ::testing::internal::CaptureStderr();
        load_game_database();
        load_sponsors_file();
        loader_said = ::testing::internal::GetCapturedStderr();
    }
    std::string loader_said;
};

} // namespace

TEST_F(GeneratedWorld, FilesHaveExactlyTheTablesRecordsAndCleanReferences) {
    EXPECT_EQ(loader_said, "");  // no bounded load, no replaced reference
    EXPECT_EQ(fs::file_size(kData / "TEAMS.DAT"), 19u * sizeof(TeamRecord));
    EXPECT_EQ(fs::file_size(kData / "FAHRER.DAT"), 59u * sizeof(DriverRecord));
    EXPECT_EQ(fs::file_size(kData / "INGS.DAT"), 76u * sizeof(EngineerRecord));
    EXPECT_EQ(fs::file_size(kData / "MOTOREN.DAT"), 10u * sizeof(EngineRecord));
    EXPECT_EQ(fs::file_size(kData / "STRINFO.DAT"), 17u * sizeof(TrackRecord));
    EXPECT_EQ(fs::file_size(kData / "SPONSOR.DAT"), 85u * sizeof(SponsorRecord));
    for (const char* name : {"TEAMS", "FAHRER", "INGS"})
        EXPECT_EQ(read_text_file(kData / (std::string(name) + ".DAT")), read_text_file(kData / (std::string(name) + ".ORG")))
            << name;
}

TEST_F(GeneratedWorld, ChampionshipRacesWithFullSeatsAndMarkedHumanCars) {
    g_player_team[1] = 2;
    g_player_team[2] = 15;
    load_game_database();

    ASSERT_EQ(g_car_slot_count, 24);
    std::set<int32_t> seated;
    int32_t entry = 0;
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = g_teams[t];
        for (int k = 0; k < 5; ++k) {
            int32_t d = team.driver_slots[k];
            if (k >= 2) {
                EXPECT_EQ(d, 0) << "test driver seats stay empty, team " << t;
                continue;
            }
            ASSERT_GE(d, 1) << t;
            EXPECT_TRUE(seated.insert(d).second) << "driver " << d << " has two seats";
            EXPECT_GE(g_drivers[d].height, 160);
            EXPECT_LE(g_drivers[d].height, 190);
        }
        if (!is_championship_team(t)) continue;
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(team.race_entries[k], entry);
            const CarSlot& slot = g_car_slots[entry];
            EXPECT_EQ(slot.driver, team.driver_slots[k]);
            EXPECT_EQ(slot.car_number, k + 1);
            EXPECT_EQ(slot.owner_team, t == 2 ? 2 : 0);
            EXPECT_EQ(slot.owner_code, t == 2 ? k : 0);
            EXPECT_EQ(g_drivers[slot.driver].team, t);
            EXPECT_EQ(g_drivers[slot.driver].race_entry, entry);
            ++entry;
        }
    }
    // The reigning champion races and carries number 1.
    EXPECT_GE(g_drivers[1].titles, 1);
    EXPECT_TRUE(is_championship_team(g_drivers[1].team));
    EXPECT_EQ(g_drivers[1].start_number, 1);
    // Enough free drivers remain for the market.
    int free_drivers = 0;
    for (int d = 1; d <= kDriverCount; ++d) free_drivers += g_drivers[d].free_mark == 1;
    EXPECT_GE(free_drivers, kDriverCount - 24 - 2 * 7);
    for (int d : kOfferedDrivers) EXPECT_NE(g_drivers[d].name[0], '\0') << d;
}

TEST_F(GeneratedWorld, TeamsFitTheirClassesAndTheRules) {
    std::set<std::string> names, shorts;
    std::set<int32_t> schemes, places;
    for (int t = 1; t <= kTeamCount; ++t) {
        SCOPED_TRACE("team " + std::to_string(t));
        const TeamRecord& team = g_teams[t];
        EXPECT_TRUE(names.insert(team.name).second);
        EXPECT_LE(std::strlen(team.name), 12u);
        EXPECT_EQ(std::strlen(team.short_name), 3u);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(team.short_name[i])));
        EXPECT_TRUE(shorts.insert(team.short_name).second);
        EXPECT_LE(std::strlen(team.home_town), 19u);
        EXPECT_EQ(team.missed_race, 0);

        int32_t cls = g_team_class_defaults[t];
        int lo = cls == 1 ? 7 : cls == 4 ? 5 : 2, hi = cls == 1 ? 9 : cls == 4 ? 6 : 4;
        EXPECT_GE(team.strength, lo);
        EXPECT_LE(team.strength, hi);
        EXPECT_EQ(team.strength_float, static_cast<float>(team.strength));
        if (cls == 1) { EXPECT_TRUE(team.engine == 1 || team.engine == 5 || team.engine == 8 || team.engine == 9); }
        EXPECT_GE(team.car_weight, 505'000);
        EXPECT_LE(team.car_weight, 530'000);
        EXPECT_GE(team.money, 10'000'000);
        EXPECT_LE(team.money, 40'000'000);
        EXPECT_GE(team.engine_variant, 0);
        EXPECT_LE(team.engine_variant, 3);
        EXPECT_EQ(team.test_days_left, 25);
        for (int s = 0; s < 5; ++s) EXPECT_EQ(team.contract_slots[s], 0);

        // Home test track: in the team's country, never one of the far races.
        const TrackRecord& home = g_tracks[team.home_test_track];
        EXPECT_EQ(home.country, team.country);
        EXPECT_NE(team.home_test_track, 1);
        EXPECT_NE(team.home_test_track, 5);
        EXPECT_NE(team.home_test_track, 7);

        // Colour scheme: a catalogued pair, distinct in the championship.
        int32_t scheme = 0;
        for (int c = 1; c <= 16; ++c)
            if (static_cast<uint32_t>(team.palettes[0]) == rsc::colour_scheme_01_first + 1544u * (c - 1)) scheme = c;
        ASSERT_NE(scheme, 0);
        EXPECT_EQ(team.palettes[1], team.palettes[0] + 772);
        EXPECT_EQ(static_cast<uint32_t>(team.palettes[1]), rsc::colour_scheme_01_second + 1544u * (scheme - 1));
        if (is_championship_team(t)) {
            EXPECT_TRUE(schemes.insert(scheme).second);
            EXPECT_TRUE(places.insert(team.last_constructors_place).second);
        } else {
            EXPECT_EQ(team.last_constructors_place, 12);
        }

        // Finished buildings: a design office and a factory at least, within
        // the maxima; every section staffed within its buildings' limits.
        int count[6] = {};
        for (int j = 1; j <= 24; ++j) {
            const BuildingSlot& b = team.buildings[j];
            EXPECT_EQ(b.days_left, 0);
            count[b.type]++;
        }
        for (int type = 1; type <= 5; ++type) {
            EXPECT_GE(count[type], 1) << "type " << type;
            EXPECT_LE(count[type], g_building_types[type].maximum) << "type " << type;
        }
        const int lo_staff[6] = {0, 2, 3, 3, 5, 16}, hi_staff[6] = {0, 6, 8, 6, 12, 20};
        for (int s = 1; s <= 5; ++s) {
            const StaffSection& section = team.sections[s - 1];
            int n = 0;
            for (const StaffGrade& g : section.grades) {
                n += g.count;
                if (g.count > 0) { EXPECT_GT(g.wage, 0); }
            }
            EXPECT_GE(n, lo_staff[s] * count[s]) << "section " << s;
            EXPECT_LE(n, hi_staff[s] * count[s]) << "section " << s;
            EXPECT_GE(section.motivation, 80);
            EXPECT_LE(section.motivation, 100);
            EXPECT_GE(section.happiness, 70);
            EXPECT_LE(section.pressure, 40);
        }
    }
    EXPECT_EQ(places.size(), 12u);
    EXPECT_EQ(*places.begin(), 1);
    EXPECT_EQ(*places.rbegin(), 12);
}

// Last season as the new game tells it: each team's welcome letter gives
// its place, which its group (top, midfield, back marker) takes, and the
// history of that season ends in the same order. Once the midfield's
// Halcyon was the constructors' champion of the letters and scored nothing
// in the history.
TEST_F(GeneratedWorld, LastSeasonsPlacesFollowTheGroupsAndTheHistory) {
    SeasonHistory last{};
    {
        std::ifstream f(fs::path(KORVANTA_GAME_DIR) / "SAVE" / "HISTORY.DAT", std::ios::binary);
        f.seekg(0, std::ios::end);
        const auto size = static_cast<std::streamoff>(f.tellg());
        ASSERT_GE(size, static_cast<std::streamoff>(sizeof last));
        f.seekg(size - static_cast<std::streamoff>(sizeof last));
        f.read(reinterpret_cast<char*>(&last), sizeof last);
        ASSERT_TRUE(f);
    }
    EXPECT_EQ(last.year, 1996);
    auto points_of = [&](const TeamRecord& team) {
        for (int32_t i = 0; i < last.team_count; ++i)
            if (std::strcmp(last.teams[i].name, team.name) == 0) return last.teams[i].points[0];
        ADD_FAILURE() << team.name << " is not in the history";
        return -1;
    };
    for (int i = 1; i <= kChampionshipTeams; ++i) {
        const TeamRecord& a = g_teams[g_team_list[i]];
        const int32_t place = a.last_constructors_place;
        const int32_t cls = g_team_class_defaults[g_team_list[i]];
        EXPECT_EQ(cls, place <= 4 ? 1 : place <= 8 ? 4 : 7) << a.name << " placed " << place;
        for (int j = 1; j <= kChampionshipTeams; ++j) {
            const TeamRecord& b = g_teams[g_team_list[j]];
            if (place < b.last_constructors_place) {
                if (place == 1) {
                    EXPECT_GT(points_of(a), points_of(b)) << a.name << " and " << b.name;
                } else {
                    EXPECT_GE(points_of(a), points_of(b)) << a.name << " and " << b.name;
                }
            }
        }
    }
}

// The shipped seasons' pole and fastest laps are written as the race
// screens and the played seasons write a lap (" 1.35.11"), their races'
// times in hours.
TEST_F(GeneratedWorld, TheShippedSeasonsLapsAreWrittenAsTheRaceScreensWriteThem) {
    std::ifstream f(fs::path(KORVANTA_GAME_DIR) / "SAVE" / "HISTORY.DAT", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bytes.size() % sizeof(SeasonHistory), 0u);
    const std::regex lap(" [1-9][0-9]?\\.[0-5][0-9]\\.[0-9][0-9]"), race("[0-9]:[0-5][0-9]:[0-5][0-9]\\.[0-9][0-9]");
    int32_t seasons = 0;
    for (size_t at = 0; at < bytes.size(); at += sizeof(SeasonHistory)) {
        auto h = std::make_unique<SeasonHistory>();
        std::memcpy(h.get(), bytes.data() + at, sizeof *h);
        if (h->year == 0) continue;
        ++seasons;
        for (int32_t r = 0; r < h->race_count && r < 17; ++r) {
            const HistoryRace& x = h->races[r];
            EXPECT_TRUE(std::regex_match(x.pole_time, lap)) << h->year << " race " << r + 1 << " \"" << x.pole_time << "\"";
            EXPECT_TRUE(std::regex_match(x.fastest_time, lap)) << h->year << " race " << r + 1 << " \"" << x.fastest_time << "\"";
            EXPECT_TRUE(std::regex_match(x.race_time, race)) << h->year << " race " << r + 1 << " \"" << x.race_time << "\"";
        }
    }
    EXPECT_EQ(seasons, 2);
}

TEST_F(GeneratedWorld, DriversAndEngineersAreDistinctPeople) {
    std::set<std::string> names;
    std::set<int32_t> photos;
    int veterans = 0;
    for (int d = 1; d <= kDriverCount; ++d) {
        const DriverRecord& r = g_drivers[d];
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(names.insert(r.name).second);
        EXPECT_LE(std::strlen(r.name), 20u);
        ASSERT_LE(std::strlen(r.short_name), 19u);
        // The surname in capitals, a prefix such as Mc or Le as written.
        std::string surname = std::string(r.name).substr(std::string(r.name).find(' ') + 1);
        size_t prefix = 0;
        for (size_t i = 1; i <= 2 && i < surname.size() && prefix == 0; ++i)
            if (std::isupper(static_cast<unsigned char>(surname[i]))) prefix = i;
        for (size_t i = prefix; i < surname.size(); ++i)
            surname[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(surname[i])));
        EXPECT_EQ(surname, r.short_name);
        // The timing monitor writes the surname; those of drivers 5 and 11,
        // whose first three letters it keeps as stored, as the name has them.
        const std::string written = std::string(r.name).substr(std::string(r.name).find(' ') + 1);
        char shown[24];
        monitor_driver_name(d, shown, sizeof shown);
        EXPECT_EQ(strcasecmp(shown, written.c_str()), 0) << shown;
        if (d == 5 || d == 11) {
            EXPECT_EQ(shown, written);
        }
        EXPECT_TRUE(photos.insert(r.photo).second);
        EXPECT_GE(r.nationality, 1);
        EXPECT_GE(r.age, 19);
        EXPECT_LE(r.age, 38);
        veterans += r.age > 31;
        EXPECT_GE(r.weight, 55);
        EXPECT_LE(r.weight, 80);
        EXPECT_LE(r.races_finished, r.races_started);
        EXPECT_LE(r.races_started, 250);
        EXPECT_LE(r.wins, r.races_started);
        // What the game pays a new driver of his skills, a quarter more a title.
        EXPECT_GE(r.salary, 200'000);
        EXPECT_LE(r.salary, 8'000'000);
        EXPECT_GE(r.point_bonus, 5'000);
        EXPECT_LE(r.point_bonus, 100'000);
        EXPECT_LE(r.title_bonus, 2'000'000);
        EXPECT_GE(r.talent, 70);
        EXPECT_GE(r.intelligence, 50);
        EXPECT_GE(r.fitness, 70);
        EXPECT_GE(r.concentration, 60);
        EXPECT_GE(r.form, 70);
        EXPECT_GE(r.aggressiveness, 70);
        EXPECT_GE(r.character, 1);
        EXPECT_LE(r.character, 5);
        EXPECT_GE(r.birth_month, 1);
        EXPECT_LE(r.birth_month, 12);
        EXPECT_EQ(r.retiring, 0);
        EXPECT_EQ(r.availability, 1);
    }
    EXPECT_EQ(*photos.begin(), 1);
    EXPECT_EQ(*photos.rbegin(), kDriverCount);
    EXPECT_GE(veterans, 5);
    // Unseated drivers must read as hireable on the market.
    for (int d = 1; d <= kDriverCount; ++d)
        if (g_drivers[d].team == 0) { EXPECT_LT(g_drivers[d].contract_months, 12) << d; }

    photos.clear();
    for (int e = 1; e <= kEngineerCount; ++e) {
        const EngineerRecord& r = g_engineers[e];
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(names.insert(r.name).second);
        EXPECT_LE(std::strlen(r.name), 20u);
        EXPECT_TRUE(photos.insert(r.photo).second);
        EXPECT_GE(r.job, 1);
        EXPECT_LE(r.job, 5);
        EXPECT_GE(r.age, 32);
        EXPECT_LE(r.age, 58);
        EXPECT_GE(r.quality, 1);
        EXPECT_LE(r.quality, 5);
        EXPECT_GE(r.salary, r.quality * 80'000);
        EXPECT_LE(r.salary, r.quality * 120'000);
    }
    EXPECT_EQ(*photos.rbegin(), kEngineerCount);
    // No championship team has two leaders of a job; every one has the chief
    // designer and the development engineer who replace the designs a new
    // year's rules erase, and the chief mechanic and the technical director an
    // ordinary player's season needs (the cars assembled, repaired, stocked
    // and loaded); the top teams have all five and good ones.
    for (int i = 1; i < g_team_count; ++i) {
        const int32_t t = g_team_list[i];
        for (int job = 1; job <= 5; ++job) {
            int leaders = 0;
            for (int x = 1; x <= kEngineerCount; ++x) leaders += g_engineers[x].team == t && g_engineers[x].job == job;
            EXPECT_LE(leaders, 1) << "team " << t << " job " << job;
            const int32_t e = find_team_engineer(t, job);
            const bool top = g_team_class_defaults[t] == 1;
            if (job != 3 || top) { ASSERT_NE(e, 0) << "team " << t << " job " << job; }
            if (top) { EXPECT_GE(g_engineers[e].quality, 4); }
        }
    }
}

TEST_F(GeneratedWorld, EnginesHaveUsableCurvesAndBenchValues) {
    std::set<std::string> names;
    for (int e = 1; e <= kEngineCount; ++e) {
        const EngineRecord& r = g_engines[e];
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(names.insert(r.name).second);
        EXPECT_LE(std::strlen(r.name), 27u);
        EXPECT_NE(r.maker[0], '\0');
        // The race laptop shows the price in thousands, three digits.
        EXPECT_GE(r.price, 100'000);
        EXPECT_LT(r.price, 1'000'000);
        EXPECT_GE(r.weight, 120'000);
        EXPECT_LE(r.weight, 160'000);
        EXPECT_GE(r.power, 600);
        EXPECT_LE(r.power, 780);
        EXPECT_GE(r.quality, 1);
        EXPECT_LE(r.quality, 5);
        EXPECT_GE(r.cooling_demand, 40);
        EXPECT_LE(r.cooling_demand, 60);
        EXPECT_NE(r.cylinders_text[0], '\0');
        EXPECT_NE(r.revs_text[0], '\0');
        EXPECT_NE(r.capacity_text[0], '\0');
        // After the load's perturbation the optima stay inside the bench's ranges.
        EXPECT_GE(r.optimum_load, -100);
        EXPECT_LE(r.optimum_load, 100);
        EXPECT_GE(r.optimum_speed, 2);
        EXPECT_LE(r.optimum_speed, 49);
        for (const AccelCurve& c : r.curves) {
            EXPECT_EQ(c.speed[0], 0);
            EXPECT_EQ(c.time[0], 0);
            for (int i = 1; i < 100; ++i) {
                ASSERT_GT(c.speed[i], c.speed[i - 1]) << i;
                ASSERT_GT(c.time[i], c.time[i - 1]) << i;
            }
            // The race reads points 0..23: from standstill to near top speed.
            EXPECT_GE(c.speed[23], 290);
            EXPECT_LE(c.speed[23], 360);
            EXPECT_LT(c.time[10], 500);  // about 150 km/h within 5 s
        }
    }
    // The more power, the sooner 200 km/h.
    auto time_to = [](const EngineRecord& r, int kmh) {
        const AccelCurve& c = r.curves[0];
        for (int i = 1; i < 24; ++i)
            if (c.speed[i] >= kmh) return c.time[i];
        return 1 << 30;
    };
    EXPECT_LT(time_to(g_engines[1], 250), time_to(g_engines[4], 250));
    for (int e : kOfferedEngines) EXPECT_NE(g_engines[e].name[0], '\0');
    // Each team's bench values lie near its engine's optima.
    for (int t = 1; t <= kTeamCount; ++t) {
        const TeamRecord& team = g_teams[t];
        const EngineRecord& engine = g_engines[team.engine];
        EXPECT_LE(std::abs(team.engine_test_speed - engine.optimum_speed), 4 + 6) << t;
        EXPECT_LE(std::abs(team.engine_test_load - engine.optimum_load), 4 + 15) << t;
        EXPECT_EQ(team.engine_test_gap, 0);
    }
}

TEST_F(GeneratedWorld, TracksMakeARaceableSeason) {
    int previous = -14;
    for (int r = 1; r <= kTrackCount; ++r) {
        const TrackRecord& t = g_tracks[r];
        SCOPED_TRACE(t.name);
        EXPECT_NE(t.name[0], '\0');
        EXPECT_GE(t.country, 1);
        EXPECT_LE(t.country, 23);
        EXPECT_EQ(t.race_week.year, 1997);
        int day = days_from_new_year(t.race_week);
        EXPECT_GE(t.race_week.month, 3);
        EXPECT_GE(day - previous, 14);
        previous = day;
        EXPECT_EQ(t.laps, kLaps[r]);
        EXPECT_GE(t.lap_length, 3000);
        EXPECT_LE(t.lap_length, 7000);
        EXPECT_EQ(t.race_distance, t.laps * t.lap_length);
        // About 305 km; the street circuit's slow lap makes its race shorter.
        EXPECT_GE(t.race_distance, r == 5 ? 240'000 : 300'000);
        EXPECT_LE(t.race_distance, 320'000);
        EXPECT_GT(t.split_1, 0);
        EXPECT_GT(t.split_2, t.split_1);
        EXPECT_LT(t.split_2, t.lap_length);
        EXPECT_EQ(t.picture, r);
        EXPECT_EQ(t.film, r);
        // The reference lap is the median computer car's: 75..125 s, and a
        // race at that pace leaves the slowest cars room inside the two-hour
        // limit (1 h 48 min, in 1/100 s).
        EXPECT_GE(t.reference_lap / 60, 7'500);
        EXPECT_LE(t.reference_lap / 60, 12'500);
        EXPECT_LT(static_cast<int64_t>(t.laps) * (t.reference_lap / 60), 648'000);
        for (const PodiumEntry& p : t.last_podium) {
            bool found = false;
            for (int d = 1; d <= kDriverCount; ++d) found |= std::strcmp(g_drivers[d].name, p.driver) == 0;
            EXPECT_TRUE(found) << p.driver;
            EXPECT_EQ(std::strlen(p.team), 3u);
        }
        EXPECT_EQ(std::memcmp(g_race_results[r].podium, t.last_podium, sizeof t.last_podium), 0);
        for (const auto& line : t.features) EXPECT_NE(line[0], '\0');
    }
    // The last race week ends by 15 November.
    EXPECT_LE(previous + 6, days_from_new_year(GameDate{0, 15, 11, 1997, 0}));
}

TEST_F(GeneratedWorld, SponsorsAndSuppliersServeEveryOffer) {
    std::set<std::string> names;
    std::map<int64_t, std::string> catalogued = catalogued_sprite_sets();
    // Kind by list type of the offers: sponsors, tyres, engines, fuel, materials.
    std::map<int32_t, std::set<int32_t>> classes;
    std::map<int32_t, int> sponsors_per_class;
    for (int s = 1; s <= kSponsorCount; ++s) {
        const SponsorRecord& r = g_sponsors[s];
        SCOPED_TRACE(r.name);
        std::string folded = r.name;
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(names.insert(folded).second);
        EXPECT_NE(r.kind, 0);
        EXPECT_GE(r.level, 1);
        EXPECT_LE(r.level, 5);
        EXPECT_GE(r.mood, 2);
        EXPECT_LE(r.mood, 4);
        EXPECT_EQ(r.base_mood, r.mood);
        EXPECT_EQ(r.contract_state, 0);
        EXPECT_EQ(r.fax_offer_amount, 0);
        bool supplier = r.kind == kSponsorKindEngines || r.kind == kSponsorKindTyres || r.kind == kSponsorKindFuel ||
                        r.kind == kSponsorKindMaterials;
        if (supplier) {
            classes[r.kind].insert(r.level);
            EXPECT_LE(r.technology, 3);
        } else {
            sponsors_per_class[r.level]++;
        }
        // Every logo is a catalogued sprite set.
        std::vector<int32_t> logos = {r.medium_logo_picture, r.logo_picture, r.small_logo_picture,
                                      r.supplier_logo_picture};
        logos.insert(logos.end(), std::begin(r.area_logo_pictures), std::end(r.area_logo_pictures));
        for (int32_t offset : logos) {
            auto it = catalogued.find(offset);
            ASSERT_NE(it, catalogued.end()) << offset;
            EXPECT_EQ(it->second, "sprites");
        }
    }
    for (int32_t kind : {kSponsorKindEngines, kSponsorKindTyres, kSponsorKindFuel, kSponsorKindMaterials})
        EXPECT_EQ(classes[kind], (std::set<int32_t>{1, 2, 3, 4, 5})) << "kind " << kind;
    for (int c = 1; c <= 5; ++c) EXPECT_GE(sponsors_per_class[c], 3) << "class " << c;
    // The engine makers supply the engines a new game signs them for.
    for (int e = 1; e <= kEngineCount; ++e) {
        const SponsorRecord& s = g_sponsors[kEngineSupplier[e]];
        EXPECT_EQ(s.kind, kSponsorKindEngines) << e;
        EXPECT_STREQ(s.name, g_engines[e].maker) << e;
    }
}
