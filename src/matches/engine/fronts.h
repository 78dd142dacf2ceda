#pragma once
// The match simulations of the engine itself: the singles and tag fronts,
// their morale, the special guest referee match and the six-man tag match.
#include "game/fwd.h"

namespace matches {

// Opens a two-man match whose ending is scripted elsewhere: the winner code
// from the push list or a coin, the morale, the feud flags of card slots 1
// and 2, the header and opening exchange, then the finish of its stipulation.
void singlesmatch(game::Game& game);

// A decided two-man match moves its men's morale; a low-drawing winner over a
// star is an upset, and the star complains in the news.
void singlesmoralechanger(game::Game& game);

// Opens a tag team match: team names, header, winner and result line, the
// tag morale, the feud flags and rival team names, then the tag script.
void tagteam(game::Game& game);
void tagteammoralechanger(game::Game& game);

// The finish of a special guest referee match, by the referee's alignment
// and who of the two men feuds with him.
void guestref(game::Game& game);

// A whole six-man tag match, from the six-man card.
void sixmantagproc(game::Game& game);

}  // namespace matches
