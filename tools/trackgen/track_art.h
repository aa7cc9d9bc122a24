// The pictures of the tracks in the resource files, drawn from the track
// designs: the map outline the tracer follows, the garage and results
// pictures the path records point to, and the track pictures the screens
// find at fixed strides (weekend overview, race information, schedule map,
// departure requester).
#pragma once
#include <string>
#include <vector>

#include "tools/artkit/canvas.h"
#include "tools/trackgen/track_design.h"
#include "tools/writers/bytes.h"
#include "tools/writers/catalogue.h"

// The entries whose offsets the path records carry.
enum class TrackArt { MapOutline, Layout, Result };
// "track_map_outline_t07", "track_layout_t07", "track_result_t07".
std::string track_resource_name(TrackArt kind, int track);

// The map outline: one frame, a one-pixel line of colour 255 on a dark
// ground, the start pixel and the pixel behind it as the record says.
art::Canvas draw_outline_canvas(const TrackDesign& t);

// The telemetry screens' tracing mask: the information map's line in
// colour 254 on 0, starting at the track information's start pixel.
constexpr uint8_t kInfoMaskLineColour = 254;
art::Canvas draw_info_mask(const TrackDesign& t);

// The entry's bytes when the catalogue entry is a track picture (by name);
// false for every other entry. Throws std::runtime_error when the picture
// does not fit its budget. with_text draws the track's name (needs the text
// fonts open).
bool make_track_entry(const std::vector<TrackDesign>& tracks, const CatalogueEntry& e, size_t budget,
                      bool with_text, writers::Bytes& out);

// The seventeen outlines side by side, numbered, for a person to look at.
art::Canvas draw_outline_sheet(const std::vector<TrackDesign>& tracks);
void outline_sheet_rgb(const art::Canvas& sheet, std::vector<uint8_t>& rgb);
