// The assembly hall: three cars on their stands drawn as complete as their
// mounted parts make them, the shown car's weight gauge, and the chain of
// car screens a click starts.
#include <cstdio>

#include "content/resources.h"
#include "development/car_workshop.h"
#include "development/site_status_icons.h"
#include "development/test_drive.h"
#include "development/engine_bench_screen.h"
#include "development/workshop_layout.h"
#include "development/workshop_screens.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/message_box.h"
#include "engine/mouse.h"
#include "engine/palette.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/screen_codes.h"
#include "engine/screen_runner.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "engine/timer.h"
#include "engine/blitters.h"
#include "engine/screen_element.h"
#include "engine/video.h"
#include "engine/waits.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/calendar_words.h"
#include "world/car_usable.h"
#include "world/calendar_events.h"
#include "world/development_services.h"
#include "world/game_clock.h"
#include "world/hot_seat.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "screens/screen_runners.h"
#include "engine/state_reset.h"
#include "development/development_state_reset.h"
#include "engine/text_styles.h"

// Workshop state that outlives one visit to the hall. reset_part_slot_state puts it back to these
// declared values and also sets g_setup_car to car 1.
int32_t g_part_slot_view = 1;
int32_t g_last_interior_kind = 1;
int32_t g_last_exterior_kind = 11;
// The part-slot request that a car click opens again. Any value outside 1..kPartKinds, such as the
// 0 that the interior view and the status icons leave, opens slot 1 on the next car click.
int32_t g_remembered_slot = 0;

void reset_part_slot_state() {
    g_setup_car = 1;
    g_part_slot_view = 1;
    g_last_interior_kind = 1;
    g_last_exterior_kind = 11;
    g_remembered_slot = 0;
}

