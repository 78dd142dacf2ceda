#pragma once
// The business meeting: the promotion's state judged line by line on the
// start-up screen, which serves as the meeting screen for the rest of the run.
#include <string>
#include <vector>

#include "game/fwd.h"

namespace business {

// Every line of a meeting held now, ending with the empty end marker. Reads
// the game and changes only the meeting's working values.
std::vector<std::string> meetinglines(game::Game& game);

// The main screen's "Call Meeting": the business meeting.
void callmeeting(game::Game& game);

// Space on the business meeting screen: the next line of the meeting.
void advanceMeeting(game::Game& game);

}  // namespace business
