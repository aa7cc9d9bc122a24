/*
 * Shows a choice between the bank and the sponsor contacts, with two radio marks, confirm, cancel
 * and a date line. The chosen side lives in the live player's record through
 * g_bank_or_sponsor_choice, so each player reopens on their last choice. run_two_way_choice_screen
 * hands build and close to the hub runner, and on_two_way_choice_click moves the marks or picks
 * the next screen. Confirm goes to the bank or to the sponsor contacts screen that belongs to the
 * current location mode; cancel returns to the hub.
 */
#include "office/two_way_choice_screen.h"

#include <cstddef>

#include "content/resources.h"
#include "engine/screen_codes.h"
#include "engine/cursor.h"
#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/element_placement.h"
#include "engine/element_setters.h"
#include "engine/fonts.h"
#include "engine/frame_cycle.h"
#include "engine/game_link.h"
#include "engine/hotspots.h"
#include "engine/main_state.h"
#include "engine/mouse.h"
#include "engine/pictures.h"
#include "engine/renderer.h"
#include "engine/resources.h"
#include "engine/sprite_sets.h"
#include "engine/video.h"
#include "office/bank_layout.h"
#include "office/office_buttons.h"
#include "office/office_text.h"
#include "platform/trace.h"
#include "world/game_clock.h"
#include "screens/hub_runner.h"
#include "screens/location_loops.h"
#include "world/locations.h"
#include "world/live_player.h"
#include "world/records/player_state.h"
#include "office/screen_opening.h"

// A reference, so every read and write goes straight to the live player's record.
int32_t& g_bank_or_sponsor_choice = g_live_player.choice_screen_setting;

namespace {

namespace TW = bank_layout;

// These sizes are passed to the hub plan and to open_office_screen.
constexpr int32_t kChoiceElements = 8;
constexpr int32_t kChoiceHotspots = 6;

// The radio zones 3 and 4 minus 2 give the choice values 1 and 2.
enum ChoiceZone : int32_t {
    kChoiceConfirmZone = 1,
    kChoiceCancelZone = 2,
    kChoiceBankZone = 3,
    kChoiceSponsorsZone = 4,
    kChoiceDateDayZone = 5,
    kChoiceDateMonthZone = 6
};
enum ChoiceElement : int32_t {
    kChoiceBankMark = 1,   // the radio buttons of ids 3 and 4
    kChoiceSponsorsMark = 2,
    kChoiceDate = 3,
    kChoiceConfirm = 4,   // the push buttons of ids 1 and 2
    kChoiceCancel = 5,
};

// Any stored value other than 2 counts as the bank.
int32_t current_choice() { return g_bank_or_sponsor_choice == 2 ? 2 : 1; }

void set_choice_hotspot(int32_t id, const TW::Rect& r) { set_hotspot_rect(id, "choice", r.x1, r.y1, r.x2, r.y2, 1); }

// The two radio buttons: select buttons that show the mark while chosen
// (the picture has both unmarked); a click latches its own, the screen
// lets go of the other.
void show_marks() {
    // Mark i sits at its zone's corner and is latched only when choice i+1 is current, so the
    // marks always match the stored choice.
    const TW::Rect* places[2] = {&TW::kChoiceBank, &TW::kChoiceSponsors};
    for (int32_t i = 0; i < 2; ++i) {
        ScreenElement& e = screen_el(kChoiceBankMark + i);
        place_element(e, places[i]->x1, places[i]->y1, 2, 1);
        make_select_button(e, kChoiceBankZone + i, current_choice() == i + 1 ? 1 : 0);
    }
}

int32_t sponsor_contacts_code() {
    // Inside a session the weekend's contacts screen opens, at the development site the site's,
    // anywhere else headquarters'.
    if (g_location_mode == kInSession) return kWeekendSponsorContactsScreen;
    return g_location_mode == kAtDevelopmentSite ? kSiteSponsorContactsScreen : kHqSponsorContactsScreen;
}

void build_choice_screen(uint32_t picture, int32_t element_count) {
    // The elements and hotspots are set up first; the picture is then loaded and saved as the
    // background before the dirty elements are drawn over it and presented.
    open_office_screen(element_count);
    set_hotspots_active(0, 1, kChoiceHotspots);
    set_choice_hotspot(kChoiceConfirmZone, TW::kChoiceConfirm);
    set_choice_hotspot(kChoiceCancelZone, TW::kChoiceCancel);
    set_choice_hotspot(kChoiceBankZone, TW::kChoiceBank);
    set_choice_hotspot(kChoiceSponsorsZone, TW::kChoiceSponsors);
    make_office_buttons(
        {{kChoiceConfirm, kChoiceConfirmZone, rsc::choice_confirm_button, TW::kChoiceConfirm.x1, TW::kChoiceConfirm.y1},
         {kChoiceCancel, kChoiceCancelZone, rsc::choice_cancel_button, TW::kChoiceCancel.x1, TW::kChoiceCancel.y1}});
    load_sprite_set(screen_el(kChoiceBankMark), rsc::choice_radio_marks, 0);
    load_sprite_set(screen_el(kChoiceSponsorsMark), rsc::choice_radio_marks, 0);
    show_marks();
    ScreenElement& date = screen_el(kChoiceDate);
    place_element(date, TW::kChoiceDate.x, TW::kChoiceDate.y, 1, 1);
    make_date_advance_text(date, TW::kDateWidth, 8, 6, kChoiceDateDayZone, kChoiceDateMonthZone);
    // The date line starts at the game date.
    set_element_date(date, g_date);
    reset_mouse_state();
    load_picture(g_work_buffer, kMainResourceFile, picture);
    save_screen_background();
    redraw_all_dirty_elements(element_count);
    present_screen();
    show_normal_cursor();
    redraw_mouse_cursor();
    plat::trace("choice", "open with %d", current_choice());
}

void close_choice_screen(uint32_t /*picture*/) {
    close_office_screen();
}

} // namespace

