// The four-letter keys of the championship teams' car textures: team k
// (1..12) wears "CAR_" + kTeamKeys[k] + ".8" from 3D\TEXTUREN while it keeps
// its standard colour. Entry 0 names no texture. The content generator
// paints one texture per key, so the two cannot disagree.
#pragma once

inline constexpr int kTeamKeyCount = 13;
inline constexpr const char* kTeamKeys[kTeamKeyCount] = {"",     "ALDC", "VELX", "CORV", "STRM", "TREV", "HALC",
                                                         "BRWT", "MARL", "PENN", "QUIL", "RASK", "TIDE"};
