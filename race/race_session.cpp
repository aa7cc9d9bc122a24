/*
 * Holds the single running-session record; a reset restores its member defaults.
 */
#include "race/race_session.h"

RaceSession g_race_session;

void reset_race_session() { g_race_session = RaceSession{}; }
