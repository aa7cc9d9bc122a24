// PCX pictures from anywhere on the disk, for the editors' picture import:
// the header check with the messages the import dialog shows, and the
// decoder that scales a picture to a target size through the game palette.
//
// Both work on the file's bytes only (no file, screen or global state), so
// that any bytes at all can be fed to them: a file the player picks may be
// anything. The decoder re-checks what it needs and stops at the end of the
// data; runs never pass the end of a line.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the picture becomes: the kind decides the minimum size.
enum PictureKind : int32_t { kDriverPhotoKind = 1, kEngineerPhotoKind = 2, kTeamLogoKind = 3 };

constexpr size_t kPcxHeaderSize = 128;
constexpr size_t kPcxPaletteTail = 769;             // marker byte 12, then 256 x RGB
constexpr size_t kPcxMaxFileBytes = 32u << 20;      // larger files are refused unread
constexpr int32_t kPcxMaxLineBytes = 800;
constexpr int32_t kPhotoMinimum = 75;
constexpr int32_t kLogoMinimum = 60;
// The refusal of a picture whose data ends before its last line sampled.
constexpr const char* kPcxDataEndsEarly = "The picture data ends early ..";

// The header fields, computed as signed numbers.
struct PcxHeader {
    int32_t width;
    int32_t height;
    int32_t planes;
    int32_t bits;
    int32_t line_bytes;   // per plane
};

// The outcome of a check: ok, the header, and the dialog's two lines
// ("Resolution: 150 x 150" / "Colour quality: 8 bit", or a refusal and
// "Import not possible !").
struct PcxCheck {
    int32_t ok;
    PcxHeader header;
    char line1[40];
    char line2[40];
};

// Checks a whole file's bytes for the kind (0: no minimum size). Refused:
// shorter than the header, manufacturer not 10, not run-length coded, not
// 8 bits per pixel in 1 or 3 planes, a one-plane file without its palette
// (marker 12 at size - 769 after the header), bytes per line above 800 or
// below the width, a size below the kind's minimum (an empty or reversed
// rectangle included), a file larger than kPcxMaxFileBytes.
PcxCheck check_pcx_bytes(const uint8_t* data, size_t size, int32_t kind);

// The 256-colour palette of a one-plane file as 6-bit components; false
// (and out untouched) when the file has none.
bool read_pcx_palette(const uint8_t* data, size_t size, uint8_t out[768]);

// The palette index 1 .. count - 1 nearest to a 6-bit colour whose
// components are first scaled by factor / 63 (at most 63): the smallest sum
// of component differences, the first such entry winning. Never 0.
int32_t find_nearest_colour(const uint8_t* palette, int32_t red, int32_t green, int32_t blue, int32_t factor,
                            int32_t count);

// Decodes the file into target (target_width x target_height palette
// indices of the game palette): colours 1 .. 255 when full_range is set,
// else 1 .. 191, each source colour scaled by factor / 63 first. The picture
// is sampled down to the target; a smaller picture lands unscaled in the
// top-left corner and the rest stays colour 0. Returns 1 when the bytes
// passed the check (without a minimum size) and their picture data reached
// the last line sampled, else 0 with the target all 0.
int32_t decode_pcx_scaled(int32_t full_range, const uint8_t* game_palette, const uint8_t* data, size_t size,
                          uint8_t* target, int32_t target_width, int32_t target_height, int32_t factor);

// Reads a picked file for the check and the decoder: regular files only
// (looked at before opening, and opened without blocking, so a pipe or a
// device never hangs the game), at most kPcxMaxFileBytes. On failure out
// is empty.
enum class PcxRead { Ok, Unreadable, TooLarge };
PcxRead read_pcx_file(const std::string& host_path, std::vector<uint8_t>& out);
