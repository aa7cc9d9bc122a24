// The four-letter keys of the championship teams' car textures: team k
// (1..12) wears "CAR_" + kTeamKeys[k] + ".8" from 3D\TEXTUREN while it keeps
// its standard colour. Entry 0 names no texture. The content generator
// paints one texture per key, so the two cannot disagree.
#pragma once

inline constexpr int kTeamKeyCount = 13;
inline constexpr const char* kTeamKeys[kTeamKeyCount] = {"",     "ALDC", "VELX", "CORV", "STRM", "TREV", "HALC",
                                                         "BRWT", "MARL", "PENN", "QUIL", "RASK", "TIDE"};

// The colour scheme (1..16) each championship team 1..12 starts the game
// with, as content/world/teams.tsv gives it: a car of a team that still
// wears it shows the team's own texture, any other car the plain colour
// texture "TC<scheme>.8". A test holds the two together.
inline constexpr int kTeamStandardColours[kTeamKeyCount] = {0, 2, 4, 8, 14, 3, 15, 6, 1, 11, 9, 13, 7};
