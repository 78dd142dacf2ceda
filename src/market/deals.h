#pragma once
// The deals screen: the other promotions' offers for the player's wrestlers, and the pushes.
#include "game/fwd.h"

namespace market {

// The main screen's "Deals": the offers screen.
void opendeals(game::Game& game);

// A click on offer row k: shows that offer's question, unless the row is empty.
void chooseoffer(game::Game& game, int k);

// "Accept Offer": the chosen offer goes, and the wrestler decides by his morale whether he goes with it.
void acceptoffer(game::Game& game);

// "Reject Offer": after the player confirms, the chosen offer goes.
void rejectoffer(game::Game& game);

// The main screen's "Pushes": drops the names no longer on the roster and shows the rest.
void openpushes(game::Game& game);

// "OK" of both modes: back to the main screen.
void closedeals(game::Game& game);

}  // namespace market
