// Fills world's table of car development's services (world/development_services.h).
#pragma once

// Start-up calls it once, with the other folders' hooks.
void install_development_services();
