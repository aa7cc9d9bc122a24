// What the record editors check and change in the tables: the career rules
// of a typed value, the short name, seat and leader swaps, buildings and
// staff limits, and the start numbers dealt when the team editor closes.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "editors/editor_rules.h"
#include "editors/editor_screens.h"
#include "test_support.h"
#include "world/world_tables.h"

namespace {

// A driver with a plausible career to vary one figure of.
DriverRecord career() {
    DriverRecord d{};
    d.age = 25;
    d.height = 180;
    d.weight = 70;
    d.races_started = 40;
    d.races_finished = 30;
    d.accidents = 5;
    d.wins = 2;
    d.career_points = 40;
    d.poles = 3;
    d.fastest_laps = 4;
    d.titles = 0;
    return d;
}

struct DriverCase {
    const char* what;
    int32_t id;
    void (*set)(DriverRecord&);
    int32_t accepted;
};

const DriverCase kDriverCases[] = {
    {"age 17 never", kDriverEditorAgeZone, [](DriverRecord& d) { d.age = 17; }, 0},
    {"age 41 too old", kDriverEditorAgeZone, [](DriverRecord& d) { d.age = 41; }, 0},
    {"two titles need age 20", kDriverEditorAgeZone, [](DriverRecord& d) { d.titles = 2; d.age = 19; }, 0},
    {"two titles at age 20", kDriverEditorAgeZone, [](DriverRecord& d) { d.titles = 2; d.age = 20; }, 1},
    {"height 149", kDriverEditorHeightZone, [](DriverRecord& d) { d.height = 149; }, 0},
    {"height 200", kDriverEditorHeightZone, [](DriverRecord& d) { d.height = 200; }, 1},
    {"weight 54", kDriverEditorWeightZone, [](DriverRecord& d) { d.weight = 54; }, 0},
    {"no wins: 6 per finish at most", kDriverEditorPointsZone, [](DriverRecord& d) { d.wins = 0; d.career_points = 180; }, 1},
    {"no wins: one point more", kDriverEditorPointsZone, [](DriverRecord& d) { d.wins = 0; d.career_points = 181; }, 0},
    {"points below 10 per win", kDriverEditorPointsZone, [](DriverRecord& d) { d.career_points = 19; }, 0},
    {"poles beyond races", kDriverEditorPolesZone, [](DriverRecord& d) { d.poles = 41; }, 0},
    {"aged 18: no races at all", kDriverEditorRacesZone, [](DriverRecord& d) { d.age = 18; d.races_started = 1; d.races_finished = 0; d.accidents = 0; }, 0},
    {"aged 19: 17 races", kDriverEditorRacesZone, [](DriverRecord& d) { d.age = 19; d.races_started = 17; d.races_finished = 10; d.accidents = 0; }, 1},
    {"aged 19: 18 races", kDriverEditorRacesZone, [](DriverRecord& d) { d.age = 19; d.races_started = 18; d.races_finished = 10; d.accidents = 0; }, 0},
    {"races below finishes and accidents", kDriverEditorRacesZone, [](DriverRecord& d) { d.races_started = 34; }, 0},
    // Each rule looks at its own field only: races below the poles pass.
    {"races below poles pass", kDriverEditorRacesZone, [](DriverRecord& d) { d.races_started = 35; d.poles = 36; }, 1},
    {"fastest laps beyond races", kDriverEditorFastestLapsZone, [](DriverRecord& d) { d.fastest_laps = 41; }, 0},
    {"wins beyond finishes", kDriverEditorWinsZone, [](DriverRecord& d) { d.wins = 31; }, 0},
    {"finishes beyond races less accidents", kDriverEditorFinishedZone, [](DriverRecord& d) { d.races_finished = 36; }, 0},
    {"titles beyond age - 18", kDriverEditorTitlesZone, [](DriverRecord& d) { d.age = 19; d.titles = 2; }, 0},
    {"titles beyond points", kDriverEditorTitlesZone, [](DriverRecord& d) { d.titles = 1; d.career_points = 0; d.wins = 0; }, 0},
    {"accidents beyond races less finishes", kDriverEditorAccidentsZone, [](DriverRecord& d) { d.accidents = 11; }, 0},
    {"salary 50,000,000", kDriverEditorSalaryZone, [](DriverRecord& d) { d.salary = 50000000; }, 1},
    {"salary one more", kDriverEditorSalaryZone, [](DriverRecord& d) { d.salary = 50000001; }, 0},
    {"point bonus 900,001", kDriverEditorPointBonusZone, [](DriverRecord& d) { d.point_bonus = 900001; }, 0},
    {"title bonus 50,000,001", kDriverEditorTitleBonusZone, [](DriverRecord& d) { d.title_bonus = 50000001; }, 0},
    // Figures from a file may be anything: no sum overflows.
    {"huge figures", kDriverEditorPointsZone, [](DriverRecord& d) { d.wins = INT32_MAX; d.races_finished = INT32_MIN; }, 0},
};

} // namespace

