#pragma once
// Turning a wrestler face or heel from his profile, and how the fans take it.
namespace game { class Game; }

namespace booking {

void faceheelclick(game::Game& game);
void turneffectgood(game::Game& game);
void turneffectbad(game::Game& game);

}  // namespace booking
