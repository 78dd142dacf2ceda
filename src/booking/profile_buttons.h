#pragma once
// The profile's push and contract buttons.
namespace game { class Game; }

namespace booking {

// "Give Push" / "End Push".
void togglepush(game::Game& game);
// "Contract": the negotiation screen for this wrestler.
void opencontract(game::Game& game);

}  // namespace booking
