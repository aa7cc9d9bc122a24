/*
 * Reads a built entry back from its bytes and checks it. Sized kinds start with a little-endian
 * size word, and the body after it is checked by kind: palette, picture or wave. Fonts are walked
 * as a 16-byte header followed by 96 glyphs, each with its own size. Every other kind is decoded
 * as a sprite set. On success, used gets the entry's full length; on failure, error holds a
 * message.
 */
#include "tools/rscbuild/verify.h"

#include <cstring>

#include "tools/writers/coded_font.h"
#include "tools/writers/pcx.h"
#include "tools/writers/sprite_set.h"

bool verify_entry(const CatalogueEntry& e, const uint8_t* data, size_t n, size_t& used, std::string& error) {
    if (is_sized_kind(e.kind)) {
        if (n < 4) {
            error = "no room for the size word";
            return false;
        }
        const uint32_t size = writers::read_le32(data);
        // Size zero is rejected, and n >= 4 here, so n - 4 cannot wrap. Example: n = 10 with size
        // 7 fails, because 7 > 6.
        if (size == 0 || size > n - 4) {
            error = "size " + std::to_string(size) + " runs past the budget of " + std::to_string(n) + " bytes";
            return false;
        }
        used = size + 4;
        const uint8_t* body = data + 4;
        if (e.kind == "palette") {
            if (size != 768) {
                error = "a palette of " + std::to_string(size) + " bytes";
                return false;
            }
            // Each of the 768 body bytes must be at most 63.
            for (uint32_t i = 0; i < size; ++i)
                if (body[i] > 63) {
                    error = "palette component above 63";
                    return false;
                }
        } else if (e.kind == "picture") {
            writers::DecodedPicture pic;
            if (!writers::decode_pcx(body, size, pic, &error)) return false;
            // Width or height left at zero in the catalogue defaults to 640 x 480.
            const int w = e.width ? e.width : 640, h = e.height ? e.height : 480;
            // Notes that mention non-zero pixels require a full 640 x 480 picture, whatever size
            // is catalogued.
            const bool cut = e.notes.find("non-zero pixels") != std::string::npos;
            if (cut ? (pic.width != 640 || pic.height != 480) : (pic.width != w || pic.height != h)) {
                error = "picture of " + std::to_string(pic.width) + " x " + std::to_string(pic.height);
                return false;
            }
        } else if (e.kind == "wave") {
            // The 44-byte minimum keeps both tag comparisons, at offsets 0 and 8, inside the body.
            if (size < 44 || std::memcmp(body, "RIFF", 4) != 0 || std::memcmp(body + 8, "WAVE", 4) != 0) {
                error = "not a WAVE image";
                return false;
            }
        }
        return true;
    }
    writers::DecodedSpriteSet set;
    if (e.kind == "font") {
        // Coded fonts: the set's frames are glyph rows with cut columns.
        if (n < 16) {
            error = "no room for the header";
            return false;
        }
        const uint32_t w = writers::read_le32(data + 4), h = writers::read_le32(data + 8), count = writers::read_le32(data + 12);
        if (writers::read_le32(data) != 0 || w == 0 || h == 0 || w > 64 || h > 64 || count != 96) {
            error = "not a coded font of 96 glyphs";
            return false;
        }
        size_t pos = 16;
        for (uint32_t i = 1; i <= count; ++i) {
            // The checks keep pos <= n, so this subtraction cannot wrap.
            if (n - pos < 4) {
                error = "glyph " + std::to_string(i) + " has no size";
                return false;
            }
            const uint32_t s = writers::read_le32(data + pos);
            pos += 4;
            if (s > n - pos) {
                error = "glyph " + std::to_string(i) + " runs past the budget";
                return false;
            }
            writers::Bytes pixels;
            int advance = 0;
            if (!writers::decode_coded_glyph(data + pos, s, static_cast<int>(w), static_cast<int>(h), pixels, advance, &error)) {
                // Glyphs are numbered from 1 in messages.
                error = "glyph " + std::to_string(i) + ": " + error;
                return false;
            }
            pos += s;
        }
        used = pos;
        return true;
    }
    if (!writers::decode_sprite_set(data, n, set, &error)) return false;
    // A catalogued count of zero or less skips this check. Larger counts are capped at 97, so a
    // count of 120 expects 97 frames.
    if (e.frames > 0 && static_cast<int>(set.frames.size()) != std::min(e.frames, 97)) {
        error = std::to_string(set.frames.size()) + " frames where " + std::to_string(e.frames) + " are catalogued";
        return false;
    }
    // The length comes from the decoded set, not from n.
    used = set.size;
    return true;
}
