/*
 * Storage for the photo table; slot 0 stays unused so person numbers index directly.
 */
#include "engine/people_photos.h"

PeoplePhoto g_people_photos[kPeoplePhotoCount + 1];
