#include "contracts/news.h"

#include "game/game.h"

namespace contracts {

void appendnews(game::Game& game, std::string sentence) { game.news.newslist.push_back(std::move(sentence)); }

void newsmode(game::Game& game) {
    auto& s = game.news;
    s.heading.caption = "News Update";
    for (ui::Control* c : s.campControls()) c->visible = false;
    s.heading.visible = true;
    s.news.visible = true;
    s.ok.visible = true;
}

void nextnews(game::Game& game) {
    auto& s = game.news;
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
