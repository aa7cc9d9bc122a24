/*
 * Gives 1 only during a test run whose crew is the director alone.
 */
#include "world/test_drive_state.h"

#include "world/calendar_words.h"
#include "world/live_player.h"

int32_t is_test_run_in_progress() {
    return g_test_run && g_live_player.test_drive_settings.crew == kTestCrewDirector ? 1 : 0;
}
