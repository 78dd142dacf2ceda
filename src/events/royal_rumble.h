#pragma once
// The royal rumble of the January pay-per-view: the picks of its set-up and
// the rumble itself, told in the night's closing segment.
#include <cstddef>
#include <string>

#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace events {

// Tonight's pay-per-view is the Royal Rumble, known by its caption: its set-up
// follows the last match.
bool royalrumbletonight(game::Game& game);

// Any Sunday of the rumble's month, January, under the "WWF" code, the
// rumble's or not: after a rumble held tonight the results lead to the
// rumble's own results.
bool rumblemonthsunday(game::Game& game);

// The Royal Rumble screen in its set-up mode, offering every fit wrestler.
void royalrumblesetup(game::Game& game);

// "Add >>>" and Enter on the available list: moves the selected name over;
// at thirty picks, or when no one is left to pick, starts the rumble.
void pickentrant(game::Game& game);

// The whole rumble among the selected wrestlers, in a random order of entry.
void royalrumble(game::Game& game);

// One wrestler in the ring thrown out by another; nothing with fewer than two.
void elimination(game::Game& game);

// What the rumble's lines are said with; the sweep over the line tables
// expands them against the same contexts. An entrant and his number in the
// order of entry; the man thrown out, his eliminator and the number of the
// elimination; the winner. The other lines are said with nothing filled.
matches::LineContext rumbleEntryContext(const std::string& name, std::size_t number);
matches::LineContext rumbleEliminationContext(const std::string& loser, const std::string& eliminator,
                                              std::size_t number);
matches::LineContext rumbleWinnerContext(const std::string& winner);

}  // namespace events
