#include "shownight/injuries.h"

#include <array>
#include <string>
#include <vector>

#include "contracts/news.h"
#include "game/game.h"
#include "shownight/news_lines.h"
#include "state/list.h"
#include "state/value.h"

namespace shownight {

using state::val;

namespace {

std::vector<std::string> participants(game::Game& game) {
    auto& night = game.night;
    const std::string& n = night.numtochoose;
    const bool sgr = game.booking.stipulation.text == "Special Guest Referee";
    std::vector<std::string> names;
    // Each test stands alone; a guest referee is never drawn.
    if (n == "2" || sgr) names.insert(names.end(), {night.wrestler1, night.wrestler2});
    if (n == "3" && !sgr) names.insert(names.end(), {night.wrestler1, night.wrestler2, night.wrestler3});
    if (n == "4") names.insert(names.end(), {night.wrestler1, night.wrestler2, night.wrestler3, night.wrestler4});
    if (n == "6")
        for (int item = 0; item <= 45; item += 9) names.push_back(state::itemAt(game.show.sixmantag, item));
    return names;
}

// The news of each length is kInjuryNews, in the same order.
struct Length {
    int upTo;  // highest draw of 1 to 18 giving these weeks
    const char* weeks;
};

constexpr std::array<Length, 7> kLengths = {{
    {3, "1"},
    {7, "2"},
    {11, "3"},
    {14, "4"},
    {16, "6"},
    {17, "8"},
    {18, "12"},
}};

}  // namespace

void addinjuries(game::Game& game) {
    auto& night = game.night;
    for (const std::string& name : participants(game)) {
        const double risk = val(night.injuryrisk);
        // A risk below 1 would make every draw hurt; it hurts no one instead.
        if (risk < 1) continue;
        if (game.dice.draw(state::whole(risk)) == 1) night.injuries.push_back(name);
    }
}

void injurylengths(game::Game& game) {
    auto& table = game.roster.table;
    const std::vector<std::string> hurt = game.night.injuries;
    for (const std::string& name : hurt) {
        // Every row of the name gets its own draw; weeks replace, not add.
        for (int i = 1; i < table.count(); ++i) {
            if (table[i].names != name) continue;
            const int r = game.dice.draw(18);
            for (size_t k = 0; k < kLengths.size(); ++k) {
                if (r > kLengths[k].upTo) continue;
                table[i].injury = kLengths[k].weeks;
                contracts::appendnews(game, kInjuryNews.at(k), contracts::about(table[i].names));
                break;
            }
        }
    }
}

}  // namespace shownight
