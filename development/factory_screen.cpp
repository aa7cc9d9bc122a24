/*
 * Runs the factory hall: a looping machine clip, two background animations, a back button, an
 * orders button and a click area over the machines. The screen runner calls build_factory,
 * step_factory after input, follow_factory_date after each frame, and close_factory. Clicks reach
 * on_factory_click, which either leaves or only records a request, so the production-order screen
 * is opened later from step_factory, outside the click. While that screen is open, clicks are
 * passed to on_production_click instead. The machine sound and clip follow whether any factory
 * line is busy, and this is checked again each time the game date changes.
 */
#include "development/factory_screen.h"
#include "development/site_status_icons.h"

#include <cstring>

#include "content/resources.h"
#include "development/factory_layout.h"
#include "development/production_orders.h"
#include "development/production_screen.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/flc_player.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/screen_element.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "screens/development_hub.h"
#include "world/game_clock.h"
#include "screens/screen_runners.h"
#include "screens/status_panel.h"
#include "engine/state_reset.h"

namespace {

// The words other files read through the references below; reset_factory_screen_record clears all
// three together.
struct FactoryScreenWords {
    int32_t factory_open = 0;
    int32_t factory_busy = 0;
    int32_t factory_sound_on = 0;
};
FactoryScreenWords g_factory_screen_record;

} // namespace

// The references alias the record's fields, so resetting the record resets what they read.
int32_t& g_factory_open = g_factory_screen_record.factory_open;
int32_t& g_factory_busy = g_factory_screen_record.factory_busy;
int32_t& g_factory_sound_on = g_factory_screen_record.factory_sound_on;

namespace {

namespace FL = factory_layout;

constexpr int32_t kFactoryElementCount = 8;
constexpr int32_t kFactoryHotspotCount = 3;
constexpr int32_t kMachineSlot = 20;
constexpr int32_t kMachineRate = 22'050;
constexpr int32_t kMachineKey = 20;
// The clip moves on only on frames where the counter is a multiple of 6.
constexpr int32_t kClipPace = 6;            // frames of the screen per clip frame
constexpr int32_t kOpenOrdersRequest = 5999;
constexpr const char* kClipPath = "FLC\\fraese.flc";

enum FactoryZone : int32_t { kFactoryBackZone = 1, kFactoryOrdersZone = 2, kFactoryMachinesZone = 3 };
enum FactoryElement : int32_t {
    kFactoryAnim1 = 1,
    kFactoryAnim2 = 2,
    kFactoryClip = 3,
    kFactoryBack = 4,
    kFactoryOrders = 5,
    kFactoryMachines = 6
};

// The date at the last check of the lines, compared with g_date after every frame.
GameDate g_factory_date{};
// Set by a click and acted on in step_factory, so the orders screen opens outside the click
// handler.
int32_t g_factory_request = 0;
// Nonzero only if open_flic succeeded; every decode, rewind and close checks it first.
int32_t g_clip_ready = 0;

// The clip's next frame into the work buffer, back to the first after the last.
void step_clip() {
    if (!g_clip_ready) return;
    // A zero return means the clip has ended, so it is rewound and its first frame decoded to
    // loop.
    if (decode_next_flic_frame() == 0) {
        rewind_flic();
        decode_next_flic_frame();
    }
    mark_element_dirty(screen_el(kFactoryClip));
}

// A pressed icon of the status panel: the headquarters' screens, the ramp
// or the assembly hall, as from the site; the factory is left.
void on_factory_status_icon(int32_t icon) { follow_site_status_icon(icon, kFactoryScreen, "factory"); }

void follow_the_lines() {
    g_factory_date = g_date;
    // The status panel is updated only while the hall is open.
    if (g_factory_open) update_status_panel();
    g_factory_busy = factory_lines_busy();
    // Orders finished by the days that passed: with no line at work the
    // machine falls silent.
    if (!g_factory_busy) stop_factory_sound();
    plat::trace("factory", "busy %d orders %d sound %d", g_factory_busy, count_open_orders(), g_factory_sound_on);
}

// The production-order screen inside the factory; the runner builds the
// hall again after it, unless the player left the factory from there.
void open_production_orders() {
    // The hall is closed without a fade before the orders screen takes over.
    close_factory_screen(0);
    run_production_order_screen(rsc::e14_picture, kProductionOrdersScreen);
    // Orders may have changed, so whether a line is busy is checked again.
    follow_the_lines();
}

}  // namespace

