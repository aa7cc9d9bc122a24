#include "engine/sprite_sets.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "engine/resources.h"
#include "engine/text_log.h"
#include "platform/files.h"

namespace {

constexpr int32_t kSpriteHeaderBytes = 16;

// A set loaded over frames the element owns replaces them: they are freed,
// not dropped (a screen that loads its sprites again each time a page opens
// would otherwise lose them). Borrowed frames are only let go.
void clear_frames_from(ScreenElement& e, int32_t first) {
    for (int32_t i = std::max(first, 0) + 1; i <= kMaxElementFrames; ++i) {
        release_element_frame(e, i);
        e.frame_sizes[i] = 0;
    }
}

// A coded frame needs at most one byte a pixel, or three for two pixels
// when single skips alternate with pixels.
int64_t max_coded_size(int32_t width, int32_t height) {
    return (static_cast<int64_t>(width) * 3 / 2 + 2) * height;
}

// A set's bytes come in one read of the first chunk; only a set larger
// than that takes a second read, bounded by the most its header allows
// (the whole set for raw frames, at most half as much again for coded ones).
constexpr size_t kFirstChunkBytes = 16 * 1024;

// The bytes of the set being loaded, in one buffer kept from load to load
// (it grows to the largest set read): a hub built again after each of its
// rooms loads some forty sets, and a fresh block for each cost more than
// reading them. A load looks only at the bytes it read itself; what an
// earlier, longer set left behind them counts for nothing.
std::vector<uint8_t> g_set_bytes;

int64_t max_frame_size(int32_t opaque, int32_t width, int32_t height) {
    return opaque ? static_cast<int64_t>(width) * height : max_coded_size(width, height);
}

// Reads the set into frames first + 1 onwards, checking every size and
// every coded row against the header.
void load_frames(ScreenElement& e, const char* file, uint32_t offset, int32_t first) {
    ResourceReader reader(file, offset);
    // Only the bytes read are looked at: the buffer needs no clearing.
    size_t room = kFirstChunkBytes;
    if (g_set_bytes.size() < room) g_set_bytes.resize(room);
    size_t got = reader.read_up_to(offset, g_set_bytes.data(), room);
    // Past the bytes read the set ends early, as a short read says.
    const auto take = [&](uint64_t at, size_t n, const char* what) -> const uint8_t* {
        if (at > got || n > got - at)
            fail_resource(file, offset, "%s ends early (%zu bytes at 0x%llX)", what, n,
                          static_cast<unsigned long long>(offset + at));
        return g_set_bytes.data() + at;
    };
    const uint8_t* header = take(0, kSpriteHeaderBytes, "sprite set header");
    int32_t opaque = plat::get_le32(header), width = plat::get_le32(header + 4);
    int32_t height = plat::get_le32(header + 8), count = plat::get_le32(header + 12);
    if (opaque != 0 && opaque != 1) fail_resource(file, offset, "sprite set with opaque flag %d", opaque);
    if (width < 1 || width > kMaxSpriteWidth || height < 1 || height > kMaxSpriteHeight)
        fail_resource(file, offset, "sprite set of %d x %d pixels", width, height);
    // Compared without adding: first + count would overflow for a count near 2^31.
    if (first < 0 || first > kMaxElementFrames || count < 0 || count > kMaxElementFrames - first)
        fail_resource(file, offset, "sprite set of %d frames does not fit an element from frame %d", count,
                      first + 1);
    const uint64_t most = kSpriteHeaderBytes + static_cast<uint64_t>(count) *
                                                   (4 + static_cast<uint64_t>(max_frame_size(opaque, width, height)));
    const auto file_rest = [&] {
        const uint64_t size = reader.size();
        return size - std::min<uint64_t>(size, offset);
    };
    if (got == room && most > got && file_rest() > got) {
        room = static_cast<size_t>(std::min(most, file_rest()));
        if (g_set_bytes.size() < room) g_set_bytes.resize(room);   // keeps the bytes read
        got += reader.read_up_to(uint64_t{offset} + got, g_set_bytes.data() + got, room - got);
    }

    // Frames of one element are drawn at one size: a set added behind frames
    // already loaded must match them, or the earlier frames are misread.
    bool joins = false;
    for (int32_t i = 1; i <= first && !joins; ++i) joins = e.frames[i] != nullptr;
    if (joins && e.width > 0 && (e.width != width || e.height != height || e.opaque != opaque))
        fail_resource(file, offset, "sprite set of %d x %d pixels cannot join frames of %d x %d", width, height,
                      e.width, e.height);

    clear_frames_from(e, first);
    e.opaque = opaque;
    e.width = width;
    e.height = height;
    e.frame_count = count;
    const int64_t raw_size = static_cast<int64_t>(width) * height;
    uint64_t at = kSpriteHeaderBytes;
    for (int32_t i = 1; i <= count; ++i) {
        const int32_t size = plat::get_le32(take(at, 4, "sprite frame size"));
        at += 4;
        if (opaque ? size != raw_size : size < height || size > max_coded_size(width, height))
            fail_resource(file, offset, "frame %d of %d bytes does not suit %d x %d %s pixels", i, size, width,
                          height, opaque ? "raw" : "coded");
        const uint8_t* data = take(at, static_cast<size_t>(size), "sprite frame");
        uint8_t* frame = allocate_element_frame(e, first + i, size);
        std::memcpy(frame, data, static_cast<size_t>(size));
        at += static_cast<uint64_t>(size);
        if (!opaque)
            if (const char* problem = check_coded_frame(frame, size, width, height))
                fail_resource(file, offset, "frame %d: %s", i, problem);
    }
    // The art's labels are listed by the main file's offsets.
    if (std::strcmp(file, kMainResourceFile) == 0) text_log::note_sprite_frames(e, offset, first, count);
}

void free_range(int32_t from, int32_t to) {
    from = std::max(from, 1);
    to = std::min(to, kScreenElementCount - 1);
    std::vector<uint8_t*> freed;
    for (int32_t k = from; k <= to; ++k) {
        ScreenElement& e = g_screen_elements[k];
        for (int32_t i = 1; i <= kMaxElementFrames; ++i) {
            uint8_t* block = e.frames[i];
            // Two elements that both claim a block still free it once.
            if (block != nullptr && e.frame_owned[i] && std::find(freed.begin(), freed.end(), block) == freed.end()) {
                freed.push_back(block);
                text_log::forget_sprite_frame(block);
                delete[] block;
            }
            e.frames[i] = nullptr;
            e.frame_owned[i] = 0;
        }
    }
}

} // namespace

