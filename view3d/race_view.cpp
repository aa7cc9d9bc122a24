/*
 * Draws the race view. Each frame, render_race_view places the chosen camera (car-bound forward or
 * backward, overhead, or a TV camera aimed at the car within its limits and optionally zoomed),
 * paints the sky backdrop for that heading and pitch, renders the scene into the shared colour and
 * depth maps, remaps the colours to the screen palette, then adds player markers and text.
 * resize_race_view must run first: it allocates those maps, publishes their pixels and reselects
 * the camera so its aspect ratio fits. place_car_actor_3d sets each car's matrix from the track
 * path. The drawn camera matrix is kept so count_car_pixels can redraw one car from the same
 * viewpoint.
 */
#include "view3d/race_view.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/game_link.h"
#include "kit3d/preview_palette.h"
#include "kit3d/render.h"
#include "kit3d/text.h"
#include "kit3d/view_setup.h"
#include "view3d/race_camera.h"
#include "view3d/race_scene.h"
#include "world/race_view_words.h"
#include "world/world_tables.h"
#include "engine/state_reset.h"

// 0, 1 or 2; this value also indexes the skies and the sky mode table.
int32_t g_view_mode = 0;
int32_t g_view_width = 480, g_view_height = 294;
// The screen row where the view starts: 32 for a full-height view, 102 otherwise.
int32_t g_view_screen_row = 32;
// The far distance in metres given to the camera: 50 + 100 × the setting.
int32_t g_view_distance = 450;
// At 1, TV cameras ignore their limits and a zooming camera may move closer; the overhead camera
// resets it to 0.
int32_t g_zoom_switch = 0;
int32_t g_background_colour = 0;
k3d::Actor* g_current_camera = nullptr;
char g_view_message[64] = "";
// Frames left to show the message and the overlay lines; draw_overlays counts each down once per
// drawn frame.
int32_t g_view_message_frames = 0;
int32_t g_overlay_frames = 0;
char g_view_corner_text[32] = "";
k3d::RenderCounts g_view_render_counts;

namespace {

constexpr double kPi = 3.14159265358979323846;
// Metres that the car is lifted above its path point.
constexpr float kRaise = 0.5f;
// Metres over which a car eases to or from its pit-box offset.
constexpr float kPitEasing = 7.0f;
// The backward car camera's height above the car.
constexpr float kCameraRaise = 0.7f;
constexpr k3d::Angle kHalfTurn = 32768;
// About 10 degrees in 16-bit turns (1820 × 360 / 65536); the backward camera's sky looks this far
// up.
constexpr k3d::Angle kLookUp = 1820;
constexpr uint8_t kMarkerColour = 95, kMarkerEdge = 16;   // bright yellow, near black
// Pit box side per track 1..17 (metres; the sign is the side of the lane).
constexpr float kPitBoxSide[18] = {0,   4.0f, 4.5f, 4.5f, 4.5f, 7.0f, 4.0f, 4.0f, -3.0f, -4.0f,
                                   10.0f, 4.0f, 5.0f, 4.5f, 4.0f, -5.0f, 4.0f, 5.0f};

// Sky pixels per degree of pitch, and the last sky row a view may start at, for each view mode.
struct SkyMode {
    float pixels_per_degree;
    int32_t last_row;
};
constexpr SkyMode kSkyModeTable[kSkyModes] = {{6.0f, 199}, {3.0f, 99}, {1.5f, 49}};

RaceScene& VS = g_race_scene;

// The scene colour -> screen colour table and the palette it was made for.
bool s_remap_on = false;
// Maps each scene index to the nearest screen-palette index; valid only while s_remap_on is set.
uint8_t s_remap[256];
// The palette the table was built for, with 6-bit components.
uint8_t s_remap_palette[768];

// Markers are drawn after the remap, so their colours are mapped here by hand.
uint8_t view_colour(uint8_t c) { return s_remap_on ? s_remap[c] : c; }

// The camera matrix the last frame was drawn with (a zoomed TV camera moves
// back afterwards) and the maps a car is drawn alone into to count it.
k3d::Matrix34 s_drawn_camera = k3d::identity_matrix();
std::unique_ptr<k3d::PixelMap> s_alone_colour, s_alone_depth;

k3d::Vec3 path_point(const PathPoint& p) {
    // 16.16 fixed-point path coordinates to metres, with the axes swapped: the path's z becomes
    // height and its y the negated depth.
    return {p.x / 65536.0f, p.z / 65536.0f, -p.y / 65536.0f};
}
k3d::Vec3 pit_point(const PitLanePoint& p) {
    return {p.x / 65536.0f, p.z / 65536.0f, -p.y / 65536.0f};
}

// Radians to 16-bit turns, π giving 32768.
k3d::Angle angle_of(double radians) { return static_cast<k3d::Angle>(static_cast<int32_t>(radians * 32768.0 / kPi)); }

// A direction pointing downward (negative y) gives a positive pitch.
k3d::Angle pitch_of(k3d::Vec3 d) { return angle_of(std::atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z))); }

