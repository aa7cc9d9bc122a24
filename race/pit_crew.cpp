/*
 * Runs the pit-stop crew as a small state machine over screen elements 7..22. start_pit_crew
 * copies the stop kind's order of actions into g_pit_crew and must run before the rest, which all
 * read that order and its counters. on_pit_crew_click sorts each button press into an accepted
 * move, an abort or a wrong move. update_pit_crew runs once a frame: it notices groups whose
 * animations have stopped, plays back wrong or interrupted moves and advances the step. An
 * element's value is the shared running flag: start_crew_move sets it, and a group counts as
 * finished once all its elements read 0 again.
 */
#include "race/pit_crew.h"

#include <algorithm>
#include <cstring>

#include "engine/element_constructors.h"
#include "engine/element_lists.h"
#include "engine/game_link.h"
#include "engine/random.h"
#include "platform/trace.h"

namespace {

// All of the file's mutable state sits in one value, so reset_pit_crew_words can restore start-up
// values by assigning a fresh PitCrewWords. The references below stay bound to the same members
// across that assignment.
struct PitCrewWords {
    PitCrew pit_crew = {};
    int32_t crew_animations_idle = 1;
    int32_t crew_animation_stage = 0;
    int32_t crew_last_animation_value = 1;
};
PitCrewWords g_pit_crew_words;

} // namespace

PitCrew& g_pit_crew = g_pit_crew_words.pit_crew;
int32_t& g_crew_animations_idle = g_pit_crew_words.crew_animations_idle;
int32_t& g_crew_animation_stage = g_pit_crew_words.crew_animation_stage;
int32_t& g_crew_last_animation_value = g_pit_crew_words.crew_last_animation_value;


