#include "world/test_drive_state.h"

