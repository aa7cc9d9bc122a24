/*
 * Unpacks run-length and delta coded picture chunks into a rectangle of a screen-wide buffer.
 * Reading goes through plat::ByteReader, whose ok flag turns false once a read runs past the data.
 * Each decoder walks the clip's lines, tracks its x position in the line and checks every run
 * against the width left before writing.
 */
#include "engine/flc_decode.h"

#include <cstring>

#include "platform/display.h"
#include "platform/files.h"

namespace {

uint8_t* clip_line(const ClipTarget& target, int line) {
    return target.buffer + static_cast<size_t>(target.y + line) * plat::kScreenWidth + target.x;
}

} // namespace

bool decode_clip_byte_run(const uint8_t* data, size_t size, const ClipTarget& target) {
    plat::ByteReader in(data, size);
    for (int line = 0; line < target.height; ++line) {
        uint8_t* row = clip_line(target, line);
        int x = 0;
        // Each line begins with a packet count byte. Pixels the packets do not reach keep their
        // old values.
        int packets = in.u8();
        while (packets-- > 0 && in.ok) {
            const int count = in.u8();
            // A count below 128 repeats the next byte count times. A count of 128 or more copies
            // 256 - count literal bytes; for example, 253 copies 3.
            if (count < 128) {
                const uint8_t colour = in.u8();
                if (!in.ok || count > target.width - x) return false;
                std::memset(row + x, colour, static_cast<size_t>(count));
                x += count;
            } else {
                const int literal = 256 - count;
                if (literal > target.width - x || !in.bytes(row + x, static_cast<size_t>(literal))) return false;
                x += literal;
            }
        }
        if (!in.ok) return false;
    }
    return true;
}

bool decode_clip_word_delta(const uint8_t* data, size_t size, const ClipTarget& target,
                            int first_line, int line_count) {
    // A first_line equal to the height passes this check, but then any coded line fails at the
    // line check below.
    if (first_line < 0 || first_line > target.height || line_count < 0) return false;
    plat::ByteReader in(data, size);
    int line = first_line;
    for (int done = 0; done < line_count; ++done) {
        int packets = -1;
        // Opcode words are read until a packet count arrives. Top bits 11 skip lines, 10 set the
        // current line's last pixel from the low byte, 00 give the count, and 01 is rejected.
        while (packets < 0) {
            const uint16_t op = in.u16();
            if (!in.ok) return false;
            switch (op >> 14) {
                case 3: {   // skip lines
                    // Example: the opcode 0xFFFE skips 2 lines.
                    const int skip = 0x10000 - op;
                    if (skip > target.height - line) return false;
                    line += skip;
                    break;
                }
                case 2:     // last pixel of the line (odd widths)
                    if (line >= target.height) return false;
                    clip_line(target, line)[target.width - 1] = static_cast<uint8_t>(op);
                    break;
                case 0: packets = op; break;
                default: return false;
            }
        }
        if (line >= target.height) return false;
        uint8_t* row = clip_line(target, line);
        int x = 0;
        while (packets-- > 0) {
            // A skip byte moves x right, then a signed count follows. A positive count copies
            // count two-byte words; a negative one repeats one pixel pair -count times, so -3
            // writes lo hi lo hi lo hi.
            x += in.u8();
            const int count = static_cast<int8_t>(in.u8());
            if (!in.ok || x > target.width) return false;
            if (count >= 0) {
                if (2 * count > target.width - x || !in.bytes(row + x, 2 * static_cast<size_t>(count))) return false;
                x += 2 * count;
            } else {
                const uint8_t lo = in.u8();
                const uint8_t hi = in.u8();
                if (!in.ok || -2 * count > target.width - x) return false;
                for (int i = 0; i < -count; ++i) {
                    row[x++] = lo;
                    row[x++] = hi;
                }
            }
        }
        ++line;
    }
    return true;
}

bool decode_clip_byte_delta(const uint8_t* data, size_t size, const ClipTarget& target,
                            int first_line, int line_count) {
    // Every coded line must lie inside the clip, so the loop below needs no line check of its own.
    if (first_line < 0 || line_count < 0 || line_count > target.height - first_line) return false;
    plat::ByteReader in(data, size);
    for (int line = first_line; line < first_line + line_count; ++line) {
        uint8_t* row = clip_line(target, line);
        int x = 0;
        int packets = in.u8();
        while (packets-- > 0) {
            // A positive count copies that many literal bytes; a negative one fills -count bytes
            // with one colour.
            x += in.u8();
            const int count = static_cast<int8_t>(in.u8());
            if (!in.ok || x > target.width) return false;
            if (count >= 0) {
                if (count > target.width - x || !in.bytes(row + x, static_cast<size_t>(count))) return false;
                x += count;
            } else {
                const uint8_t colour = in.u8();
                if (!in.ok || -count > target.width - x) return false;
                std::memset(row + x, colour, static_cast<size_t>(-count));
                // Because count is negative here, subtracting it moves x right by -count.
                x -= count;
            }
        }
        if (!in.ok) return false;
    }
    return true;
}
