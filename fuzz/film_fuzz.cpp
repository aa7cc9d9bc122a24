// Films: the input as one record of a film file (cut or zero-filled to the
// record's size), decoded into its two pictures as the player does.
#include <algorithm>
#include <cstring>

#include "engine/movie_format.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static MovieFrame record;
    static uint8_t types[kMovieBlocks], picture_a[kMoviePictureBytes], picture_b[kMoviePictureBytes];
    std::memset(&record, 0, sizeof record);
    std::memcpy(&record, data, std::min(size, sizeof record));
    decode_movie_frame(record, types, picture_a, picture_b);
    return 0;
}
