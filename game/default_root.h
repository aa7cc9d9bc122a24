// The game folder a program reads when no --root is given: the build's
// generated one.
#pragma once

const char* default_game_root();
