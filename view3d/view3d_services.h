// The 3D race view's part of start-up: the race scene's service slots.
#pragma once

void install_view3d_services();
