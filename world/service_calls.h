// Calling a slot another folder fills at start-up.
#pragma once

#include "platform/trace.h"

// Runs the service, or skips an empty slot with the trace line
// "<kind> <name> not installed".
template <typename... Args>
void call_service(const char* kind, void (*service)(Args...), const char* name, Args... args) {
    if (service != nullptr)
        service(args...);
    else
        plat::trace(kind, "%s not installed", name);
}
