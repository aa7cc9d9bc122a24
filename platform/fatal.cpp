#include "platform/fatal.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

namespace {
FatalHook g_fatal_hook = nullptr;
}

void set_fatal_hook(FatalHook hook) { g_fatal_hook = hook; }

void fatal_exit(int code) {
    std::fflush(nullptr);
    if (g_fatal_hook != nullptr) g_fatal_hook(code);
    // Nothing else needs to end in order: leave at once.
    std::_Exit(code);
}

} // namespace plat
