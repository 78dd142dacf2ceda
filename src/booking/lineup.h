#pragma once
// The line-up's text of each booked match, and withdrawing a match from it.
namespace game { class Game; }

namespace booking {

// After the last pick: the six-man team names, then match line and type line
// of the match being booked.
void copyontolineup(game::Game& game);

// The line-up's "Back": the match is withdrawn and booked afresh.
void withdrawmatch(game::Game& game);

}  // namespace booking
