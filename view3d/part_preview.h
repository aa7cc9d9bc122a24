// The design office's 3D preview of a part: the part's model and actor
// file from 3D\MODULE rendered into the office's pixel maps in three fixed
// near-orthographic views (top, side, front) and a free view the player
// turns with the mouse. The part's actor tree is the preview's own world;
// its "Light01" and "Camera01" hang under a pivot at the part's centre,
// which the free view turns. Every view clears the colour map first, so no
// view shows what the one before it left.
#pragma once
#include <cstdint>

#include "kit3d/actor.h"
#include "kit3d/pixel_map.h"

// The office's preview maps.
constexpr int32_t kPreviewWidth = 240;
constexpr int32_t kPreviewHeight = 204;
// The office palette's dark steel blue behind the part.
constexpr uint8_t kPreviewBackground = 35;
constexpr int32_t kPreviewViews = 4;   // 0 top, 1 side, 2 front, 3 free
constexpr int32_t kPreviewMaxModels = 40;

// The free view's angles in degrees, 45 and -45 until the first turn.
extern float g_module_yaw;
extern float g_module_pitch;

// Loads "3d\module\<name>.MOD" and ".ACT" (and the office's materials,
// "3d\module\strecke.c8") through the archive and sets the free view up.
// 1 when all loaded; 0 leaves no part loaded (the views then stay empty).
int32_t load_module_preview(const char* name);
// Renders view 0..3 of the loaded part into the maps (the depth map matches
// the colour map); without a part only clears them.
void render_module_preview(k3d::PixelMap& colour, k3d::PixelMap& depth, int32_t view);
// Turns the free view by a mouse movement in pixels.
void rotate_module_preview(int32_t dx, int32_t dy);
// Frees the part and its materials and puts the free view's angles back.
void free_module_preview();
// The loaded part's pivot (null without a part), for tests.
const k3d::Actor* module_preview_pivot();