void start_factory_sound() {
    // Starts only while the hall is open, the sound is off and a line is busy.
    if (!g_factory_open || g_factory_sound_on || !factory_lines_busy()) return;
    play_sample(kMachineKey, kMachineSlot, kMachineRate, 1, 127);
    g_factory_sound_on = 1;
    plat::trace("factory", "sound on");
}

void stop_factory_sound() {
    // Does nothing if the sound is already off, so it may be called repeatedly.
    if (!g_factory_sound_on) return;
    stop_sample(kMachineSlot);
    g_factory_sound_on = 0;
    plat::trace("factory", "sound off");
}

// With reload 0 the caller has already loaded the picture and saved the background. With 1 this
// function does both and presents the screen itself.
void draw_factory_screen(int32_t reload) {
    set_hotspots_active(0, 1, kScreenHotspotMax);
    for (int32_t i = 1; i <= kFactoryElementCount; ++i) make_click_area(screen_el(i), 255);
    set_hotspot_rect(kFactoryBackZone, "factory back", FL::kBackX, FL::kButtonY, FL::kBackX + FL::kButtonWidth - 1,
                     FL::kButtonY + FL::kButtonHeight - 1, 1);
    set_hotspot_rect(kFactoryOrdersZone, "factory orders", FL::kOrdersX, FL::kButtonY, FL::kOrdersX + FL::kButtonWidth - 1,
                     FL::kButtonY + FL::kButtonHeight - 1, 1);
    set_hotspot_rect(kFactoryMachinesZone, "factory machines", FL::kMachinesLeft, FL::kMachinesTop, FL::kMachinesRight,
                     FL::kMachinesBottom, 1);
    // Mouse state is reset only on the reload path, before the picture is loaded again.
    if (reload) {
        reset_mouse_state();
        load_picture(g_work_buffer, kMainResourceFile, rsc::factory_picture);
        save_screen_background();
    }
    ScreenElement& a1 = screen_el(kFactoryAnim1);
    load_sprite_set(a1, rsc::factory_anim1, 0);
    place_element(a1, FL::kAnim1X, FL::kAnim1Y, 1, 1);
    make_random_animation(a1, FL::kAnim1Frames, 25);
    ScreenElement& a2 = screen_el(kFactoryAnim2);
    load_sprite_set(a2, rsc::factory_anim2, 0);
    place_element(a2, FL::kAnim2X, FL::kAnim2Y, 1, 1);
    make_random_animation(a2, FL::kAnim2Frames, 30);
    make_present_only_element(screen_el(kFactoryClip), FL::kClipX, FL::kClipY, FL::kClipWidth, FL::kClipHeight);
    struct Button {
        int32_t element, id, x;
        uint32_t sprites;
    };
    for (const Button& b : {Button{kFactoryBack, kFactoryBackZone, FL::kBackX, rsc::site_back_btn},
                            Button{kFactoryOrders, kFactoryOrdersZone, FL::kOrdersX, rsc::factory_orders_btn}}) {
        ScreenElement& e = screen_el(b.element);
        load_sprite_set(e, b.sprites, 0);
        place_element(e, b.x, FL::kButtonY, 1, 1);
        make_push_button(e, b.id);
    }
    make_click_area(screen_el(kFactoryMachines), kFactoryMachinesZone);
    load_status_icons(kSiteStatusIconSets);
    show_status_panel();
    g_game_link.status_panel_shown = 1;
    // A working machine starts its clip again from the first (whole) frame:
    // the picture was loaded again under it.
    if (reload && g_factory_busy && g_clip_ready) {
        rewind_flic();
        decode_next_flic_frame();
    }
    if (reload) {
        for (int32_t i = 1; i <= kFactoryElementCount; ++i) mark_element_dirty(screen_el(i));
        // The site's navigation bar again, its factory button pressed.
        press_site_nav_button(kFactoryScreen);
        redraw_all_dirty_elements(kFactoryElementCount);
        draw_lit_status_icons();
        present_screen();
        redraw_mouse_cursor();
    }
}

