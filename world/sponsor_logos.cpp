/*
 * Maps a sponsor and a logo kind to a QX_E.RSC offset by arithmetic: the kind's first offset plus
 * (sponsor - 1) sponsor steps, a layout the static checks prove for every kind. is_sponsor_logo
 * inverts that mapping to test a record's field, sponsor_logo_fields pairs each field of a record
 * with its kind and area, and sponsor_logos_sound tests every logo field.
 */
#include "world/sponsor_logos.h"

#include <iterator>

#include "content/resources.h"
#include "world/player_tables.h"
#include "world/world_tables.h"

// The area count has to match both the class table and the record's array.
static_assert(kAdvertAreaCount == kAdvertisingAreas &&
              kAdvertAreaCount == static_cast<int32_t>(std::size(SponsorRecord{}.area_logo_pictures)));

namespace {

// The catalogue lays each sponsor's sets out alike, one sponsor after
// another at equal steps.
constexpr uint32_t kSponsorStep = rsc::sponsor_02_medium - rsc::sponsor_01_medium;
constexpr uint32_t kFirstLogo[kSponsorLogoKinds] = {
    rsc::sponsor_01_medium,   rsc::sponsor_01_large,    rsc::sponsor_01_small,
    rsc::sponsor_01_supplier, rsc::sponsor_01_area_c1,  rsc::sponsor_01_area_c2,
    rsc::sponsor_01_area_c3,  rsc::sponsor_01_area_c4,  rsc::sponsor_01_area_c5};
constexpr uint32_t kLastLogo[kSponsorLogoKinds] = {
    rsc::sponsor_85_medium,   rsc::sponsor_85_large,    rsc::sponsor_85_small,
    rsc::sponsor_85_supplier, rsc::sponsor_85_area_c1,  rsc::sponsor_85_area_c2,
    rsc::sponsor_85_area_c3,  rsc::sponsor_85_area_c4,  rsc::sponsor_85_area_c5};
// Each kind's last offset must lie exactly kSponsorCount - 1 steps after its first, and each
// kind's first must lie within one step of the medium logo's.
constexpr bool laid_out_alike() {
    for (int k = 0; k < kSponsorLogoKinds; ++k)
        if (kLastLogo[k] != kFirstLogo[k] + (kSponsorCount - 1) * kSponsorStep ||
            kFirstLogo[k] - kFirstLogo[0] >= kSponsorStep)
            return false;
    return true;
}
static_assert(laid_out_alike());

} // namespace

uint32_t delivered_sponsor_logo(int32_t sponsor, int32_t kind) {
    if (sponsor < 1 || sponsor > kSponsorCount || kind < 0 || kind >= kSponsorLogoKinds) return 0;
    // Sponsor 3's large logo is sponsor_01_large plus two steps.
    return kFirstLogo[kind] + static_cast<uint32_t>(sponsor - 1) * kSponsorStep;
}

bool is_sponsor_logo(int32_t offset, int32_t kind) {
    // 0 means no logo and passes for every kind.
    if (offset == 0) return true;
    if (kind < 0 || kind >= kSponsorLogoKinds || static_cast<uint32_t>(offset) < kFirstLogo[kind]) return false;
    const uint32_t past = static_cast<uint32_t>(offset) - kFirstLogo[kind];
    // The offset must be a whole number of steps past the kind's first and fewer than
    // kSponsorCount steps past it.
    return past % kSponsorStep == 0 && past / kSponsorStep < static_cast<uint32_t>(kSponsorCount);
}

int32_t area_logo_kind(int32_t area) {
    // The area must be 1..56: area 5 is class 1 and gives kLogoAreaClass1, and area 7 is class 5
    // and gives kLogoAreaClass1 + 4.
    return kLogoAreaClass1 + kAdvertAreaClasses[static_cast<size_t>(area - 1)] - 1;
}

std::array<SponsorLogoField, kSponsorLogoFields> sponsor_logo_fields(SponsorRecord& r) {
    std::array<SponsorLogoField, kSponsorLogoFields> fields{};
    // The four company fields carry area 0; the area fields fill positions 4 onward.
    fields[0] = {&r.medium_logo_picture, kLogoMedium, 0};
    fields[1] = {&r.logo_picture, kLogoLarge, 0};
    fields[2] = {&r.small_logo_picture, kLogoSmall, 0};
    fields[3] = {&r.supplier_logo_picture, kLogoSupplier, 0};
    for (int32_t a = 1; a <= kAdvertAreaCount; ++a)
        fields[static_cast<size_t>(3 + a)] = {&r.area_logo_pictures[a - 1], area_logo_kind(a), a};
    return fields;
}

bool sponsor_logos_sound(const SponsorRecord& r) {
    if (!is_sponsor_logo(r.medium_logo_picture, kLogoMedium) || !is_sponsor_logo(r.logo_picture, kLogoLarge) ||
        !is_sponsor_logo(r.small_logo_picture, kLogoSmall) || !is_sponsor_logo(r.supplier_logo_picture, kLogoSupplier))
        return false;
    for (int32_t a = 1; a <= kAdvertAreaCount; ++a)
        if (!is_sponsor_logo(r.area_logo_pictures[a - 1], area_logo_kind(a))) return false;
    return true;
}
