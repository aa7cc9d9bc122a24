// The wind tunnel's clip: the test section with the team's car on the
// rolling road (content/art/wind_tunnel_clip.svg, rendered by the content
// build), smoke streaming over the car and the road's marks running under
// it, one step further each frame; the frames loop without a seam.
#pragma once
#include <filesystem>
#include <vector>

#include <cstdint>

#include "tools/writers/palette.h"

// The clips table names it by this in place of a scene.
constexpr const char* kTunnelClipDrawing = "wind_tunnel_clip";
constexpr int kTunnelClipFrames = 16;

// The clip's frames (width x height, the drawing's size) in the screen's
// palette (the team's paint in colours 192..206); rendered_art is the
// folder of the rendered SVG drawings.
std::vector<std::vector<uint8_t>> make_tunnel_clip_frames(int width, int height, const writers::Palette& screen,
                                                          const std::filesystem::path& rendered_art);
