/*
 * Reads and writes the settings as seven little-endian int32 in field order, driven by one table
 * that pairs each ConfigRecord field with its allowed range. decode_settings starts from the
 * defaults and takes a field only when the bytes cover it and its value lies in range;
 * encode_settings writes the same order back, and the file routines wrap both around g_config.
 */
#include "engine/settings.h"

#include <algorithm>

#include "platform/files.h"

// The defaults stand until start-up has read the file.
ConfigRecord g_config = kDefaultConfig;
ConfigRecord g_config_loaded = kDefaultConfig;

namespace {

struct FieldRange {
    int32_t ConfigRecord::*field;
    int32_t low, high;
};

// Entry i is stored at bytes i*4 .. i*4+3, so this order is the file's order.
constexpr FieldRange kFields[] = {
    {&ConfigRecord::controls_visible, 0, 1},   {&ConfigRecord::sound_effects, 0, 1},
    {&ConfigRecord::race_sound_effects, 0, 1}, {&ConfigRecord::cd_music, 0, 1},
    {&ConfigRecord::cd_volume, 0, kCdVolumeMax}, {&ConfigRecord::online_help, 0, 1},
    {&ConfigRecord::texture_quality, 1, 3},
};
// Seven entries of four bytes must fill the 28-byte record exactly.
static_assert(std::size(kFields) * 4 == kConfigFileBytes);

} // namespace

ConfigRecord decode_settings(const uint8_t* bytes, size_t n) {
    ConfigRecord c = kDefaultConfig;
    for (size_t i = 0; i < std::size(kFields); ++i) {
        // With n = 10, fields 0 and 1 are read; field 2 and every later one keep their defaults.
        if (n < (i + 1) * 4) break;
        const int32_t v = plat::get_le32(bytes + i * 4);
        if (v >= kFields[i].low && v <= kFields[i].high) c.*kFields[i].field = v;
    }
    return c;
}

void encode_settings(const ConfigRecord& config, uint8_t* out) {
    for (size_t i = 0; i < std::size(kFields); ++i) plat::put_le32(out + i * 4, config.*kFields[i].field);
}

void read_settings_file() {
    uint8_t bytes[kConfigFileBytes] = {};
    const int64_t size = plat::file_size(kConfigFile);
    size_t n = 0;
    if (size > 0) {
        n = std::min<size_t>(static_cast<size_t>(size), kConfigFileBytes);
        // A failed read counts as an empty file: every field takes its default.
        if (plat::read_at(kConfigFile, 0, bytes, n) != plat::ReadResult::Ok) n = 0;
    }
    g_config = decode_settings(bytes, n);
    g_config_loaded = g_config;
}

bool write_settings_file() {
    uint8_t bytes[kConfigFileBytes];
    encode_settings(g_config, bytes);
    return plat::write_atomic(kConfigFile, bytes, sizeof bytes);
}
