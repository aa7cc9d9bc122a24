/*
 * Builds the shared character-to-glyph table at start-up. Every code starts as kNoGlyph, then each
 * run of characters takes consecutive glyph numbers from its first one, and single codes are set
 * one by one.
 */
#include "engine/char_map.h"

#include <cstring>

uint8_t g_char_map[256];

namespace {

void map_run(const char* chars, int first_glyph) {
    for (int i = 0; chars[i] != '\0'; ++i)
        g_char_map[static_cast<uint8_t>(chars[i])] = static_cast<uint8_t>(first_glyph + i);
}

} // namespace

void init_char_map() {
    std::memset(g_char_map, kNoGlyph, sizeof g_char_map);
    map_run("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1);
    g_char_map[kOUmlCap] = 27;
    g_char_map[kAUmlCap] = 28;
    g_char_map[kUUmlCap] = 29;
    map_run("abcdefghijklmnopqrstuvwxyz", 30);
    g_char_map[kOUml] = 56;
    g_char_map[kAUml] = 57;
    g_char_map[kUUml] = 58;
    g_char_map[kSharpS] = 59;
    map_run(".,!-?:", 60);
    map_run("1234567890", 66);
    map_run("+;=\"'\\()/<>$#*", 76);
    map_run(" %&", 90);
    g_char_map[13] = 94;
    map_run("~_", 95);
    // Code 255 draws glyph 90, the same glyph as the space that opens the run above.
    g_char_map[255] = 90;
}
