/*
 * Keeps the world tables consistent while the record editors change them. Each typed driver or
 * engineer value is checked against the record's other fields, and one rule also writes a field.
 * Seat and job changes swap the displaced driver or leader into the newcomer's old team. Team
 * buildings and mechanics are counted per section and compared with limits per finished building.
 * Start numbers are dealt from the championship team list when the team editor closes.
 */
#include "editors/editor_rules.h"

#include <cstdio>
#include <cstring>

#include "editors/editor_screens.h"
#include "engine/text.h"
#include "world/data_file_rules.h"

namespace {

// Seats 0 and 1 are the race seats; when a driver leaves his team, all five slots are searched for
// him.
constexpr int32_t kDriverSlots = 5;
// Buildings live in slots 1 .. 24, and no loop here reads or writes slot 0.
constexpr int32_t kBuildingSlots = 24;
constexpr int32_t kMostBuildingsPerType = 3;
constexpr int32_t kStartNumberSkipped = 13;

// Mechanics per finished building of the section's type.
constexpr StaffLimits kStaffPerBuilding[kBuildingTypeCount + 1] = {
    {0, 0}, {2, 6}, {3, 8}, {3, 6}, {5, 12}, {16, 20},
};
// Indexed by section 1 .. 5; entry 0 is never printed because format_staffing_warning returns
// first for any other section.
const char* const kSectionNames[kBuildingTypeCount + 1] = {
    "", "Design", "Production", "Aerodynamics", "Assembly", "Race",
};

bool within(int64_t v, int64_t low, int64_t high) { return v >= low && v <= high; }

// Capitals of the letters the name fields take, the German ones included.
char capital(char c) {
    // Besides a .. z, only three bytes above 127 are mapped; every other byte, digits and blanks
    // included, is returned as it is.
    switch (static_cast<uint8_t>(c)) {
    case 0x84: return static_cast<char>(0x8E);
    case 0x94: return static_cast<char>(0x99);
    case 0x81: return static_cast<char>(0x9A);
    default: return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
}

// Called before each number is dealt, so 12 is followed by 14 and counting goes on from 15.
int32_t next_start_number(int32_t n) { return n == kStartNumberSkipped ? n + 1 : n; }

} // namespace

// Driver number 1 gives entry 0; number 0, negatives and numbers past the table give -1.
int32_t driver_entry_of(int32_t n) { return n >= 1 && n <= kDriverCount ? n - 1 : -1; }
int32_t engineer_entry_of(int32_t n) { return n >= 1 && n <= kEngineerCount ? n - 1 : -1; }
int32_t team_entry_of(int32_t n) { return n >= 1 && n <= kTeamCount ? n - 1 : -1; }
int32_t shown_frame(int32_t frame, int32_t frames) { return frame >= 1 && frame <= frames ? frame : 0; }

int32_t apply_driver_rule(DriverRecord& d, int32_t id) {
    // 64-bit sums: a record read from a file may hold any int32.
    const int64_t races = d.races_started, finished = d.races_finished, wins = d.wins, points = d.career_points;
    const int64_t age = d.age, titles = d.titles, accidents = d.accidents;
    switch (id) {
    case kDriverEditorAgeZone: return within(age, titles + 18, 40);
    case kDriverEditorHeightZone: return within(d.height, 150, 200);
    case kDriverEditorWeightZone: return within(d.weight, 55, 100);
    // Points lie between 10 per win and that plus 6 per other finish: 3 wins in 5 finishes allow
    // 30 .. 42.
    case kDriverEditorPointsZone: return within(points, 10 * wins, 6 * (finished - wins) + 10 * wins);
    case kDriverEditorPolesZone: return d.poles <= races;
    // Races must cover finishes plus accidents and be at most 17 per year since age 18: age 20
    // allows up to 34.
    case kDriverEditorRacesZone: return within(races, finished + accidents, (age - 18) * 17);
    case kDriverEditorFastestLapsZone: return d.fastest_laps <= races;
    case kDriverEditorWinsZone:
        if (wins > finished) return 0;
        // The only rule that writes: with 4 wins and 30 points, the points become 40, so the
        // points rule keeps holding after wins grow.
        if (10 * wins > points) d.career_points = static_cast<int32_t>(10 * wins);
        return 1;
    case kDriverEditorFinishedZone: return finished <= races - accidents;
    // Titles may exceed neither finishes, nor the years since 18, nor the points.
    case kDriverEditorTitlesZone: return titles <= finished && titles <= age - 18 && titles <= points;
    case kDriverEditorAccidentsZone: return accidents <= races - finished;
    case kDriverEditorSalaryZone: return d.salary <= kMostSalary;
    case kDriverEditorPointBonusZone: return d.point_bonus <= kMostPointBonus;
    case kDriverEditorTitleBonusZone: return d.title_bonus <= kMostTitleBonus;
    default: return 1;
    }
}

int32_t apply_engineer_rule(const EngineerRecord& e, int32_t id) {
    const int64_t age = e.age, professional = e.experience_years, championship = e.championship_years;
    switch (id) {
    // An engineer is at least 18 plus his professional years old and at most 40.
    case kEngineerEditorAgeZone: return within(age, professional + 18, 40);
    case kEngineerEditorExperienceZone: return professional <= age - 18;
    // Years in the championship are checked against the professional years
    // the way the editor always has: at least as many.
    case kEngineerEditorChampionshipZone: return within(championship, professional, age - 18);
    case kEngineerEditorSalaryZone: return e.salary <= kMostSalary;
    case kEngineerEditorPointBonusZone: return e.point_bonus <= kMostPointBonus;
    case kEngineerEditorTitleBonusZone: return e.title_bonus <= kMostTitleBonus;
    default: return 1;
    }
}

int32_t make_short_name(const char* full_name, char* out, size_t out_bytes, const uint8_t* widths) {
    // With no room even for a terminator, nothing is written.
    if (out_bytes == 0) return 0;
    // The words: the last one and how many there are.
    int32_t words = 0;
    const char* last = nullptr;
    size_t last_length = 0;
    // Runs of blanks are skipped, so leading, trailing or doubled blanks never count as words;
    // only the last word's start and length are kept.
    for (const char* p = full_name; *p != '\0';) {
        while (*p == ' ') ++p;
        if (*p == '\0') break;
        const char* start = p;
        while (*p != '\0' && *p != ' ') ++p;
        ++words;
        last = start;
        last_length = static_cast<size_t>(p - start);
    }
    if (words < 2) return 0;
    char name[kShortNameBytes];
    // First cut to the 19 letters the local buffer holds and to out's room: out_bytes 8 keeps at
    // most 7 letters.
    size_t n = last_length < sizeof name - 1 ? last_length : sizeof name - 1;
    if (n > out_bytes - 1) n = out_bytes - 1;
    for (size_t i = 0; i < n; ++i) name[i] = capital(last[i]);
    name[n] = '\0';
    // The limit is the sample's width measured in the given widths table, not a count of
    // characters.
    const int32_t room = measure_text_width(kShortNameSample, widths);
    while (n > 0 && measure_text_width(name, widths) > room) name[--n] = '\0';
    // n + 1 never exceeds out_bytes because of the cut above.
    std::memcpy(out, name, n + 1);
    return 1;
}

int32_t give_team_seat(int32_t k, int32_t seat, int32_t d) {
    const int32_t chosen = driver_entry_of(d);
    if (k < 0 || k >= kTeamCount || seat < 0 || seat > 1 || chosen < 0) return 0;
    TeamRecord& team = g_teams[k];
    // The seat's present driver, when it names one.
    const int32_t present = driver_entry_of(team.driver_slots[seat]) >= 0 ? team.driver_slots[seat] : 0;
    // Giving the seat to the driver already in it changes nothing.
    if (present == d) return 1;
    const int32_t from = team_entry_of(g_drivers[chosen].team);
    int32_t present_team = 0;
    if (from >= 0) {
        // Only the first slot naming d is swapped: the displaced driver, possibly 0, takes it. For
        // example, team entry 1 seat 0 holds driver 7, and driver 5 of team 4 sits in slot 3; team
        // 4 slot 3 becomes 7, driver 7 gets team 4, seat 0 becomes 5 and driver 5 gets team 2.
        for (int32_t slot = 0; slot < kDriverSlots; ++slot) {
            if (g_teams[from].driver_slots[slot] != d) continue;
            g_teams[from].driver_slots[slot] = present;
            present_team = from + 1;
            break;
        }
    }
    // The displaced driver becomes free (team 0) when d had no valid team or was not listed in its
    // slots.
    if (present != 0) g_drivers[present - 1].team = present_team;
    team.driver_slots[seat] = d;
    g_drivers[chosen].team = k + 1;
    return 1;
}

// A linear scan: when several engineers share the team and job, the lowest entry wins.
int32_t find_section_leader(int32_t team_number, int32_t job) {
    for (int32_t e = 0; e < kEngineerCount; ++e)
        if (g_engineers[e].team == team_number && g_engineers[e].job == job) return e;
    return -1;
}

void give_section_leader(int32_t k, int32_t job, int32_t engineer) {
    if (k < 0 || k >= kTeamCount) return;
    // Searched by team number k + 1, as the records store it.
    const int32_t present = find_section_leader(k + 1, job);
    // An engineer outside the table clears the job, and the present leader becomes free.
    if (engineer < 0 || engineer >= kEngineerCount) {
        if (present >= 0) g_engineers[present].team = 0;
        return;
    }
    if (present == engineer) return;
    // The outgoing leader becomes free when e's team number names no team entry.
    const int32_t old_team = team_entry_of(g_engineers[engineer].team) >= 0 ? g_engineers[engineer].team : 0;
    if (present >= 0) g_engineers[present].team = old_team;
    g_engineers[engineer].team = k + 1;
}

int32_t count_finished_buildings(const TeamRecord& t, int32_t type) {
    int32_t n = 0;
    // days_left 0 marks a building as finished.
    for (int32_t j = 1; j <= kBuildingSlots; ++j)
        if (t.buildings[j].type == type && t.buildings[j].days_left == 0) ++n;
    return n;
}

int32_t count_section_staff(const TeamRecord& t, int32_t section) {
    if (section < 1 || section > kBuildingTypeCount) return 0;
    int64_t n = 0;
    // Grades with zero or negative counts add nothing; the 64-bit sum is capped at INT32_MAX.
    for (const StaffGrade& g : t.sections[section - 1].grades)
        if (g.count > 0) n += g.count;
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
}

void set_team_buildings(TeamRecord& t, const int32_t counts[kBuildingTypeCount + 1]) {
    // All 24 slots are cleared first, so no old building survives the call.
    for (int32_t j = 1; j <= kBuildingSlots; ++j) t.buildings[j] = BuildingSlot{};
    int32_t slot = 1;
    for (int32_t type = 1; type <= kBuildingTypeCount; ++type) {
        // Counts {_, 2, 5, -1, 1, 0} fill slots 1 and 2 with type 1, slots 3 .. 5 with type 2 (5
        // capped to 3) and slot 6 with type 4.
        const int32_t n = counts[type] < 0 ? 0 : counts[type] > kMostBuildingsPerType ? kMostBuildingsPerType
                                                                                       : counts[type];
        for (int32_t i = 0; i < n && slot <= kBuildingSlots; ++i, ++slot) {
            t.buildings[slot].type = type;
            t.buildings[slot].site = slot;
        }
    }
}

StaffLimits section_staff_limits(const TeamRecord& t, int32_t section) {
    if (section < 1 || section > kBuildingTypeCount) return {0, 0};
    const int32_t buildings = count_finished_buildings(t, section);
    // Two finished Assembly buildings (type 4) allow 10 .. 24 mechanics; no finished building
    // gives 0 .. 0, so any staff at all is too many.
    return {kStaffPerBuilding[section].minimum * buildings, kStaffPerBuilding[section].maximum * buildings};
}

void format_staffing_warning(char* out, size_t bytes, int32_t section, int32_t staff, StaffLimits limits) {
    if (bytes == 0) return;
    // out is emptied first, so staff within the limits, or a bad section, leaves an empty line.
    out[0] = '\0';
    if (section < 1 || section > kBuildingTypeCount) return;
    if (staff < limits.minimum)
        std::snprintf(out, bytes, "WARNING: The \"%s\" section is understaffed (minimum %d mechanics) !",
                      kSectionNames[section], limits.minimum);
    else if (staff > limits.maximum)
        std::snprintf(out, bytes, "WARNING: The \"%s\" section is overstaffed (maximum %d mechanics) !",
                      kSectionNames[section], limits.maximum);
}

void assign_editor_start_numbers() {
    // Every driver starts at 0, so anyone left out of the numbering shows no number.
    for (int32_t i = 0; i < kDriverCount; ++i) g_drivers[i].start_number = 0;
    const int32_t champion = driver_entry_of(g_drivers_champion);
    int32_t champion_team = -1;   // the team entry left out below
    // A champion number that names no entry, or a champion without a valid team, gets no number,
    // and the numbering of every listed team starts at 3.
    if (champion >= 0) {
        const int32_t t = team_entry_of(g_drivers[champion].team);
        if (t >= 0) {
            g_drivers[champion].start_number = 1;
            const int32_t* seats = g_teams[t].driver_slots;
            // Only a champion in a race seat takes his team out of the
            // numbering; a test driver's team mates race with numbers of
            // their own.
            for (int32_t seat = 0; seat < 2; ++seat) {
                if (seats[seat] != g_drivers_champion) continue;
                champion_team = t;
                const int32_t mate = driver_entry_of(seats[1 - seat]);
                if (mate >= 0 && mate != champion) g_drivers[mate].start_number = 2;
            }
        }
    }
    // Entries 1 .. listed - 1 of g_team_list are used; entry 0 is never read.
    const int32_t listed = g_team_count < kChampionshipTeams + 1 ? g_team_count : kChampionshipTeams + 1;
    int32_t n = 3;
    for (int32_t i = 1; i < listed; ++i) {
        const int32_t t = team_entry_of(g_team_list[i]);
        if (t < 0 || t == champion_team) continue;
        // Two numbers per team, even for an empty seat: with the champion's team left out, teams
        // get 3-4, 5-6, 7-8, 9-10 and 11-12, and the sixth gets 14-15.
        for (int32_t seat = 0; seat < 2; ++seat) {
            n = next_start_number(n);
            const int32_t d = driver_entry_of(g_teams[t].driver_slots[seat]);
            if (d >= 0) g_drivers[d].start_number = n;
            ++n;
        }
    }
}
