// Pictures drawn as SVG files in content/: rendered by librsvg's
// rsvg-convert, read back from PNG and quantised to a screen palette; and
// the check that each hot zone's object (an SVG group whose id names the
// zone) stays inside the zone's rectangle, so an artist who moves an object
// in an SVG editor cannot part it from its zone.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "tools/artkit/canvas.h"
#include "tools/artkit/ui_palette.h"
#include "tools/writers/palette.h"

namespace art {

// Runs rsvg-convert on svg into png, with an optional CSS stylesheet
// (empty: none). False with a message when the tool fails.
bool render_svg(const std::string& rsvg, const std::string& svg, const std::string& png, const std::string& css,
                std::string* error);
// The same at a size of width x height pixels (0 x 0: the SVG's own).
bool render_svg_sized(const std::string& rsvg, const std::string& svg, const std::string& png, const std::string& css,
                      int width, int height, std::string* error);

// An 8-bit RGBA image.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;   // r, g, b, a per pixel
};
bool read_png_rgba(const std::string& path, RgbaImage& image, std::string* error);

// Each pixel to the nearest of the palette's colours first..last (no
// dithering: flat areas stay flat, which keeps PCX pictures small).
// Transparent pixels become colour 0 when zero_transparent is set.
Canvas quantise_to_palette(const RgbaImage& image, const writers::Palette& palette, int first, int last,
                           bool zero_transparent);

// The nearest of a palette's colours first..last to a colour, as
// quantise_to_palette weighs it, remembering each colour it has matched:
// one matcher serves a film's many frames, whose colours repeat.
class PaletteMatcher {
public:
    PaletteMatcher(const writers::Palette& palette, int first, int last, bool skip_zero = false);
    uint8_t nearest(uint8_t r, uint8_t g, uint8_t b);
    // The pixels of an image, transparent ones as 0 when zero_transparent.
    Canvas quantise(const RgbaImage& image, bool zero_transparent);

private:
    Rgb colours_[256];
    int first_, last_;
    bool skip_zero_;
    std::unordered_map<uint32_t, uint8_t> known_;
};

// The team's paint: art paints what wears the team's colour in the magenta
// family (#ff00ff, its shades toward black and its tints toward white).
// Such a colour's step 1..14 of the team ramp (colours 192 + step of every
// palette), or -1 for any other colour.
int team_paint_step(int r, int g, int b);
// quantise_to_palette, with the team's paint turned into colours 192..206.
Canvas quantise_with_team_paint(const RgbaImage& image, const writers::Palette& palette, int first, int last,
                                bool zero_transparent);

// "Bank / sponsors" -> "bank-sponsors": the id of a zone's group.
std::string zone_group_id(const std::string& zone_name);

struct ZoneRect {
    std::string name;
    int x1, y1, x2, y2;   // inclusive
    // With 0 or more, the group is an object that the rectangle outlines:
    // its drawing comes within this many pixels of each side.
    int slack = -1;
};
// Renders each zone's group alone (workdir holds the scratch files) and
// adds a line to failures for each group that is missing, draws nothing,
// draws outside its rectangle or, for an outlined object, leaves a side of
// it too far. True when every group passes.
bool check_zone_groups(const std::string& rsvg, const std::string& svg, const std::vector<ZoneRect>& zones,
                       const std::string& workdir, std::vector<std::string>& failures);

} // namespace art
