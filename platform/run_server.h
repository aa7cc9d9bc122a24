// A run that serves runs: the walk through the screens plays hundreds of
// runs that begin with the same lines (a quick start to a hub, a trip to
// the weekend), and a headless run is the same each time it plays them.
// The script's `serve FOLDER` holds the run there and lets each request
// go on from there in a process of its own: the run forked, playing the
// request's script after the lines before, as a run of the whole script
// would.
//
// FOLDER holds two pipes the caller made: `requests`, which the run reads,
// and `answers`, which it writes. The run answers "ready" once it holds;
// then each request is three lines, the paths of the script to play, the
// trace to write and the console file to append to, and is answered "done
// CODE" (the exit code, -1 for a run ended by a signal) when that run is
// over; a line "-" or the requests' end ends the serving run. A request's
// trace holds the serving run's trace up to the fork, then its own.
#pragma once
#include <string>

namespace plat {

// In the serving run: never returns (it ends when the requests end). In a
// request's process: returns the request's script.
std::string serve_runs(const std::string& folder);

} // namespace plat
