/*
 * Reads each team's first palette from the shipped TEAMS.ORG, one team record after another, and
 * keeps a value only when find_colour_scheme_index knows it; every other value and every failed
 * read becomes 0, and one warning gives the count of such teams.
 */
#include "world/shipped_teams.h"

#include <cstddef>
#include <string>

#include "engine/utilities.h"
#include "platform/files.h"
#include "world/data_files.h"
#include "world/start_lineup.h"
#include "world/team_record.h"

namespace {

constexpr const char* kShippedTeamsFile = "TEAMS.ORG";

} // namespace

void read_shipped_team_palettes(int32_t (&palettes)[kTeamCount + 1]) {
    const std::string path = make_data_path(kShippedTeamsFile);
    int32_t unknown = 0;
    palettes[0] = 0;
    for (int32_t t = 1; t <= kTeamCount; ++t) {
        int32_t value = 0;
        // Records follow each other from the file's start, so team 3's value lies two records in
        // plus the palettes offset.
        const uint64_t at = static_cast<uint64_t>(t - 1) * sizeof(TeamRecord) + offsetof(TeamRecord, palettes);
        // Any read that does not return Ok, such as one past the file's end, leaves 0.
        if (plat::read_at(path, at, &value, sizeof value) != plat::ReadResult::Ok) value = 0;
        // Compared with a team's palette only: anything but a scheme's counts as none.
        if (find_colour_scheme_index(value) == 0) {
            value = 0;
            ++unknown;
        }
        palettes[t] = value;
    }
    if (unknown > 0)
        warn_data_file(kShippedTeamsFile, "gives no colour scheme for %d of the %d teams; their cars are painted by "
                                          "their present scheme",
                       unknown, kTeamCount);
}