k3d::Vec3 translation(const k3d::Matrix34& m) { return {m.m[3][0], m.m[3][1], m.m[3][2]}; }

void set_translation(k3d::Matrix34& m, k3d::Vec3 p) {
    m.m[3][0] = p.x;
    m.m[3][1] = p.y;
    m.m[3][2] = p.z;
}

// Smoothstep: 0 at 0, 0.5 at 0.5 and 1 at 1, flat at both ends.
float ease(float t) { return 3 * t * t - 2 * t * t * t; }

// The pit-box offset of a car in the lane, or the offset passed.
float pit_offset(const CarSlot& c, float offset) {
    // Track numbers outside 1..17 use the nearest table entry.
    const float s = kPitBoxSide[std::clamp(VS.track_number, 1, 17)];
    const float box = c.box_mark, d = c.total_distance;
    // Entering the box, the car moves out to the box side over the 7 m before box_mark; at 3.5 m
    // before it, ease gives 0.5 and the offset is half of s.
    if (c.pit_state == PitState::Lane && box - kPitEasing < d && d <= box) return s * (1 - ease((box - d) / kPitEasing));
    if (c.pit_state == PitState::InBox) return s;
    // Leaving mirrors this over the 7 m after box_mark.
    if (c.pit_state == PitState::Leaving && box <= d && d < box + kPitEasing) return s * (1 - ease((d - box) / kPitEasing));
    return offset;
}

void draw_overlays(k3d::PixelMap& pm) {
    const int32_t W = g_view_width, H = g_view_height;
    const k3d::Font font = g_view_mode == 0 ? k3d::Font::large : k3d::Font::small;
    const int32_t h = k3d::font_height(font) + 1;
    auto centred = [&](std::string_view text, int32_t cx, int32_t y) {
        k3d::draw_text(pm, cx - k3d::text_width(font, text) / 2, y, kViewTextColour, font, text);
    };
    if (g_view_message_frames > 0) {
        --g_view_message_frames;
        // The message sits 10 px in and 20 px above the bottom in mode 0, and 5 px in and 10 px
        // above the bottom in the other modes.
        const int32_t key = g_view_mode == 0 ? 1 : 3;
        k3d::draw_text(pm, 10 - 5 * (key > 1), H - (20 - 10 * (key > 2)), kViewTextColour, k3d::Font::large,
                       g_view_message);
    }
    if (g_overlay_frames > 0) {
        --g_overlay_frames;
        // The title, the three-piece line and the gap line take the rows 4, 3 and 2 line heights
        // above the bottom.
        centred(std::string_view(g_overlay_title, strnlen(g_overlay_title, kOverlayText)), W / 2, H - 4 * h);
        // The line in three pieces: split at the first two runs of blanks; the
        // third runs to the end or to a character 21.
        std::string_view line(g_overlay_line, strnlen(g_overlay_line, kOverlayText));
        line = line.substr(0, std::min(line.find('\x15'), line.size()));
        for (int piece = 0; piece < 3 && !line.empty(); ++piece) {
            const size_t lead = line.find_first_not_of(' ');
            if (lead == std::string_view::npos) break;
            line.remove_prefix(lead);
            // Pieces 0 and 1 end at the next blank and the third keeps the rest, centred at
            // W/2-60, W/2 and W/2+60: "A  B  C D" gives "A", "B" and "C D".
            const size_t end = piece < 2 ? std::min(line.find(' '), line.size()) : line.size();
            centred(line.substr(0, end), W / 2 + (piece - 1) * 60, H - 3 * h);
            line.remove_prefix(end);
        }
        centred(std::string_view(g_overlay_gap, strnlen(g_overlay_gap, kOverlayText)), W / 2, H - 2 * h);
    }
    const std::string_view corner(g_view_corner_text, strnlen(g_view_corner_text, sizeof g_view_corner_text));
    // Right-aligned 5 px from the edge on the last line; text of one character or none is not
    // drawn.
    if (corner.size() > 1) k3d::draw_text(pm, W - (k3d::text_width(font, corner) + 5), H - h, kViewTextColour, font, corner);
}

