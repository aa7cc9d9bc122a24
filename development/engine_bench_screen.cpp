/*
 * Runs the engine test bench screen. It builds buttons, a slider, two gauges, text fields and four
 * graph areas from the shared layout, then hands build, after-input, close and click callbacks to
 * the screen runner. Clicks arrive as the element's value and are dispatched by
 * on_engine_test_click, which changes the shared g_bench and calls the bench model. Each frame
 * steps the model once per timer tick since the last frame, paints the waves and curves straight
 * into the work buffer, and marks the graph elements dirty. Text elements point at this file's
 * char buffers, so a figure is refreshed by rewriting its buffer and marking its element dirty.
 */
#include "development/engine_bench_screen.h"

#include <algorithm>
#include <cstdio>

#include "content/resources.h"
#include "development/engine_bench.h"
#include "development/engine_bench_layout.h"
#include "development/part_repair.h"
#include "engine/behaviours.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fades.h"
#include "engine/fonts.h"
#include "engine/format.h"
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
#include "engine/screen_element.h"
#include "engine/sound_effects.h"
#include "engine/sprite_sets.h"
#include "engine/timer.h"
#include "engine/video.h"
#include "platform/platform.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "world/locations.h"
#include "world/part_tables.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"
#include "engine/text_styles.h"

