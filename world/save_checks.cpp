#include "world/save_checks.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

#include "platform/trace.h"
#include "world/calendar.h"
#include "world/credits.h"
#include "world/design_store.h"
#include "world/faxes.h"
#include "world/multiplayer_settings.h"
#include "world/part_tables.h"
#include "world/player_tables.h"
#include "world/players.h"
#include "world/press_words.h"
#include "world/records/save_tables.h"
#include "world/regulations.h"
#include "world/save_ranges.h"
#include "world/sponsor_logos.h"
#include "world/start_lineup.h"
#include "world/transporter_words.h"
#include "world/world_tables.h"

// Every value first against the range of its field (world/save_ranges.h),
// then the relations between fields that the ranges cannot say.

namespace {

// Money and amounts of merchandising orders: as the ranges' amounts.
constexpr int32_t kBigAmount = 1'000'000'000;

bool in_range(int32_t v, int32_t lo, int32_t hi) { return v >= lo && v <= hi; }

bool flag(int32_t v) { return v == 0 || v == 1; }

bool designed_kind(int32_t kind) {
    return std::find(std::begin(kDesignClassPartKind), std::end(kDesignClassPartKind), kind) !=
           std::end(kDesignClassPartKind);
}

// A used design: a designed kind, one state at a time, a version of its
// family, the year it was stored and a quality; one in development ends on
// a real day.
const char* check_design(const DesignRecord& d) {
    if (!designed_kind(d.part_kind)) return "design kind";
    if (d.finished && d.in_development) return "design state";
    if (d.version > d.latest_version) return "design version";
    // A new game's designs carry the year before it.
    if (!in_range(d.year, kFirstGameYear - 1, kLastGameYear)) return "design year";
    if (!in_range(d.quality, 1, 5)) return "design rating";
    if (d.in_development && d.completion.month == 0) return "design date";
    return nullptr;
}

// The credit table is packed from slot 1 (a credit is in use while its
// amount is not 0) and holds at most 25.
const char* check_credits(const CreditRecord (&credits)[kCreditSlots]) {
    bool ended = false;
    for (int32_t i = 1; i < kCreditSlots; ++i) {
        if (credits[i].amount == 0) {
            ended = true;
            continue;
        }
        if (ended || i > kMaxCredits) return "credits not packed";
    }
    return credits[0].amount == 0 ? nullptr : "credits not packed";
}

// The letters are packed from slot 0, slot 40 stays empty, and each holds a
// kind and a sender its wording and answers know.
const char* check_faxes(const FaxRecord (&faxes)[kFaxSlots]) {
    bool ended = false;
    for (int32_t i = 0; i < kFaxSlots; ++i) {
        const FaxRecord& f = faxes[i];
        if (f.kind == 0) {
            ended = true;
            continue;
        }
        if (ended || i >= kMaxFaxes) return "faxes not packed";
        if (f.sender_class < 1) return "fax kind";
    }
    return nullptr;
}

// The wind tunnel's settings and the test-drive screen's words; an
// untouched (all zero) block of settings is a save from before they were
// kept and reads as the new game's.
const char* check_tunnel_and_test_words(const PlayerState& b) {
    const TunnelSettings& t = b.wind_tunnel_settings;
    const bool unset = t.rear_wing == 0 && t.front_wing == 0 && t.suspension == 0 && t.mode == 0 && t.car == 0;
    if (!unset && (!in_range(t.suspension, 1, 17) || !in_range(t.mode, 1, 3) || !in_range(t.car, 1, 3)))
        return "wind tunnel settings";
    for (const TunnelResult& r : b.wind_tunnel_values)
        if (!flag(r.stored) || !flag(r.shown) || !in_range(r.rear_wing, 0, 90) || !in_range(r.front_wing, 0, 90) ||
            r.air_resistance < 0 || r.stabilising < 0 || !in_range(r.front, -1000, 1000) || !in_range(r.rear, -1000, 1000))
            return "wind tunnel results";
    const TestDriveChoices& d = b.test_drive_settings;
    const auto target = [](int32_t v) { return v == 0 || v == 3 || v == 4; };
    if (!in_range(d.view, 0, 2) || !flag(d.realistic) || !in_range(d.crew, 0, 2) || !target(d.targets % 16) ||
        !target(d.targets / 16))
        return "test drive settings";
    return nullptr;
}

// A knob lies in its triangle's region: a selector of all zeros is none.
bool sound_selector(const LeaderSelector& s) { return in_range(s.region, 1, 7); }


// A race entry's curve, once a session set it up (zeros before): the
// engine's, lifted by the car's gains and sorted again over the points the
// race reads.
constexpr int kRaceCurvePoints = 24;
bool sound_entry_curve(const CarSlot& s) {
    const bool unset = std::all_of(std::begin(s.accel_speed), std::end(s.accel_speed), [](int32_t v) { return v == 0; });
    if (unset) return true;
    for (int i = 1; i < kRaceCurvePoints; ++i)
        if (s.accel_speed[i] < s.accel_speed[i - 1] || s.accel_time[i] < s.accel_time[i - 1]) return false;
    return true;
}

// The rule change keeps every limit between the class's smallest and its
// reference size, changes it by at most a tenth, and the weight by 5 %.
const char* check_rules(const SaveTables& t) {
    for (int32_t c = 0; c < kDesignClasses; ++c) {
        const DesignClassInfo& info = kDesignClassInfo[c];
        if (!in_range(t.max_length[c], info.min_length, info.max_length) ||
            !in_range(t.max_width[c], info.min_width, info.max_width) ||
            !in_range(t.max_height[c], info.min_height, info.max_height))
            return "rule maxima";
        const int32_t largest[3] = {info.max_length, info.max_width, info.max_height};
        for (int32_t k = 0; k < 3; ++k)
            if (std::abs(t.rule_changed[3 * c + k]) > largest[k] / 10 + 1) return "rule changes";
    }
    if (std::abs(t.rule_changed[kRuleChangeWeight]) > 540'000 / 20 || t.rule_changed[28] != 0 ||
        t.rule_changed[29] != 0)
        return "rule changes";
    return nullptr;
}

// The settings records as the screen leaves them and their game words as
// they were stored from them, or none kept at all (an older save).
const char* check_multiplayer_records(const SaveHeader& h) {
    const int32_t words[kMultiplayerSettings] = {h.turn_time_minutes, h.training_day_allowance,
                                                 h.weekend_turn_minutes_b, h.weekend_turn_minutes_a};
    static const SliderSetting kNone{};
    int32_t kept = 0;
    for (int32_t k = 1; k <= kMultiplayerSettings; ++k) {
        const SliderSetting& s = h.multiplayer_settings[k - 1];
        if (std::memcmp(&s, &kNone, sizeof s) == 0) continue;
        ++kept;
        if (!multiplayer_setting_sound(k, s, words[k - 1])) return "multi-player settings";
    }
    return kept == 0 || kept == kMultiplayerSettings ? nullptr : "multi-player settings";
}

} // namespace

