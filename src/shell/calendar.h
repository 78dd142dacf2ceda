#pragma once
// The calendar of the main screen, its one-day step, the full date, the
// midweek show's night and the bank balance.
#include <functional>
#include <string>

#include "game/fwd.h"
#include "state/calendar.h"

namespace shell {

// The main screen's calendar one day on. Changes nothing else.
void datechange(game::Game& game);

// The midweek show's night: Thursday under promotion profile "1", Wednesday
// under "2"; none under another profile.
bool midweekShowDay(const std::string& day, const std::string& profile);
// Tonight, by the game's calendar and promotion profile.
bool midweekShowDay(const game::Game& game);
// Either profile's midweek day, whatever tonight's profile: for the rules that
// read the weekday alone.
bool eitherMidweekDay(const std::string& day);

// Rebuilds the main screen's full date from the calendar.
void showfulldate(game::Game& game);

// Adds to the bank balance (a negative amount takes money away). Whole
// dollars as decimal text; it may go below 0.
void addtobalance(game::Game& game, double amount);

// Told of every amount addtobalance adds, for a check that the balance moves by
// nothing else; empty in the game.
using BalanceWatch = std::function<void(const game::Game&, double amount)>;
void watchbalance(BalanceWatch watch);

}  // namespace shell