void on_two_way_choice_click(ScreenElement* /*element*/, int32_t id) {
    switch (id) {
    case kChoiceConfirmZone:
        // Reads the stored choice, not the marks, so confirm always follows the latest radio
        // click.
        g_next_screen = current_choice() == 1 ? kBankScreen : sponsor_contacts_code();
        g_screen_done = 1;
        plat::trace("choice", "confirm %d: screen %d", current_choice(), g_next_screen);
        break;
    case kChoiceCancelZone:
        // Back to the hub: a goto left for it is dropped. (The hub's leave
        // flag stays as the game set it: the choice runs on a flag of its own.)
        g_goto_screen = 0;
        g_next_screen = 0;
        g_screen_done = 1;
        break;
    case kChoiceBankZone:
    case kChoiceSponsorsZone:
        // Zone 3 gives 1 (bank), zone 4 gives 2 (sponsors).
        g_bank_or_sponsor_choice = id - 2;
        // Id 3 clears element 2 (the sponsors mark) and id 4 clears element 1, so only the clicked
        // mark stays latched.
        param_of(screen_el(kChoiceBankMark + 4 - id), 1) = 0;
        // Both marks are redrawn so the change shows at once.
        screen_el(kChoiceBankMark).dirty = screen_el(kChoiceSponsorsMark).dirty = 1;
        break;
    case kChoiceDateDayZone:
    // A click on the day or month sets the date line back to the game date.
    case kChoiceDateMonthZone: set_element_date(screen_el(kChoiceDate), g_date); break;
    default: break;
    }
}

int32_t run_two_way_choice_screen(uint32_t picture, int32_t code) {
    // No third callback is given; the counts match the screen's element and hotspot sizes.
    HubScreenPlan plan = make_hub_screen_plan(HubScreen::two_way_choice, build_choice_screen, close_choice_screen, nullptr);
    plan.element_count = kChoiceElements;
    plan.hotspot_count = kChoiceHotspots;
    plat::trace("screen", "%d two-way choice 0x%X", code, picture);
    return run_hub_screen(plan, picture, code);
}

void install_two_way_choice_screen() {
    install_screen_runner(HubScreen::two_way_choice, run_two_way_choice_screen);
    install_screen_click(HubScreen::two_way_choice, on_two_way_choice_click);
    // Installing also puts the choice back to the bank.
    reset_two_way_choice();
}

void reset_two_way_choice() { g_bank_or_sponsor_choice = 1; }
