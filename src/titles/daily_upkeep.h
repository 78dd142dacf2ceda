#pragma once
// Daily upkeep of the titles.
namespace game { class Game; }

namespace titles {

// Every held belt's current reign one day longer; news of a broken record.
void recordreignupdate(game::Game& game);

// Once a month: the fans' verdict on how often each title was defended.
void frequencytitlechanges(game::Game& game);

// The world title's prestige and the days since it last changed hands.
void worldtitlevalue(game::Game& game);

}  // namespace titles
