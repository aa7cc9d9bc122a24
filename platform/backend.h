// What a back end (headless or window) provides to the platform core.
#pragma once
#include <cstdint>

#include "platform/options.h"

namespace plat {

struct Backend {
    virtual ~Backend() = default;
    virtual bool open(const Options& options) = 0;
    virtual void close() = 0;
    // True when time is real (sleeping is needed to wait).
    virtual bool real_time() const = 0;
    virtual int64_t now_ns() = 0;
    // Moves time forward to ns: headless sets its virtual clock, a window
    // back end sleeps (it may return early when host events arrive).
    virtual void advance_to(int64_t ns) = 0;
    // Turns pending host events into injected input.
    virtual void poll_host() = 0;
    // Shows display memory through the DAC (a no-op headless).
    virtual void present() = 0;
    // The game moved the pointer (driver function 4), in game pixels.
    virtual void warp_pointer(int px, int py) { (void)px; (void)py; }
    // The display mode changed.
    virtual void mode_changed() {}
    // Picture of what the host window shows, as 8-bit RGB, if it has one.
    virtual bool read_window_rgb(int& w, int& h, unsigned char* rgb, int cap) {
        (void)w; (void)h; (void)rgb; (void)cap;
        return false;
    }
};

Backend* create_headless_backend();
// Defined by the window back end; returns nullptr when the build has none.
Backend* create_window_backend();

Backend* current_backend();

} // namespace plat
