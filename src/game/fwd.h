#pragma once
// Headers that only pass the game along include this, not game/game.h.
namespace game {
class Game;
}
