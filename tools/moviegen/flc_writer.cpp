/*
 * Encodes 8-bit indexed frames as an FLC file. write_flc first checks the clip. It builds the
 * first frame from a COLOR_256 palette chunk and a BYTE_RUN picture. It then adds one DELTA_FLC
 * frame per step from each frame to the next, with the last step wrapping back to frame 0. Finally
 * it patches the 128-byte file header with the total size, the frame count and the offsets of the
 * first two frames. make_frame wraps chunks in frame headers and rejects any chunk above the size
 * bound write_flc passes. Every multi-byte field is little-endian.
 */
#include "tools/moviegen/flc_writer.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/files.h"

namespace flc_writer_local {

// Writes the low byte, then the high byte. Only the low 16 bits of v survive, so 0x10000 - n
// yields the 16-bit two's complement of -n.
void put16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, static_cast<int>(v & 0xFFFF));
    put16(out, static_cast<int>(v >> 16));
}

// Packets of one BYTE_RUN line: runs of 3 or more as repeats (up to 127),
// the rest as literal blocks (up to 128).
std::vector<uint8_t> encode_run_line(const uint8_t* row, int width, int& packets) {
    // literal_start marks the first pixel not yet written. Runs of 1 or 2 stay pending and leave
    // in the next literal flush. Example: A A A A B C gives a repeat (4, A), then a literal (254 =
    // -2, B, C), for 2 packets.
    std::vector<uint8_t> out;
    packets = 0;
    int x = 0;
    int literal_start = 0;
    auto flush = [&](int end) {
        while (literal_start < end) {
            const int n = std::min(128, end - literal_start);
            // 256 - n is -n as a signed byte, which marks a literal block. A positive count marks
            // a repeat.
            out.push_back(static_cast<uint8_t>(256 - n));
            out.insert(out.end(), row + literal_start, row + literal_start + n);
            literal_start += n;
            ++packets;
        }
    };
    while (x < width) {
        int run = 1;
        while (x + run < width && row[x + run] == row[x] && run < 127) ++run;
        // Runs are capped at 127 so the count stays positive as a signed byte. A longer run
        // continues as the next packet.
        if (run >= 3) {
            flush(x);
            out.push_back(static_cast<uint8_t>(run));
            out.push_back(row[x]);
            ++packets;
            x += run;
            literal_start = x;
        } else {
            x += run;
        }
    }
    flush(width);
    return out;
}

void add_chunk(std::vector<uint8_t>& frame, uint16_t type, const std::vector<uint8_t>& data) {
    std::vector<uint8_t> body = data;
    if (body.size() & 1) body.push_back(0);   // chunks keep even sizes
    // The size includes the 6-byte chunk header and any pad byte.
    put32(frame, static_cast<uint32_t>(body.size() + 6));
    put16(frame, type);
    frame.insert(frame.end(), body.begin(), body.end());
}

std::vector<uint8_t> make_frame(const std::vector<std::pair<uint16_t, std::vector<uint8_t>>>& chunks,
                                size_t chunk_limit) {
    std::vector<uint8_t> frame;
    // The 16-byte frame header holds the size (patched at the end), 0xF1FA, the chunk count and
    // eight zero bytes.
    put32(frame, 0);
    put16(frame, 0xF1FA);
    put16(frame, static_cast<int>(chunks.size()));
    for (int i = 0; i < 8; ++i) frame.push_back(0);
    for (const auto& [type, data] : chunks) {
        // Throws mid-frame, so write_flc produces no file at all rather than an oversize chunk.
        if (data.size() > chunk_limit) throw std::runtime_error("an FLC chunk is larger than the player's buffer");
        add_chunk(frame, type, data);
    }
    plat::put_le32(frame.data(), static_cast<int32_t>(frame.size()));
    return frame;
}

} // namespace flc_writer_local

