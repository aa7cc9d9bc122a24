// Design names as the player types them and as the screens show them: the
// design office's entry takes a name no wider than the game's own names
// and the places that show a design's name allow, so the widest it takes
// shows whole on each of them, with the version behind it; a longer name an
// older save holds is fitted to its place, its version kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "content/resources.h"
#include "development/design_office_layout.h"
#include "development/design_view_layout.h"
#include "development/factory_layout.h"
#include "development/transporter_layout.h"
#include "development/workshop_layout.h"
#include "engine/char_map.h"
#include "engine/fonts.h"
#include "engine/sprite_sets.h"
#include "engine/text.h"
#include "ordinary_player_support.h"
#include "program_run_support.h"
#include "season_script_support.h"
#include "test_support.h"
#include "world/design_store.h"
#include "world/part_tables.h"
#include "world/save_games.h"

namespace fs = std::filesystem;

namespace {

namespace TL = transporter_layout;

// The design view of a new design, its name clicked, the automatic name
// deleted and the text typed, then Enter.
std::string type_design_name_script(const std::string& text) {
    std::string s = std::string(kOrdinaryHeadquartersToSite) +
                    "click 170 60\nwait_picture 0x10C2E08\nwait 60\nclick 577 394\nwait 30\nclick 450 188\nwait 5\nkey End\n";
    for (int i = 0; i < 10; ++i) s += "key Backspace\n";
    return s + "type " + text + "\nwait 5\nkey Enter\nwait 10\n";
}

std::string click_middle(const TL::Rect& r, int wait = 20) {
    return "click " + std::to_string((r.x1 + r.x2) / 2) + " " + std::to_string((r.y1 + r.y2) / 2) + "\nwait " +
           std::to_string(wait) + "\n";
}

// From a save at the headquarters through the five screens that show a
// design's name, a shot and a probe of each: the design office's overview
// and its design view (the base design with its version and the pending
// design), the production orders' first page, the car's exterior and
// interior views, and the loading requester on the monocoques with one of
// them loaded (a row in each column). `shot` is "shot" or "window_shot".
std::string five_screens_script(int slot, const std::string& shot) {
    TL::CarZone monocoque = TL::kCarZones[0];
    for (const TL::CarZone& z : TL::kCarZones)
        if (z.kind == kPartMonocoque) monocoque = z;
    const auto look = [&shot](const char* name) { return "move 630 470\nwait 5\nprobe\n" + shot + " " + name + ".png\n"; };
    return load_from_start_menu_script(slot, "0x4ED5DB") + kOrdinaryHeadquartersToSite +
           "click 170 60\nwait_picture 0x10C2E08\nwait 60\n" + look("overview") +
           "click 529 415\nwait 30\n" + look("design-view") + "click 540 420\nwait 40\n"
           "click 190 453\nwait_picture 0x31D9F4\nwait 60\nclick 584 422\nwait_picture 0x562BA9\nwait 20\n" +
           look("orders") +
           "click 85 406\nwait_picture 0x31D9F4\nwait 30\nclick 390 453\nwait_picture 0x4B522B\nwait 60\n"
           "click 300 320\nwait_picture 0x48BA6E\nwait 60\nclick 180 375\nwait 20\nclick 240 445\n"
           "wait_picture 0x586862\nwait 60\n" + look("exterior") +
           "click 70 413\nwait_picture 0x5AA765\nwait 60\n" + look("interior") +
           "click 290 443\nwait_picture 0x4B522B\nwait 60\nclick 320 240 right\nwait_picture 0x2E6694\nwait 60\n"
           "click 577 458\nwait_picture 0x6BABBC\nwait 30\nclick 584 422\nwait_picture 0x1490D24\nwait 30\n" +
           click_middle(TL::kExterior) + click_middle(TL::car_zone_rect(monocoque)) + click_middle(TL::kRowZones[0]) +
           look("requester") + "quit\n";
}

// Every design of the save named `name` at version `version` (the next
// version of its family one more), every part made from one named as the
// factory names it.
void rename_designs_and_parts(const std::string& name, int32_t version) {
    for (int32_t d = 1; d < kDesignSlots && g_designs[d].part_kind != 0; ++d) {
        DesignRecord& r = g_designs[d];
        std::snprintf(r.name, sizeof r.name, "%s", name.c_str());
        r.version = r.latest_version = version;
    }
    for (int32_t i = 1; i < kPartSlots && g_parts[i].kind != 0; ++i) {
        PartRecord& p = g_parts[i];
        if (p.design >= 1 && p.design < kDesignSlots) std::snprintf(p.name, sizeof p.name, "%s-%d", name.c_str(), version);
    }
}

struct Rect {
    int x, y, w, h;
};

// Where each screen shows a design's or a part's name: the strips beside
// the names' places, which a name kept to its place leaves as they are.
struct ScreenStrips {
    const char* shot;
    std::vector<Rect> strips;
};

std::vector<ScreenStrips> strips_beside_the_names() {
    namespace DOL = design_office_layout;
    namespace V = design_view_layout;
    namespace PL = factory_layout;
    namespace WL = workshop_layout;
    std::vector<ScreenStrips> out;
    const int name_end = DOL::kValueX + DOL::kNameWidth;
    out.push_back({"overview", {{name_end, DOL::kNameY, 640 - name_end, 9}}});
    const int draft_end = V::kNameTextX + V::kNameBox.w - 6, pending_end = V::kPendingName.x + V::kPendingName.w;
    out.push_back({"design-view", {{draft_end, V::kNameTextY, 640 - draft_end, 9},
                                   {pending_end, V::kPendingName.y, 640 - pending_end, 9}}});
    const int order_end = PL::kValueX + PL::kDesignNameWidth;
    out.push_back({"orders", {{order_end, PL::kDesignY, 640 - order_end, 9}}});
    // The views' name lines: the frames of the panels and the gaps between them.
    for (const char* view : {"exterior", "interior"}) {
        ScreenStrips s{view, {}};
        for (int row = 0; row < 2; ++row) {
            const WL::Box first = WL::panel_box(4 * row);
            const int y = first.y + WL::kPanelLevelDy - 12, margin = (WL::kPanelWidth - WL::kPanelTextWidth) / 2;
            s.strips.push_back({0, y, first.x + margin, 12});
            for (int i = 4 * row; i < 4 * row + 4; ++i) {
                const WL::Box b = WL::panel_box(i);
                const int end = i % 4 == 3 ? 640 : WL::panel_box(i + 1).x + margin;
                s.strips.push_back({b.x + b.w - margin, y, end - (b.x + b.w - margin), 12});
            }
        }
        out.push_back(s);
    }
    // The rows' names within their wells: the store's up to the transporter's
    // pictures, the transporter's up to the screen's edge.
    ScreenStrips rows{"requester", {}};
    for (int r = 0; r < 4; ++r) {
        const int end = TL::kRowTextX[r] + TL::kRowTextWidth;
        rows.strips.push_back({end, TL::kRowTextY[r] - 1, (r < 2 ? TL::kRowZones[2].x1 : 640) - end, 10});
    }
    out.push_back(rows);
    return out;
}

// The text check's findings about texts that start with `start`.
std::vector<std::string> findings_about(const std::string& trace, const std::string& start) {
    std::vector<std::string> out;
    for (const std::string& f : trace_lines_after(trace, "probe text "))
        if (f.find(" \"" + start) != std::string::npos) out.push_back(f);
    return out;
}

// The widest name the design-name entry takes, typed into it: capitals as
// long as they fit, then what fills its last pixels (the rest refused),
// and the five screens with every design and part named so at a
// two-digit version, each name within its place beside a run of the same
// save with its own short names; the same again with the longest name the
// entry took before, as an older save may hold it: fitted into each place.
TEST(DesignNames, TheWidestNameTheEntryTakesShowsWholeOnTheFiveScreensThatShowIt) {
    Program p;
    const ProgramRun typed =
        p.run("wait_picture 0x4ED5DB\nwait 50\n" + save_game_script(false, 1, "Names") +
                  type_design_name_script("WWWWWZI" + std::string(20, 'W')) + "quit\n",
              kQuickStartTopTeam, "typed");
    ASSERT_EQ(typed.code, 0) << typed.out;
    const auto names = trace_lines_after(typed.trace, "design-view name ");
    ASSERT_EQ(names.size(), 1u) << typed.trace;
    // 50 pixels: five Ws of 8, a Z of 7 and an I of 3; no letter more fits.
    EXPECT_EQ(names[0], "\"WWWWWZI\"") << "the entry stops 50 pixels into its box";
    const std::string widest = names[0].substr(1, names[0].size() - 2);
    const std::string oldest(23, 'W');   // what the entry took before, 184 pixels
    {
        HeadlessPlatform platform(p.dir, p.root);
        init_char_map();
        load_sprite_set(g_font_d_source, rsc::help_font_set9, 0);
        unpack_font_glyphs();
        EXPECT_EQ(measure_text_width(widest.c_str(), g_font_d_widths), design_view_layout::kNameEntryWidth);
        // The names the game gives by itself take no more: a class's prefix,
        // the year's counter (reset every January) and the year.
        int32_t automatic = 0;
        for (const DesignClassInfo& c : kDesignClassInfo)
            for (int32_t n = 1; n <= 999; ++n)
                for (int32_t year = 0; year < 100; ++year) {
                    char name[32];
                    std::snprintf(name, sizeof name, "%s%03d-%02d", c.prefix, n, year);
                    automatic = std::max(automatic, measure_text_width(name, g_font_d_widths));
                }
        EXPECT_LE(automatic, design_view_layout::kNameEntryWidth);
        ASSERT_EQ(load_game(1, 1), 1);
        rename_designs_and_parts(widest, 99);
        ASSERT_EQ(save_game(2, "Widest"), 1);
        rename_designs_and_parts(oldest, 9);
        ASSERT_EQ(save_game(3, "Oldest"), 1);
    }
    p.env = text_check_env();
    struct Look {
        int slot;
        const char* name;
        std::string start;   // how the shown names start
    };
    const Look looks[] = {{1, "own", ""}, {2, "widest", widest}, {3, "oldest", "WWWWW"}};
    for (const Look& l : looks) {
        fs::create_directories(p.dir / l.name);
        const ProgramRun r = p.run(five_screens_script(l.slot, "shot"), "--shots '" + (p.dir / l.name).string() + "' NOVIDEO", l.name);
        ASSERT_EQ(r.code, 0) << l.name << r.out;
        EXPECT_EQ(count_of(r.trace, "probe screen "), 6) << l.name;
        if (l.start.empty()) continue;
        EXPECT_EQ(findings_about(r.trace, l.start), std::vector<std::string>{}) << l.name;
        for (const ScreenStrips& s : strips_beside_the_names())
            for (const Rect& strip : s.strips) {
                const std::string png = std::string(s.shot) + ".png";
                const std::vector<uint8_t> own = shot_area(p.dir / "own" / png, strip.x, strip.y, strip.w, strip.h);
                const std::vector<uint8_t> shown = shot_area(p.dir / l.name / png, strip.x, strip.y, strip.w, strip.h);
                ASSERT_FALSE(own.empty()) << png;
                ASSERT_EQ(shown.size(), own.size()) << png;
                int changed = 0;
                for (size_t i = 0; i < own.size(); i += 3) changed += own[i] != shown[i] || own[i + 1] != shown[i + 1] || own[i + 2] != shown[i + 2];
                EXPECT_EQ(changed, 0) << l.name << " " << png << ": pixels changed beside the name's place, in "
                                      << strip.x << " " << strip.y << " " << strip.w << " x " << strip.h;
            }
    }
}

} // namespace
