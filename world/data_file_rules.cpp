#include "world/data_file_rules.h"

#include <cstring>

#include "world/driver_record.h"
#include "world/engineer_record.h"
#include "world/people.h"
#include "world/sponsor_record.h"
#include "world/team_record.h"

namespace {

// A data file's counters and amounts take at most half a save's range
// (1,000,000 and 1,000,000,000): a game of a hundred seasons adds far less
// than the other half.
constexpr int32_t kFileCount = 500'000;
constexpr int32_t kFileAmount = 500'000'000;
// A save holds ages up to 199: a century of seasons on from the file's.
constexpr int32_t kFileAge = 99;
// A team's first monocoque is as long as its driver needs: 10 mm for each
// cm above 160, from the class's smallest length of 2 m, and no longer than
// the rules allow. A driver below some 1.30 m turns its ratings negative;
// the shortest the editors enter leaves a margin.
constexpr int32_t kShortestDriver = 150;
constexpr int32_t kTallestDriver = 999;
constexpr int32_t kSafeDriverHeight = 178;
// Money a driver brings with his offer: the team's level (at most 5) times
// a draw from 1..3, in millions.
constexpr int32_t kMostPledgedMillions = 15;

#define KV_FIELD(R, member, lo, hi, fallback, field, group)                                                       \
    DataFileRule {                                                                                                \
        static_cast<uint32_t>(offsetof(R, member)), static_cast<uint32_t>(sizeof(R::member) / 4), 4, lo, hi,      \
            fallback, field, group                                                                                \
    }

constexpr DataFileRule kDriverFileFields[] = {
    KV_FIELD(DriverRecord, photo, 1, kDriverPhotoSeries, kOwnRecordNumber, "photo", "driver photo"),
    KV_FIELD(DriverRecord, height, kShortestDriver, kTallestDriver, kSafeDriverHeight, "height", "driver person"),
    KV_FIELD(DriverRecord, age, 0, kFileAge, 0, "age", "driver person"),
    KV_FIELD(DriverRecord, races_started, 0, kFileCount, 0, "races", "driver career"),
    KV_FIELD(DriverRecord, races_finished, 0, kFileCount, 0, "races finished", "driver career"),
    KV_FIELD(DriverRecord, career_points, 0, kFileCount, 0, "points", "driver career"),
    KV_FIELD(DriverRecord, poles, 0, kFileCount, 0, "poles", "driver career"),
    KV_FIELD(DriverRecord, fastest_laps, 0, kFileCount, 0, "fastest laps", "driver career"),
    KV_FIELD(DriverRecord, wins, 0, kFileCount, 0, "wins", "driver career"),
    KV_FIELD(DriverRecord, titles, 0, kFileCount, 0, "titles", "driver career"),
    KV_FIELD(DriverRecord, accidents, 0, kFileCount, 0, "accidents", "driver career"),
    KV_FIELD(DriverRecord, career_laps, 0, kFileAmount, 0, "laps", "driver career"),
    KV_FIELD(DriverRecord, career_starts, 0, kFileCount, 0, "starts", "driver career"),
    KV_FIELD(DriverRecord, career_finishes, 0, kFileCount, 0, "finishes", "driver career"),
    KV_FIELD(DriverRecord, career_retirements, 0, kFileCount, 0, "retirements", "driver career"),
    KV_FIELD(DriverRecord, career_counters, 0, kFileCount, 0, "career counter", "driver career"),
    KV_FIELD(DriverRecord, salary, 0, kMostSalary, 0, "salary", "driver money"),
    KV_FIELD(DriverRecord, point_bonus, 0, kMostPointBonus, 0, "point bonus", "driver money"),
    KV_FIELD(DriverRecord, title_bonus, 0, kMostTitleBonus, 0, "title bonus", "driver money"),
    KV_FIELD(DriverRecord, pending_salary, 0, kMostSalary, 0, "next salary", "driver money"),
    KV_FIELD(DriverRecord, pending_point_bonus, 0, kMostPointBonus, 0, "next point bonus", "driver money"),
    KV_FIELD(DriverRecord, pending_title_bonus, 0, kMostTitleBonus, 0, "next title bonus", "driver money"),
    KV_FIELD(DriverRecord, pledged_money, 0, kMostPledgedMillions, 0, "pledged millions", "driver money"),
};

constexpr DataFileRule kEngineerFileFields[] = {
    KV_FIELD(EngineerRecord, age, 0, kFileAge, 0, "age", "engineers"),
    KV_FIELD(EngineerRecord, experience_years, 0, kFileCount, 0, "years of experience", "engineers"),
    KV_FIELD(EngineerRecord, championship_years, 0, kFileCount, 0, "years in the championship", "engineers"),
    KV_FIELD(EngineerRecord, salary, 0, kMostSalary, 0, "salary", "engineer money"),
    KV_FIELD(EngineerRecord, point_bonus, 0, kMostPointBonus, 0, "point bonus", "engineer money"),
    KV_FIELD(EngineerRecord, title_bonus, 0, kMostTitleBonus, 0, "title bonus", "engineer money"),
};

// A team's staff, each grade of each section.
#define KV_STAFF(section, member, hi, field)                                                                       \
    DataFileRule {                                                                                                \
        static_cast<uint32_t>(offsetof(TeamRecord, sections) + (section) * sizeof(StaffSection) +                 \
                              offsetof(StaffSection, grades) + offsetof(StaffGrade, member)),                     \
            5, sizeof(StaffGrade), 0, hi, 0, field, "staff counts"                                                \
    }
#define KV_SECTION(section)                                                                                        \
    KV_STAFF(section, count, kMostSectionStaff, "staff"), KV_STAFF(section, wage, kMostStaffWage, "staff wage"),    \
        KV_STAFF(section, premium, kMostStaffPremium, "staff premium")

constexpr DataFileRule kTeamFileFields[] = {KV_SECTION(0), KV_SECTION(1), KV_SECTION(2), KV_SECTION(3), KV_SECTION(4)};

// A campaign adds its days to the campaigns' total, a contract counts its
// days down to a new year and pays its amounts into the team's money. A
// campaign in the file starts at the first midnight and adds its days to
// the file's total: the two take half a data file's count each, so that
// together they leave a save's other half to the campaigns a career books.
constexpr int32_t kFileCampaignDays = kFileCount / 2;
constexpr DataFileRule kSponsorFileFields[] = {
    KV_FIELD(SponsorRecord, contract_days, -kFileCount, kFileCampaignDays, 0, "contract days", "sponsor amounts"),
    KV_FIELD(SponsorRecord, recruiting_days_total, 0, kFileCampaignDays, 0, "campaign days", "sponsor amounts"),
    KV_FIELD(SponsorRecord, days_left, -kFileCount, kFileCount, 0, "days left", "sponsor amounts"),
    KV_FIELD(SponsorRecord, recruiting_spent, 0, kFileAmount, 0, "campaign spending", "sponsor amounts"),
    KV_FIELD(SponsorRecord, annual_amount, 0, kFileAmount, 0, "yearly amount", "sponsor amounts"),
    KV_FIELD(SponsorRecord, paid_amount, 0, kFileAmount, 0, "amount paid", "sponsor amounts"),
    KV_FIELD(SponsorRecord, cover_budget, -1, kFileAmount, 0, "cover budget", "sponsor amounts"),
    KV_FIELD(SponsorRecord, fax_offer_amount, -1, kFileAmount, 0, "amount offered", "sponsor amounts"),
};

#undef KV_FIELD
#undef KV_STAFF
#undef KV_SECTION

int32_t read_field(const void* record, size_t offset) {
    int32_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, sizeof v);
    return v;
}

} // namespace

const std::span<const DataFileRule> kDriverFileRules = kDriverFileFields;
const std::span<const DataFileRule> kEngineerFileRules = kEngineerFileFields;
const std::span<const DataFileRule> kTeamFileRules = kTeamFileFields;
const std::span<const DataFileRule> kSponsorFileRules = kSponsorFileFields;

const DataFileRule* find_data_file_fault(std::span<const DataFileRule> rules, const void* record) {
    for (const DataFileRule& r : rules)
        for (uint32_t i = 0; i < r.count; ++i) {
            const int32_t v = read_field(record, r.offset + static_cast<size_t>(i) * r.stride);
            if (v < r.lo || v > r.hi) return &r;
        }
    return nullptr;
}
