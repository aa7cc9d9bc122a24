// The race session screen: the pit wall's command stand over the pit
// straight (speed slider groove, date and session boards, the gauge panel,
// the grandstand and the finish line, the three monitors of weather, timing
// and the track map with their buttons, the drivers' strip), and its knob,
// gauges and toggle buttons, the cars of the finish-line strip and the
// numbered map dots. Places come from race/race_session_layout.h.
#include <algorithm>
#include <string>

#include "race/monitor_row_font.h"
#include "race/race_session_layout.h"
#include "tools/artkit/text.h"
#include "tools/artkit/ui_palette.h"
#include "tools/rscbuild/art.h"

using namespace art;

namespace race_session_art_local {

void caption(Canvas& c, int x, int y, int w, const std::string& text, int size, uint8_t ink,
             Align align = Align::Left) {
    draw_text(c, x, y, w, text, size, true, ink, align, grey(2));
}

// A recessed read-out window.
void window(Canvas& c, const SessionBox& b) {
    fill_rect(c, b.x - 2, b.y - 2, b.w + 4, b.h + 4, grey(1));
    frame_rect(c, b.x - 3, b.y - 3, b.w + 6, b.h + 6, steel(9));
}

// A monitor on the pit wall: housing, bezel, a dark screen and its name
// plate under it.
void monitor(Canvas& c, const SessionBox& screen, const std::string& title) {
    draw_panel(c, screen.x - 8, screen.y - 6, screen.w + 16, screen.h + 24, grey(6), grey(13), grey(2), grey(1));
    fill_rect(c, screen.x - 2, screen.y - 2, screen.w + 4, screen.h + 4, grey(2));
    fill_rect(c, screen.x, screen.y, screen.w, screen.h, steel(1));
    caption(c, screen.x - 8, screen.y + screen.h + 4, screen.w + 16, title, 9, gold(14), Align::Centre);
}

Canvas make_command_picture() {
    Canvas c = make_canvas(640, 480);
    // The command stand's top console: speed groove, boards and gauges.
    fill_gradient_v(c, 0, 0, 640, 36, grey(8), grey(4));
    draw_line(c, 0, 35, 639, 35, grey(1));
    caption(c, 3, 3, 30, "Date", 8, steel(13));
    window(c, kDateBox);
    window(c, kSessionNameBox);
    draw_speed_groove(c, kSpeedKnobY);
    const SessionBox& g = kSpeedGroove;
    caption(c, g.x + g.w + 4, g.y + 8, 44, "Speed", 10, gold(14));
    // The pit straight: sky, grandstand with its crowd, the track and the
    // finish line, the pit wall in front.
    fill_gradient_v(c, 0, 36, 640, 60, theme_a(30), theme_a(18));
    for (int x = 0; x < 640; x += 2) {
        const int roof = 96 + ((x / 40) % 2);
        draw_line(c, x, roof, x, roof + 3, grey(20));
    }
    fill_rect(c, 0, 100, 640, 70, grey(9));
    for (int row = 0; row < 7; ++row) {
        const int y = 104 + row * 10;
        draw_line(c, 0, y + 8, 639, y + 8, grey(14));
        for (int x = (row * 5) % 9; x < 640; x += 9) {
            static const uint8_t kShirts[5] = {red(10), gold(12), steel(12), green(10), grey(26)};
            fill_rect(c, x, y + 2, 4, 5, kShirts[(x * 7 + row * 3) % 5]);
            fill_rect(c, x + 1, y, 2, 2, gold(6));
        }
    }
    for (int x = 40; x < 640; x += 160) fill_rect(c, x, 100, 4, 70, grey(4));
    // Advertising boards along the track.
    fill_rect(c, 0, 170, 640, 14, grey(26));
    for (int x = 0; x < 640; x += 128) {
        fill_rect(c, x + 4, 172, 120, 10, x / 128 % 2 ? red(9) : steel(9));
        caption(c, x + 4, 170, 120, x / 128 % 2 ? "KORVANTA" : "GRAND PRIX", 9, grey(31), Align::Centre);
    }
    fill_rect(c, 0, 184, 640, 4, grey(20));
    // The track surface with the finish line across it; the strip's cars run here.
    fill_gradient_v(c, 0, 188, 640, 56, grey(10), grey(7));
    for (int y = kFinishStrip.y; y < kFinishStrip.y + kFinishStrip.h + 4; ++y)
        for (int x = 630; x < 638; ++x) put_pixel(c, x, y, ((x / 4 + y / 4) % 2) ? grey(31) : grey(2));
    draw_line(c, 0, 242, 639, 242, grey(26));
    // The pit wall with the caption board and the two clocks.
    fill_gradient_v(c, 0, 244, 640, 44, grey(14), grey(8));
    draw_line(c, 0, 244, 639, 244, grey(24));
    window(c, kCaptionBox);
    caption(c, 228, 268, 54, "Time", 9, gold(14));
    window(c, kTimeOfDayBox);
    caption(c, 380, 268, 92, "Session time", 9, gold(14), Align::Right);
    window(c, kElapsedBox);

    // The gauge panel (over the view of the straight): a number plate and
    // two gauges per car.
    draw_panel(c, kGaugePanel.x, kGaugePanel.y, kGaugePanel.w, kGaugePanel.h, grey(5), grey(12), grey(2), grey(1));
    for (int car = 0; car < 2; ++car) fill_rect(c, kCarNumberX - 2, kCarNumberY[car] - 2, 31, 28, grey(2));
    caption(c, kGaugePanel.x, kGaugeCaptionY, kGaugePanel.w, "Your cars", 9, gold(14), Align::Centre);
    for (int k = 0; k < 4; ++k) {
        window(c, {kGaugeX, kGaugeY[k], kGaugeWidth, kGaugeHeight});
        caption(c, kGaugeNameX, kGaugeY[k] - 2, kGaugeX - kGaugeNameX - 2, k % 2 ? "Fuel" : "Tyres", 8, steel(13));
    }

    // The command stand's desk with its three monitors.
    fill_gradient_v(c, 0, 288, 640, 125, grey(6), grey(3));
    monitor(c, {kWeatherPanel.x, kWeatherPanel.y, kWeatherPanel.w, kWeatherPanel.h}, "Weather");
    caption(c, 75, kWeatherCaptionY[0], 50, "Air", 8, steel(13));
    caption(c, 75, kWeatherCaptionY[1], 50, "Track", 8, steel(13));
    caption(c, 143, kWeatherCaptionY[0], 44, "Humidity", 8, steel(13));
    caption(c, 143, kWeatherCaptionY[1], 44, "Surface", 8, steel(13));
    // The curves' wells, a faint line at each one's bottom.
    for (const SessionBox& w : kWeatherCurves) {
        fill_rect(c, w.x, w.y, w.w, w.h, grey(2));
        draw_line(c, w.x, w.y + w.h - 1, w.x + w.w - 1, w.y + w.h - 1, grey(6));
    }
    monitor(c, {kTimingPanel.x, kTimingPanel.y, kTimingPanel.w, kTimingPanel.h}, "Timing");
    for (const SessionBox& b : {kListUp, kListDown}) {
        draw_panel(c, b.x, b.y, b.w, b.h, steel(7), steel(12), steel(2), grey(1));
        const bool up = b.y == kListUp.y;
        for (int i = 0; i < 4; ++i)
            draw_line(c, b.x + 5 - i, b.y + (up ? 3 + i : 7 - i), b.x + 5 + i, b.y + (up ? 3 + i : 7 - i),
                      grey(30));
    }
    fill_rect(c, kListBar.x + 3, kListBar.y, 5, kListBar.h, grey(2));
    monitor(c, {kMapPanel.x, kMapPanel.y, kMapPanel.w, kMapPanel.h}, "Track");
    const struct {
        SessionBox box;
        const char* label;
    } toggles[3] = {{kMapToggle, "Map"}, {kViewToggle, "3D"}, {kLeaderToggle, "Lead"}};
    for (const auto& t : toggles) {
        draw_panel(c, t.box.x, t.box.y, t.box.w, t.box.h, steel(6), steel(11), steel(1), grey(1));
        caption(c, t.box.x + t.box.w + 2, t.box.y + 3, 34, t.label, 8, gold(14));
    }
    // The drivers' strip along the bottom.
    fill_gradient_v(c, 0, kDriverStripY, 640, 480 - kDriverStripY, grey(5), grey(2));
    draw_line(c, 0, kDriverStripY, 639, kDriverStripY, steel(8));
    for (int x : {3, 356}) {
        fill_rect(c, x - 2, 420, 30, 30, grey(1));
        frame_rect(c, x - 3, 419, 32, 32, steel(9));
    }
    caption(c, 40, 428, 200, "Your drivers", 10, gold(14));
    return c;
}

// The speed knob: a grip with a pointer, its nine frames lit by the step.
Canvas make_speed_knob(int frame) {
    Canvas c = make_canvas(kSpeedKnobWidth, kSpeedKnobHeight);
    draw_panel(c, 5, 3, kSpeedKnobWidth - 10, kSpeedKnobHeight - 6, steel(8), steel(13), steel(2), grey(1));
    fill_rect(c, kSpeedKnobWidth / 2 - 1, 4, 3, kSpeedKnobHeight - 8, frame >= 9 ? red(12) : gold(10 + frame / 3));
    return c;
}

// A gauge bar: red, amber or green by its band.
Canvas make_gauge(int band) {
    Canvas c = make_canvas(kGaugeWidth, kGaugeHeight);
    const uint8_t a = band == 1 ? red(8) : band == 2 ? gold(8) : green(7);
    const uint8_t b = band == 1 ? red(13) : band == 2 ? gold(13) : green(12);
    fill_gradient_v(c, 0, 0, kGaugeWidth, kGaugeHeight, b, a);
    return c;
}

// A small gauge of the several-player legend, by its band.
Canvas make_small_gauge(int band) {
    Canvas c = make_canvas(kSmallGaugeWidth, kSmallGaugeHeight);
    const uint8_t a = band == 1 ? red(9) : band == 2 ? gold(9) : green(8);
    const uint8_t b = band == 1 ? red(13) : band == 2 ? gold(13) : green(12);
    fill_rect(c, 0, 0, kSmallGaugeWidth, kSmallGaugeHeight, a);
    fill_rect(c, 0, 0, kSmallGaugeWidth, 2, b);
    return c;
}

// The gauge panel's legend with several players: a row a player slot, its
// team's colour along the left edge, a plate for each car's start number
// and the car's tyre gauge well over its fuel gauge well, "T" and "F" at
// the right. It covers the one-player panel under it wholly.
Canvas make_gauge_legend() {
    const SessionBox& L = kGaugeLegend;
    Canvas c = make_canvas(L.w, L.h, grey(4));
    for (int slot = 0; slot < 4; ++slot) {
        const int top = kLegendRowPitch * slot + 3;
        fill_rect(c, 0, top, L.w, kLegendRowPitch, slot % 2 ? grey(6) : grey(5));
        // The player's colour: colours 192 + 16 slot carry that player's team ramp.
        fill_rect(c, 0, top, 3, kLegendRowPitch - 1, static_cast<uint8_t>(192 + 16 * slot + 10));
        for (int car = 0; car < 2; ++car) {
            const int plate = kLegendNumberX[car] - L.x - 1;
            fill_rect(c, plate, kLegendNumberY + kLegendRowPitch * slot - L.y - 1, 17, 16, grey(1));
            const int gx = kSmallGaugeX[car] - L.x;
            for (int k = 0; k < 2; ++k) {
                const int gy = kSmallGaugeY + kLegendRowPitch * slot + k * kSmallFuelGaugeDy - L.y;
                fill_rect(c, gx - 1, gy - 1, kSmallGaugeWidth + 2, kSmallGaugeHeight + 2, grey(1));
                frame_rect(c, gx - 2, gy - 2, kSmallGaugeWidth + 4, kSmallGaugeHeight + 4, steel(8));
                // The gauge covers its well whole: left open, which keeps the set short.
                fill_rect(c, gx, gy, kSmallGaugeWidth, kSmallGaugeHeight, 0);
            }
        }
        const int right = kSmallGaugeX[1] + kSmallGaugeWidth - L.x + 3;
        caption(c, right, kSmallGaugeY + kLegendRowPitch * slot - L.y - 2, L.w - right, "T", 7, steel(13));
        caption(c, right, kSmallGaugeY + kLegendRowPitch * slot + kSmallFuelGaugeDy - L.y - 2, L.w - right, "F",
                7, steel(13));
    }
    frame_rect(c, 0, 0, L.w, L.h, steel(9));
    return c;
}

// A timing-point key of the monitor's desk: a square key with its lamp,
// raised (out) or pressed in with the lamp lit.
Canvas make_point_key(bool pressed) {
    Canvas c = make_canvas(23, 23, grey(1));
    if (pressed) draw_panel(c, 1, 1, 21, 21, steel(5), steel(2), steel(10), grey(1));
    else draw_panel(c, 0, 0, 22, 22, steel(8), steel(13), steel(3), grey(1));
    const int o = pressed ? 1 : 0;
    fill_rect(c, 7 + o, 7 + o, 8, 8, grey(2));
    fill_rect(c, 8 + o, 8 + o, 6, 6, pressed ? green(14) : green(3));
    if (pressed) fill_rect(c, 9 + o, 9 + o, 2, 2, grey(31));
    return c;
}

// The figures and signs of the timing monitor's row font, 4 x 7 pixels
// each ('#' is ink): crisper than type at this size, and all one width.
struct FigurePixels {
    char c;
    const char* rows[7];
};
const FigurePixels kRowFigures[] = {
    {'+', {"....", "....", ".#..", "###.", ".#..", "....", "...."}},
    {',', {"....", "....", "....", "....", "....", "#...", "#..."}},
    {'-', {"....", "....", "....", "###.", "....", "....", "...."}},
    {'.', {"....", "....", "....", "....", "....", "....", "#..."}},
    {'0', {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."}},
    {'1', {"..#.", ".##.", "..#.", "..#.", "..#.", "..#.", ".###"}},
    {'2', {".##.", "#..#", "...#", "..#.", ".#..", "#...", "####"}},
    {'3', {"###.", "...#", "...#", ".##.", "...#", "...#", "###."}},
    {'4', {"..#.", ".##.", "#.#.", "#.#.", "####", "..#.", "..#."}},
    {'5', {"####", "#...", "###.", "...#", "...#", "#..#", ".##."}},
    {'6', {".##.", "#...", "#...", "###.", "#..#", "#..#", ".##."}},
    {'7', {"####", "...#", "..#.", "..#.", ".#..", ".#..", ".#.."}},
    {'8', {".##.", "#..#", "#..#", ".##.", "#..#", "#..#", ".##."}},
    {'9', {".##.", "#..#", "#..#", ".###", "...#", "...#", ".##."}},
    {':', {"....", "....", "#...", "....", "....", "#...", "...."}},
};

// The row font: figures and signs by hand, every other character set in
// type at 8 pixels, condensed to leave the cell's last column clear.
std::vector<Canvas> make_row_font() {
    std::vector<Canvas> glyphs;
    for (int n = 0; n < kRowFontGlyphs; ++n) {
        const char ch = static_cast<char>(kRowFontFirstChar + n);
        Canvas c = make_canvas(kRowFontCellWidth, kRowFontHeight);
        const FigurePixels* figure = nullptr;
        for (const FigurePixels& f : kRowFigures)
            if (f.c == ch) figure = &f;
        if (figure != nullptr) {
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 4; ++x)
                    if (figure->rows[y][x] == '#') put_pixel(c, x, y, grey(31));
        } else if (ch != ' ') {
            const int room = kRowFontCellWidth - 1;
            GlyphBitmap g = render_glyph(static_cast<uint32_t>(ch), 8, false);
            if (g.width > room) g = render_glyph(static_cast<uint32_t>(ch), 8, false, static_cast<double>(room) / g.width);
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width && x < room; ++x)
                    if (g.bits[static_cast<size_t>(y) * g.width + x])
                        put_pixel(c, x, std::clamp(kRowFontBaseline - g.top + y, 0, kRowFontHeight - 1), grey(31));
        }
        glyphs.push_back(c);
    }
    return glyphs;
}

// Two-state buttons: out (frame 1) and lit in (frame 2).
Canvas make_toggle(bool on, int w, int h) {
    Canvas c = make_canvas(w, h);
    if (on) draw_panel(c, 0, 0, w, h, green(9), green(5), green(13), grey(1));
    else draw_panel(c, 0, 0, w, h, steel(6), steel(11), steel(1), grey(1));
    fill_rect(c, w / 2 - 3, h / 2 - 2, 6, 5, on ? green(14) : grey(4));
    return c;
}

// The timing monitor: a wall of screens in the timing room, the 24 rows on
// a dark screen with their column names, the clocks at the top and the
// three timing-point buttons with their headings under the screen.
Canvas make_monitor_picture(bool race) {
    Canvas c = make_canvas(640, 480);
    fill_gradient_v(c, 0, 0, 640, 480, grey(9), grey(4));
    // The clocks' boards.
    fill_rect(c, 0, 0, 640, 20, grey(3));
    draw_line(c, 0, 20, 639, 20, steel(8));
    caption(c, 8, 3, 80, "Time", 11, gold(13));
    caption(c, 400, 3, 80, "Session", 11, gold(13));
    window(c, {94, 5, 63, 9});
    window(c, {486, 5, 63, 9});
    window(c, kMonitorWeatherLine);
    // The screen in its housing, with the title bar.
    draw_panel(c, 64, 24, 528, 338, grey(6), grey(13), grey(2), grey(1));
    fill_rect(c, 72, 30, 512, 324, steel(7));
    fill_rect(c, 72, 30, 512, 12, steel(4));
    // Column names over the rows.
    struct Column {
        int x;
        const char* name;
        bool right;
    };
    const Column race_columns[] = {{84, "Pos", false}, {99, "No", false}, {111, "Driver", false},
                                   {183, "Team", false}, {214, "Lap", false}, {273, "Time", true},
                                   {314, "km/h", true}, {355, "Best", true}, {395, "km/h", true},
                                   {440, "Gap", true}, {485, "Before", true}, {501, "St", true},
                                   {537, "Stop", true}, {571, "Best", true}};
    const Column other_columns[] = {{84, "Pos", false}, {103, "No", false}, {118, "Driver", false},
                                    {205, "Pts", true}, {221, "Team", false}, {253, "Engine", false},
                                    {296, "Time", false}, {344, "km/h", false}, {387, "Best", false},
                                    {433, "km/h", false}, {503, "Runs", true}, {539, "Laps", true},
                                    {566, "Left", false}};
    const Column* columns = race ? race_columns : other_columns;
    const int count = race ? 14 : 13;
    // Each name within its column: a left-aligned name ends a space short of
    // the next column, a right-aligned one starts a space after the one
    // before; where the column is too narrow for the name its short form.
    for (int k = 0; k < count; ++k) {
        const Column& col = columns[k];
        const int left = col.right ? (k > 0 ? columns[k - 1].x + (columns[k - 1].right ? 3 : 0) : 72) : col.x;
        const int right = col.right ? col.x : (k + 1 < count ? columns[k + 1].x - (columns[k + 1].right ? 30 : 3) : 584);
        std::string name = col.name;
        if (measure_text(name, 7, true) > right - left) name = std::string(col.name) == "Pos" ? "P" : std::string(col.name) == "No" ? "#" : name;
        const int size = fit_text_size(name, right - left, 8, true);
        if (col.right) caption(c, right - 40, 44, 40, name, size, gold(14), Align::Right);
        else caption(c, col.x, 44, right - left, name, size, gold(14));
    }
    // Every other row a shade lighter, so a row reads across.
    for (int r = 0; r < 24; ++r)
        if (r % 2 == 1) fill_rect(c, 80, 57 + 11 * r, 496, 10, steel(8));
    // The timing points' buttons and headings under the screen.
    const int bx[3] = {race ? 211 : 296, race ? 265 : 350, race ? 319 : 404};
    draw_panel(c, bx[0] - 20, 364, bx[2] + 23 + 40 - bx[0], 42, grey(5), grey(12), grey(2), grey(1));
    for (int k = 0; k < 3; ++k) fill_rect(c, bx[k] - 1, 369, 25, 25, grey(1));
    // The place of the weekend panel bar.
    fill_gradient_v(c, 0, 406, 640, 74, grey(4), grey(2));
    draw_line(c, 0, 406, 639, 406, steel(8));
    return c;
}

// The track map's numbered dots with several players: a 10 x 10 badge,
// frame = start number, the number in 3 x 5 digits. The leader's set is
// gold; a player's set is filled with that player's team colour (the
// colour block the screen's palette carries for player 1..4).
constexpr int kDotSize = 10, kDotFrames = 29;
Canvas make_map_dot(int number, uint8_t fill, uint8_t ink) {
    static const uint16_t kDigits[10] = {075557, 022222, 071747, 071717, 055711, 074717, 074757, 071111, 075757, 075717};
    Canvas c = make_canvas(kDotSize, kDotSize);
    fill_rect(c, 0, 0, kDotSize, kDotSize, fill);
    frame_rect(c, 0, 0, kDotSize, kDotSize, grey(2));
    const std::string text = std::to_string(number);
    int x = (kDotSize - (4 * static_cast<int>(text.size()) - 1)) / 2;
    for (const char d : text) {
        const uint16_t rows = kDigits[d - '0'];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (rows >> (3 * (4 - row) + (2 - col)) & 1) put_pixel(c, x + col, 2 + row, ink);
        x += 4;
    }
    return c;
}

writers::Bytes make_map_dots(int player) {
    std::vector<Canvas> frames;
    const uint8_t fill = player == 0 ? gold(11) : static_cast<uint8_t>(192 + 16 * (player - 1) + 9);
    for (int n = 1; n <= kDotFrames; ++n) frames.push_back(make_map_dot(n, fill, player == 0 ? grey(2) : grey(31)));
    return raw_set(frames);
}

// The track map's dot of one player's game: a 20 x 16 badge centred on the
// car's place, frame = start number (1..30) in 5 x 7 digits, light on red.
constexpr int kSingleDotWidth = 20, kSingleDotHeight = 16, kSingleDotFrames = 30;
Canvas make_single_map_dot(int number) {
    static const uint8_t kDigits[10][7] = {
        {14, 17, 19, 21, 25, 17, 14}, {4, 12, 4, 4, 4, 4, 14},   {14, 17, 1, 2, 4, 8, 31},
        {31, 2, 4, 2, 1, 17, 14},     {2, 6, 10, 18, 31, 2, 2},  {31, 16, 30, 1, 1, 17, 14},
        {6, 8, 16, 30, 17, 17, 14},   {31, 1, 2, 4, 8, 8, 8},    {14, 17, 17, 14, 17, 17, 14},
        {14, 17, 17, 15, 1, 2, 12}};
    Canvas c = make_canvas(kSingleDotWidth, kSingleDotHeight);
    fill_rect(c, 0, 0, kSingleDotWidth, kSingleDotHeight, grey(2));
    fill_rect(c, 1, 1, kSingleDotWidth - 2, kSingleDotHeight - 2, red(12));
    const std::string text = std::to_string(number);
    int x = (kSingleDotWidth - (6 * static_cast<int>(text.size()) - 1)) / 2;
    for (const char d : text) {
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (kDigits[d - '0'][row] >> (4 - col) & 1) put_pixel(c, x + col, 4 + row, grey(31));
        x += 6;
    }
    return c;
}

writers::Bytes make_single_map_dots() {
    std::vector<Canvas> frames;
    for (int n = 1; n <= kSingleDotFrames; ++n) frames.push_back(make_single_map_dot(n));
    return raw_set(frames);
}

// The strip's side view of set n: 1..12 the championship team n in its
// shipped colours and its second colour, 18..33 the colour scheme n - 17
// alone; 13..17 are never chosen (a grey car).
writers::Bytes make_strip_set(int n) {
    if (n >= 1 && n <= 12) {
        const TeamLook* look = find_team_look(n);
        const int scheme = look ? look->scheme : 1;
        return coded_set({make_strip_car(scheme, scheme % kColourSchemes + 1)});
    }
    return coded_set({make_strip_car(n >= 18 ? n - 17 : 0, 0)});
}

} // namespace race_session_art_local

