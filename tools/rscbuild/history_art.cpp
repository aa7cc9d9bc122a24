// The season history: the records office's desk with the long printout of
// continuous paper, the season plate, the date strip, the team board at
// the left, the filing cabinet with the jump buttons' places at the right
// and the bottom bar, drawn to the places the screen uses
// (stats/history_layout.h). The buttons' faces and captions are drawn by
// the screen, which lights the chosen ones.
#include <stdexcept>
#include <string>

#include "stats/history_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace history_art_local {

namespace L = history_layout;

int w_of(const L::Rect& r) { return r.x2 - r.x1 + 1; }
int h_of(const L::Rect& r) { return r.y2 - r.y1 + 1; }

Canvas make_history_picture() {
    Canvas c = make_canvas(640, 480);
    // The desk's dark wood.
    fill_rect(c, 0, 0, 640, 480, gold(3));
    for (int y = 5; y < 480; y += 9) fill_rect(c, 0, y, 640, 1, gold(2));
    // The header: title and the season's brass plate.
    draw_text(c, 10, 10, 200, "Season history", 18, true, gold(14), Align::Left, grey(1));
    draw_panel(c, L::kSeasonPlate.x1, L::kSeasonPlate.y1, w_of(L::kSeasonPlate), h_of(L::kSeasonPlate), grey(4),
               gold(10), gold(6), grey(1));
    // The date, light on its strip.
    draw_panel(c, L::kDateX - 4, L::kDateY - 4, L::kDateWidth + 8, 16, grey(3), grey(1), grey(8), grey(1));
    draw_text(c, 440, L::kDateY - 2, 84, "Today", 11, true, gold(12), Align::Right);
    // The printout: continuous paper with its feed holes and green bands,
    // falling over the desk's edge.
    const L::Rect& p = L::kPaper;
    fill_rect(c, p.x1 + 5, p.y1 + 5, w_of(p), h_of(p), gold(1));
    fill_rect(c, p.x1, p.y1, w_of(p), h_of(p), grey(30));
    // Every other of the list's 9-pixel rows lies on a band, each row on
    // one ground whole; the holes and the tear-off lines stay in the margins
    // left and right of the printed columns.
    const int x1 = L::kListX + 3, x2 = p.x2 - 7;
    for (int y = L::kListY + 3 + L::kListRow; y + L::kListRow <= p.y2; y += 2 * L::kListRow)
        fill_rect(c, x1, y, x2 - x1 + 1, L::kListRow, green(15));
    for (int y = p.y1 + 6; y < p.y2 - 4; y += 12) {
        frame_rect(c, p.x1 + 1, y, 5, 5, grey(18));
        frame_rect(c, p.x2 - 5, y, 5, 5, grey(18));
    }
    fill_rect(c, x1 - 1, p.y1, 1, h_of(p), grey(24));
    fill_rect(c, x2 + 1, p.y1, 1, h_of(p), grey(24));
    for (int y : {p.y1 + 129, p.y1 + 130}) {   // the perforation's notches
        fill_rect(c, p.x1, y, 2, 1, gold(3));
        fill_rect(c, p.x2 - 1, y, 2, 1, gold(3));
    }
    // The team board at the left.
    fill_rect(c, 4, 50, 96, 340, grey(5));
    frame_rect(c, 4, 50, 96, 340, gold(8));
    for (int k = 0; k < L::kTeamRows; ++k) {
        const L::Rect r = L::team_row(k);
        fill_rect(c, r.x1 + 1, r.y1, w_of(r) - 2, h_of(r), grey(7));
        fill_rect(c, r.x1 + 1, r.y2, w_of(r) - 2, 1, grey(3));
    }
    draw_text(c, 4, 36, 96, "Teams", 11, true, gold(13), Align::Centre);
    // The filing cabinet at the right, its drawers labelled by the screen.
    fill_rect(c, 544, 50, 92, 340, steel(5));
    frame_rect(c, 544, 50, 92, 340, steel(2));
    for (int y = 96; y < 340; y += 40) {
        fill_rect(c, 548, y + 110, 84, 2, steel(3));
        fill_rect(c, 580, y + 114, 20, 4, grey(24));
    }
    draw_text(c, 544, 92, 92, "Go to", 11, true, grey(28), Align::Centre);
    // The bottom bar.
    fill_rect(c, 0, 390, 640, 90, grey(4));
    fill_rect(c, 0, 390, 640, 1, gold(9));
    return c;
}

} // namespace history_art_local

bool is_history_art(const std::string& n) { return n == "season_history_picture"; }

writers::Bytes make_history_art(const CatalogueEntry& e, size_t budget) {
    using namespace history_art_local;
    if (e.name != "season_history_picture") throw std::runtime_error("no history art for " + e.name);
    writers::Bytes b = encode_picture_entry(make_history_picture());
    if (b.size() > budget)
        throw std::runtime_error("the history art needs " + std::to_string(b.size()) + " bytes of " +
                                 std::to_string(budget));
    return b;
}
