/*
 * Answers the car screens' questions about the cars from the part table. A part counts as mounted
 * on car c when it is an own record whose location is kOnTransporter + c. Spares sit in the store,
 * or on the transporter while the race weekend runs. Mounting and the weekend write-back only
 * rewrite that location field or the whole record, and repairs and their costs go to the part
 * repair functions. The hall's pictures and the weight gauge turn part counts and weights into
 * sprite bands, needle heights and frames.
 */
#include "development/car_workshop.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "development/part_repair.h"
#include "world/car_weight.h"
#include "world/game_state.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "screens/regulation_screens.h"
#include "world/regulations.h"
#include "world/world_tables.h"

// Indexed by part kind 1..kPartKinds; entry 0 is empty so a kind indexes the table directly.
const char* const kPartKindNames[kPartKinds + 1] = {
    "",        "Radiator",  "Front wing", "Rear wing",    "Electronics", "Suspension", "Fuel tank", "Brakes", "Tyres",
    "Engines", "Gearbox",   "Monocoque",  "Rear",         "Ground plate", "Nose",      "Hood",      "Sides"};

namespace {

// Panel type per part kind, with index 0 unused; for example kind 7 gives panel 4 and kind 12
// gives panel 7.
constexpr int32_t kPanelTypes[kPartKinds + 1] = {0, 1, 2, 2, 1, 3, 1, 4, 1, 5, 1, 6, 7, 1, 1, 7, 7};
constexpr int32_t kMountedPictures = 15;   // the hall's table holds counts 0..15
// Weights below this many grams leave the needle at its rest position.
constexpr int32_t kGaugeBaseGrams = 400'000;

bool valid_car(int32_t car) { return car >= 1 && car <= kCarsPerPlayer; }
bool valid_kind(int32_t kind) { return kind >= 1 && kind <= kPartKinds; }
bool valid_part(int32_t part) { return part >= 1 && part < kPartSlots; }
bool workshop_at_weekend() { return g_game_state == kStateRaceWeekend; }
// The spare location follows the game state, so the same record stops counting as a spare once the
// weekend starts or ends.
int32_t spare_location() { return workshop_at_weekend() ? kOnTransporter : kInStore; }

// Record 0 and out-of-range indices are rejected before g_parts is read.
bool is_own(int32_t part, int32_t kind) {
    return valid_part(part) && g_parts[part].entry_kind == kEntryOwn && g_parts[part].kind == kind;
}

// Null when nothing of the kind is mounted or its design index is outside 1..kDesignSlots-1, so
// callers can count a missing part as 0.
const DesignRecord* mounted_design(int32_t car, int32_t kind) {
    const int32_t part = find_mounted_part(car, kind);
    const int32_t d = part != 0 ? g_parts[part].design : 0;
    return d >= 1 && d < kDesignSlots ? &g_designs[d] : nullptr;
}

} // namespace

int32_t is_exterior_kind(int32_t kind) { return kind == 2 || kind == 3 || (kind >= 11 && kind <= 16) ? 1 : 0; }
int32_t part_panel_type(int32_t kind) { return valid_kind(kind) ? kPanelTypes[kind] : 1; }
int32_t is_designed_kind(int32_t kind) { return kind == 2 || kind == 3 || kind == 6 || (kind >= 11 && kind <= 16) ? 1 : 0; }
int32_t is_bought_kind(int32_t kind) {
    return kind == 1 || kind == 4 || kind == 5 || kind == 7 || kind == 9 || kind == 10 ? 1 : 0;
}

int32_t find_mounted_part(int32_t car, int32_t kind) {
    if (!valid_car(car) || !valid_kind(kind)) return 0;
    // A part mounted on car 2 has location kOnTransporter + 2; the first record of the kind found
    // there is returned.
    return find_part_record(kEntryOwn, kind, kOnTransporter + car);
}

int32_t count_mounted_parts(int32_t car) {
    int32_t n = 0;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind)
        if (find_mounted_part(car, kind) != 0) ++n;
    // Up to kPartKinds kinds can match, but the picture table ends at 15, so the count is capped.
    return std::min(n, kMountedPictures);
}

int32_t is_car_fully_assembled(int32_t car) {
    if (!valid_car(car)) return 0;
    for (int32_t kind = 1; kind <= kPartKinds; ++kind)
        if (kind != kPartTyres && find_mounted_part(car, kind) == 0) return 0;
    return 1;
}

int32_t list_spare_parts(int32_t* list, int32_t kind) {
    return list_parts_sorted(list, kEntryOwn, kind, spare_location());
}

int32_t mount_spare_part(int32_t car, int32_t kind, int32_t part) {
    if (!valid_car(car) || !valid_kind(kind)) return 0;
    // The part must be an own part of this kind lying where spares are, so a part mounted on
    // another car is refused.
    if (part != 0 && !(is_own(part, kind) && g_parts[part].location == spare_location())) return 0;
    if (part == 0 && workshop_at_weekend()) return 0;
    const int32_t old = find_mounted_part(car, kind);
    // An empty row with nothing mounted has nothing to take off.
    if (part == 0 && old == 0) return 0;
    // The new part is placed before the old one moves out. A valid part comes from the spare
    // location, so it is never the part already mounted.
    if (part != 0) g_parts[part].location = kOnTransporter + car;
    if (old != 0) g_parts[old].location = spare_location();
    return 1;
}

