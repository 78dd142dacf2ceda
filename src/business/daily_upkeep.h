#pragma once
// Ratings records, audience, board review and the PPV calendar, as the days pass.
namespace game { class Game; }

namespace business {

// Tuesday: files the last Monday show's ratings.
void putonratingsinfo(game::Game& game);

// The 1st: moves the audience model by the month's verdicts.
void effectratings(game::Game& game);

// Saturday: the board's weekly review.
void weeklyreview(game::Game& game);

// The PPV Sunday: names tonight's PPV on the booking, show and playback screens.
void PPV(game::Game& game);

// Moves the next PPV on to the following month's.
void updatenextppv(game::Game& game);

}  // namespace business
