#include "world/data_file_rules.h"

#include <cstring>

#include "world/data_files.h"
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

void apply_data_file_rules(std::span<const DataFileRule> rules, void* record, const char* file, int32_t number) {
    for (const DataFileRule& r : rules) {
        int32_t v = read_field(record, r.offset);
        check_data_index(v, r.lo, r.hi, r.fallback < 0 ? number : r.fallback, file, number, r.field);
        std::memcpy(static_cast<uint8_t*>(record) + r.offset, &v, sizeof v);
    }
}
