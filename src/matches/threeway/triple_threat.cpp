#include <array>
#include <string>
#include <utility>

#include "game/game.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/morale.h"
#include "matches/engine/report.h"
#include "matches/threeway/ring_styles.h"
#include "matches/threeway/threeway_matches.h"
#include "matches/threeway/triple_threat_lines.h"
#include "state/value.h"

namespace matches::threeway {

namespace {

// The winner code after the push walk: a man pushed after another clears the
// code, so two pushed men leave it undecided.
std::string pushwinner3(game::Game& game) {
    auto& night = game.night;
    std::string code = "r";
    for (const std::string& item : game.deals.pushList.items) {
        for (int s = 1; s <= 3; ++s) {
            if (item != night.slot(s).wrestler) continue;
            const std::string mine = state::text(s);
            code = code == "r" || code == mine ? mine : "r";
        }
    }
    return code;
}

// The card slots of the six running orders, first to third.
constexpr std::array<std::array<int, 3>, 6> kRunningOrders = {{
    {1, 2, 3},
    {1, 3, 2},
    {2, 1, 3},
    {2, 3, 1},
    {3, 1, 2},
    {3, 2, 1},
}};

void runningorder(game::Game& game, int drawn) {
    auto& night = game.night;
    auto& show = game.show;
    const auto& order = kRunningOrders[drawn - 1];
    std::string* names[] = {&show.first, &show.second, &show.third};
    std::string* styles[] = {&show.style1, &show.style2, &show.style3};
    for (int k = 0; k < 3; ++k) {
        *names[k] = night.slot(order[k]).wrestler;
        *styles[k] = night.slot(order[k]).ringstyle;
    }
}

// One of the six endings. The draw picks a story (1-2, 3-4, 5-6) and which of
// the two losers plays <X>: the lower card slot in the odd ending, the other
// in the even one; under a card slot 3 winner the other way about.
void ending(game::Game& game, Report& r, int w) {
    auto& night = game.night;
    const int drawn = game.dice.draw(6);
    const int story = (drawn - 1) / 2;
    const bool exchanged = (drawn % 2 == 0) != (w == 3);
    int x = w == 1 ? 2 : 1, y = w == 3 ? 2 : 3;
    if (exchanged) std::swap(x, y);
    r.ctx.loserX = night.slot(x).wrestler;
    r.ctx.loserXFinisher = night.slot(x).finisher;
    r.ctx.loserY = night.slot(y).wrestler;
    r.ctx.loserYFinisher = night.slot(y).finisher;
    const bool winnerPins = night.slot(w).finishertype == "p";
    const bool xPins = night.slot(x).finishertype == "p";

    if (story == 0) {
        r.say(kKnockedOut);
        if (winnerPins)
            r.say(kKnockedOutPin);
        else
            r.say(kKnockedOutSubmission);
    } else {
        if (story == 2) r.say(kWinnerOutside);
        if (story == 1 && xPins) r.say(kSavePin);
        if (story == 1 && !xPins) r.say(kSaveSubmission);
        if (story == 2 && xPins) r.say(kBackInPin);
        if (story == 2 && !xPins) r.say(kBackInSubmission);
        if (winnerPins) {
            r.say(kWinnerPinsX);
            r.say(story == 1 ? kRefereeCounts3 : kRefereeMakes3Count);
        } else {
            r.say(kXTapsOut);
        }
    }
    r.win(kWinsTheMatch);
}

}  // namespace

void triplethreat(game::Game& game) {
    auto& night = game.night;
    night.whowins = pushwinner3(game);
    // Undecided goes to a coin between card slots 1 and 2: an unpushed man in
    // slot 3 never wins.
    if (night.whowins == "r") night.whowins = drawwinner(game, 2);
    triplemoralechanger(game);

    Report r(game, matchContext(game));
    r.start(kThreeWayHeader);
    r.result(kDefeatsBoth);

    runningorder(game, game.dice.draw(6));
    styleline(game, r, kTripleOpenings, game.show.style1);
    styleline(game, r, kTripleTakeovers, game.show.style2);
    styleline(game, r, kTripleLastTakeovers, game.show.style3);

    const int w = night.whowins == "1" ? 1 : night.whowins == "2" ? 2 : 3;
    ending(game, r, w);
    r.file();
}

void triplemoralechanger(game::Game& game) {
    auto& night = game.night;
    const std::string& code = night.whowins;
    const int w = code == "1" ? 1 : code == "2" ? 2 : code == "3" ? 3 : 0;
    if (w == 0) return;
    addmorale(game, night.slot(w).wrestler, 3);
    // A loser is only floored: morale kept above 100 falls from where it is.
    for (int s = 1; s <= 3; ++s)
        if (s != w) addmorale(game, night.slot(s).wrestler, -1);
}

}  // namespace matches::threeway
