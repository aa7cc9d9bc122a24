/*
 * Keeps the weekend's shared words in one record behind exported references, so one assignment in
 * reset_race_view_record restores them all; the three overlay texts lie outside the record, and a
 * reset leaves them as they are.
 */
#include "world/race_view_words.h"

namespace {

struct RaceViewRecord {
    TrackPathRecord track_path = {};
    Weather weather = Weather::Dry;
    int32_t followed_car = 0;
    int16_t accident_cars[4] = {-1, -1, -1, -1};
    CarViewState car_view_states[kCarViewStates] = {};
    int32_t overlay_mode = 0;
    int32_t garage_large_layout = 0;
    int32_t saved_detail_level = 2;
};
RaceViewRecord g_race_view_record;

} // namespace

// The references bind once; a reset assigns into the record rather than replacing it, so they stay
// valid.
TrackPathRecord& g_track_path = g_race_view_record.track_path;
Weather& g_weather = g_race_view_record.weather;
int32_t& g_followed_car = g_race_view_record.followed_car;
int16_t (&g_accident_cars)[4] = g_race_view_record.accident_cars;
CarViewState (&g_car_view_states)[kCarViewStates] = g_race_view_record.car_view_states;
int32_t& g_overlay_mode = g_race_view_record.overlay_mode;
int32_t& g_garage_large_layout = g_race_view_record.garage_large_layout;
int32_t& g_saved_detail_level = g_race_view_record.saved_detail_level;
char g_overlay_title[kOverlayText], g_overlay_line[kOverlayText], g_overlay_gap[kOverlayText];

void reset_race_view_record() { g_race_view_record = RaceViewRecord{}; }
