/*
 * Plays one FLC or FLI clip at a time. open_flic_at reads the whole file into memory, checks its
 * header and fixes the clip's rectangle in a caller buffer. Each decode_next_flic_frame call then
 * walks one frame from next_frame, checking every size against the file before decoding the chunks
 * into that rectangle. g_flic_frame counts frames and g_flic_end stops playback; rewind_flic
 * clears both and starts again from the first frame. All state lives in the single g_clip, so
 * opening a clip closes the one before.
 */
#include "engine/flc_player.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/flc_decode.h"
#include "engine/video.h"
#include "platform/display.h"
#include "platform/files.h"
#include "platform/trace.h"

int g_flic_frame = 0;
uint8_t g_flic_end = 0;

namespace {

constexpr size_t kFlicHeaderBytes = 128;
constexpr size_t kFrameHeaderBytes = 16;
constexpr size_t kChunkHeaderBytes = 6;
// The size cap passed to plat::read_whole: 32 << 20 bytes, which is 32 MiB.
constexpr size_t kMaxClipFileBytes = 32u << 20;
constexpr uint16_t kFlcMagic = 0xAF12;
constexpr uint16_t kFliMagic = 0xAF11;
// A frame of this type is skipped whole, and the frame after it is decoded in its place.
constexpr uint16_t kPrefixFrame = 0xF100;

enum ChunkType : uint16_t {
    kColour256 = 4,
    kDeltaFlc = 7,
    kColour64 = 11,
    kDeltaFli = 12,
    kBlack = 13,
    kByteRun = 15,
    kFliCopy = 16,
};

struct FlicClip {
    bool open = false;
    std::string name;
    std::vector<uint8_t> file;   // the whole clip, read once at open
    size_t next_frame = kFlicHeaderBytes;
    int frame_count = 0;
    // Set at open to the clip's rectangle span in the 640-wide buffer.
    size_t chunk_limit = 0;      // a chunk's data may not be larger than this
    ClipTarget target;
};

FlicClip g_clip;

// A damaged clip ends here: one message, and every later step returns 0.
int reject_clip(const char* why) {
    std::fprintf(stderr, "korvanta: clip %s, frame %d: %s; the clip ends\n", g_clip.name.c_str(),
                 g_flic_frame, why);
    plat::trace("flc", "%s bad frame %d: %s", g_clip.name.c_str(), g_flic_frame, why);
    g_flic_end = 1;
    return 0;
}

// Chunks whose data the player reads into its buffer; the rest are skipped.
bool reads_into_buffer(uint16_t type) {
    return type == kColour256 || type == kColour64 || type == kDeltaFlc || type == kDeltaFli || type == kByteRun;
}

// Returns nullptr when the chunk decoded, otherwise what is wrong with it.
const char* decode_chunk(uint16_t type, const uint8_t* data, size_t size) {
    const ClipTarget& target = g_clip.target;
    switch (type) {
        case kDeltaFlc: {
            if (size < 2) return "a word delta without its line count";
            const int lines = plat::get_le16(data);
            size_t start = 2;
            int first_line = 0;
            if (size >= 4) {
                const uint16_t op = plat::get_le16(data + 2);
                if ((op >> 14) == 3) {
                    first_line = 0x10000 - op;
                    start = 4;
                }
            }
            if (!decode_clip_word_delta(data + start, size - start, target, first_line, lines))
                return "a bad word delta";
            return nullptr;
        }
        case kDeltaFli: {
            if (size < 4) return "a byte delta without its line words";
            const int skip = plat::get_le16(data);
            int lines = plat::get_le16(data + 2);
            // A skip above 0x8000 is rejected here. Smaller skips that still pass the clip's
            // height are refused by decode_clip_byte_delta.
            if (skip > 0x8000) return "a byte delta skips past the frame";
            // A line count of 0 is treated as one line.
            if (lines == 0) lines = 1;
            if (!decode_clip_byte_delta(data + 4, size - 4, target, skip, lines)) return "a bad byte delta";
            return nullptr;
        }
        case kBlack:
            // Display memory, not the clip's buffer: the next present restores it.
            fill_display_memory(0);
            return nullptr;
        case kByteRun:
            if (!decode_clip_byte_run(data, size, target)) return "a bad byte run";
            return nullptr;
        case kFliCopy:
            g_flic_end = 1;
            return nullptr;
        default:   // colours (shown in the screen's palette), stamps, anything else
            return nullptr;
    }
}

} // namespace

bool flic_is_open() { return g_clip.open; }
int flic_width() { return g_clip.open ? g_clip.target.width : 0; }
int flic_height() { return g_clip.open ? g_clip.target.height : 0; }
int flic_frame_count() { return g_clip.open ? g_clip.frame_count : 0; }

// Assigning a fresh FlicClip drops the file buffer and marks the clip closed.
void close_flic() { g_clip = FlicClip{}; }