namespace {

namespace AHL = workshop_layout;

// Elements 1..20 are all turned into inert click areas and marked dirty on each build. Hotspots
// 1..22 are switched off together before the hall turns its own ones back on.
constexpr int32_t kHallElements = 20;
constexpr int32_t kHallHotspots = 22;
constexpr int32_t kChainMax = 64;   // a chain of requests that never ends is cut
constexpr int32_t kTextColour = 31;

// The three car zones are consecutive, so on_assembly_hall_click finds the car as id - 16 (for
// example, 18 gives car 2). The build gives car c its click area at element 10 + c.
enum HallZone : int32_t {
    kHallCar1Zone = 17,
    kHallCar2Zone = 18,
    kHallSpareZone = 19,
    kHallSetupZone = 21,
    kHallInteriorZone = 22
};
enum HallElement : int32_t { kHallCar = 1, kHallSetup = 4, kHallInterior = 5, kHallNeedle = 6, kHallWeight = 7 };

// The pending request for the car-screen chain, where 0 means none. A car or button click, a
// status icon or a goto sets it, and open_hall_request takes it and clears it.
int32_t g_hall_request = 0;
// The weight element's text points at this buffer, so rewriting it and marking the element dirty
// changes what is shown. "%3d kg" needs 6 characters plus the terminator for kg values up to three
// digits.
char g_weight_text[16];

bool quitting() { return g_quit_requested || plat::quit_requested(); }

// The cars are away while the technical director drives a booked test.
bool cars_away() { return is_test_run_in_progress() != 0; }

// At rest, the needle sits at the rest Y. Otherwise it is lifted g.lift pixels above the base and
// centred on its own height. The text shows whole kilograms by integer division, so 612 999 grams
// reads "612 kg".
void show_weight_gauge() {
    const WeightGauge g = measure_car_weight(g_setup_car);
    ScreenElement& needle = screen_el(kHallNeedle);
    place_element(needle, AHL::kGaugeX, g.at_rest ? AHL::kGaugeRestY : AHL::kGaugeBaseY - g.lift - AHL::kNeedleHeight / 2, 1, 0);
    set_element_frame(needle, g.frame);
    std::snprintf(g_weight_text, sizeof g_weight_text, "%3d kg", g.grams / 1000);
    mark_element_dirty(screen_el(kHallWeight));
    plat::trace("hall", "car %d weight %d needle %d frame %d", g_setup_car, g.grams, needle.y, g.frame);
}

// The shown car's set-up from its mounted parts, then its gauge.
void refresh_shown_car() {
    copy_parts_to_car_setup(current_player_id(), g_setup_car);
    show_weight_gauge();
}

// Car 3, 2 and 1, back to front, drawn into the background by the count of
// their mounted parts.
void draw_hall_cars() {
    // One element, kHallCar, is reused for every car: load its sprites, place, draw into the work
    // buffer, then free the frames. Car 1 is drawn last, so it lies over cars 2 and 3 wherever
    // they overlap.
    for (int32_t car = 3; car >= 1; --car) {
        const int32_t n = count_mounted_parts(car);
        ScreenElement& e = screen_el(kHallCar);
        load_sprite_set(e, hall_car_sprites(car, n), 0);
        place_element(e, 0, AHL::kHallCarY[car], 1, 0);
        draw_element_clipped_to_screen(g_work_buffer, e);
        free_element_frames(e, 1);
        plat::trace("hall", "car %d parts %d picture 0x%X", car, n, hall_car_sprites(car, n));
    }
}

// The cars are drawn into the work buffer before save_screen_background, so they become part of
// the saved background rather than live elements. While the cars are away, none are drawn and
// every hall control is made inactive.
void build_assembly_hall(uint32_t picture) {
    g_timer_paused = 1;
    g_game_link.status_panel_shown = 0;
    set_hotspots_active(0, 1, kHallHotspots);
    for (int32_t i = 1; i <= kHallElements; ++i) make_click_area(screen_el(i), kInert);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    const int32_t active = cars_away() ? 0 : 1;
    if (active) draw_hall_cars();
    save_screen_background();
    // Car zone rectangles are inclusive: a box at x 40 that is 100 wide covers x 40..139, hence
    // the -1 on the right and bottom edges.
    for (int32_t car = 1; car <= 3; ++car) {
        const AHL::Box& z = AHL::kHallCarZone[car];
        make_click_area(screen_el(10 + car), kHallCar1Zone + car - 1);
        set_hotspot_rect(kHallCar1Zone + car - 1, "assembly hall car", z.x, z.y, z.x + z.w - 1, z.y + z.h - 1, active);
    }
    struct Button {
        int32_t element, id, x;
        uint32_t sprites;
    };
    // The set-up and interior buttons share Y, width and height. They differ only in element,
    // hotspot id, x and sprites.
    for (const Button& b : {Button{kHallSetup, kHallSetupZone, AHL::kHallSetupX, rsc::hall_setup_btn},
                            Button{kHallInterior, kHallInteriorZone, AHL::kHallInteriorX, rsc::hall_interior_btn}}) {
        ScreenElement& e = screen_el(b.element);
        load_sprite_set(e, b.sprites, 0);
        place_element(e, b.x, AHL::kHallButtonY, 1, 1);
        make_push_button(e, b.id);
        set_hotspot_rect(b.id, "assembly hall button", b.x, AHL::kHallButtonY, b.x + AHL::kHallButtonWidth - 1,
                         AHL::kHallButtonY + AHL::kHallButtonHeight - 1, active);
    }
    // The needle starts at the rest position. refresh_shown_car, called further down, then moves
    // it to the shown car's reading.
    ScreenElement& needle = screen_el(kHallNeedle);
    load_sprite_set(needle, rsc::hall_weight_needle, 0);
    make_picture_element(needle);
    place_element(needle, AHL::kGaugeX, AHL::kGaugeRestY, 1, 0);
    needle.hidden = 0;
    ScreenElement& weight = screen_el(kHallWeight);
    place_element(weight, AHL::kGaugeText.x, AHL::kGaugeText.y, 1, 0);
    make_styled_text_element(weight, kTextColour, AHL::kGaugeText.w, 9, kStyleCentred);
    weight.text = g_weight_text;
    refresh_shown_car();
    for (int32_t i = 1; i <= kHallElements; ++i) mark_element_dirty(screen_el(i));
    show_site_status_panel();
}

// Frees the font frames that the build loaded, and every element's frames. A non-zero fade also
// fades the palette out.
void close_assembly_hall_screen(int32_t fade) {
    hide_site_status_panel();
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
    if (fade) fade_out_palette(kScreenFadeStep);
}

// The hall is built under a black palette. The palette loaded into g_current_palette is only
// brought in by show_hall's reveal, so the goto path in enter_assembly_hall never shows the hall.
void build_hall_in_the_dark(uint32_t picture) {
    reset_mouse_state();
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::assembly_hall_palette);
    build_assembly_hall(picture);
}

