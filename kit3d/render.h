// Scene rendering and picking of the 3D kit.
//
// The camera's view: it looks along its local -Z; its field of view spans
// the view's height, the width follows from the camera's aspect. Triangles
// are culled when they face away, clipped at the near and far distance and
// at the map's edges, and drawn into the colour map with a 16-bit depth
// test (smaller is nearer). Depth values map the view depth z in
// [near, far] onto 0 .. 65,534 through 1/z. The caller clears the depth map
// to depth_far; the colour map is never cleared here.
#pragma once
#include <cstdint>

#include "kit3d/actor.h"
#include "kit3d/pixel_map.h"

namespace k3d {

struct RenderCounts {
    int32_t actors_drawn = 0;
    int32_t actors_culled = 0;
    int32_t triangles_drawn = 0;
};

// Draws every model actor below (and including) the world through the
// camera, lit by the enabled directional lights below the world. The
// camera may hang anywhere; it need not be below the world.
RenderCounts render_scene(Actor& world, const Actor& camera, PixelMap& colour, PixelMap& depth);

// The nearest model actor below the world whose triangles the ray through
// the centre of pixel (x, y) of a view_w x view_h view hits between the
// camera's near and far distance; null when there is none.
Actor* pick_actor(Actor& world, const Actor& camera, int32_t view_w, int32_t view_h, int32_t x, int32_t y);

} // namespace k3d
