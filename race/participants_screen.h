// The participants screen (weekend sub-state 194): the team's two race
// drivers with photo and career, their orders for the race and their cars;
// and in a test run its second tab, the allocate-cars screen (198), which
// gives the three cars to any two of the team's five drivers.
#pragma once
#include <cstdint>

constexpr int32_t kParticipantsElements = 58;
constexpr int32_t kAllocateCarsElements = 59;
constexpr int32_t kParticipantsZoneCount = 20;
constexpr int32_t kAllocateCarsZoneCount = 30;

void run_participants_screen(int32_t element_count);
void run_allocate_cars_screen(int32_t element_count);
// The participants' controls.
enum ParticipantsZone : int32_t {
    kParticipantsBackZone = 1,
    kParticipantsPitZone = 2,          // pit wall / pit box
    kParticipantsFirstOrderZone = 3,   // the orders of driver 1 and 2: 3..6, 7..10
    kParticipantsFirstCarZone = 11,    // driver 1 and 2 take car 1, 2, spare: 11..13, 14..16
    kParticipantsDriversTabZone = 17,
    kParticipantsAllocateTabZone = 18,
};
// The allocate-cars screen's.
enum AllocateCarsZone : int32_t {
    kAllocateParticipantsTabZone = 1,
    kAllocateCarsTabZone = 2,
    kAllocatePitZone = 5,   // pit wall / pit box
    kAllocateBackZone = 6,
    kAllocateFirstCellZone = 7,   // the grid's cells 7..21
    kAllocateLastCellZone = 21,
};
// Click handlers by control id.
void assign_cars_handler(int32_t id);
void allocate_cars_handler(int32_t id);

// The file's own words back to their start-up values.
void reset_participants_screen_words();
