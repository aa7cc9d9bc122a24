// The start line-up of a new game in which a player founded an own team.
//
// Standing in until the own team is built: nothing to apply.
#pragma once

void assign_start_lineup();
