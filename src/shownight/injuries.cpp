#include "shownight/injuries.h"

#include <array>
#include <string>
#include <vector>

#include "contracts/news.h"
#include "game/game.h"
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

struct Length {
    int upTo;  // highest draw of 1 to 18 giving these weeks
    const char* weeks;
    const char* ending;
};

constexpr std::array<Length, 7> kLengths = {{
    {3, "1", " picked up an injury at the last show and will be out for a few days."},
    {7, "2", " picked up an injury at the last show and will be out for 2 weeks."},
    {11, "3", " picked up an injury at the last show and will be out for 3 weeks."},
    {14, "4", " picked up an injury at the last show and will be out for about a month."},
    {16, "6", " picked up an injury at the last show and will be out for 6 weeks."},
    {17, "8", " picked up an injury at the last show and will be out for around 2 months."},
    {18, "12", " picked up an injury at the last show and will be out for around 3 months."},
}};

}  // namespace

void addinjuries(game::Game& game) {
    auto& night = game.night;
    for (const std::string& name : participants(game)) {
        const double risk = val(night.injuryrisk);
        // A risk below 1 would make every draw hurt; it hurts no one instead.
        if (risk < 1) continue;
        if (game.dice.draw(static_cast<int>(risk)) == 1) night.injuries.push_back(name);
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
            for (const Length& l : kLengths) {
                if (r > l.upTo) continue;
                table[i].injury = l.weeks;
                contracts::appendnews(game, table[i].names + l.ending);
                break;
            }
        }
    }
}

}  // namespace shownight
