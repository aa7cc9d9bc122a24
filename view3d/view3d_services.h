// The 3D view's part of start-up: the race scene's and the part preview's
// service slots.
#pragma once

void install_view3d_services();
// The design office's part preview (world/part_preview_services.h).
void install_part_preview_services();
