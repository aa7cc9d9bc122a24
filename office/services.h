// Fills world's table of the team office's services (world/office_services.h).
#pragma once

// Start-up calls it once, with the other folders' hooks.
void install_office_services();