// A yellow arrow with a dark edge pointing down at each of the human
// players' cars in the picture, so that they stand out of the field; the
// cameras on the car draw none.
void mark_player_cars(k3d::PixelMap& pm) {
    const k3d::ViewSetup view = k3d::make_view_setup(*g_current_camera, pm.width, pm.height);
    // Only slots that also have a scene car are checked; cars taken off the scene (no parent) and
    // those with owner_team 0 get no arrow.
    for (int32_t car = 0; car < std::min(g_car_slot_count, kSceneCars); ++car) {
        const k3d::Actor* actor = car_actor(car);
        if (!actor || !actor->parent || g_car_slots[car].owner_team == 0) continue;
        const k3d::Matrix34 w = k3d::world_matrix(*actor);
        // The arrow aims 1.6 m above the car's origin, in camera space, where depth is -p.z.
        const k3d::Vec3 p = k3d::transform_point({w.m[3][0], w.m[3][1] + 1.6f, w.m[3][2]}, view.view);
        const float z = -p.z;
        if (z < view.near_distance || z > view.far_distance) continue;
        const int32_t x = static_cast<int32_t>(view.cx + view.fx * p.x / z);
        const int32_t y = static_cast<int32_t>(view.cy - view.fy * p.y / z);
        // The arrow's size shrinks with distance and is kept between 4 and 10 pixels.
        const int32_t size = std::clamp(static_cast<int32_t>(view.fy * 0.5f / z), 4, 10);
        const uint8_t edge_colour = view_colour(kMarkerEdge), fill_colour = view_colour(kMarkerColour);
        // Row r covers |dx| ≤ size - r + 1, with the middle |dx| ≤ size - r - 1 filled and the
        // rest edge; size 4 gives 7 fill pixels in row 0, and the tip rows are edge only.
        for (int32_t r = -1; r <= size + 1; ++r) {
            const int32_t half = size - r, row = y - size + r;
            if (row < 0 || row >= pm.height) continue;
            for (int32_t dx = -half - 1; dx <= half + 1; ++dx) {
                const int32_t col = x + dx;
                if (col < 0 || col >= pm.width || half < -1) continue;
                const bool edge = r < 0 || r > size || std::abs(dx) > half - 1;
                pm.colour[static_cast<size_t>(row) * pm.width + col] = edge ? edge_colour : fill_colour;
            }
        }
    }
}

} // namespace

