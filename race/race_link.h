// The race's hooks into the engine: its display renderers and its part of
// the 100 Hz tick (the clocks of a running session).
#pragma once

void install_race_link();
