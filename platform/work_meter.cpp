/*
 * Sums the wall time spent inside begin/end pairs; a depth count lets only the outermost pair read
 * the clock, so nested pairs count once. Before start_work_meter, and after reset_work_meter, both
 * calls do nothing.
 */
#include "platform/work_meter.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace plat {

namespace {

struct WorkMeter {
    bool on = false;
    int depth = 0;             // pairs open
    int64_t run_start = 0;     // ns
    int64_t since = 0;         // ns, when the outermost open pair began
    int64_t metered = 0;       // ns
};
WorkMeter g_work_meter;

int64_t meter_clock_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

void begin_metered_work() {
    WorkMeter& m = g_work_meter;
    // The clock is read only when depth goes from 0 to 1.
    if (m.on && m.depth++ == 0) m.since = meter_clock_ns();
}

void end_metered_work() {
    WorkMeter& m = g_work_meter;
    // An end without a begin is ignored, so depth never goes below 0.
    if (!m.on || m.depth == 0) return;
    if (--m.depth == 0) m.metered += meter_clock_ns() - m.since;
}

void start_work_meter() {
    g_work_meter = WorkMeter{};
    g_work_meter.on = true;
    g_work_meter.run_start = meter_clock_ns();
}

void reset_work_meter() {
    WorkMeter& m = g_work_meter;
    if (m.on) {
        const int64_t now = meter_clock_ns();
        // A pair still open at shutdown counts up to now.
        if (m.depth > 0) m.metered += now - m.since;
        std::printf("meter: %.3f of %.3f seconds\n", static_cast<double>(m.metered) * 1e-9,
                    static_cast<double>(now - m.run_start) * 1e-9);
        std::fflush(stdout);
    }
    m = WorkMeter{};
}

} // namespace plat
