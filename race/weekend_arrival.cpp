/*
 * Shows a race weekend's arrival picture, faded in from black: the home palette and background
 * when the current team's country matches the track's, the away ones otherwise. Outside test runs
 * it then records the track's country as the team's country.
 */
#include "race/weekend_arrival.h"

#include "content/resources.h"
#include "engine/fades.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "platform/trace.h"
#include "race/track_path.h"
#include "world/calendar_words.h"
#include "world/players.h"
#include "world/world_tables.h"

void show_weekend_arrival() {
    const int32_t team = g_current_team;
    const bool known_team = team >= 1 && team <= kTeamCount;
    const bool same_country = known_team && g_teams[team].country == g_track_path.country;
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, same_country ? rsc::raw_palette_b : rsc::raw_palette_a);
    // Colour 255 is forced to black after loading.
    for (int c = 0; c < 3; ++c) g_current_palette[255 * 3 + c] = 0;
    show_picture(kMainResourceFile, same_country ? rsc::arrival_home_bg : rsc::arrival_away_bg);
    fade_in_palette(kScreenFadeStep);
    plat::trace("weekend", "arrival %s, country %d", same_country ? "in the country" : "from abroad",
                g_track_path.country);
    if (known_team && g_test_run == 0) g_teams[team].country = g_track_path.country;
}
