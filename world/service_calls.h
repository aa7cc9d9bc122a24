// Calling a slot another folder fills at start-up: see engine/slot_tables.h.
#pragma once

#include "engine/slot_tables.h"
