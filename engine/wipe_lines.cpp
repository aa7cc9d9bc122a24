#include <algorithm>
#include <cstring>

#include "engine/blitters.h"
#include "engine/frame_cycle.h"
#include "engine/video.h"

void copy_wipe_lines(ScreenElement& e) {
    // Draws the element opaque, then puts the background back over every column right of the
    // revealed width.
    draw_element_opaque(g_work_buffer, e);
    // Single precision, as the reveal has always been computed.
    const float revealed = static_cast<float>(e.width) * 0.01f * static_cast<float>(e.value) * 0.001f;
    // e.value is in thousandths of a per cent. Width 200 with value 50000 gives 200 x 0.01 x 50000
    // x 0.001 = 100 revealed columns. The clamp keeps the count between 0 and the width.
    const int32_t k = std::clamp(static_cast<int32_t>(revealed), 0, std::max(e.width, 0));
    const int32_t rest = e.width - k;
    if (rest <= 0) return;
    for (int32_t row = 0; row < e.height; ++row) {
        const int32_t at = e.offset + row * g_screen_pitch + k;
        std::memcpy(g_work_buffer + at, g_background_buffer + at, static_cast<size_t>(rest));
    }
}