namespace {

namespace EBL = engine_bench_layout;

// Slots 1..30 are reset to inert click areas on each draw and redrawn by this count, so every
// BenchElement id must stay within it.
constexpr int32_t kBenchElements = 30;
// Hotspots 1..20 are switched off before the buttons set their own, so every BenchZone id must
// stay within it.
constexpr int32_t kBenchHotspots = 20;
constexpr int32_t kBenchTextInk = 30;
// The same slot is used to load, play, stop and unload the engine loop, so these must agree across
// the file.
constexpr int32_t kEngineSlot = 20, kEngineKey = 20, kEngineVolume = 100;
// After a stall of, say, 80 ticks, the model takes only 25 steps instead of a burst of 80.
constexpr int32_t kMaxCatchUp = 25;   // ticks one frame may make up
constexpr int32_t kBenchExteriorView = kExteriorViewScreen, kCarSetup = kCarSetupScreen;

// Hotspot ids, which are also the ids on_engine_test_click switches on.
enum BenchZone : int32_t {
    kBenchExteriorZone = 1,
    kBenchSetupZone = 2,
    kBenchStartZone = 3,
    kBenchHallZone = 4,
    kBenchRepairZone = 5,
    kBenchScrapZone = 6,
    kBenchApplyZone = 7,
    kBenchLoadMinusZone = 8,
    kBenchLoadPlusZone = 9,
    kBenchSpeedPlusZone = 10,
    kBenchSpeedMinusZone = 11,
    kBenchIgnitionZone = 12,
    kBenchDateDayZone = 13,
    kBenchDateMonthZone = 14,
};
// Element slots. The usage bar must directly follow the condition bar, and the three curve graphs
// must follow kBenchGraphs, because both are reached by adding an offset to the first.
enum BenchElement : int32_t {
    kBenchSpeedMinus = 1,
    kBenchSpeedPlus,
    kBenchLoadMinus,
    kBenchLoadPlus,
    kBenchStart,
    kBenchApply,
    kBenchRepair,
    kBenchScrap,
    kBenchExterior,
    kBenchSetup,
    kBenchHall,
    kBenchIgnition,
    kBenchCondition,
    kBenchUsage,
    kBenchGraphs,   // 15..18: waves, revs, consumption, wear
    kBenchDate = 19,
    kBenchSpeedText,
    kBenchLoadText,
    kBenchIgnitionText,
    kBenchRepairText,
    kBenchWearText,
    kBenchEngineText,
};

// Colours of the monitors (our palette's ramps): the screen, its middle
// line, the reference and the running wave, the curves, the step marker.
constexpr uint8_t kScreenInk = 81, kLineInk = 84, kReferenceInk = 62, kRunningInk = 94, kNewInk = 95,
                  kOldInk = 88, kMarkerInk = 78;

// Timer count seen at the last frame. It is reset at build so the time spent loading is not caught
// up.
int32_t g_last_ticks = 0;
// Holds play_sample's result. A zero return leaves the sound marked off, so the next sound(1)
// tries again.
int32_t g_sound_on = 0;
// Buffers the text elements point at. snprintf truncates any text longer than its buffer.
char g_speed_text[16], g_load_text[16], g_ignition_text[16], g_repair_text[40], g_wear_text[40], g_engine_text[64];

// Part 0 means no part. A part whose record is not an engine also counts as none.
bool has_engine() { return g_bench.part >= 1 && g_parts[g_bench.part].kind == kPartEngine; }

// Every way off the bench goes through here.
void leave_bench(int32_t next) { end_screen(next); }

// Converts a box to inclusive corners: x 112 and w 28 give 112..139.
void bench_set_hotspot(int32_t id, const EBL::Box& b, int32_t active) {
    set_hotspot_rect(id, "bench", b.x, b.y, b.x + b.w - 1, b.y + b.h - 1, active);
}

// The element keeps the buffer pointer rather than a copy, so later writes to the buffer show
// after a redraw.
void bench_place_text(int32_t element, int32_t x, int32_t y, int32_t width, const char* text) {
    ScreenElement& e = screen_el(element);
    place_element(e, x, y, 1, 1);
    make_styled_text_element(e, kBenchTextInk, width, 10, kStyleDLeft);
    e.text = text;
}

// Starts only when off and stops only when on, so repeating the same request does nothing.
void sound(int32_t on) {
    if (on && !g_sound_on) g_sound_on = play_sample(kEngineKey, kEngineSlot, kSampleFileRate, 1, kEngineVolume);
    if (!on && g_sound_on) {
        stop_sample(kEngineSlot);
        g_sound_on = 0;
    }
}

// Load is a float and is shown truncated to a whole number.
void show_figures() {
    const EngineBench& b = g_bench;
    std::snprintf(g_speed_text, sizeof g_speed_text, "%d", b.speed);
    std::snprintf(g_load_text, sizeof g_load_text, "%d", static_cast<int32_t>(b.load));
    std::snprintf(g_ignition_text, sizeof g_ignition_text, "%d", b.ignition);
    for (int32_t e : {kBenchSpeedText, kBenchLoadText, kBenchIgnitionText}) mark_element_dirty(screen_el(e));
}

// Condition on its scale, usage as a bar, the wear and the repair's cost.
void show_engine_state() {
    const EngineBench& b = g_bench;
    const bool engine = has_engine();
    const PartRecord& p = g_parts[engine ? b.part : 0];
    // Condition 0..100 is scaled by 1000 into the gauge's 0..100000 range: 73.5 gives 73500.
    screen_el(kBenchCondition).value = engine ? std::clamp(static_cast<int32_t>(b.condition * 1000), 0, 100000) : 0;
    // Usage is distance over life distance, worked out in 64 bits so the product cannot overflow:
    // 3000 of 12000 gives 25000. Past its life it caps at 100000, and a zero life shows full. With
    // no engine, record 0 is never read here.
    screen_el(kBenchUsage).value =
        engine && p.life_distance > 0
            ? static_cast<int32_t>(std::min<int64_t>(100000, int64_t{p.distance} * 100000 / p.life_distance))
            : (engine ? 100000 : 0);
    mark_element_dirty(screen_el(kBenchCondition));
    mark_element_dirty(screen_el(kBenchUsage));
    if (engine) {
        // Wear is 100 minus the truncated condition: 73.5 becomes 73, which shows "Wear: 27 %".
        std::snprintf(g_wear_text, sizeof g_wear_text, "Wear: %d %%", 100 - static_cast<int32_t>(b.condition));
        char money[24];
        format_money(money, compute_repair_cost(b.part));
        std::snprintf(g_repair_text, sizeof g_repair_text, "Repair: %s", money);
        std::snprintf(g_engine_text, sizeof g_engine_text, "Car %d: %s", b.car, p.name);
    } else {
        // With no engine, the wear and repair texts are blanked.
        std::snprintf(g_wear_text, sizeof g_wear_text, "%s", "");
        std::snprintf(g_repair_text, sizeof g_repair_text, "%s", "");
        std::snprintf(g_engine_text, sizeof g_engine_text, "Car %d: no engine", b.car);
    }
    for (int32_t e : {kBenchWearText, kBenchRepairText, kBenchEngineText}) mark_element_dirty(screen_el(e));
}

// Coordinates are relative to the graph's top-left corner, with y growing down. Points outside the
// box are dropped.
void plot(const EBL::Box& g, int32_t x, int32_t y, uint8_t ink) {
    if (x < 0 || x >= g.w || y < 0 || y >= g.h) return;
    g_work_buffer[(g.y + y) * kScreenWidth + g.x + x] = ink;
}

void clear_graph(const EBL::Box& g) {
    for (int32_t y = 0; y < g.h; ++y) std::fill_n(g_work_buffer + (g.y + y) * kScreenWidth + g.x, g.w, kScreenInk);
}

// The two waves, each point at its phase's place round the 132 points.
void draw_waves() {
    const EBL::Box& g = EBL::kWaveGraph;
    const EngineBench& b = g_bench;
    clear_graph(g);
    // Positive wave values are drawn above the dotted middle line.
    const int32_t mid = g.h / 2;
    for (int32_t x = 0; x < g.w; x += 2) plot(g, x, mid, kLineInk);
    for (int32_t i = 0; i < kBenchWavePoints; ++i) {
        // Each wave is a ring read from its own start index. floored_mod keeps the index in range
        // even for a negative start. The running wave is plotted second, so it lies on top where
        // the two meet.
        plot(g, i, mid - b.waves[1][floored_mod(b.reference_start + i, kBenchWavePoints)], kReferenceInk);
        plot(g, i, mid - b.waves[0][floored_mod(b.running_start + i, kBenchWavePoints)], kRunningInk);
    }
    mark_element_dirty(screen_el(kBenchGraphs));
}

// Each curve graph: the new curve up to the graph step, the previous one
// beyond it, the marker at step + 3.
void draw_curves() {
    const EngineBench& b = g_bench;
    const EBL::Box* graphs[3] = {&EBL::kRevsGraph, &EBL::kConsumptionGraph, &EBL::kWearGraph};
    for (int32_t k = 0; k < 3; ++k) {
        const EBL::Box& g = *graphs[k];
        clear_graph(g);
        // The wear graph's baseline is its middle, so its values can go both ways. The other two
        // sit 2 px above the bottom.
        const int32_t base = k == 2 ? g.h / 2 : g.h - 2;
        for (int32_t x = 0; x < g.w; x += 2) plot(g, x, base, kLineInk);
        // Only while countdown is 1 is a curve split into a new part and an old part; otherwise
        // the whole new curve is shown.
        const bool drawing = b.countdown == 1;
        for (int32_t i = 0; i < kBenchCurvePoints; ++i) {
            const bool fresh = !drawing || i <= b.graph_step;
            const int32_t v = fresh ? b.curves[k][i] : b.previous[k][i];
            plot(g, i, base - v, fresh ? kNewInk : kOldInk);
            // Curves are two pixels thick.
            plot(g, i, base - v - 1, fresh ? kNewInk : kOldInk);
        }
        if (drawing)
            for (int32_t y = 0; y < g.h; y += 2) plot(g, b.graph_step + 3, y, kMarkerInk);
        // The wave graph is kBenchGraphs, so curve k is at offset k + 1.
        mark_element_dirty(screen_el(kBenchGraphs + 1 + k));
    }
}

void set_running(int32_t on) {
    // Without an engine, a start request becomes a stop. The start button's frame is then set from
    // the model's flag, not from the request.
    if (on && !has_engine()) on = 0;
    set_bench_running(on);
    // Frame 2 is on and frame 1 is off, the same test on_engine_test_click uses for the start
    // zone.
    set_element_frame(screen_el(kBenchStart), g_bench.running ? 2 : 1);
    // No time passes while the engine runs.
    set_date_zones_active(screen_el(kBenchDate), g_bench.running ? 0 : 1);
    sound(g_bench.running);
    plat::trace("bench", "running %d", g_bench.running);
}

// Stops the engine and its sound before the message box, then leaves for the hall.
void wrecked() {
    set_running(0);
    show_message_box("The engine is wrecked !", "", "");
    leave_bench(kBenchBackToHall);
}

void repair_engine() {
    if (!has_engine()) return;
    // At full condition the player gets a message and no offer.
    if (g_parts[g_bench.part].condition >= 100) {
        show_message_box("Not necessary.", "This part is as good as new.", "");
        return;
    }
    // The engine is stopped before the offer is shown. If the player declines, the bench stays
    // open with the engine off.
    set_running(0);
    const EngineRepairOffer offer = compute_engine_repair_offer(g_bench.part);
    char share[48];
    format_repair_share(offer, share, sizeof share);
    // The supplier's budget is spent only when the player takes the offer.
    if (show_message_box("Repair takes", "about 1 month.", share) == 0) return;
    send_engine_for_repair(g_bench.part, offer);
    leave_bench(kBenchBackToHall);
}

void on_ignition(const ScreenElement& e) {
    EngineBench& b = g_bench;
    // Turns the knob's x back into an ignition value: x 130 gives (130 - 96) / 2 = 17, clamped to
    // 0..kBenchIgnitionMax. This is the inverse of the placement in draw_engine_bench_screen.
    b.ignition = std::clamp((e.x - EBL::kIgnitionMinX) / EBL::kIgnitionStep, 0, kBenchIgnitionMax);
    // param[2] of 1 is taken as the knob still being held. run_engine_bench_frame watches the same
    // word for the release.
    const bool held = e.param[2] == 1;
    compute_bench_curves();
    if (b.running) {
        // While held, countdown -1 holds back the redraw. A release restarts it from graph step 1.
        b.countdown = held ? -1 : kBenchRedrawCountdown;
        if (!held) b.graph_step = 1;
    } else {
        // When stopped, the new curves also become the previous ones, and the graphs are drawn
        // whole at once.
        for (int32_t k = 0; k < 3; ++k) std::copy(b.curves[k], b.curves[k] + kBenchCurvePoints, b.previous[k]);
        draw_curves();
    }
    show_figures();
}

void on_bench_element_click(ScreenElement* element, int32_t /*action*/) {
    // The action is ignored; the element's value serves as the zone id.
    if (element != nullptr) on_engine_test_click(element, element->value);
}

void build_button(int32_t element, int32_t id, const EBL::Box& box, uint32_t sprites) {
    ScreenElement& e = screen_el(element);
    load_sprite_set(e, sprites, 0);
    place_element(e, box.x, box.y, 1, 1);
    make_push_button(e, id);
    bench_set_hotspot(id, box, 1);
}

} // namespace

