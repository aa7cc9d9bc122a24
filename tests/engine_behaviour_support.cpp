/*
 * Runs element behaviours for tests on hand-built elements. The constructor clears screen elements
 * from 1 up and both hotspot tables, starts sound, installs the behaviours and routes the game
 * link's click hook to a recorder. Each frame sets the pointer and button, hit-tests location
 * zones and then screen zones, runs the input pass and the render, then advances both frame
 * counters. The destructor frees the frames of screen and global elements and swaps the hook for a
 * no-op. The builders allocate frames of one colour each, opaque or coded, place the element with
 * frame 1 and can cover it with a zone.
 */
#include "engine/game_link.h"
#include "engine_behaviour_support.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "engine/element_behaviours.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/frame_cycle.h"
#include "engine/hotspots.h"
#include "engine/mouse.h"
#include "engine/renderer.h"
#include "engine/settings.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "platform/display.h"
#include "platform/sound.h"
#include "world/locations.h"

namespace {

// The live bench: each constructor overwrites it and the destructor nulls it, so only the newest
// bench records.
BehaviourBench* g_bench = nullptr;

// Click hook for the game link. With no bench alive it drops the call. The element's value is
// copied at call time, so later changes to the element leave the record as it was.
void behaviour_record_dispatch(ScreenElement* e, int32_t action) {
    if (g_bench != nullptr) g_bench->dispatches.push_back({g_bench->frame_number, e, action, e->value});
}

} // namespace

BehaviourBench::BehaviourBench() {
    g_bench = this;
    // Elements and zones an earlier case left behind would take part in
    // this case's frames.
    for (int i = 1; i < kScreenElementCount; ++i) {
        // Frames are freed before the element is reset: zeroing it first would lose the frame
        // pointers.
        free_element_frames(g_screen_elements[i], kMaxElementFrames);
        g_screen_elements[i] = ScreenElement{};
    }
    std::fill(std::begin(g_screen_hotspots), std::end(g_screen_hotspots), HotspotRect{});
    std::fill(std::begin(g_location_hotspots), std::end(g_location_hotspots), HotspotRect{});
    g_location_hotspot_count = 0;
    snd::startup();
    snd::open_device();
    g_config.sound_effects = 1;
    install_element_behaviours();
    g_game_link.on_click = behaviour_record_dispatch;
    g_frame_counter = 0;
    g_input_lock = 0;
}

BehaviourBench::~BehaviourBench() {
    for (int i = 1; i < kScreenElementCount; ++i) free_element_frames(g_screen_elements[i], kMaxElementFrames);
    for (int i = 1; i < kGlobalElementCount; ++i) free_element_frames(g_global_elements[i], kMaxElementFrames);
    g_game_link.on_click = [](ScreenElement*, int32_t) {};
    g_bench = nullptr;
    // A case may end with the button still down: its input lock would
    // swallow the first press of the next screen built in this process.
    g_left_pressed = g_left_held = 0;
    g_input_lock = 0;
}

void BehaviourBench::frame(int32_t hx, int32_t hy, bool down) {
    // hx and hy are the hit point, and the stored mouse position is one less on each axis:
    // frame(105, 205, true) stores 104 and 203.
    g_mouse_x = hx - 1;
    g_mouse_y = hy - 1;
    // Pressed and held are always set together. The bench has no way to hold the button without
    // also pressing it.
    g_left_pressed = down ? 1 : 0;
    g_left_held = down ? 1 : 0;
    // Both tables are hit-tested before the input pass, against the zones where the previous frame
    // left them.
    const int32_t location_hit = hit_test_location_hotspots(g_location_hotspot_count);
    const int32_t screen_hit = hit_test_hotspots(zone_count);
    dispatch_element_input(screen_count, screen_hit, location_hit, kBenchAction);
    render_screen_elements(screen_count);
    // Both counters advance only after the render, so every dispatch recorded during the nth call
    // carries frame n, counting from 0.
    ++g_frame_counter;
    ++frame_number;
}

std::vector<int> BehaviourBench::dispatch_frames(const ScreenElement& e) const {
    std::vector<int> frames;
    for (const BenchDispatch& d : dispatches)
        if (d.element == &e) frames.push_back(d.frame);
    return frames;
}

// Counts occurrences in the platform trace. The trailing space keeps "key=1" from also matching
// "key=12".
int BehaviourBench::samples_played(int32_t slot, int32_t key) const {
    return count_of(platform.trace_text(), "sample " + std::to_string(slot) + " key=" + std::to_string(key) + " ");
}

namespace {

void build(ScreenElement& e, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames, int32_t id,
           bool transparent) {
    free_element_frames(e, kMaxElementFrames);
    e = ScreenElement{};
    e.width = w;
    e.height = h;
    e.frame_count = frames;
    e.opaque = transparent ? 0 : 1;
    for (int32_t k = 1; k <= frames; ++k) {
        const uint8_t colour = static_cast<uint8_t>(100 + k);
        if (!transparent) {
            std::memset(allocate_element_frame(e, k, w * h), colour, static_cast<size_t>(w * h));
            continue;
        }
        // Each row: the left half skipped, the right half drawn.
        const int32_t skip = w / 2, drawn = w - skip;
        // A coded row is a zero, a skip count and then the drawn bytes. w 20 gives 2 + 10 = 12
        // bytes a row. With w 1 the skip is 0, so the row is a single drawn byte with no skip
        // code.
        const int32_t row_bytes = (skip > 0 ? 2 : 0) + drawn;
        uint8_t* data = allocate_element_frame(e, k, row_bytes * h);
        for (int32_t row = 0; row < h; ++row) {
            uint8_t* r = data + row * row_bytes;
            if (skip > 0) {
                r[0] = 0;
                r[1] = static_cast<uint8_t>(skip);
                r += 2;
            }
            std::memset(r, colour, static_cast<size_t>(drawn));
        }
    }
    place_element(e, x, y, 1, 0);
    // The zone's corners are inclusive, hence x + w - 1 and y + h - 1.
    if (id != 0) set_hotspot_rect(id, "", x, y, x + w - 1, y + h - 1, 1);
}

} // namespace

void build_element(ScreenElement& e, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames, int32_t id) {
    build(e, x, y, w, h, frames, id, false);
}

void build_transparent_element(ScreenElement& e, int32_t x, int32_t y, int32_t w, int32_t h, int32_t frames,
                               int32_t id) {
    build(e, x, y, w, h, frames, id, true);
}

void fill_two_patterns() {
    fill_pattern(g_background_buffer, 3);
    fill_pattern(g_work_buffer, 7);
}

bool area_restored(int32_t x, int32_t y, int32_t w, int32_t h) {
    for (int32_t row = y; row < y + h; ++row)
        if (std::memcmp(g_work_buffer + row * 640 + x, g_background_buffer + row * 640 + x, static_cast<size_t>(w)) != 0)
            return false;
    return true;
}

bool area_presented(int32_t x, int32_t y, int32_t w, int32_t h) {
    const uint8_t* display = plat::display_memory();
    for (int32_t row = y; row < y + h; ++row)
        if (std::memcmp(display + row * 640 + x, g_work_buffer + row * 640 + x, static_cast<size_t>(w)) != 0)
            return false;
    return true;
}
