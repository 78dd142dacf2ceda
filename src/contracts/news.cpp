#include "contracts/news.h"

#include "game/game.h"

namespace contracts {

void appendnews(game::Game& game, std::string sentence) { game.news.newslist.push_back(std::move(sentence)); }

void appendnews(game::Game& game, std::string_view line, const matches::LineContext& context) {
    appendnews(game, matches::expand(line, context));
}

matches::LineContext about(const std::string& name) {
    matches::LineContext c;
    c.name = name;
    return c;
}

bool shownextnews(game::Game& game) {
    auto& s = game.news;
    if (s.newslist.empty()) return false;
    s.news.caption = s.newslist.front();
    s.newslist.erase(s.newslist.begin());
    return true;
}

void nextnews(game::Game& game) {
    auto& s = game.news;
    if (s.news.caption == kDismissalNotice) {
        game.dialogs.inform("Thank you for playing Brawlhaven. Better luck next time!");
        throw game::ProgramEnd{};
    }
    if (shownextnews(game)) return;
    game.main.show();
    s.hide();
}

}  // namespace contracts
