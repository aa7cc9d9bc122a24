#include "world/race_view_words.h"

TrackPathRecord g_track_path;
Weather g_weather = Weather::Dry;
int32_t g_followed_car = 0;
int16_t g_accident_cars[4] = {-1, -1, -1, -1};
CarViewState g_car_view_states[kCarViewStates];
char g_overlay_title[kOverlayText], g_overlay_line[kOverlayText], g_overlay_gap[kOverlayText];
int32_t g_overlay_mode = 0;
int32_t g_garage_large_layout = 0;
int32_t g_saved_detail_level = 2;