void resize_race_view(int32_t width, int32_t height, int32_t mode) {
    g_view_mode = std::clamp(mode, 0, 2);
    g_view_width = std::clamp(width, 1, 480);
    g_view_height = std::clamp(height, 1, 294);
    g_view_screen_row = g_view_height >= 280 ? 32 : 102;
    // Both maps are replaced at the new size, so the published pixel pointer must be reset below.
    VS.colour = k3d::allocate_pixel_map(k3d::pixel_index8, g_view_width, g_view_height);
    VS.depth = k3d::match_depth_map(*VS.colour);
    // Whatever presents the view reads the new map from now on.
    g_game_link.view_pixels = VS.colour->pixels();
    // Reselected so the camera's aspect ratio matches the new size.
    if (VS.built) select_race_camera(g_camera_number);
}

void set_view_screen_palette(const uint8_t* palette) {
    if (palette == nullptr) {
        s_remap_on = false;
        return;
    }
    // A rebuild costs 255 × 255 comparisons, so an unchanged palette keeps the table.
    if (s_remap_on && std::memcmp(palette, s_remap_palette, sizeof s_remap_palette) == 0) return;
    std::memcpy(s_remap_palette, palette, sizeof s_remap_palette);
    s_remap_on = true;
    // Index 0 stays 0 and is never picked for another colour. Every other index goes to the
    // nearest of screen entries 1..255 by squared RGB distance, with the screen palette scaled
    // from 0..63 to 0..255 (32 becomes 129).
    s_remap[0] = 0;
    for (int32_t i = 1; i < 256; ++i) {
        uint8_t rgb[3];
        k3d::preview_palette_rgb(static_cast<uint8_t>(i), rgb);
        int32_t best = 0, best_distance = INT32_MAX;
        for (int32_t j = 1; j < 256; ++j) {
            int32_t d = 0;
            for (int32_t c = 0; c < 3; ++c) {
                const int32_t e = rgb[c] - palette[3 * j + c] * 255 / 63;
                d += e * e;
            }
            // The comparison is strict, so on a tie the lower index wins.
            if (d < best_distance) {
                best_distance = d;
                best = j;
            }
        }
        s_remap[i] = static_cast<uint8_t>(best);
    }
}

void remap_view_colours(k3d::PixelMap& colour) {
    if (!s_remap_on) return;
    for (uint8_t& c : colour.colour) c = s_remap[c];
}

void set_view_distance(int32_t setting) {
    // Settings 1..4 give 150, 250, 350 and 450 m; the current camera takes the new far distance at
    // once.
    g_view_distance = 50 + 100 * std::clamp(setting, 1, 4);
    if (g_current_camera) g_current_camera->camera.far_distance = static_cast<float>(g_view_distance);
}

bool select_race_camera(int32_t number) {
    // Cleared first, so a failed selection leaves no camera and the next render tries again.
    g_current_camera = nullptr;
    if (!VS.track_actor) return false;
    char name[16];
    // Numbers 0 and below use Camera01, numbers above 99 use Camera99; a missing actor falls back
    // to Camera02 and camera number 2.
    std::snprintf(name, sizeof name, "Camera%02d", number <= 0 ? 1 : std::min(number, 99));
    k3d::Actor* cam = k3d::search_actor(*VS.track_actor, name);
    if (!cam) {
        cam = k3d::search_actor(*VS.track_actor, "Camera02");
        number = 2;
    }
    if (!cam) return false;
    // The overhead camera reuses Camera01 but is turned to look straight down, keeping its
    // position.
    if (number == 0) {
        // Look down: rows (1, 0, 0), (0, 0, -1), (0, 1, 0).
        const k3d::Vec3 keep = translation(cam->t);
        cam->t = k3d::Matrix34{{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {keep.x, keep.y, keep.z}}};
    }
    cam->camera.type = k3d::camera_perspective;
    cam->camera.near_distance = 0.5f;
    cam->camera.far_distance = static_cast<float>(g_view_distance);
    cam->camera.aspect = static_cast<float>(g_view_width) / static_cast<float>(g_view_height);
    g_current_camera = cam;
    // -1 and 0 are kept as asked, since the sound and render code branch on them.
    g_camera_number = number;
    return true;
}

