/*
 * Makes the decisions for the championship teams that no human runs: it re-signs or replaces their
 * two race drivers and five section leaders, swaps engines and develops each car. Development
 * gives each team a budget of its strength plus 18 points and spends it on random priced steps of
 * the car weight and the three values g_team_aero_1..3. g_team_aero_samples is a reserve that
 * development draws down and update_aero_averages refills. develop_computer_teams scores the rule
 * limits first, because that score caps the value named downforce for every team.
 */
#include "world/computer_teams.h"

#include <algorithm>
#include <cstdint>

#include "engine/random.h"
#include "world/people.h"
#include "world/players.h"
#include "world/regulations.h"
#include "world/team_engineer.h"
#include "world/world_tables.h"

namespace {

// Minimum and reference dimensions for design classes 0..8, against which score_rule_limits
// measures the rules' maxima; each reference is above its minimum, so room_share never divides by
// zero.
constexpr int32_t kMinLength[kDesignClasses] = {740, 640, 2000, 610, 370, 2800, 1520, 540, 360};
constexpr int32_t kMinWidth[kDesignClasses] = {270, 1320, 550, 300, 410, 1350, 1260, 800, 840};
constexpr int32_t kMinHeight[kDesignClasses] = {370, 140, 570, 420, 360, 100, 870, 730, 640};
constexpr int32_t kRefLength[kDesignClasses] = {900, 1040, 2400, 810, 530, 3200, 1920, 660, 1000};
constexpr int32_t kRefWidth[kDesignClasses] = {430, 1480, 750, 420, 570, 1450, 1460, 1000, 1040};
constexpr int32_t kRefHeight[kDesignClasses] = {530, 300, 670, 560, 520, 330, 1010, 890, 800};

// Months offered to a re-signed or newly hired driver or section leader.
constexpr int32_t kNewContractMonths = 12;
// The one team that change_computer_team_engines never moves off its engine.
constexpr int32_t kEngineKeepingTeam = 3;
// A month's rounds and the weight step's retries are bounded whatever the
// tables hold (each round spends points unless the draws miss).
constexpr int kMaxRounds = 1000;
constexpr int kMaxWeightRetries = 1000;

// Team numbers outside 1..kTeamCount count as not computer, so callers can pass raw seat or list
// values.
bool is_computer_team(int32_t team) { return team >= 1 && team <= kTeamCount && !is_human_team(team); }

// The championship teams in list order.
template <typename F>
void for_each_computer_team(F f) {
    // Starts at list index 1 and stops at kChampionshipTeams or at the end of the list, whichever
    // comes first.
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i)
        if (is_computer_team(g_team_list[i])) f(g_team_list[i]);
}

// An empty or out-of-range seat reads as 0 months, so it counts as open.
int32_t contract_months_of(int32_t driver) { return driver >= 1 && driver <= kDriverCount ? g_drivers[driver].contract_months : 0; }

// Part of the reference room the maximum leaves, in 1/100,000.
int64_t room_share(int32_t max, int32_t min, int32_t ref) {
    // Example: max 820, min 740, ref 900 gives a room of 80 out of 160, which is 50,000; a maximum
    // at or over the reference gives the full 100,000, and one below the minimum gives a negative
    // share.
    const int64_t room = static_cast<int64_t>(max) - min;
    const int64_t full = static_cast<int64_t>(ref) - min;
    if (room >= full) return 100'000;
    return room * 100'000 / full;
}

// r = 1 gives about 0.00208 and r = 2 about 0.00417; a negative r flips the sign of the step.
float step_factor(int32_t r) { return static_cast<float>(r) * 0.00625f / 3.0f; }

// The weight after a step of r, cut toward zero (and kept inside int32).
int32_t stepped_weight(int32_t w, int32_t r) {
    const float grams = static_cast<float>(w) * (1.0f - step_factor(r));
    // 2147483520 is the largest float below 2^31, so the cast stays in range.
    return grams >= 2147483520.0f ? INT32_MAX : static_cast<int32_t>(grams);
}

void develop_weight(TeamRecord& t, int32_t& b) {
    // The step costs 4 r points; a draw of 0 changes nothing and costs nothing, and a step the
    // budget cannot pay is skipped.
    int32_t r = random_range(0, 2);
    if (4 * r > b) return;
    // A weight of 0 would never climb to the minimum.
    const int32_t w = t.car_weight > 0 ? t.car_weight : g_min_weight;
    int32_t w2 = stepped_weight(w, r);
    // Each retry lowers r by one, and once r is negative the step adds weight, so the loop stops
    // at the first weight at or above g_min_weight or pins the minimum after kMaxWeightRetries
    // tries.
    for (int tries = 0; w2 < g_min_weight; ++tries) {
        if (tries == kMaxWeightRetries) {
            w2 = g_min_weight;
            break;
        }
        --r;
        w2 = stepped_weight(w, r);
    }
    t.car_weight = w2;
    // The charge uses the final r, which the retries may have lowered below the draw.
    b -= 4 * r;
}

