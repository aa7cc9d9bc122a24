// The race's slots in the tables of the world and of the simulation: the
// race evaluation's damage service and the race crew's size for the stops.
#pragma once

// Start-up installs it once, with the other folders' services.
void install_race_services();
