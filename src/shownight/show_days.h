#pragma once
// One table decides which show a weekday carries (the Monday show, the
// midweek show on either profile's night, the pay-per-view on a Sunday),
// which show is rated tonight (the midweek show only on its own profile's
// night), and the figures each night goes by: the divisors of its draw, its
// fans' verdict and its month total, and the audience, crowd and commentary
// it reads. Every rule that asks these reads them here.
#include <optional>
#include <string>

#include "business/tv_screen.h"
#include "game/fwd.h"

namespace shownight {

enum class Night { Monday, Midweek, PayPerView };

// The figures of one kind of show night. Its bonuses, divisors and crowd go by
// the weekday alone; its rating by `ratedOn`, which for the midweek show also
// asks the promotion profile.
struct ShowDay {
    Night night;
    bool (*canBeHeldOn)(const std::string& day);
    bool (*ratedOn)(const game::Game& game);
    // A night's figures read its draw or entertainment as a percentage of these.
    double drawDivisor;                           // draw: the rating or buy rate, and the crowd
    double verdictDivisor;                        // entertainment: the fans' verdict
    std::optional<double> monthDivisor;           // entertainment: the month's verdict total; a PPV keeps none
    std::string business::TvScreen::*audience;    // behind the rating or buy rate
    std::string business::TvScreen::*attendance;  // behind the crowd
    std::string business::TvScreen::*commentary;  // behind the commentary bonus
};

// The show this weekday can carry; none on a day that carries no show.
const ShowDay* showday(const std::string& day);
// The show rated tonight; none on a day with no rating.
const ShowDay* ratedshow(const game::Game& game);

// A show can be held on this weekday: Monday, either midweek day or Sunday.
bool canholdshow(const std::string& day);
// This weekday carries the pay-per-view.
bool ppvnight(const std::string& day);

}  // namespace shownight
