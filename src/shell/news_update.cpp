/*
 * Swaps the main screen for the news screen whenever contracts::shownextnews reports a sentence to
 * show.
 */
#include "shell/news_update.h"

#include "contracts/news.h"
#include "game/game.h"

namespace shell {

void newsupdate(game::Game& game) {
    if (!contracts::shownextnews(game)) return;
    game.news.showNews();
    game.news.show();
    game.main.hide();
}

}  // namespace shell
