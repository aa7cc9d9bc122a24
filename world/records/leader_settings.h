// A human player's section-leader settings (476 bytes, 119 int32), kept in
// the player's block and so in save games: design 95 words, wind tunnel 5,
// production 8, assembly 4, purchasing 7. Sliders hold their knob's offset
// from the slider's left end: 0..109 reads as a percentage through
// x 0.9174312, 0..120 as a count through x 0.05.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// A knob in a triangle whose corners stand for three choices (cars 1, 2 and
// the spare car, or three aims): its two coordinates and the region it lies
// in: 1, 2, 3 one corner; 4 all three; 5 corners 1 and 2; 6 corners 2 and 3;
// 7 corners 1 and 3.
struct LeaderSelector {
    int32_t x, y;
    int32_t region;
};
static_assert(sizeof(LeaderSelector) == 12);

constexpr int kLeaderDesignEntries = 10;   // classes 0..8; entry 9 all classes and the fuel tank
constexpr int32_t kLeaderEntryAllClasses = 9;
constexpr int kLeaderClassOrder = 9;

struct LeaderSettings {
    // Design (chief designer).
    int32_t design_delegated;
    int32_t one_setting_for_all;                      // 1: entry 9 serves every class
    int32_t design_page;                              // on the leaders' screen: 0 redesign, 1 new design
    int32_t redesign_budget[kLeaderDesignEntries];    // 0..109
    int32_t new_design_budget[kLeaderDesignEntries];  // 0..109
    LeaderSelector redesign_aims[kLeaderDesignEntries];
    LeaderSelector new_design_shape[kLeaderDesignEntries];
    int32_t fuel_knob;                                // 298..366
    int32_t fuel_value;                               // round((366 - knob) x 1.470588 + 50), 50..150
    int32_t class_order_cursor;                       // 0 not shuffled yet, 1..9 the next entry, 10 done
    int32_t class_order[kLeaderClassOrder];           // design classes 0..8 in shuffled order
    // Wind tunnel (chief aerodynamicist).
    int32_t tunnel_delegated;
    int32_t wing_setting;                             // 0..109
    LeaderSelector tunnel_cars;
    // Production (development engineer).
    int32_t production_delegated;
    int32_t material_setting;                         // 0..109
    int32_t resource_setting;                         // 0..109
    int32_t spare_quantity;                           // 0..120
    LeaderSelector production_cars;
    int32_t production_spare_word;                    // kept 0
    // Assembly (chief mechanic).
    int32_t assembly_delegated;
    LeaderSelector assembly_cars;
    // Purchasing (technical director).
    int32_t purchasing_delegated;
    int32_t parts_bought_level;                       // 0..109
    int32_t stock_quantity;                           // 0..120
    LeaderSelector purchasing_cars;
    // Set when he loaded the transporter himself; the test-drive booking and
    // the departure clear it.
    int32_t loaded_by_leader;
};
static_assert(sizeof(LeaderSettings) == 119 * 4);
static_assert(std::is_trivially_copyable_v<LeaderSettings> && std::is_standard_layout_v<LeaderSettings>);
static_assert(offsetof(LeaderSettings, redesign_budget) == 12);
static_assert(offsetof(LeaderSettings, redesign_aims) == 92);
static_assert(offsetof(LeaderSettings, fuel_knob) == 332);
static_assert(offsetof(LeaderSettings, class_order_cursor) == 340);
static_assert(offsetof(LeaderSettings, tunnel_delegated) == 380);
static_assert(offsetof(LeaderSettings, production_delegated) == 400);
static_assert(offsetof(LeaderSettings, assembly_delegated) == 432);
static_assert(offsetof(LeaderSettings, purchasing_delegated) == 448);
static_assert(offsetof(LeaderSettings, loaded_by_leader) == 472);
