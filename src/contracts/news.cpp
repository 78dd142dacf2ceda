/*
 * Feeds the news screen from a first-in, first-out queue of sentences, and ends the game by
 * throwing once the dismissal notice has been read.
 */
#include "contracts/news.h"

#include "game/game.h"

namespace contracts {

void appendnews(game::Game& game, std::string sentence) { game.news.newslist.push_back(std::move(sentence)); }

void nextnews(game::Game& game) {
    auto& s = game.news;
    // This is checked before the queue, so any sentences still queued behind the notice are never
    // shown.
    if (s.news.caption == kDismissalNotice) {
        game.dialogs.inform("Thank you for playing Brawlhaven. Better luck next time!");
        throw game::ProgramEnd{};
    }
    if (!s.newslist.empty()) {
        s.news.caption = s.newslist.front();
        s.newslist.erase(s.newslist.begin());
        return;
    }
    game.main.show();
    s.hide();
}

}  // namespace contracts
