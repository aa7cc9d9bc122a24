// A sponsor or supplier: one record of DATA97_E\SPONSOR.DAT, the same layout
// on disk, in memory and in save games (432 bytes). Records 1..85, one table
// per player; the file is used as loaded at a new game.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/game_date.h"

// Kinds of record. A supplier's kind names its commodity; 7 is a main
// sponsor; every other value but 0 is a sponsor. Kind 0 ends searches.
constexpr int32_t kSponsorKindFuel = 2;
constexpr int32_t kSponsorKindEngines = 6;
constexpr int32_t kSponsorKindMainSponsor = 7;
constexpr int32_t kSponsorKindTyres = 11;
constexpr int32_t kSponsorKindMaterials = 12;

struct SponsorRecord {
    char name[32];
    int32_t contract_state;          // 0 free, 1 sponsor contract, 2 courted, 3 marked in the supplier draw,
                                     // 4 supplier contract
    int32_t recruiting;              // 1 while a recruiting campaign runs
    int32_t level;                   // class 1..5, the size of the company
    int32_t kind;
    int32_t mood;                    // 1 (best) .. 5 (refuses)
    int32_t base_mood;               // the mood taken after each race
    int32_t contract_days;
    int32_t recruiting_days_total;
    int32_t days_left;               // of the contract or of the campaign
    int32_t unknown_68;
    int32_t recruiting_spent;
    int32_t stake;                   // recruiting slider position
    int32_t unknown_80;
    int32_t annual_amount;
    int32_t period_months;
    int32_t paid_year;
    int32_t paid_amount;
    int32_t broke_off;
    int32_t team_slot;               // team contract slot held: 1 engines, 2 tyres, 3 fuel, 4 materials
    int32_t mood_at_signing;         // also the renewal modifier: 1 fewer better terms in October, 3 more
    int32_t cover_budget;            // a supplier's remaining cost share, -1 no limit
    int32_t cover_percent;
    int32_t technology;              // a supplier's technology 0..3
    int32_t promised_races;          // performance clause
    int32_t promised_points;
    int32_t promise_races_counted;
    int32_t promise_points_counted;
    GameDate signing_date;
    int32_t level_at_signing;        // the team's strength when the contract was signed
    int32_t fax_offer_amount;        // > 0 an open offer by letter (1 for a supplier), -1 lapsed
    GameDate offer_expiry;
    int32_t notice;                  // kind of the last letter about this record
    int32_t medium_logo_picture;     // QX_E.RSC offsets of sprite sets
    int32_t logo_picture;
    int32_t small_logo_picture;
    int32_t supplier_logo_picture;
    int32_t area_logo_pictures[56];  // one logo per advertising area 1..56 (index area - 1)
};
static_assert(sizeof(SponsorRecord) == 432);
static_assert(offsetof(SponsorRecord, contract_state) == 32);
static_assert(offsetof(SponsorRecord, recruiting) == 36);
static_assert(offsetof(SponsorRecord, level) == 40);
static_assert(offsetof(SponsorRecord, kind) == 44);
static_assert(offsetof(SponsorRecord, mood) == 48);
static_assert(offsetof(SponsorRecord, base_mood) == 52);
static_assert(offsetof(SponsorRecord, contract_days) == 56);
static_assert(offsetof(SponsorRecord, days_left) == 64);
static_assert(offsetof(SponsorRecord, recruiting_spent) == 72);
static_assert(offsetof(SponsorRecord, stake) == 76);
static_assert(offsetof(SponsorRecord, annual_amount) == 84);
static_assert(offsetof(SponsorRecord, paid_amount) == 96);
static_assert(offsetof(SponsorRecord, team_slot) == 104);
static_assert(offsetof(SponsorRecord, mood_at_signing) == 108);
static_assert(offsetof(SponsorRecord, cover_budget) == 112);
static_assert(offsetof(SponsorRecord, technology) == 120);
static_assert(offsetof(SponsorRecord, promised_races) == 124);
static_assert(offsetof(SponsorRecord, promise_points_counted) == 136);
static_assert(offsetof(SponsorRecord, signing_date) == 140);
static_assert(offsetof(SponsorRecord, level_at_signing) == 160);
static_assert(offsetof(SponsorRecord, fax_offer_amount) == 164);
static_assert(offsetof(SponsorRecord, offer_expiry) == 168);
static_assert(offsetof(SponsorRecord, notice) == 188);
static_assert(offsetof(SponsorRecord, medium_logo_picture) == 192);
static_assert(offsetof(SponsorRecord, logo_picture) == 196);
static_assert(offsetof(SponsorRecord, small_logo_picture) == 200);
static_assert(offsetof(SponsorRecord, supplier_logo_picture) == 204);
static_assert(offsetof(SponsorRecord, area_logo_pictures) == 208);
static_assert(std::is_trivially_copyable_v<SponsorRecord> && std::is_standard_layout_v<SponsorRecord>);
