#pragma once
// The world title's prestige (`world.topbeltvalue`) and what it does to the
// audience model.
#include "game/fwd.h"

namespace titles {

// Daily: one more day since the world title changed hands; at 20, 30, 40, 50,
// 60 and 90 days the title grows, less for a weak champion, and a strong one
// draws a bigger audience. Capped at 60, no floor.
void worldtitlevalue(game::Game& game);

// A change of the world champion soon after the last one costs prestige and
// audience; reads the days since the last change as the caller leaves them.
void changetopbeltvalue(game::Game& game);

// The new world champion (`lineup.worldchamp`) moves prestige and audience by
// his draw value, and his morale follows the prestige; then 0 to 60.
void newchampeffect(game::Game& game);

}  // namespace titles