uint16_t clamp_camera_angle(uint16_t value, uint16_t lo, uint16_t hi) {
    // lo < hi is a plain range; otherwise the range wraps through 0, and only values strictly
    // between hi and lo are outside. With lo equal to hi, every value is accepted.
    const bool outside = lo < hi ? (value < lo || value > hi) : (value < lo && value > hi);
    if (!outside) return value;
    // The distance around the circle: a heading just across 0 is near a
    // limit just above 0, not near the far one.
    auto apart = [value](uint16_t limit) {
        const int32_t d = std::abs(static_cast<int32_t>(value) - limit);
        return std::min(d, 65536 - d);
    };
    // Goes to the nearest limit around the circle: with lo 60000 and hi 5000, the value 30000 is
    // 25000 from hi and 30000 from lo, so it becomes 5000. On a tie hi wins.
    return apart(lo) < apart(hi) ? lo : hi;
}

int32_t sky_source_row(uint16_t pitch) {
    double P = pitch * 360.0 / 65536.0;
    if (P >= 180) P -= 360;
    const int32_t mode = std::clamp(g_view_mode, 0, 2);
    // The source row for pitch 0 is 8 in mode 2, otherwise 200 or 100 less half the view height:
    // mode 0 at height 294 gives 53, and a pitch of 5° gives 53 - 30 = 23.
    const int32_t base = mode == 2 ? 8 : (mode == 0 ? 200 : 100) - g_view_height / 2;
    return std::clamp(static_cast<int32_t>(base - P * kSkyModeTable[mode].pixels_per_degree), 0,
                      kSkyModeTable[mode].last_row);
}

int32_t sky_source_column(uint16_t heading, int32_t width) {
    if (width <= 0) return 0;
    const double degrees = heading * 360.0 / 65536.0;
    // One sky width spans 120°, so the sky repeats three times per turn, and the column falls as
    // the heading grows: width 640 at 90° gives 1920 - 480 = 1440, wrapped to 160.
    const int32_t X = static_cast<int32_t>(3.0 * width - degrees * 3.0 * width / 360.0);
    return ((X % width) + width) % width;
}

int32_t select_zone_camera(int32_t car) {
    const int32_t L = std::max(g_track_path.lap_length, 1);
    const int32_t offset = kStartLineOffsets[std::clamp(g_track_path.track_number, 1, 17)];
    const CarSlot& c = g_car_slots[std::clamp(car, 0, kCarSlotCount - 1)];
    // p is the point 176 m behind the car, counted from the start line like the switches; a car in
    // the pit lane counts as standing at the start line.
    const int32_t p = in_pit_lane(c.pit_state) ? offset : static_cast<int32_t>(c.lap_distance - 176 + L + offset) % L;
    for (const CameraSwitch& z : g_track_path.camera_switches) {
        // Switches with bound -1 are skipped. The first switch whose |bound| lies past p decides:
        // a positive bound gives its camera less one, and a negative bound gives the car camera 1.
        if (z.bound == -1 || std::abs(z.bound) <= p) continue;
        return z.bound > 0 ? z.camera - 1 : 1;
    }
    // Past every bound, the switch at index 30 - tv_cameras names the camera if its number is 3 or
    // more; otherwise TV camera 2 is used.
    const int32_t last = 31 - g_track_path.tv_cameras - 1;
    if (last >= 0 && last < kCameraSwitches && g_track_path.camera_switches[last].camera >= 3)
        return g_track_path.camera_switches[last].camera - 1;
    return 2;
}

