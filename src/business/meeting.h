#pragma once
namespace game { class Game; }

namespace business {

// Space on the business meeting screen: the next line of the meeting.
void advanceMeeting(game::Game& game);

}  // namespace business
