// The drivers' strip along the bottom of the weekend's session screens: the
// photos of the race drivers of each human player's team, with their start
// numbers and markers when several players race, and the click rectangles
// over them.
#pragma once
#include <cstdint>

constexpr int32_t kDriverStripHotspots = 16;
constexpr int32_t kPhotoStride = 696;   // bytes between the 26 x 26 photos

// Stamps the strip into the background (and the work buffer): variant 12
// (the race session screen) adds the number legend with several players;
// every other screen passes 1.
void build_driver_buttons(int32_t variant);
// Sets the 16 hotspots first .. first + 15 (four per player slot: car a's
// photo and number, car b's photo and number), all active.
void set_driver_strip_hotspots(int32_t first);
// The player slot 0..3 and car 0..1 a strip hotspot offset 0..15 stands for.
void driver_strip_target(int32_t offset, int32_t* slot, int32_t* car);
// The race entry a strip hotspot offset 0..15 of a game of several players
// stands for: slot i is player id i + 1, whatever the turn order; -1 where
// the slot's player has no team (he missed the race's start).
int32_t driver_strip_car(int32_t offset);
