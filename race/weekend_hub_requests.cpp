#include "race/weekend_hub_requests.h"

#include <string>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cd_audio.h"
#include "engine/cursor.h"
#include "engine/fades.h"
#include "engine/frame_cycle.h"
#include "engine/help.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/movie_player.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "race/pit_box.h"
#include "race/pit_planner.h"
#include "race/race_weekend.h"
#include "race/results_screen.h"
#include "race/tyre_compound_screen.h"
#include "race/weekend_hub.h"
#include "race/weekend_words.h"
#include "world/calendar_events.h"
#include "world/calendar_words.h"
#include "world/hot_seat.h"
#include "world/locations.h"
#include "world/players.h"
#include "world/season.h"
#include "screens/screen_runners.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

int32_t check_tyres_before_tactics() {
    // Sets of one compound per car count as specified: nothing to ask.
    check_uniform_tyre_sets();
    const int32_t team = g_current_team;
    if (team < 1 || team > kTeamCount || g_tyres_specified[team] || g_weekend_session != kQualifyingSession) return 0;
    if (!show_message_box("Would you like to specify", "the qualifying and racing", "tyres now ?")) return 0;
    const int32_t next = run_tyre_compound_screen(1, rsc::tyre_choice_picture, kTyreCompoundScreen);
    g_tyres_specified[team] = 1;
    return next;
}

namespace {

int32_t track_film() {
    const int32_t race = g_test_run ? g_test_track : g_race_number;
    return race >= 1 && race <= kTrackCount ? g_tracks[race].film : 0;
}

// Films are files of the game folder's film folder: without the film there
// is nothing to show.
bool track_film_exists() {
    const int32_t film = track_film();
    const char* file = movie_file_name(film);
    if (file != nullptr && plat::file_exists(std::string("movie\\") + file)) return true;
    plat::trace("weekend", "track film %d missing", film);
    return false;
}

} // namespace

bool play_track_film() {
    if (g_cd_audio_off || !track_film_exists()) return false;
    play_movie(track_film());
    return true;
}

void run_track_movie() {
    // The films come with the music: without it the hub stays as it is.
    if (g_cd_audio_off || !track_film_exists()) return;
    leave_weekend_hub(0, 0);
    g_hub_auto_request = 0;
    play_movie(track_film());
    build_weekend_hub(1);
    load_palette(g_current_palette, kMainResourceFile, rsc::weekend_hub_pal);
    fade_in_palette(kScreenFadeStep);
}

void run_results_request(int32_t request) {
    // The hub is done after the results and built again on its next entry:
    // it is not put up in between.
    run_results_screen(rsc::results_bg, request);
}

int32_t run_tyre_compound_screen(int32_t mode, uint32_t picture, int32_t action) {
    if (mode == 1) {
        // The hub leaves for the pit wall at once: the runner builds it
        // again only when it stays.
        leave_running_hub(0, 1);
        run_tyre_compound_frames(picture, action);
        g_palette_replaced = 1;
        return 0;
    }
    // From the pit box or the pit wall: a turn's end waits until the player
    // is back there, whose loop then ends.
    run_tyre_compound_frames(picture, action, 1);
    set_weekend_state(mode == 2 ? WeekendState::PitBox : WeekendState::PitWall);
    return 0;
}
