/*
 * Encodes and decodes sprite sets. Frames are either raw (pixels copied) or coded (zero runs
 * written as 00 count). encode_sprite_set adds the 16-byte header and a le32 size before each
 * frame. decode_sprite_set checks the header limits and each frame's bounds, passing coded frames
 * to decode_coded_frame.
 */
#include "tools/writers/sprite_set.h"

#include <cstring>

namespace writers {

// pixels must hold width x height bytes.
Bytes encode_raw_frame(const uint8_t* pixels, int width, int height) {
    return Bytes(pixels, pixels + static_cast<size_t>(width) * height);
}

Bytes encode_coded_frame(const uint8_t* pixels, int width, int height) {
    Bytes out;
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = pixels + static_cast<size_t>(y) * width;
        int x = 0;
        while (x < width) {
            if (row[x] != 0) {
                out.push_back(row[x++]);
                continue;
            }
            // Zero runs stop at 255 and at the row end, so each row is coded on its own. For
            // example, a row of 300 zeros becomes 00 FF 00 2D.
            int run = 1;
            while (x + run < width && run < 255 && row[x + run] == 0) ++run;
            out.push_back(0);
            out.push_back(static_cast<uint8_t>(run));
            x += run;
        }
    }
    return out;
}

Bytes encode_sprite_set(bool opaque, int width, int height, const std::vector<Bytes>& frames) {
    Bytes out;
    // The header fields are the opaque flag, width, height and count. Frames follow unpadded, each
    // as its size and then its bytes.
    append_le32(out, opaque ? 1 : 0);
    append_le32(out, static_cast<uint32_t>(width));
    append_le32(out, static_cast<uint32_t>(height));
    append_le32(out, static_cast<uint32_t>(frames.size()));
    for (const auto& f : frames) {
        append_le32(out, static_cast<uint32_t>(f.size()));
        append_bytes(out, f);
    }
    return out;
}

Bytes encode_sprite_set_pixels(bool opaque, int width, int height, const std::vector<Bytes>& pixel_frames) {
    std::vector<Bytes> frames;
    frames.reserve(pixel_frames.size());
    for (const auto& p : pixel_frames)
        frames.push_back(opaque ? encode_raw_frame(p.data(), width, height) : encode_coded_frame(p.data(), width, height));
    return encode_sprite_set(opaque, width, height, frames);
}

bool decode_coded_frame(const uint8_t* data, size_t n, int width, int height, Bytes& out, std::string* error) {
    // Prefilled with 0 so that skipped pixels read as transparent.
    out.assign(static_cast<size_t>(width) * height, 0);
    size_t pos = 0;
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            if (pos >= n) {
                if (error) *error = "coded frame ends in row " + std::to_string(y);
                return false;
            }
            uint8_t b = data[pos++];
            if (b != 0) {
                out[static_cast<size_t>(y) * width + x++] = b;
                continue;
            }
            // A skip of 0 or one crossing the row end is rejected, which is the same rule the
            // encoder keeps.
            if (pos >= n || data[pos] == 0 || x + data[pos] > width) {
                if (error) *error = "bad skip in row " + std::to_string(y);
                return false;
            }
            x += data[pos++];
        }
    }
    // Every byte of the frame must be consumed.
    if (pos != n) {
        if (error) *error = "coded frame has " + std::to_string(n - pos) + " bytes past its last row";
        return false;
    }
    return true;
}

bool decode_sprite_set(const uint8_t* data, size_t n, DecodedSpriteSet& out, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = "sprite set: " + why;
        return false;
    };
    if (n < 16) return fail("shorter than its header");
    const uint32_t opaque = read_le32(data), w = read_le32(data + 4), h = read_le32(data + 8);
    const uint32_t count = read_le32(data + 12);
    if (opaque > 1) return fail("opaque flag " + std::to_string(opaque));
    // These limits bound the decode; w * h is at most 307200, which fits u32.
    if (w == 0 || h == 0 || w > 640 || h > 480) return fail("size " + std::to_string(w) + " x " + std::to_string(h));
    if (count == 0 || count > 97) return fail("frame count " + std::to_string(count));
    out.opaque = opaque == 1;
    out.width = static_cast<int>(w);
    out.height = static_cast<int>(h);
    out.frames.clear();
    size_t pos = 16;
    for (uint32_t i = 1; i <= count; ++i) {
        // pos never exceeds n, so n - pos cannot wrap. Comparing s with n - pos also avoids
        // overflowing pos + s.
        if (n - pos < 4) return fail("frame " + std::to_string(i) + " has no size");
        const uint32_t s = read_le32(data + pos);
        pos += 4;
        if (s > n - pos) return fail("frame " + std::to_string(i) + " runs past the data");
        Bytes pixels;
        if (out.opaque) {
            // A raw frame must hold exactly w x h bytes.
            if (s != w * h) return fail("raw frame " + std::to_string(i) + " is not width x height");
            pixels.assign(data + pos, data + pos + s);
        } else {
            std::string why;
            if (!decode_coded_frame(data + pos, s, out.width, out.height, pixels, &why))
                return fail("frame " + std::to_string(i) + ": " + why);
        }
        out.frames.push_back(std::move(pixels));
        pos += s;
    }
    // Records the bytes used so callers can find what follows; data past the set is allowed.
    out.size = pos;
    return true;
}

} // namespace writers
