#include "race/start_checks.h"

#include "engine/message_box.h"
#include "platform/trace.h"
#include "world/car_weight.h"
#include "world/hot_seat.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/weekend_state.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kQualifyingSession = 4, kRaceSession = 6;

int32_t current_player() {
    const int32_t p = g_turn_position >= 1 && g_turn_position <= kMaxPlayers ? g_turn_order[g_turn_position] : 0;
    return p >= 1 && p <= kMaxPlayers ? p : 1;
}

// Cars 1 and 2 always stand in the garage; the spare car when it was taken.
bool player_has_car(int32_t player, int32_t car) { return car <= 2 || g_spare_car_taken[player] != 0; }

} // namespace

int32_t car_starts_race(int32_t entry) {
    if (entry < 0 || entry >= kCarSlotCount) return 0;
    const CarSlot& c = g_car_slots[entry];
    return c.qualified && !c.disqualified ? 1 : 0;
}

void fix_ballast(int32_t player, int32_t car) {
    if (player < 1 || player > kMaxPlayers || car < 1 || car > kCarsPerPlayer) return;
    CarSetup& s = g_car_setups[player][car];
    if (s.ballast <= 0) return;
    int32_t w = s.weight - s.ballast;
    if (s.race_entry >= 0 && s.race_entry < kCarSlotCount) {
        const int32_t driver = g_car_slots[s.race_entry].driver;
        if (driver >= 1 && driver <= kDriverCount) w -= 1'000 * g_drivers[driver].weight;
    }
    const int32_t ballast = w < g_min_weight ? g_min_weight - w : 0;
    if (ballast == s.ballast) return;
    s.weight += ballast - s.ballast;
    s.ballast = ballast;
}

int32_t check_minimum_weight() {
    if (g_weekend_session != kQualifyingSession && g_weekend_session != kRaceSession) return 1;
    const int32_t p = current_player();
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) fix_ballast(p, car);
    static const char* const kNotices[4] = {"", "Car 1 does not meet", "Car 2 does not meet",
                                            "The T-Car does not meet"};
    int32_t noted = 0;
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        if (!player_has_car(p, car) || !is_car_underweight(p, car)) continue;
        if (g_weekend_session == kQualifyingSession || car_starts_race(g_car_setups[p][car].race_entry)) {
            show_message_box("WARNING:", kNotices[car], "the minimum weight limit.");
            ++noted;
        }
    }
    if (noted == 0) return 1;
    if (show_message_box("Your cars are in breach", "of the regulations.", "Fill with weights ?")) {
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
            // Only the player's own cars: a car he does not have takes no weights.
            if (!player_has_car(p, car) || !is_car_underweight(p, car)) continue;
            g_car_setups[p][car].ballast += g_ballast_shortfall;
            plat::trace("start-checks", "car %d ballast %d", car, g_car_setups[p][car].ballast);
        }
        for (int32_t car = 1; car <= kCarsPerPlayer; ++car) copy_parts_to_car_setup(p, car);
        return 1;
    }
    return show_message_box("Would you like to modify", "any of your cars ?", "") ? 0 : 1;
}
