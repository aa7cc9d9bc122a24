// The season history files from the input: save\HISTORY.TMP (its first
// byte picks the year asked for) and SAVE\HISTORY.DAT, read for every
// season the screen can offer, then each found record drawn as every
// printout page: the readers must leave only sound records, the pages
// stay within the screen.
#include <cstdlib>
#include <cstring>

#include "engine/video.h"
#include "fuzz/fuzz_support.h"
#include "stats/printouts.h"
#include "stats/season_history.h"
#include "world/game_clock.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("save\\HISTORY.TMP", data, size);
    write_game_file("SAVE\\HISTORY.DAT", data, size);
    write_game_file("save\\TEAMSTAT.TMP", data, size);
    g_date.year = 1998;
    static SeasonHistory record;
    for (int32_t year = 1994; year <= 1998; ++year) {
        const int32_t found = read_season_history(record, year);
        if (!found) continue;
        if (record.race_count < 0 || record.race_count > kHistoryRaces || record.driver_count < 0 ||
            record.driver_count > kHistoryDrivers || record.team_count < 0 || record.team_count > kHistoryTeams)
            std::abort();
        for (int32_t page : {1, 2, 3, 4, 5, 6, 101, 102, 1001, 1002}) {
            StatsPage v;
            v.page = page;
            v.record = &record;
            v.target = page == 102 ? (size > 1 ? data[1] % 40 : 0) : 9;
            v.first_row = size > 2 ? data[2] % 40 : 0;
            v.x = 105;
            v.y = 56;
            draw_stats_page(v);
        }
    }
    g_history_damaged = 0;
    return 0;
}