bool team_palettes_sound(const TeamRecord& t) {
    const int32_t scheme = find_colour_scheme_index(t.palettes[0]);
    return scheme != 0 && static_cast<uint32_t>(t.palettes[1]) == colour_scheme_palette(scheme, 2);
}

bool is_rising_curve(const AccelCurve& c) {
    if (c.speed[0] != 0 || c.time[0] != 0) return false;
    for (int i = 1; i < kCurvePoints; ++i)
        if (c.speed[i] <= c.speed[i - 1] || c.time[i] <= c.time[i - 1]) return false;
    return true;
}

const char* check_save_header(const SaveHeader& h, int32_t ids_with_team) {
    if (const char* why = check_record_rules(kSaveHeaderRules, &h)) return why;
    if (h.player_count != ids_with_team) return "player count";
    if (!in_range(h.turn_position, 1, h.player_count)) return "turn position";
    int32_t seen = 0;
    for (int32_t p = 0; p < h.player_count; ++p) {
        const int32_t id = h.turn_order[p];
        if (!in_range(id, 1, kMaxPlayers) || h.player_team[id - 1] == 0 || (seen & (1 << id))) return "turn order";
        seen |= 1 << id;
    }
    for (int32_t a = 0; a < kMaxPlayers; ++a)
        for (int32_t b = a + 1; b < kMaxPlayers; ++b)
            if (h.player_team[a] != 0 && h.player_team[a] == h.player_team[b]) return "player teams";
    if (h.current_team != h.player_team[h.turn_order[h.turn_position - 1] - 1]) return "current team";
    if (!in_range(h.missed_race_count, 0, h.player_count)) return "missed starts";
    if (const char* why = check_multiplayer_records(h)) return why;
    // The pit-stop screen and the crew working by itself are never both off,
    // unless no switch was kept (an older save's zeros).
    const int32_t (&on)[3] = h.pit_box_switches;
    if (on[0] == 0 && on[2] == 0 && on[1] != 0) return "pit box switches";
    return nullptr;
}

