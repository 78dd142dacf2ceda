#include <string>
#include <vector>

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/morale.h"
#include "matches/engine/report.h"
#include "matches/engine/six_man_lines.h"
#include "state/list.h"

namespace matches {

namespace {

// A pick of the six-man card: nine items from 9 x (pick - 1).
struct Pick {
    std::string name, finisher, finishertype, pushed;
};

Pick pick(const std::vector<std::string>& card, int k) {
    int at = 9 * (k - 1);
    return {state::itemAt(card, at), state::itemAt(card, at + 3), state::itemAt(card, at + 4),
            state::itemAt(card, at + 8)};
}

}  // namespace

void sixmantagproc(game::Game& game) {
    auto& night = game.night;
    const std::vector<std::string>& card = game.show.sixmantag;
    Pick team[2][3];
    for (int t = 0; t < 2; ++t)
        for (int m = 0; m < 3; ++m) team[t][m] = pick(card, 3 * t + m + 1);
    const std::string name1 = state::itemAt(card, 54), name2 = state::itemAt(card, 55);

    // A team wins outright when one of its men is pushed and the other
    // team's three flags all read "no".
    auto allNo = [&](int t) {
        return team[t][0].pushed == "no" && team[t][1].pushed == "no" && team[t][2].pushed == "no";
    };
    auto anyYes = [&](int t) {
        return team[t][0].pushed == "yes" || team[t][1].pushed == "yes" || team[t][2].pushed == "yes";
    };
    night.whowins = "r";
    if (allNo(1) && anyYes(0)) night.whowins = "1";
    if (allNo(0) && anyYes(1)) night.whowins = "2";
    if (night.whowins == "r") night.whowins = drawwinner(game, 2);
    const int wt = night.whowins == "1" ? 0 : 1, lt = 1 - wt;

    LineContext c;
    c.team1 = name1;
    c.team2 = name2;
    c.winningTeam = wt == 0 ? name1 : name2;
    c.losingTeam = wt == 0 ? name2 : name1;
    Report r(game, c);
    r.result(kTeamDefeats);

    // Morale moves by one, unbounded, on every row of each of the six names.
    for (int t = 0; t < 2; ++t)
        for (int m = 0; m < 3; ++m) addmorale(game, team[t][m].name, t == wt ? 1 : -1, false);

    r.start(kTeamsHeader);
    r.say(kSixManStart);
    r.ctx.winnerM = team[wt][game.dice.draw(3) - 1].name;
    r.say(kSixManMistake);
    r.say(kSixManHotTag);
    const int k = game.dice.draw(3) - 1;
    const Pick& scorer = team[wt][k];
    r.ctx.winner = scorer.name;
    r.ctx.winnerFinisher = scorer.finisher;
    r.ctx.loser = team[lt][k].name;
    r.say(scorer.finishertype == "p" ? std::span<const std::string_view>(kSixManFallPin)
                                     : std::span<const std::string_view>(kSixManFallSubmission));
    r.say(kTeamWinsTheMatch);
    r.file();
}

}  // namespace matches