TEST(EditorRules, DriverFieldsAreCheckedAgainstTheCareer) {
    for (const DriverCase& c : kDriverCases) {
        DriverRecord d = career();
        c.set(d);
        EXPECT_EQ(apply_driver_rule(d, c.id), c.accepted) << c.what;
    }
}

TEST(EditorRules, ThreeWinsRaiseTwelvePointsToThirty) {
    DriverRecord d = career();
    d.races_finished = 3;
    d.career_points = 12;
    d.wins = 3;
    EXPECT_EQ(apply_driver_rule(d, kDriverEditorWinsZone), 1);
    EXPECT_EQ(d.career_points, 30);
    // More points than the wins need stay.
    d.career_points = 31;
    EXPECT_EQ(apply_driver_rule(d, kDriverEditorWinsZone), 1);
    EXPECT_EQ(d.career_points, 31);
    // Rejected wins leave the points alone.
    d.wins = 4;
    d.career_points = 12;
    EXPECT_EQ(apply_driver_rule(d, kDriverEditorWinsZone), 0);
    EXPECT_EQ(d.career_points, 12);
}

TEST(EditorRules, EngineerFieldsFollowAgeAndExperience) {
    struct Case {
        int32_t age, professional, championship, id, accepted;
    } const cases[] = {
        {17, 0, 0, 10, 0}, {30, 12, 0, 10, 1}, {29, 12, 0, 10, 0}, {41, 0, 0, 10, 0},
        {30, 13, 0, 11, 0}, {30, 12, 0, 11, 1},
        // Championship years at least the professional ones, as the editor has it.
        {30, 5, 4, 12, 0}, {30, 5, 5, 12, 1}, {30, 5, 13, 12, 0},
    };
    for (const Case& c : cases) {
        EngineerRecord e{};
        e.age = c.age;
        e.experience_years = c.professional;
        e.championship_years = c.championship;
        EXPECT_EQ(apply_engineer_rule(e, c.id), c.accepted) << c.age << " " << c.professional << " " << c.id;
    }
    EngineerRecord e{};
    e.salary = 50000001;
    EXPECT_EQ(apply_engineer_rule(e, kEngineerEditorSalaryZone), 0);
    e.point_bonus = 900000;
    EXPECT_EQ(apply_engineer_rule(e, kEngineerEditorPointBonusZone), 1);
}