const char* check_player_block(const PlayerState& b) {
    if (const char* why = check_record_rules(kPlayerStateRules, &b)) return why;
    for (const CalendarEvent& e : b.calendar)
        if (e.due.year != kFreeCalendarYear && e.kind == 0) return "calendar event";
    if (const char* why = check_player_designs(b.designs, b.design_slots, b.design_counter)) return why;
    if (const char* why = check_leader_settings(b.leader_settings)) return why;
    for (const auto& area : b.advertising_areas)
        if (!flag(area[1])) return "advertising areas";
    // Every logo a screen or a letter draws, as the data file's door takes them.
    for (const SponsorRecord& s : b.sponsors)
        if (!sponsor_logos_sound(s)) return "sponsor logos";
    if (!transporter_words_valid(b)) return "transporter loading";
    if (const char* why = check_tunnel_and_test_words(b)) return why;
    if (const char* why = check_credits(b.credits)) return why;
    if (const char* why = check_faxes(b.faxes)) return why;
    if (b.newspaper_page != kPressNoPicture && b.newspaper_page >= kPressPictures) return "press";
    return nullptr;
}

int32_t drop_bad_merch_orders(MerchOrder (&orders)[100]) {
    int32_t kept = 0, dropped = 0;
    for (int32_t i = 0; i < 100; ++i) {
        const MerchOrder o = orders[i];
        orders[i] = MerchOrder{};
        if (o.product == 0) continue;
        const bool sound = i >= 1 && in_range(o.product, 1, kMerchProducts) && in_range(o.quantity, 1, kBigAmount) &&
                           in_range(o.sold, 0, kBigAmount) && in_range(o.demand, 0, 100) &&
                           in_range(o.unit_cost, 0, kBigAmount) && in_range(o.unit_price, 0, kBigAmount);
        if (!sound) {
            plat::trace("save", "merchandising order in slot %d (product %d) dropped", i, o.product);
            ++dropped;
            continue;
        }
        orders[++kept] = o;
    }
    return dropped;
}

const char* check_save_tables(const uint8_t* at, size_t n) {
    if (n != sizeof(SaveTables)) return "file size";
    auto tables = std::make_unique<SaveTables>();
    std::memcpy(tables.get(), at, sizeof(SaveTables));
    const SaveTables& t = *tables;
    if (const char* why = check_record_rules(kSaveTablesRules, &t)) return why;
    for (int32_t team = 1; team <= kTeamCount; ++team)
        if (!team_palettes_sound(t.teams[team])) return "team palettes";
    for (int32_t e = 1; e <= kEngineCount; ++e)
        for (const AccelCurve& c : t.engines[e].curves)
            if (!is_rising_curve(c)) return "engine curves";
    for (const CarSlot& s : t.car_slots)
        if (!sound_entry_curve(s)) return "race curves";
    return check_rules(t);
}

const char* check_player_designs(const DesignRecord (&designs)[400], const int32_t (&slots)[10],
                                 const int32_t (&counters)[9]) {
    for (const DesignRecord& d : designs)
        if (const char* why = check_record_rules(kDesignRules, &d)) return why;
    int32_t end = 1;
    while (end < kDesignSlots && designs[end].part_kind != 0) {
        if (const char* bad = check_design(designs[end])) return bad;
        ++end;
    }
    for (int32_t d = end; d < kDesignSlots; ++d)
        if (designs[d].part_kind != 0) return "design table";
    for (int32_t s = 0; s < 10; ++s) {
        const int32_t d = slots[s];
        if (d == 0) continue;
        if (!in_range(d, 1, end - 1) || designs[d].in_development != 1) return "design slots";
        for (int32_t o = 0; o < s; ++o)
            if (slots[o] == d) return "design slots";
    }
    for (int32_t c : counters)
        if (!in_range(c, 1, 99'999)) return "design counters";
    return nullptr;
}

const char* check_leader_settings(const LeaderSettings& s) {
    if (const char* why = check_record_rules(kLeaderRules, &s)) return why;
    for (int32_t e = 0; e < kLeaderDesignEntries; ++e)
        if (!sound_selector(s.redesign_aims[e]) || !sound_selector(s.new_design_shape[e])) return "leader selectors";
    for (const LeaderSelector* cars : {&s.tunnel_cars, &s.production_cars, &s.assembly_cars, &s.purchasing_cars})
        if (!sound_selector(*cars)) return "leader selectors";
    return nullptr;
}

const char* check_season_history(const SeasonHistory& r) {
    return check_record_rules(kSeasonHistoryRules, &r);
}

bool take_stored_season(SeasonHistory& r) {
    end_record_texts(kSeasonHistoryRules, &r);
    return check_season_history(r) == nullptr;
}

bool take_stored_team_stats(TeamStatBlock& b) {
    end_record_texts(kTeamStatRules, &b);
    return check_record_rules(kTeamStatRules, &b) == nullptr;
}
