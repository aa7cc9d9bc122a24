// The driver market (screen 16) and the engineer market (17): one person's
// card at a time from a list by team or a filtered market, negotiation
// (the room, screen 99) and release against a compensation. Both run from
// the agency, the headquarters, the site and the weekend hub.
#pragma once
#include <cstdint>

#include "world/hub_words.h"

struct ScreenElement;

// The markets' remembered choices: kind, contract and sort, job and free, the
// logo strip's first position and the two views are each player's
// (references into the live record); the shown team and the list position
// are one for the game.
struct MarketChoices {
    int32_t& driver_view;     // 0 by team, 1 market
    int32_t& engineer_view;
    int32_t team_index;       // position in g_team_list of the team shown (0: no team)
    int32_t& strip_top;       // first strip position shown, from 1
    int32_t cursor;           // list position of the person shown
    int32_t& kind;            // driver kind 1, 2, 3
    int32_t& contract;        // driver contract filter 4 free, 3 all
    int32_t& sort;            // driver sort key 5, 6, 7
    int32_t& job;             // engineer job filter 14..18
    int32_t& free;            // engineer free filter 3, 4
    int32_t engineer_team;    // the team whose engineers the market view lists, 255 every team's
};
// The team's engineers of a leader's job, as the morale screen's Leader
// buttons open the engineer market on them (until a filter is chosen or the
// market left).
void focus_engineer_market(int32_t team, int32_t job_filter);
extern MarketChoices g_market;

int32_t run_driver_market_screen(uint32_t picture, int32_t code);
int32_t run_engineer_market_screen(uint32_t picture, int32_t code);
void draw_driver_market_screen(uint32_t picture, int32_t element_count);
void draw_engineer_market_screen(uint32_t picture, int32_t element_count);
void on_driver_market_click(ScreenElement* element, int32_t id);
void on_engineer_market_click(ScreenElement* element, int32_t id);
void close_market_screen(uint32_t picture);

// The person at the list position shown, 0 for none.
int32_t market_person();

void install_market_screens();
void reset_market_screens();
// The choices as a new game has them.
void reset_market_choices();
// A player's own choices (the buttons and the strip) as a new game has them;
// the views stay.
void reset_market_player_choices();

// The file's own words back to their start-up values.
void reset_market_screens_words();
