// The car set-up screen (code 8923): the current player's cars 1..3 with
// their wings, suspension, brake balance, tyre compound, ignition, fuel and
// gears, the lamps that judge each value, the fuel's laps, linking of cars
// (a linked car takes every change of the shown one), the presets panel,
// the part icons and the car drawing that open a part's slot, and in the
// weekend the way to the tyre sets. Every change goes straight into the
// CarSetup records. The runner returns the follow-on request: 0 back, a
// part kind 1..10, 8924 tyre sets, 8923 again (after the track film), 8922
// the developer screen.
#pragma once
#include <cstdint>

constexpr int32_t kCarSetupCode = 8923;
constexpr int32_t kTyreSetsCode = 8924;
constexpr int32_t kDeveloperCode = 8922;
constexpr int32_t kSetupElements = 170;
// The screen's own elements; the presets panel's follow (and freeze these).
constexpr int32_t kSetupOwnElements = 89;

// The screen's controls by id (the presets panel's are 54..115).
enum SetupZone : int32_t {
    kSetupLoadNamedZone = 1,
    kSetupSaveNamedZone,
    kSetupPresetsZone,
    kSetupLeaveZone,
    kSetupFilmZone,
    kSetupFirstCarZone,   // cars 1..3: 6..8
    kSetupFrontPlusZone = 9,
    kSetupFrontMinusZone,
    kSetupFirstCarPartZone,   // the car drawing's parts, kinds 1..10: 11..20
    kSetupCarTyresZone = kSetupFirstCarPartZone + 7,
    kSetupRearPlusZone = 21,
    kSetupRearMinusZone,
    kSetupSuspensionPlusZone,
    kSetupSuspensionMinusZone,
    kSetupFirstCompoundZone,   // compounds 1..5: 25..29
    kSetupTyrePanelZone = 30,
    kSetupIgnitionZone,
    kSetupBrakeZone,
    kSetupFuelPlusZone,
    kSetupFuelMinusZone,
    kSetupFirstPartIconZone,    // the seven part icons: 35..41
    kSetupFirstGearZone = 42,   // gears 1..5: 42..46
    kSetupLastGearZone = 46,
    kSetupFirstLinkZone,   // link cars 1..3: 47..49
};

extern int32_t g_setup_linked[4];      // cars 1..3 linked: the shown car and those taking its changes
extern int32_t g_setup_in_weekend;

int32_t run_setup_screen(uint32_t picture, int32_t code);
void draw_setup_screen(uint32_t picture, int32_t element_count);
// value: the offset of a dragged control (the ignition marker, the brake
// knob from the right end, a gear marker).
void on_setup_click(int32_t id, int32_t value = 0);
void close_setup_screen();
// The values and lamps of the shown car drawn again (linked cars take its values first).
void refresh_setup_screen();
void copy_setup_to_linked_cars();
// The developer screen's key sequence: true once its fourth key came.
bool take_developer_key(uint8_t scan_code);

// The file's own words back to their start-up values.
void reset_setup_screen_words();
