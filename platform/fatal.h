// The end of the program after a fatal error whose one line is printed
// already (a resource or data file the game cannot run without).
#pragma once

namespace plat {

// A hook that runs first and may leave by throwing; the fuzz targets set one,
// so that a refusal ends the input instead of the process.
using FatalHook = void (*)(int code);
void set_fatal_hook(FatalHook hook);

// Flushes the streams, runs the hook, then ends the process with code.
[[noreturn]] void fatal_exit(int code);

} // namespace plat
