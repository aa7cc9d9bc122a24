// The office screens the hubs open (markets, negotiation, sponsors, finance,
// staff, buildings, faxes, notebook, suppliers) and the headquarters'
// agency (the merchandising room is office/merchandising_screen.h): each
// folder file installs its runner and click handler.
#pragma once

void install_office_screens();

// A player's own choices on the office screens (the markets' buttons and
// logo strip, the sponsor rooms' sorts, the bank-or-sponsors choice, the
// notebook's pages, the fan shop's first product) and the desks as a new
// game has them: a joining player's record is a copy of the active player's.
void reset_player_office_choices();
// The desks that are one for the program as a game begun or loaded finds
// them: the supplier desk without the selection, promise and accepted offer
// of a game played before, nor the selection its last way out kept.
void reset_office_desks();
