/*
 * Ends a negotiation by showing the person's last word in message boxes and then booking the deal,
 * recording a refusal, or doing nothing. Answer 5 marks the refusal and reports the break-off.
 * Answer 1 with a current team plans the booking, reports a missing vacancy, asks for the
 * acceptance and shows any money a driver brings. Only when every box has gone through does it
 * call the booking function for the kind.
 */
#include "office/negotiation_conclusion.h"

#include <cstdio>

#include "engine/game_link.h"
#include "engine/message_box.h"
#include "office/negotiation_booking.h"
#include "office/negotiation_model.h"
#include "platform/trace.h"
#include "world/current_team.h"
#include "world/players.h"
#include "world/world_tables.h"

namespace {

// The person's last word, traced as it is shown.
int32_t tell(const char* line1, const char* line2, const char* line3) {
    // The lines are traced before the box opens. The box's answer is passed back unchanged, and a
    // 0 is read by the caller as a decline.
    plat::trace("negotiation", "box %s / %s / %s", line1, line2, line3);
    return show_message_box(line1, line2, line3);
}

// An index out of range for the kind gives an empty name, so the box still opens with the other
// two lines.
const char* concluded_person_name() {
    if (g_negotiation_kind == 1)
        return g_negotiation_person >= 1 && g_negotiation_person <= kDriverCount ? g_drivers[g_negotiation_person].name
                                                                                : "";
    return g_negotiation_person >= 1 && g_negotiation_person <= kEngineerCount ? g_engineers[g_negotiation_person].name
                                                                              : "";
}

} // namespace

int32_t conclude_negotiation_deal() {
    if (g_negotiation_outcome == 5) {
        mark_negotiation_refused();
        tell("", "Negotiations have broken down.", "");
        return 0;
    }
    if (g_negotiation_outcome != 1 || !has_current_team()) return 0;
    const bool driver = g_negotiation_kind == 1;
    int32_t slot = 0;
    // Only the driver plan fills slot; the engineer plan takes no argument.
    const Booking plan = driver ? plan_driver_booking(&slot) : plan_engineer_booking();
    if (plan == Booking::no_vacancy) {
        tell(driver ? "No driver vacancy" : "No vacancy", "for next season.", "");
        return 0;
    }
    // Boxes answered unseen while overdue events run: keep the deal open.
    if (ask_service("game-question", g_game_questions.boxes_muted, "boxes_muted", int32_t{0})) return 1;
    char line[64];
    std::snprintf(line, sizeof line, driver ? "will drive for %s" : "will work for %s", g_teams[g_current_team].name);
    // A 0 answer to the acceptance box counts as the person backing out: the refusal is marked and
    // nothing is booked.
    if (tell(concluded_person_name(), line, plan == Booking::now ? "immediately" : "next season.") == 0) {
        mark_negotiation_refused();
        return 0;
    }
    // Only a driver who starts immediately reports his pledged money; a pledge of 0 shows no box.
    if (driver && plan == Booking::now) {
        const int32_t m = g_drivers[g_negotiation_person].pledged_money;
        if (m != 0) {
            char money[64];
            std::snprintf(money, sizeof money, "has transferred %d million", m);
            tell(concluded_person_name(), money, "dollars to your account.");
        }
    }
    if (driver) book_driver_deal();
    else book_engineer_deal();
    return 0;
}