void draw_speed_groove(Canvas& c, int knob_y) {
    using namespace race_session_art_local;
    // The groove with its scale: slow at the left, fast at the right.
    const SessionBox g = {kSpeedGroove.x, knob_y, kSpeedGroove.w, kSpeedGroove.h};
    fill_rect(c, g.x, g.y + 12, g.w, 6, grey(1));
    frame_rect(c, g.x - 1, g.y + 11, g.w + 2, 8, steel(8));
    for (int k = 0; k <= 9; ++k) {
        const int x = g.x + kSpeedKnobWidth / 2 + (kSpeedFastestX - kSpeedSlowestX) * k / 9;
        draw_line(c, x, g.y + 21, x, g.y + 27, steel(12));
    }
    caption(c, g.x - 18, g.y + 20, 40, "slow", 8, steel(13));
    caption(c, g.x + g.w - 20, g.y + 20, 40, "fast", 8, steel(13));
}

bool is_race_session_art(const std::string& name) {
    return name == "command_picture" || name == "session_speed_slider" || name == "session_gauge_single" ||
           name == "session_map_toggle" || name == "session_3d_toggle" || name == "session_map_mode_toggle" ||
           name == "ranking_picture" || name == "qualify_picture" || name == "session_gauge_multi_drawn" ||
           name == "driver_strip_legend" || name == "monitor_point_key" || name == "monitor_row_font" ||
           name.rfind("strip_car_", 0) == 0 || name == "car_dots_leader" || name.rfind("car_dots_player", 0) == 0 ||
           name == "car_dots_single" || name == "session_list_up" || name == "session_list_down" ||
           name == "session_list_thumb";
}

