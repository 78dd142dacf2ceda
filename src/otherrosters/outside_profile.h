#pragma once
// The profile of another promotion's wrestler, opened from a row of the other rosters screen.
#include "game/fwd.h"
#include "shell/source_roster.h"

namespace otherrosters {

// A click on the name in row k of the other rosters screen: that wrestler's profile.
void rowclick(game::Game& game, int k);

// Fills the profile from every record of `source` named as the profile's
// heading; the last of several records with that name stands.
void profilefill(game::Game& game, const shell::SourceRoster& source);

}  // namespace otherrosters
