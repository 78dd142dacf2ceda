#pragma once
// A contract offer and what follows it: the wrestler's answers on card
// position and pay, his loyalty to the promotion he would leave, and the
// pending contract of a signing.
#include "game/fwd.h"

namespace contracts {

// "Offer Contract": the wrestler's answer to a contract offer.
void offercontract(game::Game& game);

// The re-signing decision on an offer to one of the player's own wrestlers.
void resign(game::Game& game);

// Whether the wrestler takes a move from his card position to the offered one.
bool roleanswer(game::Game& game);
// Whether the offered weekly wage, for the offered length, suits him.
bool wageanswer(game::Game& game);

// Whether a wrestler who accepts both terms leaves his promotion; a signing
// is told as news and queued.
void loyaltydraw(game::Game& game);

// Queues the agreed contract and applies a popular wrestler's signing effects.
void completesigning(game::Game& game);

}  // namespace contracts
