// The work of other folders that setting up a new game or a season calls
// for. Their owners fill the slots at start-up; an empty slot is skipped
// with a trace line (`slot new-game.<name> not installed`).
#pragma once
#include <cstdint>

struct NewGameServices {
    void (*init_leader_settings)();            // the section leaders' delegation of the current team
    void (*clear_faxes)();                     // every letter, the unread and new-letter counts
    // The team statistics' entry of the new year: the year and the
    // championship teams' driver names.
    // Every sponsor's satisfaction with the current team.
    void (*rate_sponsor_satisfaction)();
    // The player's own choices on the office screens: a new game's.
    void (*reset_player_office_choices)();
};
extern NewGameServices g_new_game_services;
