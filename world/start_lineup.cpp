#include "world/start_lineup.h"

void assign_start_lineup() {}
