#pragma once
// The line-up's "OK": the match just booked is confirmed, priced and run.
namespace game { class Game; }

namespace shownight {

void confirmmatch(game::Game& game);

}  // namespace shownight
