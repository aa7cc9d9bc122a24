// Tracks (STRINFO.DAT): the season's calendar, lengths and timing data.
#include <cstdio>
#include <string>

#include "tools/worldgen/tsv_table.h"
#include "tools/worldgen/world_build.h"

namespace build_tracks_local {

// Rows of tracks.tsv; record r takes row r and design r - 1.
constexpr int kTracks = 17;
constexpr int kSeasonYear = 1997;

} // namespace build_tracks_local

// Needs drivers and teams built first for the podium, and designs in track order, each with a
// non-empty info_line.
void build_tracks(const std::filesystem::path& sources, const std::vector<TrackDesign>& designs, World& world) {
    using namespace build_tracks_local;
    TsvTable t = read_tsv(sources / "tracks.tsv", kTracks);
    world.tracks.assign(kTracks + 1, TrackRecord{});
    for (int r = 1; r <= kTracks; ++r) {
        const TsvRow& row = t.rows[r - 1];
        TrackRecord& track = world.tracks[r];
        put_text(track.name, cell_text(t, row, "name", 11));
        put_text(track.name_2, cell_text(t, row, "name_2", 11));
        track.country = cell_number(t, row, "country", 1, 23);

        // The week reads as dd.mm., so "16.03." gives day 16 and month 3 in the season year; only
        // the two numbers are checked.
        std::string week = cell_text(t, row, "week", 6);
        int day = 0, month = 0;
        if (std::sscanf(week.c_str(), "%d.%d.", &day, &month) != 2 || day < 1 || day > 31 || month < 1 ||
            month > 12)
            fail(where(t, row), "week \"" + week + "\" is no date dd.mm.");
        track.race_week = GameDate{0, day, month, kSeasonYear, 0};

        track.picture = r;
        track.film = r;
        track.laps = cell_number(t, row, "laps", 1, 200);
        track.lap_length = cell_number(t, row, "lap_length", 1000, 7000);
        // Worked: 58 laps of 5300 give a race_distance of 307400.
        track.race_distance = track.laps * track.lap_length;
        // Bounds are 180000 to 1200000.
        track.reference_lap = cell_number(t, row, "reference_lap", 60 * 3000, 60 * 20000);
        // Splits must fall strictly inside the lap and in order: 0 < split_1 < split_2 <
        // lap_length.
        track.split_1 = cell_number(t, row, "split_1", 1, track.lap_length - 1);
        track.split_2 = cell_number(t, row, "split_2", track.split_1 + 1, track.lap_length - 1);
        // 1-based pixels of the information map's line.
        const TrackDesign& design = designs[r - 1];
        // Design points count from 0; the start pixel is the line's first point and the previous
        // pixel its last, so (0, 5) is stored as (1, 6).
        track.map_start_x = design.info_line.front().x + 1;
        track.map_start_y = design.info_line.front().y + 1;
        track.map_previous_x = design.info_line.back().x + 1;
        track.map_previous_y = design.info_line.back().y + 1;

        // Last year's podium: the drivers' names and their present teams.
        std::vector<int32_t> podium = cell_numbers(t, row, "podium", 3, 1, 59);
        // A podium driver without a team, team 0, leaves that team text as the default record
        // holds it.
        for (int p = 0; p < 3; ++p) {
            const DriverRecord& driver = world.drivers[podium[p]];
            put_text(track.last_podium[p].driver, driver.name);
            if (driver.team != 0) put_text(track.last_podium[p].team, world.teams[driver.team].short_name);
        }
        // Columns feature_1..feature_4 fill the four text lines, each up to 59 characters.
        for (int line = 0; line < 4; ++line) {
            std::string column = "feature_" + std::to_string(line + 1);
            put_text(track.features[line], cell_text(t, row, column.c_str(), 59));
        }
    }
}
