// Incidents, technical defects and the films the simulation asks for.
#pragma once
#include <cstdint>

// Once a lap: plans an incident somewhere on the coming lap, or none.
void roll_incident(int32_t index);
// Race only: the car at place i of the running order reaches its planned
// incident (an accident, maybe with the car behind; damage; a crash alone).
void resolve_incident(int32_t place);
// A planned technical defect strikes when the car passes its spot.
void check_defect(int32_t index);
// The 3D view's overtaking: car a passed car b.
void trigger_overtaking_film(int32_t a, int32_t b);
