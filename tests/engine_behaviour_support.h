// A bench for the element behaviours: hand-built elements on a headless
// 640 x 480 screen, driven frame by frame through the real input pass and
// renderer with the pointer and the left button given per frame, and every
// call of the phase dispatcher recorded.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/screen_element.h"
#include "engine_input_support.h"

constexpr int32_t kBenchAction = 321;

struct BenchDispatch {
    int frame;               // bench frame number, 0-based
    ScreenElement* element;
    int32_t action;
    int32_t value;           // the element's value during the call
};

struct BehaviourBench : InputScreen {
    std::vector<BenchDispatch> dispatches;
    int frame_number = 0;       // frames run so far
    int32_t screen_count = 1;   // screen elements 1 .. n take part
    int32_t zone_count = 1;     // screen hotspots 1 .. n are tested

    BehaviourBench();
    ~BehaviourBench();

    // One frame with the hit point at (hx, hy) and the left button down or
    // up (held and pressed alike): hit tests, the input pass, the render.
    void frame(int32_t hx, int32_t hy, bool down);
    // The bench frames at which the element reached the dispatcher.
    std::vector<int> dispatch_frames(const ScreenElement& e) const;
    // How often the trace shows the sample slot started under the key.
    int samples_played(int32_t slot, int32_t key) const;
};

// Makes e a w x h element at (x, y) with `frames` opaque frames, frame k
// filled with colour 100 + k, placed with frame 1; the screen hotspot id
// covers it (inclusive corners) when id is not 0.
void build_element(ScreenElement& e, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames, int32_t id);
// The same for a transparent (coded) element: every frame one solid run per row.
void build_transparent_element(ScreenElement& e, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames,
                               int32_t id);

// Fills the background and the work buffer with two different patterns.
void fill_two_patterns();
// Whether the w x h area at (x, y) of the work buffer equals the background.
bool area_restored(int32_t x, int32_t y, int32_t w, int32_t h);
// Whether the display shows the work buffer over the area.
bool area_presented(int32_t x, int32_t y, int32_t w, int32_t h);
