#pragma once
// The midweek show's feud segments: one for each running singles feud, of a
// kind drawn by the two wrestlers' alignments and managers, each played
// before the match its slot's number in the drawn segment order names.
#include <string>
#include <vector>

#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace angles {

// The midweek show's opening line and feud segments, before its last match.
void midweekangles(game::Game& game);

// Feud wrestler n's (1 or 2) alignment, manager and manager's sex into the
// working state, from his last roster row and both manager lists (a manager
// on both takes the sex the wwf list gives).
void lookupfeuder(game::Game& game, const std::string& name, int n);

// Draws the angle kind for the working state of the pair in hand.
void chooseangle(game::Game& game);

// The lines of the chosen kind for a feud of w1 against w2, appended to the
// working segment.
void buildangle(game::Game& game, const std::string& w1, const std::string& w2);

// What the midweek lines are said with; the sweep over the line tables
// expands them against the same contexts. The opening line names the show.
matches::LineContext midweekWelcomeContext(const std::vector<std::string>& info);

// One side of a feud segment: the wrestler, his manager and the interviewer
// who speaks to him.
struct FeudSide {
    std::string wrestler, manager, interviewer;
};
// A segment's names, feud wrestler 1's side first: a mirrored kind is told
// with the sides the other way round. The manager attack adds feud wrestler
// 1's finisher, the weapon from nowhere feud wrestler 2's weapon.
matches::LineContext feudSegmentContext(const FeudSide& first, const FeudSide& second);

}  // namespace angles
