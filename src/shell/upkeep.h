#pragma once
// The main screen's weekly and monthly upkeep, and leaving the game.
namespace game { class Game; }

namespace shell {

// Opens the news screen on the oldest queued sentence; with nothing queued
// the main screen stays.
void newsupdate(game::Game& game);

// Friday: every injury one week shorter, with a sentence for each.
void injurychange(game::Game& game);

// Friday: the roster's weekly wages leave the bank, and the total is reported.
void paywages(game::Game& game);

// The 17th: draw values move by morale.
void changedrawvalues(game::Game& game);

// The main screen's "Exit": asks, then ends the program.
void confirmexit(game::Game& game);

// Closing the window: once a game exists it asks as "Exit" does; before that
// the program just ends.
void closewindow(game::Game& game);

}  // namespace shell