void develop_team(int32_t team, float ceiling) {
    TeamRecord& t = g_teams[team];
    const int32_t s = t.strength;
    // Example: strength 4 gives 22 points.
    int32_t b = s + 18;
    float& downforce = g_team_aero_1[team];
    float& drag = g_team_aero_2[team];
    float& third = g_team_aero_3[team];
    // A team whose budget exceeds its reserve develops nothing this month.
    if (b > g_team_aero_samples[team]) {
        // Out of budget: the drag drifts up.
        const int32_t n = random_range(1, 2);
        // With n of 1 or 2, the values move n ninths toward their truncated current values, with
        // drag aimed at 120%, and the reserve gains 18 n.
        update_aero_averages(team, n, static_cast<float>(static_cast<int32_t>(third)),
                             static_cast<float>(static_cast<int32_t>(drag * 1.2f)),
                             static_cast<float>(static_cast<int32_t>(downforce)));
        return;
    }
    // A third of the budget comes off the reserve, so 22 points take 7.
    g_team_aero_samples[team] -= b / 3;
    // Each round tries, in order, weight (4 r), downforce up (3 r, never past ceiling), the third
    // value up (3 r) and drag down (5 r), skipping any step that costs too much; draws that keep
    // missing are why kMaxRounds bounds the loop.
    for (int round = 0; b > 0 && round < kMaxRounds; ++round) {
        develop_weight(t, b);
        int32_t r = random_range(1, 2);
        if (3 * r <= b) {
            downforce = std::min(downforce * (1.0f + step_factor(r)), ceiling);
            b -= 3 * r;
        }
        r = random_range(0, 2);
        if (3 * r <= b) {
            third = third * (1.0f + step_factor(r));
            b -= 3 * r;
        }
        r = random_range(1, 2);
        if (5 * r <= b) {
            drag = drag * (1.0f - step_factor(r));
            b -= 5 * r;
        }
        // A free drag cut each round: strength 4 gives 10/12 × 0.625/3 ≈ 0.174, taken only while
        // drag stays at least half of downforce.
        const float floor_step = static_cast<float>(s + 6) * (1.0f / 12.0f) * 0.625f * (1.0f / 3.0f);
        if (drag - floor_step >= downforce * 0.5f) drag = drag - floor_step;
        // A remainder under 3 can buy only zero-cost steps, so it ends the month.
        if (b < 3) b = 0;
    }
}

} // namespace

void extend_computer_driver_contracts() {
    for_each_computer_team([](int32_t team) {
        TeamRecord& t = g_teams[team];
        // Only the two race seats, driver_slots[0] and [1].
        for (int k = 0; k < 2; ++k) {
            const int32_t d = t.driver_slots[k];
            if (d < 1 || d > kDriverCount) continue;
            DriverRecord& r = g_drivers[d];
            // Drivers with a year or more left, drivers already promised to a team and retiring
            // drivers are left alone.
            if (r.contract_months >= 12 || r.pending_team != 0 || r.retiring != 0) continue;
            // Draws 1..49 re-sign, which is 49 chances in 100.
            if (random_range(1, 100) >= 50) continue;
            // The re-signing is only recorded as pending, on both the team and the driver.
            t.pending_drivers[k] = d;
            t.pending_driver_months[k] = kNewContractMonths;
            r.pending_team = team;
        }
    });

    // Strongest first; equal strengths keep the list order.
    int32_t order[kChampionshipTeams] = {};
    int n = 0;
    // Human teams go into order too; the is_computer_team test below skips them, so only the turn
    // order of the computer teams matters.
    for (int i = 1; i < g_team_count && i <= kChampionshipTeams; ++i) order[n++] = g_team_list[i];
    std::stable_sort(order, order + n, [](int32_t a, int32_t b) {
        const int32_t sa = a >= 1 && a <= kTeamCount ? g_teams[a].strength : 0;
        const int32_t sb = b >= 1 && b <= kTeamCount ? g_teams[b].strength : 0;
        return sa > sb;
    });
    for (int i = 0; i < n; ++i) {
        const int32_t team = order[i];
        if (!is_computer_team(team)) continue;
        TeamRecord& t = g_teams[team];
        for (int k = 0; k < 2; ++k) {
            // A seat takes a new driver when it is empty or its driver has under 12 months left,
            // and nothing is pending for it; seats re-signed above are skipped.
            if (contract_months_of(t.driver_slots[k]) >= 12 || t.pending_drivers[k] != 0) continue;
            const int32_t b = find_best_free_driver();
            if (b == 0) continue;   // nobody free: the seat waits
            t.pending_drivers[k] = b;
            t.pending_driver_months[k] = kNewContractMonths;
            g_drivers[b].pending_team = team;
        }
    }
}