void show_hall(uint32_t picture) {
    build_hall_in_the_dark(picture);
    press_site_nav_button(kAssemblyHallScreen);
    reveal_site_room(kHallElements);
}

// Set by run_assembly_hall_screen before the screen runs, and used by both the build and every
// rebuild.
uint32_t g_hall_picture = 0;

void enter_assembly_hall() {
    g_hall_request = 0;
    load_site_nav_bar(1);
    // A jump another room asked for (a car view from the store, the
    // factory or the loading) opens before the hall's first frame: the hall
    // is neither shown nor faded in, and the site bar is left undrawn, as
    // the car screens have none.
    if (g_goto_screen != 0 && !cars_away()) {
        build_hall_in_the_dark(g_hall_picture);
        clear_all_element_dirty_flags();
        // The goto is moved into the hall's request and cleared, so it fires once.
        // open_hall_request, run before the first input, then opens it.
        g_hall_request = g_goto_screen;
        g_goto_screen = 0;
        return;
    }
    show_hall(g_hall_picture);
    // With the cars away, the hall is shown empty with its controls off, the message is given, and
    // the player is sent back to the hub.
    if (cars_away()) {
        show_message_box("At the moment your cars are", "on a test run.", "");
        leave_site_room_to_hub();
    }
    g_goto_screen = 0;
}

// Back from the car screens.
void rebuild_assembly_hall() { show_hall(g_hall_picture); }

// A car, the set-up or the interior clicked: the car screens one after
// another over the taken-down hall.
void open_hall_request() {
    // The request is cleared before the hall closes and the chain runs, so the rebuild on return
    // does not start the same chain again.
    if (g_hall_request == 0) return;
    const int32_t request = g_hall_request;
    g_hall_request = 0;
    close_assembly_hall_screen(1);
    run_workshop_chain(request);
}

void close_assembly_hall() {
    close_assembly_hall_screen(1);
    load_site_nav_bar(0);
}

// A pressed status icon: the rule and departure warnings point to this
// hall, where they open the exterior view; the others lead out of it.
void on_hall_status_icon(int32_t icon) {
    // follow_site_status_icon returns true when it dealt with the icon itself. Only the rules and
    // departure icons are left to this hall. They queue the exterior view and clear the remembered
    // slot, so the next car click opens slot 1.
    if (follow_site_status_icon(icon, kAssemblyHallScreen, "hall")) return;
    if (icon == kStatusRulesIcon || icon == kStatusDepartureIcon) {
        g_hall_request = kRequestExteriorView;
        g_remembered_slot = 0;
    }
}

} // namespace

void on_assembly_hall_click(ScreenElement* element, int32_t id) {
    (void)element;
    switch (id) {
    case kHallCar1Zone:
    case kHallCar2Zone:
    case kHallSpareZone:
        // For example, kHallSpareZone (19) selects car 3.
        g_setup_car = id - 16;
        // A car click reopens the part slot opened last, or slot 1 when none valid is remembered.
        if (g_remembered_slot < 1 || g_remembered_slot > kPartKinds) g_remembered_slot = 1;
        g_hall_request = g_remembered_slot;
        break;
    case kHallSetupZone: g_hall_request = kSetupRequest; break;
    case kHallInteriorZone:
        g_hall_request = kRequestInteriorView;
        g_remembered_slot = 0;
        break;
    default: break;
    }
}

