#pragma once
// The bands by which the board and the business meeting judge the promotion.
// Each band is tested on its own, so a value that lies between two whole
// numbers can meet two neighbouring bands; every function returns the bands
// met, numbered in the order given beside it.
#include <string>
#include <vector>

#include "game/fwd.h"

namespace business {

using Bands = std::vector<int>;

// The world champion's draw p against a yardstick e; 0 (p < e - 49) to 6 (p > e).
Bands championdrawbands(double p, double e);
// The world title's prestige; 0 (the text "60"), 1 (55 to 59) ... 7 (below 10).
Bands prestigebands(const std::string& value);
// Average morale; 0 (above 80) ... 6 (30 and below).
Bands moralebands(double m);
// A Monday rating r against the expected rating e; 0 (r > e + 1) ... 7 (r <= e - 2.5).
Bands mondayratingbands(double r, double e);
// A PPV buy rate b against the expected rate e; 0 (b <= e - 0.85) ... 7 (b > e + 0.2).
Bands buyratebands(double b, double e);
// The bank balance c against the expected balance e; 0 (c > e + 15 million) ... 8 (c <= e - 24 million).
Bands balancebands(double c, double e);

// Average morale of the roster, rounded down, kept in the title screen's
// working value. A roster without wrestlers averages 0: the lowest band.
double averagemorale(game::Game& game);

// The text a PPV buy rate holds until the first PPV.
constexpr const char* kNoPpvYet = "ppv buy rate";

}  // namespace business