void extend_computer_section_leaders() {
    for_each_computer_team([](int32_t team) {
        TeamRecord& t = g_teams[team];
        // Jobs 1..5 map to pending_leaders[0..4].
        for (int32_t job = 1; job <= 5; ++job) {
            const int32_t b = find_team_engineer(team, job);
            if (b == 0) continue;
            EngineerRecord& r = g_engineers[b];
            if (r.contract_months >= 12 || r.pending_team != 0 || r.retiring != 0) continue;
            // 69 chances in 100 to re-sign.
            if (random_range(1, 100) >= 70) continue;
            t.pending_leaders[job - 1] = b;
            t.pending_leader_months[job - 1] = kNewContractMonths;
            r.pending_team = team;
        }
    });
    // This second pass starts only after every team has re-signed, so a post re-signed by any team
    // is already pending when free engineers are hired.
    for_each_computer_team([](int32_t team) {
        TeamRecord& t = g_teams[team];
        for (int32_t job = 1; job <= 5; ++job) {
            if (t.pending_leaders[job - 1] != 0) continue;
            const int32_t b = find_team_engineer(team, job);
            // A leader with 12 or more months keeps the post; an empty post or a short contract
            // gets a free engineer.
            if (b != 0 && g_engineers[b].contract_months >= 12) continue;
            const int32_t c = find_free_engineer_for_job(job);
            if (c == 0) continue;   // nobody free: the post waits
            t.pending_leaders[job - 1] = c;
            t.pending_leader_months[job - 1] = kNewContractMonths;
            g_engineers[c].pending_team = team;
        }
    });
}

void change_computer_team_engines() {
    static constexpr int32_t kStrong[] = {5, 8, 9};
    static constexpr int32_t kMiddle[] = {2, 6, 7, 10};
    static constexpr int32_t kWeak[] = {3, 4};
    for_each_computer_team([](int32_t team) {
        if (team == kEngineKeepingTeam) return;
        // 19 chances in 100 (draws 1..19) of a change.
        if (random_range(1, 100) >= 20) return;
        TeamRecord& t = g_teams[team];
        // Strength 5 and up draws from kStrong, 3..4 from kMiddle and below 3 from kWeak, with
        // each entry equally likely.
        if (t.strength >= 5)
            t.engine = kStrong[random_range(0, 2)];
        else if (t.strength >= 3)
            t.engine = kMiddle[random_range(0, 3)];
        else
            t.engine = kWeak[random_range(0, 1)];
    });
}

int32_t score_rule_limits(int32_t c) {
    if (c < 0 || c >= kDesignClasses) return 0;
    // The weights 15, 50 and 35 sum to 100, so the score is a weighted average of the three
    // shares: shares of 50,000, 100,000 and 0 give (750,000 + 5,000,000) / 100,000 = 57.
    const int64_t score = (15 * room_share(g_max_length[c], kMinLength[c], kRefLength[c]) +
                           50 * room_share(g_max_width[c], kMinWidth[c], kRefWidth[c]) +
                           35 * room_share(g_max_height[c], kMinHeight[c], kRefHeight[c])) /
                          100'000;
    // The score is negative only when the maxima fall below the minimums; it is floored at 0.
    return score < 0 ? 0 : static_cast<int32_t>(score);
}

void develop_computer_teams() {
    int32_t s[kDesignClasses];
    for (int c = 0; c < kDesignClasses; ++c) s[c] = score_rule_limits(c);
    // The weights sum to 200, so the ceiling stays in 0..100; classes 4 and 7 do not enter it.
    const int32_t ceiling = (20 * s[0] + 5 * s[2] + 100 * s[5] + 30 * s[1] + 30 * s[8] + 5 * s[6] + 10 * s[3]) / 200;
    for_each_computer_team([ceiling](int32_t team) { develop_team(team, static_cast<float>(ceiling)); });
}

void update_aero_averages(int32_t team, int32_t n, float third, float drag, float downforce) {
    if (team < 1 || team > kTeamCount) return;
    // The reserve changes before the n check, so n of 0 adds nothing and a negative n lowers the
    // reserve without touching the values.
    g_team_aero_samples[team] += 18 * n;
    if (n <= 0) return;
    // Example: n = 2 keeps 7/9 of each old value and takes 2/9 of the new one.
    const float keep = static_cast<float>(9 - n);
    const float take = static_cast<float>(n);
    g_team_aero_3[team] = (keep * g_team_aero_3[team] + take * third) / 9.0f;
    g_team_aero_2[team] = (keep * g_team_aero_2[team] + take * drag) / 9.0f;
    g_team_aero_1[team] = (keep * g_team_aero_1[team] + take * downforce) / 9.0f;
}
