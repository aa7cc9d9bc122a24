// Screen elements: one sprite, gadget or display on screen. The program has
// no widget classes; an element's kind is the behaviour routine stored in it
// plus the meaning that routine gives to its general-purpose words.
#pragma once
#include <cstdint>

struct ScreenElement;

// Every behaviour answers the message in g_element_message; hit and action
// matter for the input message only.
using ElementBehaviour = void (*)(ScreenElement* element, int32_t hit, int32_t action);

constexpr int kMaxElementFrames = 97;       // frames 1 .. 97; entry 0 is never used
constexpr int kElementFrameSlots = kMaxElementFrames + 1;

// The nine general-purpose words are written p1 .. p9; param[k - 1] is pk.
// A clip-placed element keeps its clip state in p4 .. p9.
constexpr int kClipRectNotEmpty = 3;   // p4: the current rectangle is not empty
constexpr int kClipVisible = 4;        // p5: visible now
constexpr int kClipTop = 5;            // p6: rows cut at the top
constexpr int kClipBottom = 6;         // p7: rows cut at the bottom
constexpr int kClipLeft = 7;           // p8: columns cut at the left
constexpr int kClipRight = 8;          // p9: columns cut at the right

constexpr int32_t kHiddenNoMessages = 99;
constexpr int32_t kHiddenNotDrawn = 100;

struct ScreenElement {
    int32_t offset;            // y * 640 + x of the top-left (visible) pixel
    int32_t previous_offset;   // offset before the last placement or move
    int32_t width;
    int32_t height;
    int32_t frame_count;
    int32_t frame;             // 1-based; 0 = nothing is drawn
    int32_t rect_width;        // current rectangle: what the next erase and present cover
    int32_t rect_height;
    int32_t rect_offset;
    int32_t dirty;
    ElementBehaviour behaviour;
    int32_t x;
    int32_t y;
    int32_t opaque;            // 1 = frames are full rectangles
    int32_t value;
    int32_t param[9];
    uint8_t refresh[4];
    uint8_t* frames[kElementFrameSlots];
    int32_t frame_sizes[kElementFrameSlots];
    // 1 = the element allocated the frame and frees it; 0 = the block is
    // borrowed from another element or table and must not be freed here.
    // Code that stores a pointer into frames[] leaves this 0 unless it hands
    // the block over.
    uint8_t frame_owned[kElementFrameSlots];
    int32_t hidden;            // 0, kHiddenNoMessages or kHiddenNotDrawn
    int32_t click_sample;
    int32_t click_rate;
    int32_t click_loop;
    int32_t click_volume;
    ScreenElement* link;
    const char* text;
    const char* text2;
    int32_t widget[3];
    int32_t clipped;           // 1 = clip-placed: unpacked frames, clip state in p4 .. p9
};

constexpr int kScreenElementCount = 180;   // entry 0 is the mouse cursor

extern ScreenElement g_screen_elements[kScreenElementCount];
// A screen's element by the id its enum gives it.
inline ScreenElement& screen_el(int32_t id) { return g_screen_elements[id]; }
// An element's general-purpose word pk, k = 1 .. 9.
inline int32_t& param_of(ScreenElement& e, int k) { return e.param[k - 1]; }
inline int32_t param_of(const ScreenElement& e, int k) { return e.param[k - 1]; }