// Order matters here. The slots are reset and the picture loaded first, then every element is
// built and the texts filled. The background is saved before the graphs are painted into the work
// buffer.
void draw_engine_bench_screen(uint32_t picture) {
    show_busy_cursor();
    load_sprite_set(g_font_b, rsc::font_b_glyphs, 0);
    load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
    unpack_font_glyphs();
    // Every slot starts inert, so no slot keeps a role from an earlier screen.
    for (int32_t i = 1; i <= kBenchElements; ++i) make_click_area(screen_el(i), kInert);
    set_hotspots_active(0, 1, kBenchHotspots);
    load_picture(g_work_buffer, kMainResourceFile, picture);
    build_button(kBenchSpeedMinus, kBenchSpeedMinusZone, EBL::kSpeedMinus, rsc::bench_btn_minus);
    build_button(kBenchSpeedPlus, kBenchSpeedPlusZone, EBL::kSpeedPlus, rsc::bench_btn_plus);
    build_button(kBenchLoadMinus, kBenchLoadMinusZone, EBL::kLoadMinus, rsc::bench_btn_minus);
    build_button(kBenchLoadPlus, kBenchLoadPlusZone, EBL::kLoadPlus, rsc::bench_btn_plus);
    build_button(kBenchApply, kBenchApplyZone, EBL::kApply, rsc::bench_btn_apply);
    build_button(kBenchRepair, kBenchRepairZone, EBL::kRepair, rsc::bench_btn_repair);
    build_button(kBenchScrap, kBenchScrapZone, EBL::kScrap, rsc::bench_btn_scrap);
    build_button(kBenchExterior, kBenchExteriorZone, EBL::kExterior, rsc::bench_btn_exterior);
    build_button(kBenchSetup, kBenchSetupZone, EBL::kSetup, rsc::bench_btn_setup);
    build_button(kBenchHall, kBenchHallZone, EBL::kHall, rsc::bench_btn_hall);
    {
        ScreenElement& e = screen_el(kBenchStart);
        load_sprite_set(e, rsc::bench_btn_start, 0);
        place_element(e, EBL::kStart.x, EBL::kStart.y, 1, 1);
        // Toggling switches the button between frame 1 and frame 2, which decides start or stop on
        // a click.
        make_toggle_button(e, kBenchStartZone);
        bench_set_hotspot(kBenchStartZone, EBL::kStart, 1);
    }
    {
        ScreenElement& e = screen_el(kBenchIgnition);
        load_sprite_set(e, rsc::bench_knob, 0);
        // The knob starts at the current ignition: ignition 10 gives x 116.
        const int32_t x = EBL::kIgnitionMinX + g_bench.ignition * EBL::kIgnitionStep;
        place_element(e, x, EBL::kIgnitionY, 1, 1);
        // The slider's x range is 96 up to 96 + 2 × kBenchIgnitionMax, matching the clamp in
        // on_ignition.
        make_horizontal_slider(e, kBenchIgnitionZone, EBL::kIgnitionMinX,
                               EBL::kIgnitionMinX + kBenchIgnitionMax * EBL::kIgnitionStep);
        e.param[7] = kSliderExtraDispatch;   // the release reports too
        e.opaque = 0;
        // The hotspot starts at the knob's position and has the knob's size.
        bench_set_hotspot(kBenchIgnitionZone, {x, EBL::kIgnitionY, EBL::kKnobW, EBL::kKnobH}, 1);
    }
    for (int32_t k = 0; k < 2; ++k) {
        const EBL::Box& b = k == 0 ? EBL::kConditionBar : EBL::kUsageBar;
        ScreenElement& e = screen_el(kBenchCondition + k);
        load_sprite_set(e, rsc::bench_bar, 0);
        place_element(e, b.x, b.y, 1, 1);
        // Both gauges start empty; show_engine_state sets their values.
        make_bar_gauge_display(e, 0, 0, 0);
    }
    const EBL::Box* graphs[4] = {&EBL::kWaveGraph, &EBL::kRevsGraph, &EBL::kConsumptionGraph, &EBL::kWearGraph};
    for (int32_t k = 0; k < 4; ++k)
        make_present_only_element(screen_el(kBenchGraphs + k), graphs[k]->x, graphs[k]->y, graphs[k]->w, graphs[k]->h);
    bench_place_text(kBenchSpeedText, EBL::kValueX + 4, EBL::kSpeedMinus.y + 6, EBL::kValueW - 8, g_speed_text);
    bench_place_text(kBenchLoadText, EBL::kValueX + 4, EBL::kLoadMinus.y + 6, EBL::kValueW - 8, g_load_text);
    // The ignition figure sits 8 px right of the knob's furthest position.
    bench_place_text(kBenchIgnitionText, EBL::kIgnitionMinX + kBenchIgnitionMax * EBL::kIgnitionStep + EBL::kKnobW + 8,
               EBL::kIgnitionY + 3, 40, g_ignition_text);
    bench_place_text(kBenchRepairText, EBL::kRepairTextX, EBL::kRepairTextY, 190, g_repair_text);
    bench_place_text(kBenchWearText, EBL::kWearTextX, EBL::kWearTextY, 180, g_wear_text);
    bench_place_text(kBenchEngineText, EBL::kEngineNameX, EBL::kEngineNameY, 280, g_engine_text);
    ScreenElement& date = screen_el(kBenchDate);
    place_element(date, EBL::kDateX, EBL::kDateY, 1, 1);
    // The date's day and month zones are handled in on_engine_test_click, which re-reads g_date.
    make_date_advance_text(date, EBL::kDateW, 8, 6, kBenchDateDayZone, kBenchDateMonthZone);
    set_element_date(date, g_date);
    show_figures();
    show_engine_state();
    save_screen_background();
    draw_waves();
    draw_curves();
}

