// The participants screen (weekend sub-state 194): the team's two race
// drivers with photo and career, their orders for the race and their cars;
// and in a test run its second tab, the allocate-cars screen (198), which
// gives the three cars to any two of the team's five drivers.
#pragma once
#include <cstdint>

constexpr int32_t kParticipantsElements = 40;
constexpr int32_t kAllocateCarsElements = 50;

void run_participants_screen(int32_t element_count);
void run_allocate_cars_screen(int32_t element_count);
// Click handlers by control id. Participants: 1 back, 2 pit wall / pit box,
// 3..6 and 7..10 the orders of driver 1 and 2, 11..13 and 14..16 driver 1
// and 2 take car 1, 2, spare, 18 the allocate-cars tab. Allocate cars: 1 the
// participants tab, 5 pit wall / pit box, 6 back, 7..21 the grid cells.
void assign_cars_handler(int32_t id);
void allocate_cars_handler(int32_t id);
