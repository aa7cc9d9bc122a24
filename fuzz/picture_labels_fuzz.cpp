// The pictures' labels the screens' text check reads: the input as the
// list's text, then a picture's labels added to the log and checked.
#include <string>
#include <vector>

#include "engine/text_check.h"
#include "engine/text_log.h"
#include "engine/video.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    text_log::set_text_log_on(true);
    std::string error;
    if (text_log::parse_picture_labels(std::string(reinterpret_cast<const char*>(data), size), error)) {
        std::vector<uint8_t> picture(kScreenBytes, 7);
        for (uint32_t offset : {0x0u, 0x10u, 0x4ED5DBu}) text_log::add_picture_labels(offset, picture.data());
        trace_text_check();
    }
    text_log::reset_text_log();
    return 0;
}