std::vector<uint8_t> encode_flc_byte_run(const uint8_t* frame, int width, int height) {
    using namespace flc_writer_local;
    std::vector<uint8_t> out;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = frame + static_cast<size_t>(y) * width;
        int packets = 0;
        std::vector<uint8_t> line = encode_run_line(row, width, packets);
        if (packets > 255) {
            // The player counts packets in a byte: plain literal blocks then.
            line.clear();
            packets = 0;
            // Blocks of 128 pixels take ceil(width / 128) packets, for example 5 for a 640-pixel
            // row.
            for (int x = 0; x < width; x += 128, ++packets) {
                const int n = std::min(128, width - x);
                line.push_back(static_cast<uint8_t>(256 - n));
                line.insert(line.end(), row + x, row + x + n);
            }
        }
        // Each line starts with its packet-count byte.
        out.push_back(static_cast<uint8_t>(packets));
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

std::vector<uint8_t> encode_flc_word_delta(const uint8_t* before, const uint8_t* after, int width, int height) {
    using namespace flc_writer_local;
    std::vector<uint8_t> out;
    put16(out, 0);   // line count, set at the end
    int lines = 0;
    int skipped = 0;
    const int words = width / 2;
    for (int y = 0; y < height; ++y) {
        const uint8_t* a = before + static_cast<size_t>(y) * width;
        const uint8_t* b = after + static_cast<size_t>(y) * width;
        // Unchanged lines only increment skipped. Skips after the last changed line are never
        // written.
        if (std::memcmp(a, b, static_cast<size_t>(width)) == 0) {
            ++skipped;
            continue;
        }
        // A skip is one word holding -n, with n at most 0x3FFF. For example, 20 unchanged lines
        // give 0xFFEC.
        while (skipped > 0) {
            const int n = std::min(skipped, 0x3FFF);
            put16(out, 0x10000 - n);
            skipped -= n;
        }
        // With an odd width the words miss the last pixel. A 0x8000 word carrying its value sets
        // it, placed before the packet count.
        if (width & 1) put16(out, 0x8000 | b[width - 1]);
        std::vector<uint8_t> packets;
        int count = 0;
        int w = 0;
        int x_done = 0;   // words up to here are written or skipped
        // same compares one word across the two frames. word_eq compares two words of the new
        // frame.
        auto same = [&](int i) { return a[2 * i] == b[2 * i] && a[2 * i + 1] == b[2 * i + 1]; };
        auto word_eq = [&](int i, int j) { return b[2 * i] == b[2 * j] && b[2 * i + 1] == b[2 * j + 1]; };
        while (w < words) {
            if (same(w)) {
                ++w;
                continue;
            }
            // Column skip from x_done to w, in steps of at most 255 pixels.
            int skip = 2 * (w - x_done);
            // Example: the first changed word at w = 200 with x_done = 0 gives skip 400. That
            // becomes one filler packet (skip 254, 0 words), and the real packet carries the
            // remaining 146.
            while (skip > 255) {
                const int step = 254;   // even, so words stay aligned
                packets.push_back(static_cast<uint8_t>(step));
                packets.push_back(0);
                ++count;
                skip -= step;
            }
            // A run of equal words (3 or more) repeats; otherwise literal words
            // until the next unchanged word or the next run.
            int run = 1;
            while (w + run < words && run < 128 && word_eq(w, w + run)) ++run;
            // run < 128 lets -run fit a signed byte down to -128. A repeat packet is skip, -run,
            // then the word once.
            if (run >= 3) {
                packets.push_back(static_cast<uint8_t>(skip));
                packets.push_back(static_cast<uint8_t>(-run));
                packets.push_back(b[2 * w]);
                packets.push_back(b[2 * w + 1]);
                w += run;
            } else {
                int n = 0;
                while (w + n < words && n < 127 && !same(w + n)) {
                    // A literal ends before three equal words so they can become a repeat. The n >
                    // 0 test keeps at least one word, the changed word at w.
                    if (n > 0 && w + n + 2 < words && word_eq(w + n, w + n + 1) && word_eq(w + n, w + n + 2)) break;
                    ++n;
                }
                // A literal packet is skip, a positive word count, then n words from the new
                // frame.
                packets.push_back(static_cast<uint8_t>(skip));
                packets.push_back(static_cast<uint8_t>(n));
                packets.insert(packets.end(), b + 2 * w, b + 2 * (w + n));
                w += n;
            }
            ++count;
            // The next column skip is measured from the end of this packet.
            x_done = w;
        }
        // count includes the filler skip packets.
        put16(out, count);
        out.insert(out.end(), packets.begin(), packets.end());
        ++lines;
    }
    // With no changed line the chunk is empty, and write_flc writes a frame with no chunks.
    if (lines == 0) return {};
    // The leading word counts only lines that carry packets, not skip words.
    plat::put_le16(out.data(), static_cast<uint16_t>(lines));
    return out;
}

std::vector<uint8_t> write_flc(const FlcClipSource& clip) {
    using namespace flc_writer_local;
    if (clip.width <= 0 || clip.height <= 0 || clip.frames.empty())
        throw std::runtime_error("an FLC clip needs a size and at least one frame");
    const size_t frame_bytes = static_cast<size_t>(clip.width) * clip.height;
    for (const auto& f : clip.frames)
        if (f.size() != frame_bytes) throw std::runtime_error("an FLC frame has the wrong size");
    // The bound is 640 bytes per row plus one width. For example, 320 × 200 gives 128,320 bytes,
    // and a larger chunk throws in make_frame.
    const size_t chunk_limit = static_cast<size_t>(clip.height) * 640 + clip.width;

    // The header is zero-filled and patched once all frame sizes are known.
    std::vector<uint8_t> out(128, 0);
    std::vector<uint8_t> colours;
    put16(colours, 1);    // one packet
    colours.push_back(0); // skip no colours
    colours.push_back(0); // 0 means 256 colours
    // Scales 6-bit values to 8 bits (63 → 255, 32 → 129). min caps any value above 63 at 255.
    for (int i = 0; i < 768; ++i) colours.push_back(static_cast<uint8_t>(std::min<int>(255, clip.palette[i] * 255 / 63)));

    std::vector<std::vector<uint8_t>> frames;
    frames.push_back(make_frame({{4, colours}, {15, encode_flc_byte_run(clip.frames[0].data(), clip.width, clip.height)}},
                                chunk_limit));
    const size_t n = clip.frames.size();
    for (size_t i = 1; i <= n; ++i) {
        // The last step is the ring frame, from the last frame back to the first.
        const auto& before = clip.frames[i - 1];
        // i = n makes after frame 0. n frames therefore give n + 1 frame records, and a one-frame
        // clip gets a single empty ring frame.
        const auto& after = clip.frames[i % n];
        std::vector<uint8_t> delta = encode_flc_word_delta(before.data(), after.data(), clip.width, clip.height);
        if (delta.empty()) frames.push_back(make_frame({}, chunk_limit));
        else frames.push_back(make_frame({{7, delta}}, chunk_limit));
    }
    const uint32_t first_frame_at = 128;
    // The second record follows the first directly, so its offset is 128 plus the first frame's
    // size.
    const uint32_t second_frame_at = first_frame_at + static_cast<uint32_t>(frames[0].size());
    for (const auto& f : frames) out.insert(out.end(), f.begin(), f.end());

    uint8_t* h = out.data();
    plat::put_le32(h + 0, static_cast<int32_t>(out.size()));
    plat::put_le16(h + 4, 0xAF12);
    // The count excludes the ring frame.
    plat::put_le16(h + 6, static_cast<uint16_t>(n));
    plat::put_le16(h + 8, static_cast<uint16_t>(clip.width));
    plat::put_le16(h + 10, static_cast<uint16_t>(clip.height));
    plat::put_le16(h + 12, 8);    // bits per pixel
    plat::put_le16(h + 14, 3);    // flags: written and closed
    // speed_ms is stored unchanged as the delay per frame.
    plat::put_le32(h + 16, clip.speed_ms);
    plat::put_le16(h + 38, 1);    // aspect x
    plat::put_le16(h + 40, 1);    // aspect y
    plat::put_le32(h + 80, static_cast<int32_t>(first_frame_at));
    plat::put_le32(h + 84, static_cast<int32_t>(second_frame_at));
    return out;
}