void on_engine_test_click(ScreenElement* element, int32_t id) {
    EngineBench& b = g_bench;
    switch (id) {
    case kBenchExteriorZone: leave_bench(kBenchExteriorView); break;
    case kBenchSetupZone: leave_bench(kCarSetup); break;
    case kBenchHallZone: leave_bench(kBenchBackToHall); break;
    // A start click turns the engine on only if the toggle now shows frame 2; a null element means
    // stop.
    case kBenchStartZone: set_running(element != nullptr && element->frame == 2); break;
    case kBenchRepairZone: repair_engine(); break;
    case kBenchScrapZone:
        // Scrapping removes the part record and clears the part, so has_engine is false
        // afterwards.
        if (!has_engine()) break;
        set_running(0);
        plat::trace("bench", "engine %d scrapped", b.part);
        remove_part_record(b.part);
        b.part = 0;
        leave_bench(kBenchBackToHall);
        break;
    case kBenchApplyZone: apply_engine_bench(); break;
    case kBenchLoadMinusZone:
    case kBenchLoadPlusZone:
    case kBenchSpeedPlusZone:
    case kBenchSpeedMinusZone:
        // Speed and load move only while the engine runs, one whole step at a time within their
        // limits. The waves are then recomputed.
        if (!b.running) break;
        if (id == kBenchLoadMinusZone && b.load > kBenchLoadMin) b.load -= 1.0f;
        if (id == kBenchLoadPlusZone && b.load < kBenchLoadMax) b.load += 1.0f;
        if (id == kBenchSpeedPlusZone && b.speed < kBenchSpeedMax) ++b.speed;
        if (id == kBenchSpeedMinusZone && b.speed > kBenchSpeedMin) --b.speed;
        compute_bench_waves();
        show_figures();
        break;
    case kBenchIgnitionZone:
        if (element != nullptr) on_ignition(*element);
        break;
    case kBenchDateDayZone:
    // Day and month clicks refresh the date element from g_date.
    case kBenchDateMonthZone: set_element_date(screen_el(kBenchDate), g_date); break;
    default: break;
    }
}