const char* check_coded_frame(const uint8_t* data, int32_t size, int32_t width, int32_t height) {
    int32_t pos = 0;
    for (int32_t row = 0; row < height; ++row) {
        int32_t column = 0;
        while (column < width) {
            if (pos >= size) return "coded frame ends early";
            uint8_t b = data[pos++];
            if (b != 0) {
                ++column;
                continue;
            }
            if (pos >= size) return "coded frame ends early";
            uint8_t count = data[pos++];
            if (count == 0) return "coded frame skips no pixels";
            column += count;
            if (column > width) return "coded frame skips across a row's end";
        }
    }
    return pos == size ? nullptr : "coded frame longer than its rows";
}

uint8_t* allocate_element_frame(ScreenElement& e, int32_t index, int32_t size) {
    uint8_t* frame = new uint8_t[static_cast<size_t>(std::max(size, 1))]();
    e.frames[index] = frame;
    e.frame_sizes[index] = size;
    e.frame_owned[index] = 1;
    return frame;
}

void release_element_frame(ScreenElement& e, int32_t index) {
    if (e.frame_owned[index]) {
        text_log::forget_sprite_frame(e.frames[index]);
        delete[] e.frames[index];
    }
    e.frames[index] = nullptr;
    e.frame_owned[index] = 0;
}

void load_sprite_set(ScreenElement& e, uint32_t offset, int32_t first) {
    load_frames(e, kMainResourceFile, offset, first);
}

void load_sprite_set_from(ScreenElement& e, const char* file, uint32_t offset, int32_t first) {
    load_frames(e, file, offset, first);
    e.clipped = 0;
}

void load_sprite_set_unpacked(ScreenElement& e, const char* file, uint32_t offset, int32_t first) {
    ScreenElement scratch{};
    load_sprite_set_from(scratch, file, offset, first);
    const int32_t n = scratch.frame_count, width = scratch.width, height = scratch.height;
    clear_frames_from(e, first);
    e.width = width;
    e.height = height;
    e.frame_count = n + first;
    e.opaque = 1;
    e.clipped = 1;
    const int32_t pixels = width * height;
    for (int32_t i = first + 1; i <= first + n; ++i) {
        uint8_t* out = allocate_element_frame(e, i, pixels);
        const uint8_t* in = scratch.frames[i];
        if (scratch.opaque) {
            // Raw frames are bitmaps already; colour 0 in them is a pixel, not a skip.
            std::memcpy(out, in, static_cast<size_t>(pixels));
        } else {
            // The frame was checked on loading: every skip lies inside its row.
            int32_t written = 0, pos = 0;
            while (written < pixels) {
                uint8_t b = in[pos++];
                if (b != 0) {
                    out[written++] = b;
                } else {
                    written += in[pos++];   // the bitmap starts zero-filled
                    e.opaque = 0;
                }
            }
        }
        release_element_frame(scratch, i);
    }
}

void reset_sprite_set_buffer() {
    g_set_bytes.clear();
    g_set_bytes.shrink_to_fit();
}

void free_all_screen_element_frames() { free_range(1, kScreenElementCount - 1); }

void free_screen_element_frames_range(int32_t from, int32_t to) { free_range(from, to); }

void share_sprite_set(ScreenElement& to, const ScreenElement& from) {
    std::copy(std::begin(from.frames), std::end(from.frames), std::begin(to.frames));
    std::copy(std::begin(from.frame_sizes), std::end(from.frame_sizes), std::begin(to.frame_sizes));
    std::fill(std::begin(to.frame_owned), std::end(to.frame_owned), 0);
    to.frame_count = from.frame_count;
    to.width = from.width;
    to.height = from.height;
    to.opaque = from.opaque;
}

void free_element_frames(ScreenElement& e, int32_t n) {
    for (int32_t i = 1; i <= std::min(n, kMaxElementFrames); ++i) release_element_frame(e, i);
    e.hidden = 0;
}
