/*
 * Holds the drawing resources shared by the sponsor screens, which are fonts, the counter symbol,
 * mood faces, the area-class grounds and the area mask. It also provides helpers that stamp these
 * into the work buffer or set up screen elements and hotspots. load_sponsor_kit must run before
 * faces, stars or grounds are stamped, and free_sponsor_kit releases them. Logos are loaded and
 * freed around each single stamp through one scratch element. The area mask is loaded separately
 * by load_area_mask, and pick_areas does nothing while it is absent.
 */
#include "office/sponsor_screen_kit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "content/resources.h"
#include "engine/element_behaviours.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_paint.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/element_sprites.h"
#include "engine/hotspots.h"
#include "engine/pictures.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "engine/fonts.h"
#include "engine/text.h"
#include "office/advert_areas.h"
#include "office/office_text.h"
#include "screens/hub_runner.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

namespace {

namespace SK = sponsor_layout;

// One byte per pixel of a 640 by 480 screen.
constexpr size_t kMaskBytes = 640 * 480;

// Holds one logo for the length of one stamp.
ScreenElement g_logo_scratch;
ScreenElement g_faces;
// The grounds of the five area classes, each as large as its class.
ScreenElement g_grounds[kAreaClasses + 1];
// Null until load_area_mask runs and again after free_area_mask.
std::unique_ptr<uint8_t[]> g_mask;
// The class of area 0..56 (0 none), for the offer screens' counter box.
uint8_t g_class_of_area[SK::kAreas + 1] = {};

void free_frames(ScreenElement& e) { free_element_frames(e, kMaxElementFrames); }

// The catalogue's entry for an area class 1..5: the classes' entries follow
// the first one's at equal steps.
uint32_t area_class_entry(uint32_t first, int32_t area_class) {
    // For class 3 this gives first + 2 * kStep; classes outside 1..5 are clamped to 1 or 5.
    constexpr uint32_t kStep = rsc::advert_area_highlight_2 - rsc::advert_area_highlight_1;
    static_assert(rsc::advert_area_ground_2 - rsc::advert_area_ground_1 == kStep);
    static_assert(rsc::advert_area_highlight_5 - rsc::advert_area_highlight_1 == 4 * kStep);
    static_assert(rsc::advert_area_ground_5 - rsc::advert_area_ground_1 == 4 * kStep);
    return first + static_cast<uint32_t>(std::clamp(area_class, 1, kAreaClasses) - 1) * kStep;
}

} // namespace

void load_sponsor_kit() {
    load_office_fonts();
    // The counter symbol is freed first, so that loading the kit again replaces its frames.
    free_frames(g_counter_symbol);
    load_sprite_set(g_counter_symbol, rsc::sponsor_counter_symbol, 0);
    load_sprite_set(g_faces, rsc::sponsor_faces, 0);
    // Index 0 of g_grounds is left unloaded; classes run from 1 to 5.
    for (int32_t c = 1; c <= kAreaClasses; ++c) load_sprite_set(g_grounds[c], area_class_entry(rsc::advert_area_ground_1, c), 0);
    // Shifted by one so that the index is the area number; entry 0 stays 0.
    for (int32_t a = 1; a <= SK::kAreas; ++a) g_class_of_area[a] = SK::kAreaClass[a - 1];
}

void free_sponsor_kit() {
    free_office_fonts();
    free_frames(g_counter_symbol);
    free_frames(g_faces);
    for (ScreenElement& ground : g_grounds) free_frames(ground);
    free_frames(g_logo_scratch);
}

void stamp_sponsor_logo(int32_t offset, int32_t x, int32_t y) {
    // An offset of 0 or below means there is no logo, so nothing is drawn.
    if (offset <= 0) return;
    free_frames(g_logo_scratch);
    load_sprite_set(g_logo_scratch, static_cast<uint32_t>(offset), 0);
    stamp_sprite(g_work_buffer, g_logo_scratch, x, y, 1);
    free_frames(g_logo_scratch);
}

void stamp_sponsor_face(int32_t x, int32_t y, int32_t mood) {
    // Mood is clamped to the face frames 1..5.
    stamp_sprite(g_work_buffer, g_faces, x, y, std::clamp(mood, 1, 5));
}

void stamp_sponsor_stars(int32_t x, int32_t y, int32_t n) {
    // At most five stars, kStarStep pixels apart; a count of 0 or below draws none.
    for (int32_t i = 0; i < std::clamp(n, 0, 5); ++i)
        stamp_sprite(g_work_buffer, g_counter_symbol, x + kStarStep * i, y, 1);
}

void fill_sponsor_box(int32_t x, int32_t y, int32_t w, int32_t h, uint8_t colour) {
    fill_area(g_work_buffer, {x, y, w, h}, colour);
}

