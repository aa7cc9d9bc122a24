// FLC clips: the input as a clip file, opened into a 640 x 480 buffer and
// played to its end.
#include "engine/flc_player.h"
#include "engine/video.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    write_game_file("FLC\\FUZZ.FLC", data, size);
    static uint8_t buffer[kScreenBytes];
    if (open_flic_at("FLC\\FUZZ.FLC", buffer, 20, 10)) {
        // One turn through the frames and the ring frame; a few more show
        // that the end holds.
        for (int i = 0, n = flic_frame_count() + 3; i < n; ++i) decode_next_flic_frame();
        rewind_flic();
        decode_next_flic_frame();
        close_flic();
    }
    return 0;
}
