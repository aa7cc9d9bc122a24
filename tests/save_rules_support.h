// Walking the rules a stored record's fields are held to
// (world/save_ranges.h): the bytes each rule covers, the first place of each
// group of fields, and a value just outside a rule put at a place.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "world/save_ranges.h"
#include "engine/game_date.h"

inline size_t element_bytes(const FieldRule& f) {
    switch (f.kind) {
    case FieldKind::words:
    case FieldKind::floats: return 4;
    case FieldKind::shorts: return 2;
    case FieldKind::text: return f.stride;
    case FieldKind::date: return sizeof(GameDate);
    case FieldKind::record: return f.nested->bytes;
    case FieldKind::unread: return f.stride;
    }
    return 0;
}

// Counts, per byte of the record, the rules that cover it.
inline void mark_rules(const RecordRules& rules, size_t base, std::vector<int>& covered) {
    for (size_t r = 0; r < rules.count; ++r) {
        const FieldRule& f = rules.rules[r];
        ASSERT_GE(f.stride, element_bytes(f)) << "rule " << r << " at " << f.offset;
        for (uint32_t i = 0; i < f.count; ++i) {
            const size_t at = base + f.offset + size_t{i} * f.stride;
            if (f.kind == FieldKind::record) {
                mark_rules(*f.nested, at, covered);
                continue;
            }
            for (size_t b = 0; b < element_bytes(f); ++b) {
                ASSERT_LT(at + b, covered.size()) << "rule " << r << " runs past its record";
                ++covered[at + b];
            }
        }
    }
}

// A rule that takes every value its field can hold: nothing lies outside it.
inline bool takes_every_value(const FieldRule& f) {
    return f.kind == FieldKind::unread ||
           (f.kind == FieldKind::words && f.lo == std::numeric_limits<int32_t>::min() &&
            f.hi == std::numeric_limits<int32_t>::max());
}

// Every group a record's rules can name, with the first place (from the
// record's start) of a field of that group that a value can lie outside.
inline void first_place_of_groups(const RecordRules& rules, size_t base, std::map<std::string, std::pair<size_t, FieldRule>>& out) {
    for (size_t r = 0; r < rules.count; ++r) {
        const FieldRule& f = rules.rules[r];
        if (f.kind == FieldKind::record) {
            first_place_of_groups(*f.nested, base + f.offset, out);
            continue;
        }
        if (takes_every_value(f) || out.count(f.group) != 0) continue;
        out[f.group] = {base + f.offset, f};
    }
}

// Puts a value outside the rule's range at the place.
inline void spoil(std::vector<uint8_t>& bytes, size_t at, const FieldRule& f) {
    uint8_t* p = bytes.data() + at;
    switch (f.kind) {
    case FieldKind::words: {
        const int64_t v = f.hi < std::numeric_limits<int32_t>::max() ? int64_t{f.hi} + 1 : int64_t{f.lo} - 1;
        plat::put_le32(p, static_cast<int32_t>(v));
        break;
    }
    case FieldKind::shorts: plat::put_le16(p, static_cast<uint16_t>(f.hi + 1)); break;
    case FieldKind::floats: {
        const float nan = std::nanf("");
        std::memcpy(p, &nan, sizeof nan);
        break;
    }
    case FieldKind::text: std::memset(p, 'A', f.stride); break;
    case FieldKind::date: plat::put_le32(p + offsetof(GameDate, year), 9999); break;
    case FieldKind::record:
    case FieldKind::unread: break;
    }
}

