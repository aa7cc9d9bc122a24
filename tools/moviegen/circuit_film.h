// The flyover film of a circuit, from the same design as its path and 3D
// scene: the circuit drawn from above as an SVG library (its ground and
// what surrounds it, run-off, kerbs, the track, the pit lane, the
// grandstands) in metres, and the keys that race four cars away from the
// start line while the camera climbs from behind them until the whole
// circuit shows. The scene around it (the name, the sound) is the film's
// scene file; these keys are added to it.
#pragma once
#include <filesystem>
#include <string>

#include "tools/trackgen/track_design.h"

// Writes the circuit's library (its piece "circuit") to `library` and
// returns the scene lines of the cars car1..car4 and the camera over
// `frames` frames of a width x height picture.
std::string make_circuit_flyover(const TrackDesign& t, int frames, int width, int height,
                                 const std::filesystem::path& library);
