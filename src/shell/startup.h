#pragma once
// Program start, the title menu and the background colour of all screens.
#include "game/fwd.h"

namespace shell {

constexpr const char* kDisclaimer =
    "This game is unofficial and has no connection with the featured artists or their business "
    "organisations. This game is free, and should not be distributed for any amount of money.";
extern const char* const kCredits;

void startProgram(game::Game& game);
void endDisclaimer(game::Game& game);
void openTitleScreen(game::Game& game);
void changeBackground(game::Game& game);
void exitFromTitle(game::Game& game);

}  // namespace shell