bool open_flic_at(std::string_view path, uint8_t* buffer, int x, int y) {
    // Closing first means a failed open leaves no clip open.
    close_flic();
    g_flic_frame = 0;
    g_flic_end = 0;
    std::vector<uint8_t> file;
    if (!plat::read_whole(path, file, kMaxClipFileBytes)) {
        std::fprintf(stderr, "korvanta: clip %.*s is missing or too large\n", static_cast<int>(path.size()),
                     path.data());
        return false;
    }
    const char* why = nullptr;
    int width = 0, height = 0;
    if (file.size() < kFlicHeaderBytes) {
        why = "shorter than its header";
    } else {
        // Header words, little-endian: the magic at offset 4, the frame count at 6, the width at 8
        // and the height at 10.
        const uint16_t magic = plat::get_le16(&file[4]);
        width = plat::get_le16(&file[8]);
        height = plat::get_le16(&file[10]);
        if (magic != kFlcMagic && magic != kFliMagic) why = "not an FLC clip";
        else if (width == 0 || height == 0) why = "an empty picture";
        else if (buffer == nullptr || x < 0 || y < 0 || x + width > plat::kScreenWidth ||
                 y + height > plat::kScreenHeight)
            why = "larger than the screen at its place";
    }
    if (why) {
        std::fprintf(stderr, "korvanta: clip %.*s: %s\n", static_cast<int>(path.size()), path.data(), why);
        return false;
    }
    g_clip.open = true;
    g_clip.name = std::string(path);
    g_clip.frame_count = plat::get_le16(&file[6]);
    g_clip.file = std::move(file);
    g_clip.next_frame = kFlicHeaderBytes;
    // Example: a 320 x 200 clip allows chunks of up to 200 * 640 + 320 = 128320 bytes.
    g_clip.chunk_limit = static_cast<size_t>(height) * plat::kScreenWidth + width;
    g_clip.target = ClipTarget{buffer, x, y, width, height};
    return true;
}

bool open_flic(std::string_view path, ScreenElement* element) {
    // The element must be non-null. The clip is drawn into g_work_buffer at the element's
    // position, and the element takes the clip's size and frame count.
    if (!open_flic_at(path, g_work_buffer, element->x, element->y)) return false;
    element->width = g_clip.target.width;
    element->height = g_clip.target.height;
    element->frame_count = g_clip.frame_count;
    element->opaque = 1;
    element->value = 0;
    return true;
}

void rewind_flic() {
    if (!g_clip.open) return;
    g_flic_frame = 0;
    g_flic_end = 0;
    g_clip.next_frame = kFlicHeaderBytes;
}

int decode_next_flic_frame() {
    if (!g_clip.open) return 0;
    if (g_flic_end) return 0;
    const std::vector<uint8_t>& file = g_clip.file;
    size_t pos = g_clip.next_frame;
    // pos never exceeds the file size, because next_frame only advances by a size already checked
    // against the bytes left, so this subtraction cannot wrap.
    if (file.size() - pos < kFrameHeaderBytes) {
        if (pos == file.size()) return 0;   // past the ring frame: the clip's end
        return reject_clip("the file ends inside a frame header");
    }
    uint32_t frame_size = static_cast<uint32_t>(plat::get_le32(&file[pos]));
    uint16_t frame_type = plat::get_le16(&file[pos + 4]);
    if (frame_type == kPrefixFrame) {
        // A prefix frame must lie inside the file and leave room for a full frame header after it.
        if (frame_size < kFrameHeaderBytes || frame_size > file.size() - pos ||
            file.size() - pos - frame_size < kFrameHeaderBytes)
            return reject_clip("a prefix chunk runs past the file");
        pos += frame_size;
        frame_size = static_cast<uint32_t>(plat::get_le32(&file[pos]));
    }
    if (frame_size < kFrameHeaderBytes || frame_size > file.size() - pos)
        return reject_clip("a frame runs past the file");
    // The chunk count sits at offset 6 of the frame header.
    const int chunks = plat::get_le16(&file[pos + 6]);
    g_flic_frame++;
    // The frame is counted and the read position moved before its chunks decode, so a rejected
    // frame still counts.
    g_clip.next_frame = pos + frame_size;
    const uint8_t* frame = &file[pos];
    size_t at = kFrameHeaderBytes;
    for (int i = 0; i < chunks; ++i) {
        if (frame_size - at < kChunkHeaderBytes) return reject_clip("a chunk runs past its frame");
        const uint32_t chunk_size = static_cast<uint32_t>(plat::get_le32(frame + at));
        const uint16_t chunk_type = plat::get_le16(frame + at + 4);
        if (chunk_size < kChunkHeaderBytes || chunk_size > frame_size - at)
            return reject_clip("a chunk runs past its frame");
        const size_t data_size = chunk_size - kChunkHeaderBytes;
        // Size checks at each chunk keep every data pointer and length inside the current frame.
        if (reads_into_buffer(chunk_type) && data_size > g_clip.chunk_limit)
            return reject_clip("a chunk is larger than the clip's buffer");
        if (const char* why = decode_chunk(chunk_type, frame + at + kChunkHeaderBytes, data_size))
            return reject_clip(why);
        at += chunk_size;
    }
    // A copy chunk ends the clip: that frame is decoded, but 0 is returned.
    if (g_flic_end) return 0;
    // Frames up to the header's count return 1. A frame beyond it, such as frame_count + 1, is
    // decoded but returns 0.
    return g_flic_frame <= g_clip.frame_count ? 1 : 0;
}
