/*
 * Defines the development slots, all empty at start, and the car view, which starts on the
 * exterior.
 */
#include "world/development_services.h"

DevelopmentServices g_development_services = {};
int32_t g_car_view = kCarViewExterior;
