#pragma once
// The daily reign upkeep and the monthly verdict on title defences.
#include "game/fwd.h"

namespace titles {

// Every held belt's current reign one day longer; on the day a reign passes
// the record, news of it.
void recordreignupdate(game::Game& game);

// On the month's verdict day: the fans' word on how often the world title and
// the second title were defended, at a cost in audience; then every count
// starts again from "0".
void frequencytitlechanges(game::Game& game);

}  // namespace titles
