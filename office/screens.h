// The office screens the hubs open (markets, negotiation, sponsors, finance,
// staff, buildings, faxes, notebook, suppliers) and the headquarters'
// agency (the merchandising room is office/merchandising_screen.h).
// Standing in until they are built: each shows its picture and goes back
// on the right button.
#pragma once

void install_office_screens();
