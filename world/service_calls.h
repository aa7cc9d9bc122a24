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

// The same for a service that answers: an empty slot traces and gives the
// fallback.
template <typename Result, typename... Args>
Result ask_service(const char* kind, Result (*service)(Args...), const char* name, Result fallback, Args... args) {
    if (service != nullptr) return service(args...);
    plat::trace(kind, "%s not installed", name);
    return fallback;
}
