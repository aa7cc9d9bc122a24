// The headquarters' fax tray follows the fax queue when the new year
// purges the letters that were read: a click on the hub's date that
// crosses 1 January empties the tray at once and leaves on it what the
// queue keeps; a letter that comes after the purge arrives on the emptied
// tray and keeps the fax light on.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "content/resources.h"
#include "engine/blitters.h"
#include "engine/element_placement.h"
#include "engine/pictures.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "game/state_loop.h"
#include "platform/display.h"
#include "screens/hub_layout.h"
#include "start_menu_support.h"
#include "test_support.h"
#include "world/calendar.h"
#include "world/faxes.h"
#include "world/game_state.h"
#include "world/hub_words.h"
#include "world/locations.h"
#include "world/sponsor_record.h"
#include "world/world_tables.h"
#include "world_game_support.h"

namespace {

// The tray's place and the fax light's socket in the status board.
struct Area {
    int32_t x, y, w, h;
};
constexpr Area kTray = {118, 298, 44, 28};
constexpr Area kFaxLight = {503, 0, 33, 31};

bool same_area(const uint8_t* a, const uint8_t* b, const Area& r) {
    for (int32_t y = r.y; y < r.y + r.h; ++y)
        if (std::memcmp(a + y * kScreenWidth + r.x, b + y * kScreenWidth + r.x, r.w) != 0) return false;
    return true;
}

// A sheet's last frame (lying on the tray) drawn into the picture.
void draw_lying(std::vector<uint8_t>& picture, int32_t tray) {
    const HubFaxTray& t = kHeadquartersFaxTrays[tray];
    ScreenElement e{};
    load_sprite_set(e, tray == 0 ? rsc::fax_tray_single_sheet : rsc::fax_tray_pile, 0);
    place_element(e, t.x, t.y, 16, 0);
    draw_element(picture.data(), e);
    free_element_frames(e, 16);
}

TEST(HeadquartersFaxTray, ADateClickAcrossTheNewYearEmptiesTheTrayAtOnce) {
    static_assert(kTray.x == kHeadquartersFaxTrays[0].x && kTray.y == kHeadquartersFaxTrays[0].y);
    struct Case {
        const char* what;
        int32_t kept, read;
        bool bank_letter;   // a team without sponsor money gets the bank's warning at the new year
        int32_t lying;      // -1 a bare tray, 0 one sheet, 1 the pile
    };
    const Case cases[] = {
        {"two read letters", 0, 2, false, -1},
        {"one kept and two read", 1, 2, false, 0},
        {"two kept and one read", 2, 1, false, 1},
        {"two read, then the bank's letter", 0, 2, true, 0},
    };
    for (const Case& c : cases) {
        // The hub opens at 17:00 on 31 December; the day's digits move the
        // clock a day on.
        MenuRun run("wait_picture 0x4ED5DB\nwait 100\nclick 96 176\nwait 200\nquit\n");
        random_seed(4711);
        start_new_world({9});
        if (!c.bank_letter) sign_season_sponsor();
        // The suppliers' letters of December were sent.
        for (int32_t i = 1; i <= kSponsorCount; ++i)
            if (g_sponsors[i].contract_state == 4) g_sponsors[i].notice = 10;
        clear_calendar();
        add_calendar_event(GameDate{1, 1, 1, 1998, 360000}, 20, 1, 1, 0);
        g_date = {8, 31, 12, 1997, 8 * 360000};
        g_game_state = kStateHeadquarters;
        g_location = kAtHeadquarters;
        clear_faxes();
        for (int32_t i = 0; i < c.kept + c.read; ++i) {
            clear_fax_record(g_faxes[i]);
            g_faxes[i].kind = 1;
            g_faxes[i].keep = i < c.kept ? 1 : 0;
        }
        g_unread_fax = 1;
        run_state_loop();
        g_quit_requested = 0;
        ASSERT_EQ(g_date.year, 1998) << c.what;
        ASSERT_EQ(count_faxes(), c.kept + (c.bank_letter ? 1 : 0)) << c.what << run.trace();

        std::vector<uint8_t> picture(kScreenBytes);
        load_picture(picture.data(), kMainResourceFile, rsc::headquarters_hub_picture);
        const uint8_t* shown = plat::display_memory();
        EXPECT_EQ(same_area(shown, picture.data(), kFaxLight), !c.bank_letter) << c.what << ": the fax light";
        if (c.lying >= 0) draw_lying(picture, c.lying);
        EXPECT_TRUE(same_area(shown, picture.data(), kTray)) << c.what << ": the tray";
    }
}

} // namespace
