// The status panel of the development site's rooms: the site hub's eight
// warning icons, each leading where its warning points.
#pragma once
#include <cstdint>

#include "world/status_lights.h"

// The site's icon sets, icons 1..8 at index 1..8.
extern const uint32_t kSiteStatusIconSets[kStatusIcons + 1];

// The room's panel up: the icons loaded, placed, lit into the work buffer
// (the background stays bare, so their erase finds the room).
void show_site_status_panel();
// The panel down: the icons freed.
void hide_site_status_panel();
// A pressed icon of a room: the place its warning points to, as from the
// site's hub (the room left), unless that is the room itself; true when the
// room is left.
bool follow_site_status_icon(int32_t icon, int32_t room_screen, const char* room);
