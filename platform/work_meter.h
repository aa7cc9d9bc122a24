// How much of a run one part of the game's work takes, for the benchmarks
// (the option --meter): the time between begin_metered_work and
// end_metered_work is summed (a pair within a pair counts once), and the
// platform's shutdown prints it on stdout beside the whole run's time:
// "meter: M of R seconds". The clock is the host's monotonic one, read
// without a system call; a CPU-time clock is one, and read at every batch of
// steps it would cost more than a batch. Without the option both calls do
// nothing.
#pragma once

namespace plat {

void begin_metered_work();
void end_metered_work();

// Starts the meter with the run (startup, when the option asks for it).
void start_work_meter();
// Prints the meter's line, when it runs, and stops it (shutdown).
void reset_work_meter();

} // namespace plat
