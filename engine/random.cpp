#include "engine/random.h"

#include <cassert>

namespace {
uint32_t g_random_seed = 1;
}

void random_seed(uint32_t seed) { g_random_seed = seed; }

uint32_t random_state() { return g_random_seed; }

int32_t random_next() {
    g_random_seed = g_random_seed * 1103515245u + 12345u;
    return static_cast<int32_t>((g_random_seed >> 16) & 0x7FFF);
}

int32_t random_below(int32_t n) {
    // The product must stay in 32 bits, as every caller's range does.
    assert(n >= 0 && n <= 65536);
    return random_next() * n / 32767;
}

int32_t random_range(int32_t lo, int32_t hi) {
    assert(hi - lo + 1 <= 65536);
    int32_t v = lo + random_next() * (hi - lo + 1) / 32767;
    // Limited to hi by an unsigned comparison, as every use has 0 <= lo <= hi.
    if (static_cast<uint32_t>(v) > static_cast<uint32_t>(hi)) v = hi;
    return v;
}
