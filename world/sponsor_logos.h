// A sponsor's logos: sprite sets of QX_E.RSC, a set of each kind for each
// of the delivered sponsors 1..85 (the offer's medium logo, the large one,
// the small one, the supplier's, and one for each class of advertising
// area, in its class's size). A record's logo field names one of them of
// its kind, or none (0): what else it named would end the program when a
// screen or a letter drew it.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "world/sponsor_record.h"

// Class 1..5 of the car's advertising areas 1..56 (index area - 1): an area
// shows its holder's logo in its class's size.
constexpr int32_t kAdvertAreaCount = 56;
constexpr std::array<uint8_t, kAdvertAreaCount> kAdvertAreaClasses = {4, 2, 3, 2, 1, 1, 5, 5, 4, 2, 2, 2, 4, 3, 2, 1, 3, 3, 2,
                                                        1, 2, 1, 3, 2, 3, 2, 1, 1, 1, 3, 1, 2, 3, 1, 1, 1, 1, 1,
                                                        2, 1, 4, 1, 1, 3, 2, 1, 3, 2, 1, 1, 2, 1, 1, 1, 1, 1};

// The kinds of logo; an area's is kLogoAreaClass1 + its class - 1.
enum SponsorLogoKind : int32_t {
    kLogoMedium,
    kLogoLarge,
    kLogoSmall,
    kLogoSupplier,
    kLogoAreaClass1,
    kSponsorLogoKinds = kLogoAreaClass1 + 5
};

// The delivered sponsor's (1..85) logo of the kind.
uint32_t delivered_sponsor_logo(int32_t sponsor, int32_t kind);
// 0, or a delivered sponsor's logo of the kind.
bool is_sponsor_logo(int32_t offset, int32_t kind);
// The kind of the logo area 1..56 shows.
int32_t area_logo_kind(int32_t area);

// Each logo field of the record with its kind: the four of the company,
// then those of areas 1..56.
struct SponsorLogoField {
    int32_t* value;
    int32_t kind;
    int32_t area;   // 1..56, 0 for the four of the company
};
constexpr size_t kSponsorLogoFields = 4 + kAdvertAreaCount;
std::array<SponsorLogoField, kSponsorLogoFields> sponsor_logo_fields(SponsorRecord& r);
// Whether every logo field of the record names a logo of its kind or none.
bool sponsor_logos_sound(const SponsorRecord& r);
