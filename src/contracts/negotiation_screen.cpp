#include "contracts/negotiation_screen.h"

#include "game/game.h"

namespace contracts {

NegotiationScreen::NegotiationScreen(game::Game& game) : ui::Screen(game.desktop, "Form27") {}

}  // namespace contracts
