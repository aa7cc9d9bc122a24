// The world's data files: the input replaces some of them, the others are
// the generated ones. The whole world is loaded, then the computer teams'
// empty seats are filled.
//
// Input: replacements one after another, each [file number][u32 length]
// [bytes]; a length past the end takes what is left. File numbers (mod 6):
// STRINFO, FAHRER, INGS, MOTOREN, SPONSOR, TEAMS.
#include <algorithm>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "world/world_database.h"

namespace {

const char* const kDataFiles[] = {"STRINFO.DAT", "FAHRER.DAT", "INGS.DAT", "MOTOREN.DAT", "SPONSOR.DAT", "TEAMS.DAT"};
constexpr size_t kDataFileCount = std::size(kDataFiles);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    start_fuzz_game();
    static std::vector<uint8_t> generated[kDataFileCount];
    if (generated[0].empty())
        for (size_t i = 0; i < kDataFileCount; ++i)
            generated[i] = read_generated_file((std::string("DATA97_E/") + kDataFiles[i]).c_str());
    std::vector<uint8_t> files[kDataFileCount];
    std::copy(std::begin(generated), std::end(generated), std::begin(files));
    for (size_t at = 0; at + 5 <= size;) {
        const size_t file = data[at] % kDataFileCount;
        const size_t n = std::min<size_t>(static_cast<uint32_t>(plat::get_le32(data + at + 1)), size - at - 5);
        files[file].assign(data + at + 5, data + at + 5 + n);
        at += 5 + n;
    }
    for (size_t i = 0; i < kDataFileCount; ++i)
        write_game_file(std::string("DATA97_E\\") + kDataFiles[i], files[i].data(), files[i].size());
    survives([] {
        load_game_database();
        load_sponsors_file();
        fill_empty_driver_seats();
    });
    return 0;
}