void on_factory_click(ScreenElement* element, int32_t id) {
    if (g_production_screen_open) {
        on_production_click(element, id);
        return;
    }
    switch (id) {
    case kFactoryBackZone: leave_site_room_to_hub(); break;
    case kFactoryOrdersZone:
    // Both the orders button and the machines area only record the request.
    case kFactoryMachinesZone: g_factory_request = kOpenOrdersRequest; break;
    default: break;
    }
}

// The status panel and frames go first; the fade is optional because the switch to the orders
// screen skips it.
void close_factory_screen(int32_t fade) {
    hide_site_status_panel();
    free_all_screen_element_frames();
    if (fade) fade_out_palette(kScreenFadeStep);
}

namespace {

uint32_t g_factory_picture = 0;

void build_factory() {
    g_factory_request = 0;
    g_factory_open = 1;
    load_sample(kMachineSlot, "QX_E.RSC", rsc::factory_machine);
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::factory_palette);
    load_picture(g_work_buffer, kMainResourceFile, g_factory_picture);
    // Cleared before opening, so a failed open leaves the clip unused.
    g_clip_ready = 0;
    ScreenElement& clip = screen_el(kFactoryClip);
    clip.x = FL::kClipX;
    clip.y = FL::kClipY;
    // The clip element's position is set first, since open_flic is given the element.
    g_clip_ready = open_flic(kClipPath, &clip) ? 1 : 0;
    follow_the_lines();
    // The first frame is decoded only when a line is busy; an idle machine shows the picture's
    // own.
    if (g_clip_ready && g_factory_busy) decode_next_flic_frame();
    start_factory_sound();
    save_screen_background();
    // Drawn with 0 because the picture was loaded and the background saved just above.
    draw_factory_screen(0);
    press_site_nav_button(kFactoryScreen);
    reveal_site_room(kFactoryElementCount);
}

// Back from the orders: the hall as it was, under its own palette.
void rebuild_factory() {
    // The factory's palette is loaded again and written to the hardware palette, since the orders
    // screen ran under its own.
    load_palette(g_current_palette, kMainResourceFile, rsc::factory_palette);
    write_dac_palette(g_current_palette);
    draw_factory_screen(1);
}

void step_factory() {
    if (g_factory_request == kOpenOrdersRequest) {
        g_factory_request = 0;
        open_production_orders();
        return;
    }
    // The clip advances only while a line is busy.
    if (g_factory_busy && g_frame_counter % kClipPace == 0) step_clip();
}

void follow_factory_date() {
    // Any change of the date, whether a day or a month, triggers a new check of the lines.
    if (std::memcmp(&g_factory_date, &g_date, sizeof g_date) != 0) follow_the_lines();
}

void close_factory() {
    close_factory_screen(1);
    stop_factory_sound();
    // The clip is closed only if it was opened; the sample is unloaded after the sound has
    // stopped.
    if (g_clip_ready) close_flic();
    g_clip_ready = 0;
    unload_sample(kMachineSlot);
    g_factory_open = 0;
}

} // namespace

// The code is ignored, and the function always returns 0.
int32_t run_factory_screen(uint32_t picture, int32_t /*code*/) {
    g_factory_picture = picture;
    ScreenRun run = make_site_room_run("factory", kFactoryScreen, kFactoryElementCount, kFactoryHotspotCount);
    run.build = build_factory;
    run.rebuild = rebuild_factory;
    run.after_input = step_factory;
    run.after_frame = follow_factory_date;
    run.close = close_factory;
    run.quick_icon = on_factory_status_icon;
    run_screen(run);
    return 0;
}

void install_factory_screen() {
    install_screen_runner(HubScreen::factory, run_factory_screen);
    install_screen_click(HubScreen::factory, on_factory_click);
    reset_production_choices();   // its words in the live record, to their new-game values
}

// Clears this file's own words; the shared record is cleared separately.
void reset_factory_screen_words() {
    reset_to_zero(g_clip_ready);
    reset_to_zero(g_factory_date);
    reset_to_zero(g_factory_picture);
    reset_to_zero(g_factory_request);
}

void reset_factory_screen_record() { g_factory_screen_record = FactoryScreenWords{}; }
