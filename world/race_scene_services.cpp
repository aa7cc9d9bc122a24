/*
 * Holds the race scene's slot table, zero-initialised so every slot starts empty.
 */
#include "world/race_scene_services.h"

RaceSceneServices g_race_scene_services = {};
