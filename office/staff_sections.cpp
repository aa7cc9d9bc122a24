/*
 * Reads the current team's five staff sections for the rest of the game. It gives the head count
 * and average grade from the per-grade counts, and an efficiency factor with an optimum-band flag
 * measured against finished premises. It also gives the summed premiums and a three-step mood
 * band. Every reader goes through current_section, so with no team or an out-of-range section it
 * yields 0, or factor 1 with flag 0. Sums run in 64 bits and saturate to int32.
 */
#include "office/staff_sections.h"

#include <cstdint>

#include "engine/utilities.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/team_buildings.h"
#include "world/world_tables.h"

namespace {

constexpr int32_t kStaffSectionCount = 5;
constexpr int32_t kRaceSectionMinimum = 16;

// The current team's section, or null for no team or another number.
const StaffSection* current_section(int32_t section) {
    // Section numbers 1..5 map to array slots 0..4.
    if (section < 1 || section > kStaffSectionCount || !has_current_team()) return nullptr;
    return &g_teams[g_current_team].sections[section - 1];
}

} // namespace

int32_t count_section_staff(int32_t section) {
    const StaffSection* s = current_section(section);
    if (s == nullptr) return 0;
    int64_t n = 0;
    for (const StaffGrade& g : s->grades)
        if (g.count > 0) n += g.count;
    return saturate_to_int32(n);
}

float compute_section_average_grade(int32_t section) {
    const StaffSection* s = current_section(section);
    const int32_t n = count_section_staff(section);
    if (s == nullptr || n == 0) return 0.0f;
    int64_t weighted = 0;
    // The grade is the 1-based slot: two staff at grade 1 and two at grade 3 give 8 / 4 = 2.
    for (int32_t g = 1; g <= 5; ++g)
        if (s->grades[g - 1].count > 0) weighted += int64_t{g} * s->grades[g - 1].count;
    return static_cast<float>(weighted) / static_cast<float>(n);
}

int32_t compute_section_efficiency(int32_t section, float* factor) {
    float f = 1.0f;
    int32_t in_band = 0;
    if (current_section(section) != nullptr) {
        const float n = static_cast<float>(count_section_staff(section));
        const int32_t premises = count_finished_buildings(section);
        // No finished premises counts as one, so each band keeps a width and no division by c is
        // by zero.
        const float c = static_cast<float>(premises < 1 ? 1 : premises);
        // An average grade of 3 gives 1 - 0.1 x 2 = 0.8.
        const float grade_term = 1.0f - 0.1f * (compute_section_average_grade(section) - 1.0f);
        switch (section) {
        case 1:
            in_band = n >= 2 * c && n <= 6 * c;
            // With c = 1 and n = 4, n is in the band: 1 - 0.125 x (4 - 2) = 0.75, before the grade
            // term.
            f = n < 2 * c ? 3.0f - n / c : in_band ? 1.0f - 0.125f * (n - 2 * c) / c : 1.0f + 0.3f * (n - 6 * c) / c;
            f *= grade_term;
            break;
        case 2:
            in_band = n >= 3 * c && n <= 8 * c;
            f = n < 3 * c ? 1.0f + (3 * c - n) / c : in_band ? 1.0f - 0.1f * (n - 3 * c) / c : 1.0f + 0.2f * (n - 8 * c) / c;
            f *= grade_term;
            break;
        case 3:
            in_band = n >= 3 * c && n <= 6 * c;
            // With c = 1 and n = 1, the value below the band is (3 - 1) / 1 = 2.
            f = n < 3 * c ? (3 * c - n) / c : in_band ? 1.0f : (n - 6 * c) / (6 * c);
            break;
        case 4:
            // Overstaffing adds no failure risk: the penalty is 0 from the
            // band's lower edge up.
            in_band = n >= 5 * c && n <= 12 * c;
            f = n < 5 * c ? 5.0f * (5 * c - n) / c : 0.0f;
            break;
        default:
            in_band = n >= kRaceSectionMinimum;
            f = 1.0f;
            break;
        }
    }
    if (factor != nullptr) *factor = f;
    return in_band;
}

int32_t sum_section_bonuses(int32_t section) {
    const StaffSection* s = current_section(section);
    if (s == nullptr) return 0;
    int64_t sum = 0;
    for (const StaffGrade& g : s->grades)
        if (g.count > 0) sum += int64_t{g.count} * g.premium;
    return saturate_to_int32(sum);
}

// 65 gives band 2 and 66 gives band 3; 32 gives band 1 and 33 gives band 2.
int32_t get_morale_band(int32_t value) { return value > 65 ? 3 : value <= 32 ? 1 : 2; }