// Runs one car screen and returns the next request of the chain, where 0 ends it. Requests
// 1..kPartKinds are the part slots; the rest are matched one by one, and any other value ends the
// chain.
int32_t run_car_screen(int32_t request) {
    if (request >= 1 && request <= kPartKinds) return run_part_slot_requester(request);
    switch (request) {
    case kRequestExteriorView: return run_car_view(kRequestExteriorView);
    case kRequestInteriorView:
    case 20: return run_car_view(kRequestInteriorView);
    case kSetupRequest: return run_location_screen(HubScreen::car_setup, rsc::car_setup_picture, kSetupRequest);
    case kTyreSetsRequest: return run_location_screen(HubScreen::tyre_sets, rsc::tyres_picture, kTyreSetsRequest);
    case kDeveloperRequest: return run_location_screen(HubScreen::developer, rsc::developer_bg, kDeveloperRequest);
    case kRequestEngineTestBench: {
        // The bench on the current car; its way back to the hall ends the chain.
        const int32_t next = run_engine_test_bench(rsc::bench_picture, g_setup_car);
        // The bench's own code for going back to the hall is turned into 0, so the chain stops and
        // the hall is rebuilt.
        return next == kBenchBackToHall ? 0 : next;
    }
    default: return 0;
    }
}

// The car view shown last in the chain (0 when none was).
int32_t run_workshop_chain(int32_t first_request) {
    // view records the last exterior or interior view requested, with 20 counted as interior. It
    // is what the weekend workshop returns.
    int32_t request = first_request, view = 0;
    // The leave flag is taken once. The chain stops on a 0 request, a quit, a set leave flag, or
    // after kChainMax screens.
    const int32_t* leave = g_active_leave_flag;
    for (int32_t k = 0; k < kChainMax && request != 0 && !quitting() && !(leave && *leave); ++k) {
        plat::trace("car-screens", "request %d", request);
        if (request == kRequestExteriorView || request == kRequestInteriorView || request == 20)
            view = request == kRequestExteriorView ? kRequestExteriorView : kRequestInteriorView;
        request = run_car_screen(request);
    }
    return view;
}

int32_t run_assembly_hall_screen(uint32_t picture, int32_t /*code*/) {
    g_hall_picture = picture;
    ScreenRun run = make_site_room_run("assembly_hall", kAssemblyHallScreen, kHallElements, kHallHotspots);
    run.build = enter_assembly_hall;
    run.rebuild = rebuild_assembly_hall;
    // A request left by the build (a goto) opens at once.
    run.before_input = open_hall_request;
    // A click only sets g_hall_request, so the same hook runs again after input to open it.
    run.after_input = open_hall_request;
    run.close = close_assembly_hall;
    run.quick_icon = on_hall_status_icon;
    run_screen(run);
    return 0;
}

// Travelling parts are written back before any car screen opens. g_in_weekend_workshop is set only
// while the chain runs.
int32_t run_weekend_workshop_screen(int32_t first_request) {
    const int32_t written = write_back_travelling_parts();
    plat::trace("workshop", "weekend first %d parts written back %d", first_request, written);
    g_in_weekend_workshop = 1;
    const int32_t view = run_workshop_chain(first_request);
    g_in_weekend_workshop = 0;
    return view;
}

void install_workshop_screens() {
    install_screen_runner(HubScreen::assembly_hall, run_assembly_hall_screen);
    install_screen_click(HubScreen::assembly_hall, on_assembly_hall_click);
}

// Clears the picture, the pending request and the weight text buffer.
void reset_assembly_hall_screen_words() {
    reset_to_zero(g_hall_picture);
    reset_to_zero(g_hall_request);
    reset_to_zero(g_weight_text);
}
