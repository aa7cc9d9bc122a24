/*
 * Checks and decodes PCX pictures from their bytes alone and keeps no state between calls.
 * read_pcx_file loads a picked file, and check_pcx_bytes judges its header and writes the dialog's
 * two lines. decode_pcx_scaled checks again without a minimum size, reads run-length lines through
 * decode_line and samples them down into the target. find_nearest_colour maps colours to the game
 * palette; a one-plane file's palette is mapped once, through read_pcx_palette.
 */
#include "editors/pcx_import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/files.h"

namespace {

constexpr uint8_t kManufacturer = 10;
constexpr uint8_t kRunLengthCoded = 1;
constexpr uint8_t kPaletteMarker = 12;
constexpr const char* kNotPossible = "Import not possible !";

// Any kind other than the three picture kinds, 0 included, has no minimum size.
int32_t minimum_of(int32_t kind) {
    switch (kind) {
    case kDriverPhotoKind:
    case kEngineerPhotoKind: return kPhotoMinimum;
    case kTeamLogoKind: return kLogoMinimum;
    default: return 0;
    }
}

// The marker sits 769 bytes before the end, so a 1,000-byte file has it at byte 231. The size must
// also cover the 128-byte header, which means at least 897 bytes.
bool has_palette(const uint8_t* data, size_t size) {
    return size >= kPcxHeaderSize + kPcxPaletteTail && data[size - kPcxPaletteTail] == kPaletteMarker;
}

// One line of codes into line[0 .. n): a run is cut at the line's end.
// False when the data ends before the line is full.
bool decode_line(const uint8_t* data, size_t end, size_t& pos, uint8_t* line, size_t n) {
    size_t k = 0;
    while (k < n) {
        if (pos >= end) return false;
        const uint8_t b = data[pos++];
        // A byte with both top bits set starts a run: its low six bits give 0 .. 63 copies of the
        // next byte. Any other byte is one literal pixel. A run longer than what is left of the
        // line is cut and its rest dropped: at k = 98 of n = 100, a run of 5 writes 2.
        if ((b & 0xC0) != 0xC0) {
            line[k++] = b;
            continue;
        }
        if (pos >= end) return false;
        const uint8_t value = data[pos++];
        const size_t count = std::min<size_t>(b & 0x3Fu, n - k);
        std::memset(line + k, value, count);
        k += count;
    }
    return true;
}

} // namespace

PcxCheck check_pcx_bytes(const uint8_t* data, size_t size, int32_t kind) {
    PcxCheck c{};
    auto refuse = [&c](const char* line1) {
        c.ok = 0;
        std::snprintf(c.line1, sizeof c.line1, "%s", line1);
        std::snprintf(c.line2, sizeof c.line2, "%s", kNotPossible);
        return c;
    };
    if (data == nullptr || size < kPcxHeaderSize || data[0] != kManufacturer) return refuse("Format not compatible .. ");
    if (data[2] != kRunLengthCoded) return refuse("PCX is not compressed ..");
    // The header gives bits at byte 3, planes at 65, the window at 4 .. 11 (little-endian minimum
    // x and y, then maximum) and bytes per line at 66.
    PcxHeader& h = c.header;
    h.bits = data[3];
    h.planes = data[65];
    // The window is inclusive: x from 0 to 149 gives a width of 150. The sum is signed, so a
    // reversed window gives 0 or less.
    h.width = static_cast<int32_t>(plat::get_le16(data + 8)) - plat::get_le16(data + 4) + 1;
    h.height = static_cast<int32_t>(plat::get_le16(data + 10)) - plat::get_le16(data + 6) + 1;
    h.line_bytes = plat::get_le16(data + 66);
    if (h.bits != 8 || (h.planes != 1 && h.planes != 3)) return refuse("Format not compatible .. ");
    if (h.planes == 1 && !has_palette(data, size)) return refuse("Format not compatible .. ");
    if (h.line_bytes > kPcxMaxLineBytes) return refuse("Picture too wide ..");
    const int32_t minimum = minimum_of(kind);
    // This runs before the empty-rectangle test, so with a minimum a reversed window gets the
    // minimum-size message; kind 3 gives "Minimum size: 60 x 60 ..".
    if (minimum > 0 && (h.width < minimum || h.height < minimum)) {
        const std::string text = "Minimum size: " + std::to_string(minimum) + " x " + std::to_string(minimum) + " ..";
        return refuse(text.c_str());
    }
    if (h.width < 1 || h.height < 1 || h.line_bytes < h.width) return refuse("Format not compatible .. ");
    if (size > kPcxMaxFileBytes) return refuse("Not enough memory ..");
    c.ok = 1;
    std::snprintf(c.line1, sizeof c.line1, "Resolution: %d x %d", h.width, h.height);
    std::snprintf(c.line2, sizeof c.line2, "Colour quality: %d bit", h.planes * 8);
    return c;
}