void place_car_actor_3d(int32_t car) {
    k3d::Actor* actor = car_actor(car);
    if (!actor) return;
    const CarSlot& c = g_car_slots[car];
    CarViewState& v = g_car_view_states[car];
    const int32_t L = VS.lap_length;
    const k3d::Vec3 at{c.point[0], c.point[1], c.point[2]};
    bool on_spline = true;
    k3d::Vec3 pa, pb;
    const int32_t i = static_cast<int32_t>(c.lap_distance);
    if (!in_pit_lane(c.pit_state)) {
        // Heading and pitch come from the path points five behind and five ahead of the car's
        // whole distance, wrapped round the lap.
        pa = path_point(g_track_path.points[((i - 5) % L + L) % L]);
        pb = path_point(g_track_path.points[((i + 5) % L + L) % L]);
    } else {
        // In the pit lane the index counts from pit_entry. Within five points of either end of the
        // lane there is no pair, so the car keeps last frame's rotation and only its position
        // moves.
        const int32_t j = ((i - g_track_path.pit_entry) % L + L) % L;
        const int32_t count = std::clamp(g_track_path.pit_lane_length, 0, kPitLanePoints);
        on_spline = j - 5 >= 0 && j + 5 < count;
        if (on_spline) {
            pa = pit_point(g_track_path.pit_points[j - 5]);
            pb = pit_point(g_track_path.pit_points[j + 5]);
        }
    }
    k3d::Matrix34& m = actor->t;
    if (on_spline) {
        const k3d::Vec3 d = k3d::sub(pa, pb);
        v.heading = k3d::heading_of(d.x, d.z);
        k3d::set_translate(m, at.x, at.y, at.z);
        k3d::pre_translate(m, 0, kRaise, 0);
        k3d::pre_rotate_y(m, v.heading);
        k3d::pre_rotate_x(m, pitch_of(d));
    } else {
        set_translation(m, at);
        k3d::pre_translate(m, 0, kRaise, 0);
    }
    // A nonzero slot offset wins over the view state's, and pit_offset replaces either one near
    // the box and inside it.
    const float offset = pit_offset(c, c.lateral_offset != 0 ? c.lateral_offset : v.lateral_offset);
    if (offset != 0) k3d::pre_translate(m, offset, 0, 0);
}

void draw_sky_backdrop(k3d::PixelMap& colour, uint16_t heading, uint16_t pitch) {
    // Filled first, so when this mode has no sky only the background colour remains.
    k3d::fill_pixel_map(colour, static_cast<uint32_t>(g_background_colour));
    const k3d::PixelMap* sky = VS.skies[g_view_mode].get();
    if (!sky) return;
    const int32_t w = sky->width;
    const int32_t r = sky_source_column(heading, w);
    const int32_t y = sky_source_row(pitch);
    // A camera narrower than the sky's own scale (a TV camera's long lens)
    // magnifies the sky about the view's middle, so that the sky turns with
    // the scene; a wider one keeps the sky's own scale.
    double zoom = 1;
    if (g_current_camera) {
        const double fov = k3d::angle_radians(g_current_camera->camera.field_of_view);
        const double per_radian = kSkyModeTable[std::clamp(g_view_mode, 0, 2)].pixels_per_degree * 180.0 / kPi;
        // zoom is the view's pixels per radian over the sky's. In mode 0, 6 px/° is about 344
        // px/rad, and a 294-high view with a 30° field of view has 147 / tan 15° ≈ 549, giving a
        // zoom of 1.6. Fields outside 0.001..3.1 rad keep 1.
        if (fov > 0.001 && fov < 3.1) zoom = colour.height / 2.0 / std::tan(fov / 2) / per_radian;
    }
    if (zoom <= 1.001) {
        // Unzoomed, the sky is copied in two parts: columns r to the end first, then from column 0
        // after them, so the sky wraps around.
        k3d::copy_rectangle(colour, 0, 0, *sky, r, y, w - r, colour.height);
        k3d::copy_rectangle(colour, w - r, 0, *sky, 0, y, colour.width, colour.height);
        return;
    }
    // Zoomed, each output pixel samples around the centre of the unzoomed picture; columns wrap
    // around the sky and rows are clamped to it.
    const double cx = r + colour.width / 2.0, cy = y + colour.height / 2.0;
    std::vector<int32_t> columns(static_cast<size_t>(colour.width));
    for (int32_t x = 0; x < colour.width; ++x) {
        const int32_t sx = static_cast<int32_t>(std::floor(cx + (x + 0.5 - colour.width / 2.0) / zoom));
        columns[static_cast<size_t>(x)] = ((sx % w) + w) % w;
    }
    for (int32_t row = 0; row < colour.height; ++row) {
        const int32_t sy = std::clamp(static_cast<int32_t>(std::floor(cy + (row + 0.5 - colour.height / 2.0) / zoom)), 0,
                                      sky->height - 1);
        const uint8_t* src = sky->colour.data() + static_cast<size_t>(sy) * w;
        uint8_t* dst = colour.colour.data() + static_cast<size_t>(row) * colour.width;
        for (int32_t x = 0; x < colour.width; ++x) dst[x] = src[columns[static_cast<size_t>(x)]];
    }
}

