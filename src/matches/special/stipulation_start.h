#pragma once
// What the stipulation scripts share: the special front that settles the
// winner and opens the report, the advantage passing between the two men,
// the spot, and who holds the advantage at the finish.
#include <span>
#include <string_view>

#include "matches/engine/report.h"

#include "game/fwd.h"

namespace matches::special {

// When the front draws who opens on offence: the cage and hardcore matches
// after the header, the triple cage and the cell before the winner is settled.
enum class WhoOpens { afterTheHeader, beforeTheWinner };

// Draws who opens (slot 1 or slot 2 on offence), settles the winner code from
// the push list or a coin (always "1" or "2" after it), moves the morale,
// and starts the report with "<w1> vs <w2>". The returned report names the
// winner and the loser by that code.
Report specialfront(game::Game& game, WhoOpens whoOpens);

// Passes the advantage: the holder and the man on defence are rebuilt from
// card slots 1 and 2; whatever text the holder held, slot 1 takes it unless
// he held it already.
void swapadvantage(game::Game& game);

// The card slot the winner code names: 1 for "1", 2 for any other code.
int winnerslot(game::Game& game);
// True when the man on offence is the one the winner code names.
bool holderwins(game::Game& game);

// One line of the table by a draw of its size.
std::string_view oneof(game::Game& game, std::span<const std::string_view> lines);

// An attack of the man on offence: the lead line (none when empty), then a
// coin: 1 the move lands, 2 the reversal lines and the advantage passes.
void spot(game::Game& game, Report& r, std::string_view lead, std::string_view success,
          std::span<const std::string_view> reversal);

// A coin after a move: on 1 the man on defence escapes or turns it around
// (the lines) and the advantage passes; on 2 nothing is said.
void turnaround(game::Game& game, Report& r, std::span<const std::string_view> lines);
void turnaround(game::Game& game, Report& r, std::string_view line);

}  // namespace matches::special
