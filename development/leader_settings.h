// The active player's section-leader settings, as far as the departure, the
// wind tunnel and the test-drive booking read them: which leaders work on
// their own, and the technical director's skip mark. Kept per player across
// hot-seat turns. The sliders and car selectors join them with the
// leaders' screen.
#pragma once
#include <cstdint>

struct LeaderSettings {
    // By job 1..5 (chief designer: design, development engineer:
    // production, chief aerodynamicist: wind tunnel, chief mechanic:
    // assembly, technical director: purchasing); index 0 unused.
    int32_t delegated[6];
    // Set while the technical director skips his work (he took the cars to
    // a test drive); the booking clears it.
    int32_t director_skip;
};
extern LeaderSettings g_leader_settings;

// New-game values for the current team: a job is delegated when the team
// has an engineer in it; no skip mark.
void init_leader_settings();
