// WAVE images (RIFF, PCM): the engine loops are stored as whole file images.
#pragma once
#include "tools/writers/bytes.h"

namespace writers {

// samples: interleaved PCM, 8-bit unsigned or 16-bit signed little-endian
// as bits says.
Bytes encode_wave(const Bytes& samples, int rate, int bits = 8, int channels = 1);

} // namespace writers
