// The teams as shipped: the input is DATA97_E\TEAMS.ORG, read as the race
// session screen reads it to choose each car's side view for its strip.
#include <cstdlib>

#include "fuzz/fuzz_support.h"
#include "race/session_car_sprites.h"
#include "world/shipped_teams.h"
#include "world/start_lineup.h"
#include "world/world_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("DATA97_E\\TEAMS.ORG", data, size);
    survives([] {
        int32_t palettes[kTeamCount + 1];
        read_shipped_team_palettes(palettes);
        for (int32_t t = 0; t <= kTeamCount; ++t) {
            // A value kept is a scheme's palette; every choice is a set.
            if (palettes[t] != 0 && find_colour_scheme_index(palettes[t]) == 0) std::abort();
            for (int32_t scheme = 0; scheme <= kColourSchemes; ++scheme) {
                const int32_t set = choose_strip_set(t, static_cast<int32_t>(colour_scheme_palette(scheme, 1)), palettes[t]);
                if (set < 1 || set > kStripCarSets) std::abort();
            }
        }
    });
    return 0;
}
