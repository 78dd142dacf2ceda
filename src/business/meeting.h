#pragma once
#include "game/fwd.h"

namespace business {

// Space on the business meeting screen: the next line of the meeting.
void advanceMeeting(game::Game& game);

// The main screen's "Call Meeting": the business meeting.
void callmeeting(game::Game& game);

}  // namespace business