TEST(EditorRules, ShortNameIsTheLastWordInCapitalsNoWiderThanTheSample) {
    uint8_t widths[256];
    std::memset(widths, 6, sizeof widths);
    char out[20] = "KEPT";
    EXPECT_EQ(make_short_name("Michael", out, sizeof out, widths), 0);
    EXPECT_EQ(make_short_name("  Michael  ", out, sizeof out, widths), 0);
    EXPECT_STREQ(out, "KEPT");
    ASSERT_EQ(make_short_name("Jan de Vries", out, sizeof out, widths), 1);
    EXPECT_STREQ(out, "VRIES");
    // Cut from its end to the sample's width (12 glyphs here).
    ASSERT_EQ(make_short_name("A Abcdefghijklmnop", out, sizeof out, widths), 1);
    EXPECT_STREQ(out, "ABCDEFGHIJKL");
    // Glyphs too narrow to count: the 20 bytes still hold it.
    std::memset(widths, 0, sizeof widths);
    ASSERT_EQ(make_short_name("A Iiiiiiiiiiiiiiiiiiiiiiiiiii", out, sizeof out, widths), 1);
    EXPECT_EQ(std::strlen(out), 19u);
}

namespace {

struct World {
    World() {
        std::memset(g_drivers, 0, sizeof g_drivers);
        std::memset(g_teams, 0, sizeof g_teams);
        std::memset(g_engineers, 0, sizeof g_engineers);
    }
    ~World() { g_drivers_champion = 0; }
    // Team entry k gets drivers (numbers) in its five slots.
    void team(int32_t k, std::initializer_list<int32_t> drivers) {
        int32_t slot = 0;
        for (int32_t d : drivers) {
            g_teams[k].driver_slots[slot++] = d;
            if (d > 0) g_drivers[d - 1].team = k + 1;
        }
    }
    // Every driver listed once, in a team that lists him.
    static void expect_consistent() {
        int32_t listed[kDriverCount + 1] = {};
        for (int32_t k = 0; k < kTeamCount; ++k)
            for (int32_t d : g_teams[k].driver_slots)
                if (d > 0) {
                    ++listed[d];
                    EXPECT_EQ(g_drivers[d - 1].team, k + 1) << "driver " << d;
                }
        for (int32_t d = 1; d <= kDriverCount; ++d) EXPECT_LE(listed[d], 1) << "driver " << d;
    }
};

} // namespace

TEST(EditorRules, ASeatChoiceSwapsDriversBetweenTeams) {
    World w;
    w.team(0, {1, 2, 3});
    w.team(4, {10, 11, 12});
    // Seat 1 of team 0 takes the driver in seat 2 of team 4: the replaced
    // driver goes to team 4's seat 2.
    ASSERT_EQ(give_team_seat(0, 0, 11), 1);
    EXPECT_EQ(g_teams[0].driver_slots[0], 11);
    EXPECT_EQ(g_teams[4].driver_slots[1], 1);
    EXPECT_EQ(g_drivers[0].team, 5);
    EXPECT_EQ(g_drivers[10].team, 1);
    World::expect_consistent();
    // A driver of the same team: the seats swap.
    give_team_seat(0, 0, 2);
    EXPECT_EQ(g_teams[0].driver_slots[0], 2);
    EXPECT_EQ(g_teams[0].driver_slots[1], 11);
    World::expect_consistent();
    // A test driver of another team: his test slot takes the replaced one.
    give_team_seat(0, 1, 12);
    EXPECT_EQ(g_teams[0].driver_slots[1], 12);
    EXPECT_EQ(g_teams[4].driver_slots[2], 11);
    World::expect_consistent();
    // A free driver for an empty seat moves only him.
    g_teams[1].driver_slots[0] = 0;
    give_team_seat(1, 0, 30);
    EXPECT_EQ(g_teams[1].driver_slots[0], 30);
    EXPECT_EQ(g_drivers[29].team, 2);
    World::expect_consistent();
}