void render_race_view(int32_t n, int32_t car, float overhead_height) {
    if (!VS.built || !VS.colour || !VS.world) return;
    // n = -2 keeps the current camera; any other n reselects when it differs from g_camera_number,
    // and a failed selection draws nothing.
    if ((!g_current_camera || (n != -2 && n != g_camera_number)) && !select_race_camera(n)) return;
    k3d::PixelMap& colour = *VS.colour;
    // Only depth is cleared here; each branch paints the colour map with the sky or the
    // background.
    k3d::fill_pixel_map(*VS.depth, k3d::depth_far);
    k3d::Matrix34& M = g_current_camera->t;
    k3d::Actor* actor = car_actor(car);
    // The car's matrix is taken before any branch moves the car, so the cameras use its real
    // place.
    const k3d::Matrix34 Q = actor ? actor->t : k3d::identity_matrix();
    const CarViewState& v = g_car_view_states[std::clamp(car, 0, kCarViewStates - 1)];
    const bool attached = actor && actor->parent;
    float zoomed = 0;
    if (n == -2) {
        draw_sky_backdrop(colour, 0, 0);
    } else if (n == -1) {
        M = Q;
        k3d::pre_rotate_y(M, kHalfTurn);
        k3d::post_translate(M, 0, kCameraRaise, 0);
        draw_sky_backdrop(colour, v.heading, kLookUp);
        // The car is put 1000 m up so its own model stays out of the picture.
        if (attached) actor->t.m[3][1] = 1000.0f;   // its next placement puts it back
    } else if (n == 0) {
        k3d::fill_pixel_map(colour, static_cast<uint32_t>(g_background_colour));
        const k3d::Vec3 at = translation(Q);
        // Overhead: the look-down rows, placed overhead_height above the car; the zoom switch is
        // turned off.
        M = k3d::Matrix34{{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {at.x, at.y + overhead_height, at.z}}};
        g_zoom_switch = 0;
    } else if (n == 1) {
        M = Q;
        if (!attached)
            k3d::pre_rotate_y(M, VS.track_number == 8 || VS.track_number == 9 || VS.track_number == 15 ? 49140 : 16380);
        // The camera sits inside the car: the car's own model must not fill the view.
        if (actor) actor->t.m[3][1] = -1000.0f;
        draw_sky_backdrop(colour, v.heading, 0);
    } else {
        // TV camera: it keeps its position and is rebuilt, turned by the heading and pitch of the
        // vector from the car to the camera.
        const k3d::Vec3 cam = translation(M);
        k3d::set_identity(M);
        set_translation(M, cam);
        const k3d::Vec3 d = k3d::sub(cam, translation(Q));
        uint16_t heading = angle_of(std::atan2(d.x, d.z));
        uint16_t pitch = pitch_of(d);
        const TvCameraLimits& lim = VS.camera_table[std::clamp(n - 2, 0, kTvCameraRecords - 1)];
        // With the zoom switch at 1, the limits are ignored.
        if (g_zoom_switch != 1) {
            heading = clamp_camera_angle(heading, lim.heading_lo, lim.heading_hi);
            pitch = clamp_camera_angle(pitch, lim.pitch_lo, lim.pitch_hi);
        }
        k3d::pre_rotate_y(M, heading);
        k3d::pre_rotate_x(M, pitch);
        // A zooming camera moves along its z axis by a third of its horizontal distance to the car
        // (30 m at 90 m). It is moved back after drawing, since the next frame reads its position
        // from this matrix.
        if (g_zoom_switch == 1 && lim.zoom != 0) {
            zoomed = 0.33f * std::sqrt(d.x * d.x + d.z * d.z);
            k3d::pre_translate(M, 0, 0, -zoomed);
        }
        draw_sky_backdrop(colour, heading, pitch);
    }
    // Kept before the move back, so count_car_pixels can redraw from the viewpoint actually drawn.
    s_drawn_camera = M;
    g_view_render_counts = k3d::render_scene(*VS.world, *g_current_camera, colour, *VS.depth);
    // The remap comes first, then the markers and text, which are drawn in screen colours; markers
    // appear only on the overhead and TV cameras.
    remap_view_colours(colour);
    if (n == 0 || n >= 2) mark_player_cars(colour);
    draw_overlays(colour);
    g_game_link.view_pixels = colour.pixels();
    if (zoomed != 0) k3d::pre_translate(M, 0, 0, zoomed);
}