int32_t repair_view_part(int32_t part) {
    // Parts already in condition 100 are left alone and report 0.
    if (!valid_part(part) || g_parts[part].entry_kind != kEntryOwn || g_parts[part].condition >= 100) return 0;
    // Engines go away with the offer computed at this moment; other kinds are mended in place.
    if (g_parts[part].kind == kPartEngine) send_engine_for_repair(part, compute_engine_repair_offer(part));
    else repair_part_on_site(part);
    return 1;
}

int32_t repair_charge(int32_t part) {
    if (!valid_part(part)) return 0;
    return g_parts[part].kind == kPartEngine ? compute_engine_repair_offer(part).cost : compute_repair_cost(part);
}

int32_t part_breaks_rules(const PartRecord& part) {
    if (!is_designed_kind(part.kind)) return 0;
    // A design index out of range counts as not breaking the rules.
    return part.design >= 1 && part.design < kDesignSlots ? design_breaks_rules(part.design) : 0;
}

int32_t required_cooling(int32_t car) {
    const int32_t engine = find_mounted_part(car, kPartEngine);
    if (engine == 0) return 0;
    const int32_t type = g_parts[engine].design_class;
    // The engine's design_class is used as its index into g_engines; an index out of range needs
    // no cooling.
    return type >= 1 && type <= kEngineCount ? g_engines[type].cooling_demand : 0;
}

int32_t available_cooling(int32_t car) {
    const DesignRecord* hood = mounted_design(car, kPartTopHood);
    const DesignRecord* sides = mounted_design(car, kPartSides);
    // A weighted average truncated by integer division: hood 60 and sides 90 give (60 + 180) / 3 =
    // 80. A missing hood or sides adds 0.
    return ((hood ? hood->attribute_rating : 0) + 2 * (sides ? sides->attribute_rating : 0)) / 3;
}

WeightGauge measure_car_weight(int32_t car) {
    WeightGauge g{};
    // An invalid car weighs 0 grams and so shows the needle at rest.
    g.grams = valid_car(car) ? car_weight_without_driver(current_player_id(), car) : 0;
    g.at_rest = g.grams < kGaugeBaseGrams ? 1 : 0;
    // Example: 450,000 g gives 50,000 x 0.001 x 0.4 = 20 pixels, truncated.
    g.lift = g.at_rest ? 0 : static_cast<int32_t>((g.grams - kGaugeBaseGrams) * 0.001 * 0.4);
    g.frame = g.grams >= g_min_weight ? 1 : 2;
    return g;
}

int32_t hall_car_band(int32_t mounted) {
    const int32_t n = std::clamp(mounted, 0, kMountedPictures);
    // Bands of three up to 11, then 12..13 together, then single counts: 7 gives 2, 13 gives 4, 14
    // gives 5, 15 gives 6.
    return n <= 11 ? n / 3 : n <= 13 ? 4 : n - 9;
}

uint32_t hall_car_sprites(int32_t car, int32_t mounted) {
    // Row 0 is empty so the car number indexes the table; each column is one band of
    // hall_car_band.
    static const uint32_t kSets[kCarsPerPlayer + 1][7] = {
        {},
        {rsc::hall_car1_n0to2, rsc::hall_car1_n3to5, rsc::hall_car1_n6to8, rsc::hall_car1_n9to11,
         rsc::hall_car1_n12to13, rsc::hall_car1_n14, rsc::hall_car1_n15},
        {rsc::hall_car2_n0to2, rsc::hall_car2_n3to5, rsc::hall_car2_n6to8, rsc::hall_car2_n9to11,
         rsc::hall_car2_n12to13, rsc::hall_car2_n14, rsc::hall_car2_n15},
        {rsc::hall_spare_car_n0to2, rsc::hall_spare_car_n3to5, rsc::hall_spare_car_n6to8, rsc::hall_spare_car_n9to11,
         rsc::hall_spare_car_n12to13, rsc::hall_spare_car_n14, rsc::hall_spare_car_n15},
    };
    return valid_car(car) ? kSets[car][hall_car_band(mounted)] : 0;
}

int32_t write_back_travelling_parts() {
    const int32_t player = current_player_id();
    if (player < 1 || player > kMaxPlayers) return 0;
    int32_t written = 0;
    for (int32_t car = 1; car <= kCarsPerPlayer; ++car) {
        // Car 3 is the spare car and is written back only when it was taken.
        if (car == 3 && !g_spare_car_taken[player]) continue;
        const CarSetup& s = g_car_setups[player][car];
        for (int32_t kind = 1; kind <= kPartKinds; ++kind) {
            const int32_t r = s.part_records[kind];
            // The record must still be the car's own part of this kind and must still sit on this
            // car.
            if (!is_own(r, kind) || g_parts[r].location != kOnTransporter + car) continue;
            if (s.parts[kind].kind != kind) continue;   // the copy is not of this slot
            // The whole record is overwritten with the travelling copy, location included.
            g_parts[r] = s.parts[kind];
            ++written;
        }
    }
    return written;
}
