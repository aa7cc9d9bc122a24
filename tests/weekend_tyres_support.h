// Tyres for the player's cars before a weekend a test drives through its
// screens: a car needs tyres to go out in a session and set a time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "development/race_tyre_sets.h"
#include "platform/script.h"
#include "race/race_weekend.h"
#include "world/game_state.h"
#include "world/weekend_state.h"

#include "weekend_script_support.h"

// Nine slick sets of the medium compound and two rain sets in both cars.
inline void give_player_race_tyres() {
    LoadedTyres loaded[2] = {};
    for (LoadedTyres& l : loaded) {
        l.sets[2] = kSlickSetsPerCar;
        l.sets[kTyreCompounds] = 2;
    }
    fill_race_tyre_sets(loaded);
}

// The race at the fastest speed from the pit wall to its end (again after
// each stop), the inspection's checks (when the player's cars raced), the
// results.
inline std::string race_to_results_script(bool inspection = true) {
    const std::string right = "wait 40\nclick 160 2 right\n";
    return std::string("wait_picture 0xD81D26\nwait 40\ndrag 172 19 430 19\n") + kRaceFastestAgain +
           (inspection ? "wait_picture 0x3900000 400000\nwait 400\nclick 320 240\n" : "") +
           "wait_picture 0x761B3B 400000\n" + kRaceFastestAgainOff + right + "wait 100\nquit\n";
}

// A weekend played through its screens by the script, from the hub, with
// tyres in the player's cars.
inline void play_scripted_weekend(const std::string& script) {
    std::string error;
    ASSERT_TRUE(plat::script_parse(script, error)) << error;
    g_game_state = kStateRaceWeekend;
    give_player_race_tyres();
    run_race_weekend(WeekendState::Hub);
}
