// Scripts: the input as the text of a scripted-input file.
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    std::string error;
    plat::script_parse(std::string(reinterpret_cast<const char*>(data), size), error);
    plat::script_stop();
    return 0;
}
