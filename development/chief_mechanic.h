// The chief mechanic's delegated assembly: he scraps parts not worth their
// repair, repairs the worn ones (engines go to their maker), takes every
// part off the three cars and fits each car anew with the best parts of
// the store and the transporter.
#pragma once
#include <cstdint>

constexpr int32_t kChiefMechanicJob = 4;

// The whole assembly under sort rule 0 (newest version first; the wind
// tunnel, the test-drive booking) or 1 (best score; after races, the
// opening set-up, the leaders' screen). Nothing happens unless assembly is
// delegated and the team has a chief mechanic.
void assemble_cars_by_leader(int32_t rule);

// Own parts other than engines whose repair would cost more than their
// price leave the part table. Returns how many went.
int32_t scrap_uneconomic_parts();
// Every own part not in production below condition 100 is repaired and
// paid for (no money test): engines go away for 720 hours, the others are
// mended on the spot.
void repair_worn_parts();
// The order the cars are fitted in by the assembly selector's region.
void set_assembly_car_order(int32_t region, int32_t order[3]);
// Everything mounted on car 1..3 back into the store.
void dismount_car_parts(int32_t car);
// The own parts of the kind in the store or the transporter (at most 100),
// in his order: designed kinds legal ones ahead, then by rule 0 or 1;
// bought-in kinds best quality first, the cheaper on equal quality.
// Returns the count.
int32_t list_parts_for_mounting(int32_t rule, int32_t quality, int32_t* out, int32_t kind);
// The part he takes of a designed kind for the car, 0 when there is none:
// for the monocoque the first that seats the race driver (else the first);
// for the others one of the first 6 - quality, drawn at random.
int32_t choose_designed_part(int32_t rule, int32_t quality, int32_t kind, int32_t car);
// The first bought-in candidate, 0 when there is none.
int32_t choose_bought_part(int32_t kind);

// Designed kinds: 2, 3, 6 and 11..16.
bool is_designed_part_kind(int32_t kind);
