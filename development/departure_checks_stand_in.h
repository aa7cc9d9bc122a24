// The transporter's start checks, standing in until the ramp's departure is
// built (it will own them, the refusal messages and the departure itself).
#pragma once
#include <cstdint>

// 0 ready, else the first failing check (world/development_services.h).
// Stand-in: the slick compounds loaded per car are not kept yet, so the
// check for more than two of them (code 8) never fails.
int32_t check_departure();
