// The part preview as the design office reaches it: the preview's own pair
// of maps, allocated at the first use and freed with the part, so nothing
// of the race scene's renderer state is touched.
#include <cstring>
#include <memory>

#include "kit3d/pixel_map.h"
#include "platform/trace.h"
#include "view3d/part_preview.h"
#include "view3d/race_scene.h"
#include "view3d/view3d_services.h"
#include "world/part_preview_services.h"
#include "engine/state_reset.h"
#include "view3d/view3d_state_reset.h"

namespace {

// Null until the first load or render and again after free_office_part_preview. The depth map is
// always made from the colour map.
std::unique_ptr<k3d::PixelMap> g_office_colour;
std::unique_ptr<k3d::PixelMap> g_office_depth;

void ensure_office_maps() {
    // Both maps are made together, so the colour map alone tells whether they exist.
    if (g_office_colour) return;
    g_office_colour = k3d::allocate_pixel_map(k3d::pixel_index8, kPreviewWidth, kPreviewHeight);
    g_office_depth = k3d::match_depth_map(*g_office_colour);
}

int32_t load_office_part_preview(const char* name) {
    // The maps exist before any part is loaded, so a render straight after a load has somewhere to
    // draw.
    ensure_office_maps();
    free_module_preview();
    return load_module_preview(name);
}

void render_office_part_preview(uint8_t* pixels, int32_t view) {
    ensure_office_maps();
    render_module_preview(*g_office_colour, *g_office_depth, view);
    // pixels must hold kPreviewWidth * kPreviewHeight bytes (240 * 204 = 48960), copied as one
    // block from the colour map.
    std::memcpy(pixels, g_office_colour->pixels(), static_cast<size_t>(kPreviewWidth) * kPreviewHeight);
}

void free_office_part_preview() {
    // Drops the maps as well as the part, so the next load or render allocates them afresh.
    free_module_preview();
    g_office_colour.reset();
    g_office_depth.reset();
}

void turn_office_part_preview(int32_t dx, int32_t dy) {
    rotate_module_preview(dx, dy);
    plat::trace("part-preview", "turn %d %d yaw %.2f pitch %.2f", dx, dy, static_cast<double>(g_module_yaw),
                static_cast<double>(g_module_pitch));
}

// Reports the race scene's state to the office without touching it.
int32_t race_scene_is_built() { return g_race_scene.built ? 1 : 0; }

} // namespace

// Points the office's preview calls at this file's functions.
void install_part_preview_services() {
    g_part_preview_services.load_part_preview = load_office_part_preview;
    g_part_preview_services.render_part_preview = render_office_part_preview;
    g_part_preview_services.turn_part_preview = turn_office_part_preview;
    g_part_preview_services.free_part_preview = free_office_part_preview;
    g_part_preview_services.race_scene_exists = race_scene_is_built;
}

void reset_part_preview_service_words() {
    reset_to_zero(g_office_colour);
    reset_to_zero(g_office_depth);
}
