#pragma once
// After the show: the fans' verdict on its entertainment, and the stars who
// were left off the card.
#include <string>

#include "game/fwd.h"

namespace shownight {

// One news sentence with the fans' verdict; a TV show adds to the month's
// verdict totals, a PPV moves the audience model.
void changeaverage(game::Game& game);

// The ending of a TV night's verdict line for a verdict percentage (" was good.").
const char* verdictending(double verdict);
// A TV night's verdict: the Monday or midweek show's month totals count the
// night with the given percentage, and its news line takes the ending.
void tvverdict(game::Game& game, double counted, const std::string& ending);
// The PPV's verdict: the audience model moves by the verdict's band, and one
// news sentence.
void ppvverdict(game::Game& game, double verdict);

// Popular wrestlers not on tonight's card may lose a point of morale.
void weretheybooked(game::Game& game);

}  // namespace shownight
