#pragma once
// The business meeting: the promotion's state judged line by line on the
// start-up screen, which serves as the meeting screen for the rest of the run.
#include <string>
#include <vector>

#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace business {

// Every line of a meeting held now, ending with the empty end marker. Reads
// the game and changes only the meeting's working values.
std::vector<std::string> meetinglines(game::Game& game);

// The main screen's "Call Meeting": the business meeting.
void callmeeting(game::Game& game);

// Space on the business meeting screen: the next line of the meeting.
void advanceMeeting(game::Game& game);

// What the meeting's lines are said with; the sweep over the line tables
// expands them against the same contexts. The opening names the promotion
// and the player, a champion line the world champion, a rating line the
// player's Monday show; the other lines are said with nothing filled.
matches::LineContext meetingOpeningContext(const std::vector<std::string>& info, const std::string& player);
matches::LineContext meetingChampionContext(const std::string& champion);
matches::LineContext meetingRatingContext(const std::vector<std::string>& info);

}  // namespace business