TEST(EditorRules, SeatChoicesWithStoredNumbersOutOfRangeWriteNothingAstray) {
    World w;
    w.team(0, {1, 2});
    // His record names team 4, which does not list him: nobody there is
    // overwritten, and the replaced driver is free rather than in two teams.
    w.team(4, {10, 11});
    g_drivers[19].team = 5;
    give_team_seat(0, 0, 20);
    EXPECT_EQ(g_teams[4].driver_slots[0], 10);
    EXPECT_EQ(g_teams[4].driver_slots[1], 11);
    EXPECT_EQ(g_drivers[0].team, 0);
    World::expect_consistent();
    // A team number beyond the table and a seat holding garbage.
    g_drivers[39].team = 1000;
    g_teams[2].driver_slots[0] = -7;
    EXPECT_EQ(give_team_seat(2, 0, 40), 1);
    EXPECT_EQ(g_teams[2].driver_slots[0], 40);
    World::expect_consistent();
    const TeamRecord before = g_teams[3];
    EXPECT_EQ(give_team_seat(3, 0, 60), 0);
    EXPECT_EQ(give_team_seat(19, 0, 5), 0);
    EXPECT_EQ(std::memcmp(&before, &g_teams[3], sizeof before), 0);
}

TEST(EditorRules, LeadersAreSwappedAndNotAvailableFreesThePresentOne) {
    World w;
    g_engineers[3] = EngineerRecord{};
    g_engineers[3].job = 2;
    g_engineers[3].team = 1;
    g_engineers[7].job = 2;
    g_engineers[7].team = 6;
    EXPECT_EQ(find_section_leader(1, 2), 3);
    EXPECT_EQ(find_section_leader(1, 3), -1);
    give_section_leader(0, 2, 7);
    EXPECT_EQ(g_engineers[7].team, 1);
    EXPECT_EQ(g_engineers[3].team, 6);
    give_section_leader(0, 2, -1);
    EXPECT_EQ(g_engineers[7].team, 0);
    // No leader of the job: nothing changes.
    const EngineerRecord before = g_engineers[3];
    give_section_leader(0, 4, -1);
    EXPECT_EQ(std::memcmp(&before, &g_engineers[3], sizeof before), 0);
}

TEST(EditorRules, BuildingsGetSitesOfTheirOwnAndSetTheStaffLimits) {
    TeamRecord t{};
    t.buildings[0].site = 77;   // entry 0 is not a slot
    int32_t counts[kBuildingTypeCount + 1] = {0, 2, 1, 1, 1, 1};
    set_team_buildings(t, counts);
    EXPECT_EQ(t.buildings[0].site, 77);
    EXPECT_EQ(count_finished_buildings(t, 1), 2);
    int32_t sites[25] = {};
    for (int32_t j = 1; j <= 24; ++j) {
        if (t.buildings[j].type == 0) continue;
        EXPECT_GE(t.buildings[j].site, 1);
        EXPECT_LE(t.buildings[j].site, 24);
        EXPECT_EQ(++sites[t.buildings[j].site], 1) << "site " << t.buildings[j].site;
    }
    // Two design studios take 4 .. 12 mechanics; a third raises it to 18.
    StaffLimits l = section_staff_limits(t, 1);
    EXPECT_EQ(l.minimum, 4);
    EXPECT_EQ(l.maximum, 12);
    char warning[96];
    format_staffing_warning(warning, sizeof warning, 1, 14, l);
    EXPECT_STREQ(warning, "WARNING: The \"Design\" section is overstaffed (maximum 12 mechanics) !");
    counts[1] = 3;
    set_team_buildings(t, counts);
    l = section_staff_limits(t, 1);
    EXPECT_EQ(l.maximum, 18);
    format_staffing_warning(warning, sizeof warning, 1, 14, l);
    EXPECT_STREQ(warning, "");
    format_staffing_warning(warning, sizeof warning, 5, 3, section_staff_limits(t, 5));
    EXPECT_STREQ(warning, "WARNING: The \"Race\" section is understaffed (minimum 16 mechanics) !");
    // Counts from a file: negative grades count as none.
    t.sections[0].grades[0].count = -5;
    t.sections[0].grades[1].count = 3;
    EXPECT_EQ(count_section_staff(t, 1), 3);
}

