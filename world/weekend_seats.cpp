/*
 * Defines the service slots zero-initialised, so every pointer starts empty.
 */
#include "world/weekend_seats.h"

WeekendSeatServices g_weekend_seat_services = {};
