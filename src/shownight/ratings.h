#pragma once
// A show's business figures: production and commentary bonuses, the TV
// rating or the PPV's buy rate, buys and gross, and tonight's crowd.
#include <functional>
#include <string>

#include "game/fwd.h"

namespace shownight {

void popenttvprod(game::Game& game);
void ratings(game::Game& game);

// The production bonus into a night's draw, the commentary bonus of the
// day's show into its draw and its entertainment.
void addproductionbonus(game::Game& game, std::string& pop, std::string& ent);

// Where a PPV night keeps its buy rate, buys and gross, and the buys per
// point of buy rate.
struct PpvFigures {
    std::string& buyRate;
    std::string& buys;
    std::string& gross;
    double buysPerPoint;
};
// A night's figures from its draw as a whole percentage of the day's show:
// Monday's TV rating and the rival's, the midweek show's rating, or the PPV's
// buy rate, buys and gross paid in; each with its news. Never below 0.
void ratingsfrompercentage(game::Game& game, const std::string& percentage, const PpvFigures& ppv);
// Tonight's crowd, `crowd(P)` floored to whole people, of the attendance
// potential P of the day's show by the weekday alone: the Monday show's, the
// midweek show's on either midweek day, the PPV's on a Sunday. Never below 0;
// nothing is booked on another day.
void putcrowd(game::Game& game, const std::function<double(double potential)>& crowd);
void putonattendence(game::Game& game);

}  // namespace shownight
