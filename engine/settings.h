// The program settings: save\QX.CFG, seven little-endian int32 and nothing
// else. Start-up reads them into g_config and keeps the values as read in
// g_config_loaded; every screen reads g_config, the options screen and the
// timer's hotkeys write it, and the exit writes it back.
#pragma once
#include <cstddef>
#include <cstdint>

struct ConfigRecord {
    int32_t controls_visible;     // race screens show their controls
    int32_t sound_effects;        // F7 toggles it
    int32_t race_sound_effects;   // F8 toggles it
    int32_t cd_music;
    int32_t cd_volume;            // 0 .. 161
    int32_t online_help;          // H toggles it
    int32_t texture_quality;      // 1..3
};
static_assert(sizeof(ConfigRecord) == 28);
static_assert(offsetof(ConfigRecord, controls_visible) == 0);
static_assert(offsetof(ConfigRecord, sound_effects) == 4);
static_assert(offsetof(ConfigRecord, race_sound_effects) == 8);
static_assert(offsetof(ConfigRecord, cd_music) == 12);
static_assert(offsetof(ConfigRecord, cd_volume) == 16);
static_assert(offsetof(ConfigRecord, online_help) == 20);
static_assert(offsetof(ConfigRecord, texture_quality) == 24);

constexpr size_t kConfigFileBytes = sizeof(ConfigRecord);
constexpr int32_t kCdVolumeMax = 161;
// What a field takes when the file lacks it or holds a value outside its range.
constexpr ConfigRecord kDefaultConfig = {1, 1, 1, 1, kCdVolumeMax, 1, 2};
constexpr const char* kConfigFile = "save\\QX.CFG";

extern ConfigRecord g_config;
extern ConfigRecord g_config_loaded;

// The settings from the first n bytes of a file: a field the bytes do not
// cover completely, or whose value lies outside its range (switches 0/1,
// volume 0 .. 161, texture quality 1 .. 3), takes its default.
ConfigRecord decode_settings(const uint8_t* bytes, size_t n);
void encode_settings(const ConfigRecord& config, uint8_t* out);   // kConfigFileBytes bytes

// Start-up: save\QX.CFG into g_config and g_config_loaded (defaults when the
// file is missing or short).
void read_settings_file();
// Exit: g_config to save\QX.CFG through a temporary file and a rename, so a
// crash never leaves half a file. False when it could not be written.
bool write_settings_file();