void run_engine_bench_frame() {
    EngineBench& b = g_bench;
    // Ticks since the last frame, clamped to 0..25. A timer that went backwards counts as 0.
    int32_t ticks = std::clamp(g_anim_ticks - g_last_ticks, 0, kMaxCatchUp);
    g_last_ticks = g_anim_ticks;
    // g_last_ticks is updated even while stopped, so pressing start does not catch up the time the
    // engine stood.
    if (!b.running) return;
    // The model runs at the timer's 100 Hz, whatever the frames.
    bool curves = false;
    // The loop ends early if the model stops running in the middle of it.
    for (int32_t t = 0; t < ticks && b.running; ++t) {
        if (step_engine_bench() == BenchEnd::wrecked) {
            // wrecked leaves the bench, so nothing more is drawn.
            wrecked();
            return;
        }
        if (b.countdown == -1 && screen_el(kBenchIgnition).param[2] == 0) {   // the marker let go
            b.countdown = kBenchRedrawCountdown;
            b.graph_step = 1;
        }
        // The call comes before the ||, so the graphs step on every tick even after a redraw is
        // already due.
        curves = step_bench_graphs(b.ticks) != 0 || curves;
    }
    draw_waves();
    if (curves) draw_curves();
    // The engine state is refreshed when b.ticks mod kBenchWearSteps is below the ticks stepped
    // this frame. With 50 and 3 ticks, b.ticks 101 gives 1 < 3. It is also refreshed when a frame
    // made up a whole interval.
    if (b.ticks % kBenchWearSteps < ticks || ticks >= kBenchWearSteps) show_engine_state();
}

