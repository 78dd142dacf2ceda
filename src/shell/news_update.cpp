#include "shell/news_update.h"

#include "game/game.h"

namespace shell {

void newsupdate(game::Game& game) {
    auto& s = game.news;
    if (s.newslist.empty()) return;
    s.news.caption = s.newslist.front();
    s.newslist.erase(s.newslist.begin());
    s.showNews();
    s.show();
    game.main.hide();
}

}  // namespace shell
