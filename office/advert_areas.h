// The car's 56 advertising areas: the fixed tables (class, value by level,
// share points, pick colour), the operations that select, value, count and
// hand over areas of the current player's table, and where each area sits
// on the car view the offer screens and the advertising-areas screen share.
//
// The table itself is world's g_advertising_areas ({sponsor, state}); an
// area's state alone says whether it is held or selected, and an entry with
// a sponsor outside 1..85 or a state outside 0..2 (a damaged save) counts as
// free.
#pragma once
#include <cstdint>

constexpr int32_t kAreaFree = 0;
constexpr int32_t kAreaHeld = 1;
constexpr int32_t kAreaSelected = 2;
constexpr int32_t kAreaClasses = 5;

// Class 1..5 of area 1..56 (0 outside).
int32_t advert_area_class(int32_t area);
// Share points of a class 1..5 (tenths of a per cent of the car).
int32_t advert_class_points(int32_t area_class);
// The value of an area of the class at level 1..5.
int32_t advert_class_value(int32_t level, int32_t area_class);
// The current team's area level: strength - 2 within 1..5.
int32_t advert_area_level();

// The pick colour the mask holds under area 1..56, and the area of a pick
// colour (0 for colour 0 or one outside the four bands).
int32_t advert_pick_colour(int32_t area);
int32_t advert_area_of_colour(int32_t colour);

// The area's state (free when the entry is damaged) and its sponsor (0 when
// the area is not held or selected).
int32_t advert_area_state(int32_t area);
int32_t advert_area_sponsor(int32_t area);

struct AreaSum {
    int64_t value;    // at the current area level
    int32_t count;
    int32_t points;   // share points
};
// The areas in the state (and of the sponsor, when sponsor is not 0).
AreaSum sum_area_values(int32_t state);
AreaSum count_holder_areas(int32_t state, int32_t sponsor);

// Every area in from_state gets to_state and the sponsor; to_state 0 frees
// the area (sponsor 0).
void reassign_advert_areas(int32_t sponsor, int32_t from_state, int32_t to_state);
// A click on an offer screen: a free area becomes selected for the sponsor,
// a selected one free again; a held area stays as it is. Returns the new
// state.
int32_t toggle_advert_area(int32_t sponsor, int32_t area);
// The sponsor's held areas become its selection (a renegotiation starts
// from them).
void select_holder_areas(int32_t sponsor);
// Every selected area becomes free (the sponsor offer and advertising-areas
// screens drop a selection left over when they are built).
void free_selected_advert_areas();

// Where area 1..56 sits on the car view: office/sponsor_layout.h.