void close_engine_bench_screen() {
    // The sound is stopped before its sample is unloaded. Then the fonts loaded at draw time are
    // freed.
    sound(0);
    unload_sample(kEngineSlot);
    free_element_frames(g_font_b, kFixedFontGlyphs);
    free_element_frames(g_font_d_source, kCodedFontGlyphs);
    free_element_frames(g_font_d, kCodedFontGlyphs);
    free_all_screen_element_frames();
}

namespace {

// The picture chosen in run_engine_test_bench and drawn by build_engine_bench.
uint32_t g_bench_picture = 0;

// The palette is black while the screen is drawn and presented, then fades in. g_last_ticks is set
// last, so the loading time is not stepped.
void build_engine_bench() {
    g_sound_on = 0;
    load_sample(kEngineSlot, kMainResourceFile, rsc::race_engine_loop);
    set_black_palette();
    load_palette(g_current_palette, kMainResourceFile, rsc::common_office_palette);
    draw_engine_bench_screen(g_bench_picture);
    redraw_all_dirty_elements(kBenchElements);
    present_screen();
    show_normal_cursor();
    redraw_mouse_cursor();
    fade_in_palette(kScreenFadeStep);
    g_last_ticks = g_anim_ticks;
}

void step_engine_bench() {
    // Skipped once the screen has ended, so no model step follows a leave.
    if (!g_screen_done) run_engine_bench_frame();
}

void leave_bench_to_hall() { leave_bench(kBenchBackToHall); }

void close_engine_bench() {
    // The palette fades out before the frames and samples are freed.
    fade_out_palette(kScreenFadeStep);
    close_engine_bench_screen();
}

} // namespace

