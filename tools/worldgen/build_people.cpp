// Drivers (FAHRER.DAT) and engineers (INGS.DAT).
#include <cctype>
#include <cstring>
#include <set>
#include <string>

#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"

namespace build_people_local {

constexpr int kDrivers = 59;
constexpr int kEngineers = 76;

std::string capitals(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The surname as the short name stores it: in capitals, but for a prefix
// followed by a capital of its own at the second or third letter
// (McAllister, LeBlanc), which keeps its letters as written: McALLISTER.
std::string stored_surname(const std::string& surname) {
    for (size_t i = 1; i <= 2 && i < surname.size(); ++i)
        if (std::isupper(static_cast<unsigned char>(surname[i]))) return surname.substr(0, i) + capitals(surname.substr(i));
    return capitals(surname);
}

// "Given Surname" (the editors allow 20 characters) and the surname as
// stored (its field ends at 60 where the next words begin).
void put_person_name(const TsvTable& t, const TsvRow& row, char (&name)[40], char (&short_name)[20],
                     std::set<std::string>& seen) {
    std::string given = cell_text(t, row, "given", 20);
    std::string surname = cell_text(t, row, "surname", 19);
    if (given.empty() || surname.empty()) fail(where(t, row), "a name is missing");
    std::string full = given + " " + surname;
    if (full.size() > 20) fail(where(t, row), "\"" + full + "\" is longer than 20 characters");
    if (!seen.insert(full).second) fail(where(t, row), "\"" + full + "\" stands twice");
    put_text(name, full);
    put_text(short_name, stored_surname(surname));
}

} // namespace build_people_local

void build_drivers(const std::filesystem::path& sources, World& world) {
    using namespace build_people_local;
    TsvTable t = read_tsv(sources / "drivers.tsv", kDrivers);
    world.drivers.assign(kDrivers + 1, DriverRecord{});
    std::set<std::string> seen;
    for (int i = 1; i <= kDrivers; ++i) {
        const TsvRow& row = t.rows[i - 1];
        DriverRecord& d = world.drivers[i];
        put_person_name(t, row, d.name, d.short_name, seen);
        // The timing monitor keeps the first three letters of drivers 5
        // and 11 as stored: their surnames must carry a prefix.
        if ((i == 5 || i == 11) && stored_surname(cell_text(t, row, "surname", 19)) == capitals(cell_text(t, row, "surname", 19)))
            fail(where(t, row), "driver " + std::to_string(i) + "'s surname needs a prefix such as Mc or Le");
        d.nationality = cell_number(t, row, "nationality", 1, 23);
        d.age = cell_number(t, row, "age", 17, 45);
        d.birth_month = cell_number(t, row, "birth_month", 1, 12);
        // The monocoque of a driver taller than 191 cm breaks the length rule.
        d.height = cell_number(t, row, "height", 155, 191);
        d.weight = cell_number(t, row, "weight", 50, 90);
        d.races_started = cell_number(t, row, "starts", 0, 300);
        d.races_finished = cell_number(t, row, "finishes", 0, d.races_started);
        d.career_points = cell_number(t, row, "points", 0, 2000);
        d.wins = cell_number(t, row, "wins", 0, d.races_started);
        d.poles = cell_number(t, row, "poles", 0, d.races_started);
        d.fastest_laps = cell_number(t, row, "fastest_laps", 0, d.races_started);
        d.titles = cell_number(t, row, "titles", 0, 20);
        d.accidents = cell_number(t, row, "accidents", 0, d.races_started);
        d.salary = cell_number(t, row, "salary", 0, 50'000'000);
        d.point_bonus = cell_number(t, row, "point_bonus", 0, 1'000'000);
        d.title_bonus = cell_number(t, row, "title_bonus", 0, 10'000'000);
        d.intelligence = cell_number(t, row, "intelligence", 0, 100);
        d.talent = cell_number(t, row, "talent", 0, 100);
        d.character = cell_number(t, row, "character", 1, 5);
        d.experience = cell_number(t, row, "experience", 0, 100);
        d.fitness = cell_number(t, row, "fitness", 0, 100);
        d.concentration = cell_number(t, row, "concentration", 0, 100);
        d.form = cell_number(t, row, "form", 0, 100);
        d.aggressiveness = cell_number(t, row, "aggressiveness", 0, 100);
        d.photo = i;
        d.availability = 1;
        // Seated by build_teams; the loader links the race seats anew.
        d.free_mark = 1;
        d.race_entry = -1;
    }
}

void build_engineers(const std::filesystem::path& sources, World& world) {
    using namespace build_people_local;
    TsvTable t = read_tsv(sources / "engineers.tsv", kEngineers);
    world.engineers.assign(kEngineers + 1, EngineerRecord{});
    std::set<std::string> seen;
    std::set<std::pair<int, int>> jobs_taken;
    for (int i = 1; i <= kEngineers; ++i) {
        const TsvRow& row = t.rows[i - 1];
        EngineerRecord& e = world.engineers[i];
        put_person_name(t, row, e.name, e.short_name, seen);
        e.job = cell_number(t, row, "job", 1, 5);
        e.team = cell_number(t, row, "team", 0, 19);
        if (e.team != 0 && !jobs_taken.insert({e.team, e.job}).second)
            fail(where(t, row), "team " + std::to_string(e.team) + " has this job filled already");
        e.nationality = cell_number(t, row, "nationality", 1, 23);
        // The data editors' rules: at most 40, no more professional years
        // than adult years, and championship years between the two.
        e.age = cell_number(t, row, "age", 25, 40);
        e.birth_month = cell_number(t, row, "birth_month", 1, 12);
        e.salary = cell_number(t, row, "salary", 0, 10'000'000);
        e.point_bonus = cell_number(t, row, "point_bonus", 0, 1'000'000);
        e.title_bonus = cell_number(t, row, "title_bonus", 0, 10'000'000);
        e.motivation = cell_number(t, row, "motivation", 0, 100);
        e.quality = cell_number(t, row, "quality", 1, 5);
        e.experience_years = cell_number(t, row, "experience", 0, 50);
        e.championship_years = cell_number(t, row, "championship_years", 0, 50);
        if (e.experience_years > e.age - 18) fail(where(t, row), "more years of experience than adult years");
        if (e.championship_years < e.experience_years || e.championship_years > e.age - 18)
            fail(where(t, row), "championship years outside experience .. age - 18");
        e.character = cell_number(t, row, "character", 1, 5);
        e.photo = i;
        e.free_mark = e.team == 0 ? 1 : 0;
        e.contract_months = e.team == 0 ? 0 : 24;
    }
}