writers::Bytes make_race_session_art(const CatalogueEntry& e, size_t budget) {
    using namespace race_session_art_local;
    if (e.name.rfind("strip_car_", 0) == 0) return make_strip_set(std::stoi(e.name.substr(10)));
    if (e.name == "car_dots_leader") return make_map_dots(0);
    if (e.name == "car_dots_single") return make_single_map_dots();
    if (e.name.rfind("car_dots_player", 0) == 0) return make_map_dots(std::stoi(e.name.substr(15)));
    if (e.name == "session_speed_slider") {
        std::vector<Canvas> frames;
        for (int f = 1; f <= 9; ++f) frames.push_back(make_speed_knob(f));
        return coded_set(frames);
    }
    if (e.name == "ranking_picture" || e.name == "qualify_picture") {
        writers::Bytes bytes = encode_picture_entry(make_monitor_picture(e.name == "ranking_picture"));
        if (bytes.size() > budget) return make_picture_art(e, budget);
        return bytes;
    }
    if (e.name == "session_gauge_multi_drawn")
        return coded_set({make_small_gauge(1), make_small_gauge(2), make_small_gauge(3)});
    if (e.name == "driver_strip_legend") return coded_set({make_gauge_legend()});
    if (e.name == "monitor_row_font") return coded_set(make_row_font());
    if (e.name == "monitor_point_key") return raw_set({make_point_key(false), make_point_key(true)});
    if (e.name == "session_gauge_single") return raw_set({make_gauge(1), make_gauge(2), make_gauge(3)});
    if (e.name == "session_list_up" || e.name == "session_list_down") {
        // The timing list's arrows as the picture draws them, and pressed in.
        const SessionBox& b = e.name == "session_list_up" ? kListUp : kListDown;
        const Canvas up = crop(make_command_picture(), b.x, b.y, b.w, b.h);
        return raw_set({up, pressed_look(up)});
    }
    if (e.name == "session_list_thumb") {
        // The scroll bar's thumb, as long as its bar: it shows the part its length needs.
        Canvas c = make_canvas(kListThumbWidth, kListBar.h, gold(12));
        for (int y = 0; y < c.height; ++y) {
            put_pixel(c, 0, y, gold(15));
            put_pixel(c, c.width - 1, y, gold(7));
        }
        return raw_set({c});
    }
    if (e.name != "command_picture") return raw_set({make_toggle(false, 20, 17), make_toggle(true, 20, 17)});
    writers::Bytes bytes = encode_picture_entry(make_command_picture());
    if (bytes.size() > budget) return make_picture_art(e, budget);
    return bytes;
}
