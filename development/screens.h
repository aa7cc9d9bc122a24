// The development site's rooms and the test drive, as the locations open
// them.
#pragma once

void install_development_screens();
