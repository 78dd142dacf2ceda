#pragma once
// A contract offer and what follows it: the wrestler's answers on card
// position and pay, his loyalty to the promotion he would leave, and the
// pending contract of a signing.
#include <array>
#include <string_view>

#include "game/fwd.h"

namespace contracts {

// The contract lengths an offer steps through, shortest first.
inline constexpr std::array<std::string_view, 5> kContractLengths = {"1 Year", "2 Years", "3 Years", "4 Years",
                                                                     "5 Years"};

// The years of a contract length, 1 to 5; 0 for any other text.
int contractyears(std::string_view length);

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
