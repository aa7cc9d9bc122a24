// The car workshop's rules, shared by the assembly hall, the part-slot
// requester, the car views, the weekend's workshop and the section leaders:
// what is mounted, mounting and exchanging, repairs and the engine service,
// the rule check, the cooling balance, the hall's pictures and weight gauge.
// Everything works on the active player's tables; no screen is touched.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/part_tables.h"

// Part kinds by the car view they belong to, and by panel type 1..7 of the
// requester's lower panel (2 wings, 3 suspension, 4 brakes, 5 engine,
// 6 monocoque, 7 rear, hood and sides).
int32_t is_exterior_kind(int32_t kind);
int32_t part_panel_type(int32_t kind);
// The kinds the team designs itself (2, 3, 6, 11..16).
int32_t is_designed_kind(int32_t kind);
// The kinds bought in at the parts store (1, 4, 5, 7, 9, 10).
int32_t is_bought_kind(int32_t kind);
extern const char* const kPartKindNames[kPartKinds + 1];

// The own part of the kind mounted on car 1..3, 0 none.
int32_t find_mounted_part(int32_t car, int32_t kind);
// Mounted kinds 1..16 of the car, at most 15: a tyre record mounted by
// mistake never reaches past the pictures' table.
int32_t count_mounted_parts(int32_t car);
// 1 when every kind but the tyres has a mounted part.
int32_t is_car_fully_assembled(int32_t car);

// The own parts of the kind where the car screens look for spares: the
// store, or the transporter while the race weekend runs. Ordered as
// list_parts_sorted; list holds kPartListSize entries.
int32_t list_spare_parts(int32_t* list, int32_t kind);
// Mounts part (a spare of the kind, 0 for an empty row) on car 1..3. The
// part mounted before goes to the store, at the weekend onto the
// transporter. An empty row takes the mounted part off outside the weekend
// and does nothing at the weekend. A part that is not an own spare of the
// kind, or a car outside 1..3, changes nothing. Returns 1 when anything
// moved. Nothing else is checked: rules, money and cooling do not stop it.
int32_t mount_spare_part(int32_t car, int32_t kind, int32_t part);

// The car views' repair of one part (repairs themselves are
// development/part_repair.h): the engine goes to its maker without asking,
// any other part is mended on the spot. 1 when it did, 0 when the part was
// already in condition 100 or is not an own part.
int32_t repair_view_part(int32_t part);
// What repairing the part would take from the team: an engine's offer
// after its supplier's share, any other part its repair cost.
int32_t repair_charge(int32_t part);

// The design of a designed part breaks a current rule maximum (length,
// width or height of its class); 0 for every other kind.
int32_t part_breaks_rules(const PartRecord& part);
// The engine's cooling requirement and what the hood and sides mounted on
// the car give: (hood air intake + 2 x sides air intake) / 3.
int32_t required_cooling(int32_t car);
int32_t available_cooling(int32_t car);

// The weight gauge: the car's weight less its race driver, the needle's
// height above the scale's base (0.4 pixels a kilogram above 400 kg, 0 and
// the rest position below) and its frame (1 at or above the minimum
// weight, else 2).
struct WeightGauge {
    int32_t grams;
    int32_t at_rest;
    int32_t lift;
    int32_t frame;
};
WeightGauge measure_car_weight(int32_t car);

// The hall's picture of car 1..3 with n mounted parts: the band 0..6
// (0..2, 3..5, 6..8, 9..11, 12..13, 14, 15).
int32_t hall_car_band(int32_t mounted);
uint32_t hall_car_sprites(int32_t car, int32_t mounted);

// The weekend workshop's first step: each travelling part copy of cars 1, 2
// (and the spare when it travels) back over the part record it came from.
// Kinds without a record (0) and records that are not the car's own part of
// that kind are skipped. Returns the count written.
int32_t write_back_travelling_parts();
