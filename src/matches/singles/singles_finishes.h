#pragma once
// The finishes of a singles match without stipulation.
#include "game/fwd.h"

namespace matches {
class Report;
}

namespace matches::singles {

struct Corner;

// After the singles front: the finish by the winner code ("1", "2", or "b"
// for a no contest), the result line, and the filing.
void singlematchendings(game::Game& game);

// The finishes of a win by card slot 2.
void singlematchendings2(game::Game& game);

// The finish of a heel or face winner W over L, by their outside feuds,
// factions, managers and tag partners; the result line reads "<W> defeats
// <L>" on entry and gains " by DQ" in a disqualification.
void heelfinish(game::Game& game, Report& r, const Corner& W, const Corner& L);
void facefinish(game::Game& game, Report& r, const Corner& W, const Corner& L);

}  // namespace matches::singles
