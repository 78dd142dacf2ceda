#pragma once
// The news queue: every part of the game reports here, and the news screen
// shows the sentences one at a time, oldest first.
#include <string>
#include <string_view>

#include "game/fwd.h"
#include "matches/engine/lines.h"

namespace contracts {

// The board's notice that ends the game once the player has read it.
constexpr const char* kDismissalNotice =
    "Your 6 week period is now over. Unfortunately you have failed to show enough improvement to justify "
    "the continuation of your contract. It is hereby terminated.";

// Appends one finished sentence at the end of the queue: the only way news
// reaches it.
void appendnews(game::Game& game, std::string sentence);
// Appends a news line of a registered table, its placeholders filled from `context`.
void appendnews(game::Game& game, std::string_view line, const matches::LineContext& context);
// The context of a news line about one wrestler: <name>.
matches::LineContext about(const std::string& name);

// Shows the oldest sentence of the queue on the news screen and takes it off
// the queue; false when the queue is empty.
bool shownextnews(game::Game& game);

// The news screen's "OK": the dismissal notice ends the game after its
// farewell; otherwise the next sentence, or back to the main screen.
void nextnews(game::Game& game);

}  // namespace contracts
