// Fills world's table of the data editors' services (world/editor_services.h).
#pragma once

// Start-up calls it once, with the other folders' hooks.
void install_editors_services();
