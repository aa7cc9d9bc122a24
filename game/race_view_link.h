// Links the 3D race view and the simulation, which do not see each other:
// the step's actor calls reach the view's car actors, the scene's
// overtaking zones reach the simulation, and the accident cut-scene stops
// and restarts the race clocks.
#pragma once

void install_race_view_link();
