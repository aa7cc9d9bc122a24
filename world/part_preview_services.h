// What the design office asks of the 3D view: its part preview, which keeps
// its own pixel maps and renderer state apart from the race scene.
// view3d/ fills the slots at start-up; an empty slot is skipped with a trace
// line (`slot part-preview.<name> not installed`) and shows nothing.
#pragma once
#include <cstdint>

struct PartPreviewServices {
    // Loads the part model of the name; 1 when loaded, 0 leaves none.
    int32_t (*load_part_preview)(const char* name);
    // Renders view 0 top, 1 side, 2 front or 3 free of the loaded part into
    // a 240 x 204 8-bit picture (the background colour alone without a part).
    void (*render_part_preview)(uint8_t* pixels, int32_t view);
    // Turns the free view by a mouse movement in pixels.
    void (*turn_part_preview)(int32_t dx, int32_t dy);
    // Frees the part, its materials and the preview's pixel maps.
    void (*free_part_preview)();
    // 1 while a race scene is built (the office must never run then).
    int32_t (*race_scene_exists)();
};
extern PartPreviewServices g_part_preview_services;