int32_t count_car_pixels(int32_t car) {
    k3d::Actor* actor = car_actor(car);
    if (!VS.built || !VS.depth || !g_current_camera || !actor || !actor->parent) return 0;
    const k3d::PixelMap& depth = *VS.depth;
    // The car-only maps follow the view's size and are reallocated when it changes.
    if (!s_alone_depth || s_alone_depth->width != depth.width || s_alone_depth->height != depth.height) {
        s_alone_colour = k3d::allocate_pixel_map(k3d::pixel_index8, depth.width, depth.height);
        s_alone_depth = k3d::match_depth_map(*s_alone_colour);
    }
    k3d::fill_pixel_map(*s_alone_depth, k3d::depth_far);
    const k3d::Matrix34 keep = g_current_camera->t;
    // The last drawn camera is swapped in and then restored, so a zoomed TV camera counts from
    // where it stood.
    g_current_camera->t = s_drawn_camera;
    k3d::render_scene(*actor, *g_current_camera, *s_alone_colour, *s_alone_depth);
    g_current_camera->t = keep;
    // The car's own depth where nothing nearer covers it.
    const uint16_t* alone = s_alone_depth->depth.data();
    const uint16_t* scene = depth.depth.data();
    int32_t count = 0;
    for (size_t i = 0, n = static_cast<size_t>(depth.width) * depth.height; i < n; ++i)
        count += alone[i] != k3d::depth_far && alone[i] <= scene[i];
    return count;
}

int32_t pick_car_at_point(int32_t x, int32_t y) {
    if (!VS.built || !VS.world || !g_current_camera) return 0xFFFF;
    // In view mode 1 the point is halved before the pick.
    if (g_view_mode == 1) {
        x >>= 1;
        y >>= 1;
    }
    const k3d::Actor* hit = k3d::pick_actor(*VS.world, *g_current_camera, g_view_width, g_view_height, x, y);
    // Only actors named WAGEN plus at least one more character are cars, and the number after it
    // is the result: WAGEN12 gives 12. 0xFFFF means no car.
    if (!hit || hit->name.size() < 6) return 0xFFFF;
    if (!k3d::same_name(hit->name.substr(0, 5), "WAGEN")) return 0xFFFF;
    return static_cast<int32_t>(std::strtol(hit->name.c_str() + 5, nullptr, 10));
}

void reset_race_view_words() {
    reset_to_zero(s_alone_colour);
    reset_to_zero(s_alone_depth);
    s_drawn_camera = k3d::identity_matrix();
    reset_to_zero(s_remap);
    reset_to_zero(s_remap_on);
    reset_to_zero(s_remap_palette);
}
