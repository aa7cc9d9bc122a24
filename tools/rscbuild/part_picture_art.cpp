// The parts' pictures: a designed part is shown by its 3D model, rendered
// as the design office shows it; the bought-in parts and the engines are
// drawn in content/art/part_pictures.svg, one 50 x 51 cell each.
#include <stdexcept>
#include <string>

#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"
#include "world/part_model_names.h"

using namespace art;

namespace part_picture_art_local {

constexpr int kIconWidth = 50, kIconHeight = 51;
constexpr int kFirstDrawnFrame = 70;   // radiator; the cells follow in the icons' order
constexpr int kDrawnCells = 9;         // up to the straight engine, frame 78

// The sheet quantised to the colours every screen's palette shares.
const Canvas& drawn_sheet() {
    static Canvas sheet;
    if (sheet.width == 0) {
        sheet = render_svg_picture("part_pictures", "", kDrawnCells * kIconWidth, kIconHeight,
                                   make_named_palette("car_development_palette"), true, false, 95);
        if (sheet.width < kDrawnCells * kIconWidth || sheet.height < kIconHeight)
            throw std::runtime_error("part_pictures.svg: the sheet holds fewer than nine cells");
    }
    return sheet;
}

// A model's picture with its backdrop clear.
Canvas model_icon(const ModelPicture& m) {
    Canvas c = m.picture;
    for (size_t i = 0; i < c.pixels.size(); ++i)
        if (!m.drawn[i]) c.pixels[i] = 0;
    return c;
}

} // namespace part_picture_art_local

Canvas part_icon_picture(int frame) {
    using namespace part_picture_art_local;
    const int cell = frame - kFirstDrawnFrame;
    if (cell < 0 || cell >= kDrawnCells) throw std::runtime_error("no drawn part picture for frame " + std::to_string(frame));
    return crop(drawn_sheet(), cell * kIconWidth, 0, kIconWidth, kIconHeight);
}

Canvas designed_kind_picture(int kind) {
    using namespace part_picture_art_local;
    const int m = first_model_of_kind(kind);
    if (m < 0) throw std::runtime_error("no part model for kind " + std::to_string(kind));
    return model_icon(part_model_pictures()[m]);
}

bool is_part_picture_art(const std::string& name) { return name == "part_icons"; }

writers::Bytes make_part_picture_art(const CatalogueEntry& e, size_t budget) {
    using namespace part_picture_art_local;
    if (!is_part_picture_art(e.name)) throw std::runtime_error("no part picture art for " + e.name);
    std::vector<Canvas> frames;
    for (const ModelPicture& m : part_model_pictures()) frames.push_back(model_icon(m));
    if (static_cast<int>(frames.size()) != kFirstDrawnFrame - 1)
        throw std::runtime_error("the part icons expect 69 part models");
    for (int f = kFirstDrawnFrame; f < kFirstDrawnFrame + kDrawnCells; ++f) frames.push_back(part_icon_picture(f));
    writers::Bytes b = coded_set(frames);
    if (b.size() > budget)
        throw std::runtime_error("the part icons need " + std::to_string(b.size()) + " bytes of " + std::to_string(budget));
    return b;
}
