// The office screens the hubs open (markets, negotiation, sponsors, finance,
// staff, buildings, faxes, notebook, suppliers) and the headquarters'
// agency (the merchandising room is office/merchandising_screen.h): each
// folder file installs its runner and click handler.
#pragma once

void install_office_screens();