int32_t run_engine_test_bench(uint32_t picture, int32_t car) {
    g_bench_picture = picture;
    // Prepares g_bench for the car before the runner builds the screen.
    open_engine_bench(car);
    ScreenRun run;
    run.name = "engine_bench";
    run.code = kEngineBenchScreen;
    run.elements = kBenchElements;
    run.zones = kBenchHotspots;
    run.build = build_engine_bench;
    run.after_input = step_engine_bench;
    run.close = close_engine_bench;
    // The site's navigation bar is not on the bench's picture (its date and
    // buttons lie where the bar would): its zones are not tested, or a press
    // there would reach the bench's handler as the bar button's number.
    run.location_zones = 0;
    // The right mouse button leaves for the hall.
    run.right_button = leave_bench_to_hall;
    run.on_click = on_bench_element_click;
    const int32_t next = run_screen(run);
    plat::trace("bench", "leave to %d", next);
    return next;
}

// Clears every file-level word the bench keeps between runs.
void reset_engine_bench_screen_words() {
    reset_to_zero(g_bench_picture);
    reset_to_zero(g_engine_text);
    reset_to_zero(g_ignition_text);
    reset_to_zero(g_last_ticks);
    reset_to_zero(g_load_text);
    reset_to_zero(g_repair_text);
    reset_to_zero(g_sound_on);
    reset_to_zero(g_speed_text);
    reset_to_zero(g_wear_text);
}