bool read_pcx_palette(const uint8_t* data, size_t size, uint8_t out[768]) {
    if (data == nullptr || !has_palette(data, size)) return false;
    // Skips the marker; dividing by 4 turns 0 .. 255 into 0 .. 63, e.g. 255 becomes 63.
    const uint8_t* p = data + size - kPcxPaletteTail + 1;
    for (int i = 0; i < 768; ++i) out[i] = static_cast<uint8_t>(p[i] / 4);
    return true;
}

int32_t find_nearest_colour(const uint8_t* palette, int32_t red, int32_t green, int32_t blue, int32_t factor,
                            int32_t count) {
    // Factor 63 leaves a component unchanged; factor 32 turns 63 into 32.
    auto scale = [factor](int32_t c) { return std::min(c * factor / 63, 63); };
    const int32_t r = scale(red), g = scale(green), b = scale(blue);
    count = std::clamp(count, 2, 256);
    // Index 0 is never tried, and count is held to 2 .. 256, so entry 1 always exists. Only a
    // strictly smaller distance replaces the best, so the lowest index wins a tie.
    int32_t best = 1, best_distance = 0x7FFFFFFF;
    for (int32_t i = 1; i < count; ++i) {
        const uint8_t* p = palette + i * 3;
        const int32_t d = std::abs(b - p[2]) + std::abs(g - p[1]) + std::abs(r - p[0]);
        if (d < best_distance) {
            best_distance = d;
            best = i;
        }
    }
    return best;
}

int32_t decode_pcx_scaled(int32_t full_range, const uint8_t* game_palette, const uint8_t* data, size_t size,
                          uint8_t* target, int32_t target_width, int32_t target_height, int32_t factor) {
    if (target == nullptr || target_width <= 0 || target_height <= 0) return 0;
    const size_t tw = static_cast<size_t>(target_width);
    // Cleared first, so every return of 0 leaves the target all 0, and any area not sampled stays
    // colour 0.
    std::memset(target, 0, tw * static_cast<size_t>(target_height));
    const PcxCheck c = check_pcx_bytes(data, size, 0);
    if (!c.ok || game_palette == nullptr) return 0;
    const PcxHeader& h = c.header;
    const int32_t count = full_range ? 256 : 192;

    // One plane: the picture's palette mapped once; its codes end where the
    // palette begins.
    size_t end = size;
    uint8_t map[256] = {};
    if (h.planes == 1) {
        uint8_t source[768];
        read_pcx_palette(data, size, source);
        for (int i = 0; i < 256; ++i)
            map[i] = static_cast<uint8_t>(
                find_nearest_colour(game_palette, source[i * 3], source[i * 3 + 1], source[i * 3 + 2], factor, count));
        // The codes stop before the palette tail, so palette bytes are never decoded as pixels.
        end = size - kPcxPaletteTail;
    }
    const size_t plane = static_cast<size_t>(h.line_bytes);
    // One decoded line holds all planes back to back: red at 0, green at plane, blue at 2 × plane.
    std::vector<uint8_t> line(plane * static_cast<size_t>(h.planes));

    const float sx = static_cast<float>(h.width) / static_cast<float>(target_width);
    const float sy = static_cast<float>(h.height) / static_cast<float>(target_height);
    float a = sy;
    int32_t taken = 0;
    size_t pos = kPcxHeaderSize;
    for (int32_t y = 0; y < h.height && taken < target_height; ++y) {
        // The loop stops at the last line sampled: data that ends before
        // it would leave the picture's lower part blank.
        if (!decode_line(data, end, pos, line.data(), line.size())) {
            std::memset(target, 0, tw * static_cast<size_t>(target_height));
            return 0;
        }
        if (a >= sy) {
            uint8_t* row = target + static_cast<size_t>(taken) * tw;
            float b = sx;
            int32_t written = 0;
            for (int32_t x = 0; x < h.width && written < target_width; ++x) {
                if (b >= sx) {
                    const size_t at = static_cast<size_t>(x);
                    row[written++] = h.planes == 1
                                         ? map[line[at]]
                                         : static_cast<uint8_t>(find_nearest_colour(
                                               game_palette, line[at] / 4, line[plane + at] / 4,
                                               line[2 * plane + at] / 4, factor, count));
                    b -= sx;
                }
                b += 1;
            }
            ++taken;
            a -= sy;
        }
        a += 1;
    }
    return 1;
}

PcxRead read_pcx_file(const std::string& host_path, std::vector<uint8_t>& out) {
    out.clear();
    struct stat st {};
    // Checked before opening, so a file that is not regular, or is too large, is refused without
    // being opened.
    if (::stat(host_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return PcxRead::Unreadable;
    if (static_cast<uint64_t>(st.st_size) > kPcxMaxFileBytes) return PcxRead::TooLarge;
    const int fd = ::open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return PcxRead::Unreadable;
    // The name may have changed hands since the look.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return PcxRead::Unreadable;
    }
    if (static_cast<uint64_t>(st.st_size) > kPcxMaxFileBytes) {
        ::close(fd);
        return PcxRead::TooLarge;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t got = 0;
    while (got < out.size()) {
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        // An error or an early end stops the reading. out keeps the bytes read and the result is
        // still Ok, which leaves the check to judge them.
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    out.resize(got);
    return PcxRead::Ok;
}
