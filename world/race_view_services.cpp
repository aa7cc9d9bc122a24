/*
 * Holds the race view's slot table, with every slot null until filled.
 */
#include "world/race_view_services.h"

RaceViewServices g_race_view_services = {};
