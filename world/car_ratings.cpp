/*
 * The rating slots, null until the race folder fills them.
 */
#include "world/car_ratings.h"

CarRatingServices g_car_rating_services = {};
