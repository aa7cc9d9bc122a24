// A scene's frames drawn: each frame written as SVG (the libraries' pieces
// placed as the keys say), frames side by side on sheets that rsvg-convert
// renders, and the sheets cut back into frames.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/artkit/vector_art.h"
#include "tools/moviegen/scene_script.h"

// Where an item stands at a frame.
struct ScenePose {
    double x = 0, y = 0, angle = 0, scale = 1, opacity = 1;
};

// The pose the keys give at frame f: a smooth curve through the keys'
// places (at rest where a key says stop), angle, scale and opacity evenly
// between keys; before the first and after the last key as those.
ScenePose pose_at(const std::vector<SceneKey>& keys, double f);

// The SVG of frames first .. first + count - 1 of a scene, `columns` to a
// row, each width x height. defs: the libraries' pieces.
std::string compose_scene_sheet(const Scene& scene, int width, int height, int first, int count, int columns,
                                const std::string& defs);

// Every frame of the scene as RGBA pictures of width x height. work_dir
// keeps the sheets. False with a message when a library or the renderer
// fails.
bool render_scene_frames(const Scene& scene, int width, int height, const std::string& rsvg,
                         const std::filesystem::path& work_dir, std::vector<art::RgbaImage>& frames,
                         std::string& error);
