#pragma once
// The end of a show night: the show screen's ways on, the playback one line
// per Space, and the results screen's "OK".
#include "game/fwd.h"
#include "ui/screen.h"

namespace shownight {

// "View Highlights ": the first line of the night on the playback screen; a
// night with nothing to play goes straight to the results.
void viewhighlights(game::Game& game);

// Space shows the next line; after the last one, the results.
void playbackkey(game::Game& game, ui::Key key);

void skiptoresults(game::Game& game);
void tournamenthighlights(game::Game& game);

// The results "OK": tonight's segments are dropped, the show pictures come
// back, and the main screen (or the Royal Rumble's results) follows.
void closeresults(game::Game& game);

}  // namespace shownight
