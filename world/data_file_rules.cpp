#include "world/data_file_rules.h"

#include <cstring>

#include "world/driver_record.h"
#include "world/people.h"

namespace {

constexpr DataFileRule kDriverRules[] = {
    {offsetof(DriverRecord, photo), 1, kDriverPhotoSeries, -1, "photo", "driver photo"},
};

int32_t read_field(const void* record, uint32_t offset) {
    int32_t v = 0;
    std::memcpy(&v, static_cast<const uint8_t*>(record) + offset, sizeof v);
    return v;
}

} // namespace

const std::span<const DataFileRule> kDriverFileRules = kDriverRules;

const DataFileRule* find_data_file_fault(std::span<const DataFileRule> rules, const void* record) {
    for (const DataFileRule& r : rules) {
        const int32_t v = read_field(record, r.offset);
        if (v < r.lo || v > r.hi) return &r;
    }
    return nullptr;
}
