// The film format: a file is nothing but records of exactly 43,797 bytes,
// each holding two 320x200 pictures (A and B, shown 80 ms apart), their
// palette and 160 ms of 22,050 Hz 8-bit mono sound.
//
// The pictures are coded together as 16,000 blocks of 2x2 pixels x 2
// pictures. A block's type (1..154) names the pattern of which of its eight
// pixels share a colour; the colour stream gives one byte per distinct colour
// of the pattern. The block types are packed with a small LZ code.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int kMovieWidth = 320;
constexpr int kMovieHeight = 200;
constexpr int kMoviePictureBytes = kMovieWidth * kMovieHeight;
constexpr int kMovieBlocksPerRow = kMovieWidth / 2;
constexpr int kMovieBlocks = kMovieBlocksPerRow * (kMovieHeight / 2);   // 16,000
constexpr int kMovieRecordBytes = 43'797;
constexpr int kMovieStreamBytes = 39'500;   // colour stream + packed types at most
constexpr int kMovieSoundBytes = 3'528;     // 160 ms at 22,050 Hz
constexpr int kMovieSoundRate = 22'050;
constexpr int kMoviePaletteColours = 255;   // colours 1..255 stored
constexpr int kMovieShownColours = 248;     // colours 1..248 loaded into the DAC
constexpr int kBlockPatternCount = 154;

// One record as stored on disk. The two stream lengths come first; the
// colour stream starts the streams area and the packed types follow it.
struct MovieFrame {
    uint8_t colour_length[2];               // uint16 L1
    uint8_t types_length[2];                // uint16 L2
    uint8_t palette[kMoviePaletteColours * 3];   // colours 1..255, 6-bit RGB
    uint8_t streams[kMovieStreamBytes];     // L1 colour bytes, then L2 packed type bytes
    uint8_t sound[kMovieSoundBytes];        // unsigned 8-bit samples
};
static_assert(sizeof(MovieFrame) == kMovieRecordBytes);
static_assert(offsetof(MovieFrame, types_length) == 2);
static_assert(offsetof(MovieFrame, palette) == 4);
static_assert(offsetof(MovieFrame, streams) == 769);
static_assert(offsetof(MovieFrame, sound) == 40'269);

// Pattern of one block type: the colour index (0-based, numbered in order of
// first appearance) of each of the eight pixels, and how many colours it uses.
// Pixel order: 0 top-left A, 1 top-right A, 2 bottom-left A, 3 bottom-right A,
// 4..7 the same in picture B.
struct BlockPattern {
    uint8_t colour[8];
    uint8_t count;
};

// Types 1..154; anything else is not a type.
const BlockPattern& block_pattern(int type);

// Expands the packed block-type stream into out (capacity out_size bytes).
// Returns the number of bytes written, or -1 when the stream is malformed:
// a command runs past the input, the output would pass out_size, or a match
// reaches before the start of the output.
int unpack_block_types(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size);

// Builds pictures A and B (320x200 each) from 16,000 block types and the
// colour stream. Returns false (pictures partly written) when a type is not
// 1..154 or the colour stream is too short.
bool decode_picture_pair(const uint8_t* types, const uint8_t* colours, size_t colour_size,
                         uint8_t* picture_a, uint8_t* picture_b);

// Decodes one whole record into its two pictures, using types (16,000 bytes)
// as scratch. Returns nullptr on success, otherwise what is wrong.
const char* decode_movie_frame(const MovieFrame& frame, uint8_t* types, uint8_t* picture_a,
                               uint8_t* picture_b);