void draw_sponsor_bar(const SK::Box& box, int32_t ratio, uint8_t colour) {
    // The whole box is first filled with colour 4, then the filled part is drawn: a width of 80 at
    // ratio 25 000 gives 20 pixels. The 64-bit product cannot overflow.
    fill_sponsor_box(box.x, box.y, box.w, box.h, 4);
    const int32_t w = static_cast<int32_t>(int64_t{box.w} * std::clamp(ratio, 0, 100'000) / 100'000);
    if (w > 0) fill_sponsor_box(box.x, box.y, w, box.h, colour);
}

void draw_sponsor_text(int32_t colour, int32_t x, int32_t y, const char* text) { draw_office_text(colour, x, y, text); }
void draw_sponsor_name(int32_t colour, int32_t x, int32_t y, int32_t width, const char* name) {
    char shown[64];
    // Copied into a 64-byte buffer, so longer names are cut at 63 characters, then trimmed to the
    // width by fit_words.
    std::snprintf(shown, sizeof shown, "%s", name);
    fit_words(shown, width, g_font_d_widths);
    draw_sponsor_text(colour, x, y, shown);
}

void draw_sponsor_text_right(int32_t colour, int32_t right_x, int32_t y, const char* text) {
    draw_office_text_right(colour, right_x, y, text);
}
void draw_sponsor_money_right(int32_t colour, int32_t right_x, int32_t y, int64_t value) {
    draw_office_money_right(colour, right_x, y, value);
}

void draw_advert_areas() {
    for (int32_t a = 1; a <= SK::kAreas; ++a) {
        const int32_t state = advert_area_state(a);
        // Free areas are skipped; a taken area gets its class ground and then the sponsor's logo
        // for that area.
        if (state == kAreaFree) continue;
        const SK::Box b = SK::kAreaBoxes[a];
        stamp_sprite(g_work_buffer, g_grounds[SK::kAreaClass[a - 1]], b.x, b.y, 1);
        const int32_t s = advert_area_sponsor(a);
        // A sponsor outside 1..kSponsorCount leaves only the ground.
        if (s >= 1 && s <= kSponsorCount) stamp_sponsor_logo(g_sponsors[s].area_logo_pictures[a - 1], b.x, b.y);
    }
}

void make_area_highlights(const SK::Box* class_box) {
    for (int32_t a = 1; a <= SK::kAreas; ++a) {
        // One highlight element per area, starting at kFirstHighlightElement.
        ScreenElement& e = g_screen_elements[kFirstHighlightElement + a - 1];
        load_sprite_set(e, area_class_entry(rsc::advert_area_highlight_1, SK::kAreaClass[a - 1]), 0);
        make_highlight_image(e, SK::pick_colour(a));
        place_element(e, SK::kAreaBoxes[a].x, SK::kAreaBoxes[a].y, 1, 0);
    }
    ScreenElement& box = g_screen_elements[kAreaClassElement];
    if (class_box != nullptr) {
        // Sized before it is placed: the rectangle it restores before each
        // drawing is the one placed (placed at no size, it restored nothing
        // and the stars of an area clicked stayed).
        make_counter_box(box, 0);
        place_element(box, class_box->x, class_box->y, 1, 1);
    } else {
        // With no class box, the element becomes an inert click area.
        make_click_area(box, 255);
    }
}

void load_area_mask() {
    g_mask = std::make_unique<uint8_t[]>(kMaskBytes);
    load_picture(g_mask.get(), kMainResourceFile, rsc::advert_area_mask, kMaskBytes);
}

void free_area_mask() { g_mask.reset(); }

void pick_areas(void (*handler)(ScreenElement*, int32_t), bool offer) {
    if (!g_mask) return;
    // The offer version also receives the class of each area.
    if (offer) pick_advert_area_in_offer(g_mask.get(), kMaskBytes, g_class_of_area, sizeof g_class_of_area, handler);
    else pick_advert_area(g_mask.get(), kMaskBytes, handler);
}

void set_sponsor_hotspot(int32_t id, const SK::Rect& r, int32_t active) {
    // The rectangle is inclusive and is registered under the "sponsors" name.
    set_hotspot_rect(id, "sponsors", r.x1, r.y1, r.x2, r.y2, active);
}

void load_sponsor_control(int32_t element, uint32_t sprites, int32_t x, int32_t y) {
    ScreenElement& e = g_screen_elements[element];
    load_sprite_set(e, sprites, 0);
    place_element(e, x, y, 1, 1);
}

void show_switch_button(int32_t element, int32_t id, bool live) {
    ScreenElement& e = g_screen_elements[element];
    e.hidden = 0;
    e.dirty = 1;
    // A live button that is already a push button with this id is left untouched, with its frame
    // as it stands. Otherwise a live button gets frame 1 and a dead one becomes a static image at
    // frame 3.
    if (live && element_has_behaviour(e, kBehaviourPushButton) && e.value == id) return;
    if (live) make_push_button(e, id);
    else make_static_image(e);
    e.frame = live ? 1 : 3;
}

void show_sponsor_sprite(int32_t element, uint32_t offset, int32_t x, int32_t y, int32_t frame) {
    ScreenElement& e = g_screen_elements[element];
    // The old frames are freed first, so each call replaces the sprite.
    free_element_frames(e, kMaxElementFrames);
    load_sprite_set(e, offset, 0);
    make_static_image(e);
    place_element(e, x, y, frame, 1);
}

// Hiding turns the element into an inert click area with value 255.
void hide_sponsor_element(int32_t element) { make_click_area(g_screen_elements[element], 255); }

void reset_sponsor_screen_kit_words() {
    reset_to_zero(g_class_of_area);
    // Resetting g_mask also frees the mask buffer.
    reset_to_zero(g_mask);
}

void give_leave_click(ScreenElement& e) {
    constexpr int32_t kLeaveClickSample = 2, kLeaveClickRate = 22'222;
    // Sets the element's click sound to the leave click sample and rate, at kClickVolume.
    set_element_click_sound(e, kLeaveClickSample, kLeaveClickRate, 0, kClickVolume);
}
