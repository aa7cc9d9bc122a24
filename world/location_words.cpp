/*
 * Defines the location steering words, each with its new-program start value.
 */
#include "world/location_words.h"

int32_t g_site_screen = 1;
int32_t g_hq_screen = 2;
int32_t g_site_leave = 0;
int32_t g_hq_leave = 0;
int32_t g_goto_screen = 0;
int32_t g_sub_screen_open = 0;
int32_t g_just_loaded = 0;
int32_t g_site_hub_done = 0;
int32_t g_hq_hub_done = 0;