namespace {

// Championship list 1 .. 12 = team entries 0 .. 11, two drivers each,
// drivers 1 .. 24 in order; test drivers 40 .. 51.
void championship_seats() {
    for (int32_t k = 0; k < 12; ++k) {
        g_teams[k].driver_slots[0] = 2 * k + 1;
        g_teams[k].driver_slots[1] = 2 * k + 2;
        g_teams[k].driver_slots[2] = 40 + k;
        for (int32_t d : {2 * k + 1, 2 * k + 2, 40 + k}) g_drivers[d - 1].team = k + 1;
    }
    g_team_count = 13;
    for (int32_t i = 1; i <= 12; ++i) g_team_list[i] = i;
}

} // namespace

TEST(EditorRules, StartNumbersGoOneAndTwoToTheChampionsTeamThenFromThreeWithout13) {
    World w;
    int32_t list_before[kChampionshipTeams + 1];
    std::memcpy(list_before, g_team_list, sizeof list_before);
    const int32_t count_before = g_team_count;
    championship_seats();
    for (DriverRecord& d : g_drivers) d.start_number = 99;

    // The champion sits in seat 2 of team entry 3 (drivers 7 and 8).
    g_drivers_champion = 8;
    assign_editor_start_numbers();
    EXPECT_EQ(g_drivers[7].start_number, 1);
    EXPECT_EQ(g_drivers[6].start_number, 2);
    int32_t expected = 3;
    for (int32_t k = 0; k < 12; ++k) {
        if (k == 3) continue;
        for (int32_t seat = 0; seat < 2; ++seat) {
            if (expected == 13) ++expected;
            EXPECT_EQ(g_drivers[2 * k + seat].start_number, expected) << "team " << k << " seat " << seat;
            ++expected;
        }
    }
    EXPECT_EQ(g_drivers[45].start_number, 0) << "test drivers race with no number";

    // No champion: every championship team numbered from 3.
    g_drivers_champion = 0;
    assign_editor_start_numbers();
    EXPECT_EQ(g_drivers[0].start_number, 3);
    EXPECT_EQ(g_drivers[9].start_number, 12);
    EXPECT_EQ(g_drivers[10].start_number, 14);
    for (const DriverRecord& d : g_drivers) EXPECT_NE(d.start_number, 13);

    // The champion is a test driver of team entry 2: he keeps number 1, and
    // his team's race drivers still get numbers of their own.
    g_drivers_champion = 42;
    assign_editor_start_numbers();
    EXPECT_EQ(g_drivers[41].start_number, 1);
    EXPECT_EQ(g_drivers[4].start_number, 7);
    EXPECT_EQ(g_drivers[5].start_number, 8);

    // A stale list naming teams beyond the table is passed over.
    g_team_list[5] = 300;
    g_drivers_champion = 0;
    assign_editor_start_numbers();
    EXPECT_EQ(g_drivers[8].start_number, 0);

    std::memcpy(g_team_list, list_before, sizeof list_before);
    g_team_count = count_before;
}

// The delivered engineers, as the world generator writes them, pass the
// editor's own rules: retyping any shown figure is accepted.
TEST(EditorRules, EveryDeliveredEngineerPassesTheEditorsRules) {
    const std::string file =
        read_text_file(std::filesystem::path(KORVANTA_GAME_DIR) / "DATA97_E" / "INGS.DAT");
    ASSERT_EQ(file.size(), 76u * sizeof(EngineerRecord));
    for (size_t k = 0; k < 76; ++k) {
        EngineerRecord e;
        std::memcpy(&e, file.data() + k * sizeof e, sizeof e);
        for (int32_t id = 10; id <= 15; ++id)
            EXPECT_EQ(apply_engineer_rule(e, id), 1) << "engineer " << k << " field " << id << ": age " << e.age
                                                     << ", experience " << e.experience_years << ", championship "
                                                     << e.championship_years;
    }
}
