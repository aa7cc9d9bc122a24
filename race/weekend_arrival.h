// The picture of the team's arrival at the track, shown while the weekend
// is prepared (wing search, cars, scene).
#pragma once

// Arriving in the country the team already is in (its country word is the
// track's) shows the transporter at the paddock gate, arriving from abroad
// the freight at the airport. The picture fades in and stays until the
// weekend's preparation fades it out; outside a test run the team's
// country word then takes the track's.
void show_weekend_arrival();