namespace {

// Short alias for g_pit_crew, used by every function below.
PitCrew& c = g_pit_crew;

// One row per stop kind (0 nothing, 1 tyres and fuel, 2 tyres, 3 fuel), each a sequence of crew
// action ids ended by kCrewOrderEnd. Kind 2 reads jacks, guns, wheels, wheels, guns, jacks,
// release; kind 1 adds a refueller step after the first jacks and another before the last jacks.
// Entries 9..11 are the end mark in every row, so steps 10 and 11 also read as the end.
const int32_t kOrders[4][12] = {
    {2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
    {3, 6, 5, 4, 4, 5, 6, 3, 2, 255, 255, 255},
    {3, 5, 4, 4, 5, 3, 2, 255, 255, 255, 255, 255},
    {6, 2, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255},
};

// The elements an action moves: the wheel changers take the old wheels off
// first, then put the new ones on.
struct Group {
    int32_t first, last;
};
// Maps an action to the inclusive element range it animates. Action 1 and unknown ids get the
// empty range {1,0}. The wheels switch from 13..16 to 17..20 once advance_wheel_phase sets
// wheels_on.
Group group_of(int32_t a) {
    switch (a) {
    case kCrewRelease: return {21, 21};
    case kCrewJacks: return {7, 8};
    case kCrewWheels: return c.wheels_on ? Group{17, 20} : Group{13, 16};
    case kCrewGuns: return {9, 12};
    case kCrewRefueller: return {22, 22};
    default: return {1, 0};   // none: always idle
    }
}

// True when every element of the group reads value 0, meaning none of its animations still runs.
// The empty range is always idle.
bool group_idle(int32_t a) {
    const Group g = group_of(a);
    for (int32_t i = g.first; i <= g.last; ++i)
        if (screen_el(i).value != 0) return false;
    return true;
}

// Button ids 1..6 pass this check; 1 has no group and clicks on it are ignored.
bool valid(int32_t a) { return a >= 1 && a <= 6; }

// The direction the element's last play left: the next play runs back.
int32_t direction(const ScreenElement& e) { return e.param[5] < 0 ? 1 : 0; }

// Starts the action's animation on each element of its group that is not already running, then
// marks that element running and dirty. Guns and wheels get their looping animation, with a random
// period and repeat count, only for the expected move with nothing interfering; otherwise they get
// the alternative animations. The other actions play back the opposite way to the element's last
// play.
void start_crew_move(int32_t a) {
    const Group g = group_of(a);
    const int32_t expected = expected_crew_action();
    for (int32_t i = g.first; i <= g.last; ++i) {
        ScreenElement& e = screen_el(i);
        if (e.value != 0) continue;
        const int32_t dir = direction(e);
        switch (a) {
        case kCrewRelease: make_triggered_animation(e, 6, 0, 0, 0, 0, dir); break;
        case kCrewJacks: make_triggered_animation(e, i == 7 ? 9 : 6, 0, 0, 0, 0, dir); break;
        case kCrewGuns:
            // While the wheel changers work, the gun men fumble.
            if (expected == kCrewGuns && !c.started[kCrewWheels] && !c.busy) {
                // Two dice, the period's first, then the repeats'.
                const int32_t period = random_below(3) + 6;
                const int32_t repeats = random_below(3) + 2;
                make_triggered_animation(e, period, repeats, 5, 8, 0, 0);
            } else
                make_triggered_animation(e, 40, -2, 1, 3, 1, 111);
            break;
        case kCrewWheels: {
            // Taking the old wheels off needs wheel_phase other than 0 (nuts off); putting the new
            // ones on needs it below 2.
            const bool normal = expected == kCrewWheels && !c.started[kCrewGuns] && !c.busy &&
                                (c.wheels_on ? c.wheel_phase < 2 : c.wheel_phase != 0);
            if (normal) {
                const int32_t period = random_below(3) + 6;
                const int32_t repeats = random_below(2) + 2;
                make_triggered_animation(e, period, repeats, 4, 5, 0, 0);
            } else if (c.wheels_on) make_triggered_animation(e, 20, -2, 0, 6, 7, dir);
            else make_triggered_animation(e, 20, -1, 0, 2, 2, dir);
            break;
        }
        case kCrewRefueller:
            make_triggered_animation(e, 6, 0, 0, 0, 0, dir);
            // A pending hose-off request (1) becomes under way (2) as the refueller starts.
            // finish_crew_play and update_pit_crew react to state 2.
            if (crew_hose_off_request() == 1) crew_hose_off_request() = 2;
            break;
        default: break;
        }
        e.value = 1;
        e.dirty = 1;
    }
}

void light(int32_t a) { c.lit = a; }

// The wheel phase after the step just completed.
void advance_wheel_phase(int32_t done_step) {
    // The nuts come off at step 2 in kind 1 and at step 1 in kind 2. For kind 2, step 1 (guns)
    // sets phase 1, step 2 (wheels) sets wheels_on and step 3 (wheels) sets phase 2. Kinds 0 and 3
    // change nothing.
    const int32_t nuts_off = c.kind == 1 ? 2 : 1;
    if (c.kind != 1 && c.kind != 2) return;
    if (done_step == nuts_off) c.wheel_phase = 1;
    else if (done_step == nuts_off + 1) c.wheels_on = 1;
    else if (done_step == nuts_off + 2) c.wheel_phase = 2;
}

// The hose move the order asks for has already happened.
void skip_refueller_step() {
    // Steps past a refueller entry without any animation, tracing it as already done.
    plat::trace("pit-crew", "step %d action %d (already done)", c.step, kCrewRefueller);
    c.step += 1;
}

// Whether any action from 1 to 5 other than a still has plays queued (plays_left 0 or more).
bool any_queued_but(int32_t a) {
    for (int32_t b = 1; b <= 5; ++b)
        if (b != a && c.plays_left[b] >= 0) return true;
    return false;
}

}  // namespace

// Multiplies the ids of the running crew elements. Ids start at 7, so any two give at least 56,
// and the product equals 22 only when element 22 runs alone; with none running it stays 1.
void check_overlay_objects() {
    g_crew_animations_idle = 1;
    const ScreenElement& last = g_screen_elements[kLastCrewElement];
    // Element 22's last direction is stored only while it is stopped; crew_hose_state reads this
    // word.
    if (last.value == 0) g_crew_last_animation_value = last.param[5];
    int64_t product = 1;   // up to 7 x 8 x ... x 22: beyond 32 bits
    for (int32_t i = kFirstCrewElement; i <= kLastCrewElement; ++i) {
        if (g_screen_elements[i].value == 0) continue;
        g_crew_animations_idle = 0;
        product *= i;
    }
    if (product == kLastCrewElement && g_crew_animation_stage == 1) g_crew_animation_stage = 2;
}

// The hose words are the engine words above under crew names; element 22 is the refueller.
int32_t& crew_hose_state() { return g_crew_last_animation_value; }
int32_t& crew_hose_off_request() { return g_crew_animation_stage; }

// Tyres and fuel give 1, tyres only 2, fuel only 3, neither 0.
int32_t choose_stop_kind(const PlannedStop& plan) {
    if (plan.tyre_choice > 0) return plan.fuel_litres > 0 ? 1 : 2;
    return plan.fuel_litres > 0 ? 3 : 0;
}

// Zeroes everything first, so whatever is not set below starts at 0: step 0, nothing current, no
// abort. An out-of-range kind is clamped onto 0..3 before indexing kOrders. An automatic crew
// starts a fuel-only stop suspended. plays_left of -1 marks each action idle.
void start_pit_crew(int32_t kind, bool auto_crew, int32_t penalty, int32_t missing) {
    std::memset(&c, 0, sizeof c);
    c.kind = std::clamp(kind, 0, 3);
    std::memcpy(c.order, kOrders[c.kind], sizeof c.order);
    c.auto_crew = auto_crew ? 1 : 0;
    c.penalty = penalty;
    c.missing = missing;
    c.fuel_wanted = c.kind == 1 || c.kind == 3 ? 1 : 0;
    c.suspend = c.kind == 3 && auto_crew ? 1 : 0;
    c.delay = -20;
    c.ready = 1;
    c.refueller_phase = 1;
    for (int32_t a = 0; a <= 6; ++a) c.plays_left[a] = -1;
    // The hose starts disconnected, with no hose-off request.
    crew_hose_state() = 1;
    crew_hose_off_request() = 0;
    g_crew_animations_idle = 1;
}

int32_t expected_crew_action() { return c.step >= 0 && c.step < 12 ? c.order[c.step] : kCrewOrderEnd; }

// Each penalty point adds 3 frames and each missing staff member 10. With penalty 2 and one
// missing, staff is 16: a manual crew waits -26, an automatic one random_below(40) - 96.
int32_t crew_step_delay() {
    const int32_t staff = 3 * c.penalty + 10 * c.missing;
    return c.auto_crew ? random_below(40) - 80 - staff : -10 - staff;
}

// Returns whether the group is idle. Only a valid, idle, non-probe call also uses one queued play
// and starts the group. update_pit_crew sets probe to ask without starting anything. Action 1
// always reports idle and never starts.
bool try_crew_move(int32_t a) {
    const bool idle = a == 1 || (valid(a) && group_idle(a));
    if (c.probe || !idle || !valid(a)) return idle;
    c.plays_left[a] -= 1;
    start_crew_move(a);
    c.started[a] = 1;
    return true;
}

// Only moves marked for replay (wrong or interrupted ones) continue here. While plays remain, the
// group runs again; at zero the replay ends and the action is idle. Ending a replay during an
// abort ends the stop.
void finish_crew_play(int32_t a) {
    if (!c.replay[a]) return;
    if (crew_hose_off_request() == 2) crew_hose_off_request() = 0;
    if (c.plays_left[a] > 0) {
        try_crew_move(a);
        return;
    }
    c.replay[a] = 0;
    c.plays_left[a] = -1;
    if (c.abort) c.step = kCrewStepDone;
}

// A click is accepted when the crew is ready, nothing is current and it matches the expected
// action, or when it is the release during an abort. Any other click is a wrong move: it plays out
// and back, except the guns, which play once. An accepted move still playing is interrupted and
// resumed afterwards.
void on_pit_crew_click(int32_t a) {
    if (!valid(a) || a == 1) return;
    // A crew still working off queued plays takes no new order.
    if (c.plays_left[a] >= 0) return;
    const int32_t expected = expected_crew_action();
    if (a == kCrewRelease && expected == kCrewRelease && crew_hose_state() == -1) {
        // Releasing with the hose on: the release man plays out and back.
        c.replay[kCrewRelease] = 1;
        c.ready = 0;
    }
    // Releasing before any step, with the hose off and the crew ready, abandons the stop. The
    // release then plays as accepted, and update_pit_crew ends the stop when it finishes.
    if (a == kCrewRelease && c.step == 0 && crew_hose_state() == 1 && c.ready) c.abort = 1;
    if ((c.ready && c.current == 0 && a == expected) || (c.abort && a == kCrewRelease)) {
        c.current = a;
        c.last_accepted = a;
        // One reserve play beyond the one started, used only if the move is interrupted.
        c.plays_left[a] = 2;
        try_crew_move(a);
        light(0);
        plat::trace("pit-crew", "action %d accepted at step %d", a, c.step);
        return;
    }
    // A wrong move. The wheels clicked while another move plays wait for it.
    if (a == kCrewWheels && expected == kCrewWheels && any_queued_but(kCrewWheels)) return;
    const bool was_idle = c.plays_left[a] < 0;
    // plays_left is -1 here, since queued actions returned above. The wrong move gets one play,
    // which try_crew_move starts at once if its group is idle.
    c.plays_left[a] = std::max(c.plays_left[a], -1) + 1;
    try_crew_move(a);
    plat::trace("pit-crew", "action %d wrong at step %d", a, c.step);
    if (a == kCrewRefueller) {
        // A hose move of its own: it connects or disconnects the hose.
        c.replay[kCrewRefueller] = 1;
        c.plays_left[kCrewRefueller] = 0;
        // After refuelling, a refueller click while the hose state reads 1 raises the hose-off
        // request.
        if (c.refuel_done && crew_hose_state() == 1) crew_hose_off_request() = 1;
        if (c.abort) {
            c.plays_left[kCrewRefueller] = 1;
            c.busy = 1;
            c.ready = 0;
        }
        return;
    }
    // The accepted move is marked for replay (the wheels with no extra play) and remembered, so
    // update_pit_crew can resume it once the wrong move has played back.
    if (c.ready && c.current != 0) {
        c.replay[c.current] = 1;
        if (c.current == kCrewWheels) c.plays_left[kCrewWheels] = 0;
        c.interrupted = c.current;
        c.ready = 0;
        light(0);
    }
    c.busy = 1;
    c.replay[a] = 1;
    if (was_idle) c.plays_left[a] = a == kCrewGuns ? 0 : 1;
}

// Probes every started action; each whose group has gone idle ends its play. Nothing further
// happens until at least one play ends in a frame with no replay pending. Then, if the crew is
// ready, the expected action ending advances the step, sets the next wait and, for an automatic
// crew, lights the next button. If it is not ready, the interrupted move is resumed and the crew
// becomes ready.
void update_pit_crew() {
    // Keeps the refueller in replay while a hose-off is under way, so its end passes through
    // finish_crew_play, which clears the request.
    if (crew_hose_off_request() == 2) c.replay[kCrewRefueller] = 1;
    bool ended[7] = {};
    bool any = false;
    for (int32_t a = 1; a <= 6; ++a) {
        if (!c.started[a]) continue;
        c.probe = 1;
        const bool idle = try_crew_move(a);
        c.probe = 0;
        if (!idle) continue;
        c.started[a] = 0;
        finish_crew_play(a);
        ended[a] = true;
        any = true;
    }
    c.busy = 0;
    for (int32_t a = 1; a <= 5; ++a)
        if (c.replay[a]) c.busy = 1;
    if (!any || c.busy) return;
    if (c.ready) {
        if (c.current != 0) c.plays_left[c.current] = -1;
        c.current = 0;
        const int32_t expected = expected_crew_action();
        if (valid(expected) && ended[expected]) {
            plat::trace("pit-crew", "step %d action %d", c.step, expected);
            // Takes the step just finished, before the increment.
            advance_wheel_phase(c.step);
            c.step += 1;
            c.delay = crew_step_delay();
            if (c.auto_crew && c.step != kCrewStepDone && expected_crew_action() != kCrewOrderEnd)
                light(expected_crew_action());
        }
        if (expected_crew_action() == kCrewRefueller) {
            // A hose move that already happened is not asked for again.
            if (c.refueller_phase == 1) {
                if (crew_hose_state() == -1 || c.refuel_done) skip_refueller_step();
                c.refueller_phase = 2;
            } else {
                if (crew_hose_state() == 1 || c.refuel_done) {
                    skip_refueller_step();
                } else if (c.auto_crew) {
                    c.suspend = 1;
                    c.delay = 100;
                }
                c.refueller_phase = 1;
            }
        }
        // An abort ends the stop at the first step boundary; so does reaching the end mark.
        if (c.abort || expected_crew_action() == kCrewOrderEnd) c.step = kCrewStepDone;
        return;
    }
    // Every wrong and interrupted move has played back.
    const int32_t a = c.interrupted;
    c.interrupted = 0;
    if (a == kCrewWheels) {
        c.started[kCrewWheels] = 1;   // counts as the end of the accepted move next frame
    } else if (a != 0) {
        // Any other interrupted move gets one more play and starts again.
        c.plays_left[a] = std::max(c.plays_left[a], -1) + 1;
        try_crew_move(a);
    }
    // With no interruption, the accepted move's reserve play is dropped.
    if (c.current != 0 && a == 0) c.plays_left[c.current] = -1;
    c.current = 0;
    c.ready = 1;
    if (a == 0) light(expected_crew_action());
}

void reset_pit_crew_words() { g_pit_crew_words = PitCrewWords{}; }
