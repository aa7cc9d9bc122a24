// The development site's rooms and the test drive, as the locations open
// them. Standing in until they are built: each shows its picture and goes
// back on the right button.
#pragma once

void install_development_screens();
