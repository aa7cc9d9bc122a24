#include "world/credits.h"

