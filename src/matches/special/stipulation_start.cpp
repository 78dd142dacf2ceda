/*
 * Implements the shared steps of the stipulation scripts: the front that settles the winner and
 * opens the report, and the coins that pass the advantage between the two men. The advantage is
 * read back by comparing game.show.first with the night's wrestler names, so swapadvantage and
 * holderwins see whatever setadvantage last set. The helpers that draw from game.dice consume
 * draws in call order, so moving a call changes what each later draw gives.
 */
#include "matches/special/stipulation_start.h"

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/engine/match_lines.h"

namespace matches::special {

namespace {

// Coin 1 puts card slot 1 on offence, 2 card slot 2.
void drawopener(game::Game& game) {
    auto& night = game.night;
    if (game.dice.draw(2) == 1)
        setadvantage(game, night.wrestler1, night.ringstyle1, night.wrestler2, night.ringstyle2);
    else
        setadvantage(game, night.wrestler2, night.ringstyle2, night.wrestler1, night.ringstyle1);
}

}  // namespace

Report specialfront(game::Game& game, WhoOpens whoOpens) {
    auto& night = game.night;
    // Where the opener draw falls shifts every later draw, including any coin that settles an "r"
    // or "b" winner code.
    if (whoOpens == WhoOpens::beforeTheWinner) drawopener(game);
    night.whowins = pushwinner(game, night.wrestler1, night.wrestler2);
    if (night.whowins == "r" || night.whowins == "b") night.whowins = drawwinner(game, 2);
    singlesmoralechanger(game);
    Report r(game, matchContext(game));
    r.start(kTwoManHeader);
    if (whoOpens == WhoOpens::afterTheHeader) drawopener(game);
    return r;
}

void swapadvantage(game::Game& game) {
    auto& night = game.night;
    if (game.show.first == night.wrestler1)
        setadvantage(game, night.wrestler2, night.ringstyle2, night.wrestler1, night.ringstyle1);
    else
        setadvantage(game, night.wrestler1, night.ringstyle1, night.wrestler2, night.ringstyle2);
}

int winnerslot(game::Game& game) { return game.night.whowins == "1" ? 1 : 2; }

bool holderwins(game::Game& game) {
    const auto& night = game.night;
    // Returns false for any winner code other than "1" or "2".
    return (night.whowins == "1" && game.show.first == night.wrestler1) ||
           (night.whowins == "2" && game.show.first == night.wrestler2);
}

std::string_view oneof(game::Game& game, std::span<const std::string_view> lines) {
    return lines[static_cast<size_t>(game.dice.draw(static_cast<int>(lines.size())) - 1)];
}

void spot(game::Game& game, Report& r, std::string_view lead, std::string_view success,
          std::span<const std::string_view> reversal) {
    if (!lead.empty()) r.say(lead);
    if (game.dice.draw(2) == 1) {
        r.say(success);
        return;
    }
    // The reversal is said before the advantage passes, so its tags still name the attacker as
    // <first>.
    r.say(reversal);
    swapadvantage(game);
}

void turnaround(game::Game& game, Report& r, std::span<const std::string_view> lines) {
    if (game.dice.draw(2) != 1) return;
    r.say(lines);
    swapadvantage(game);
}

void turnaround(game::Game& game, Report& r, std::string_view line) {
    // Wraps the single line in a one-element span over the parameter, which lives for the whole
    // call.
    turnaround(game, r, std::span<const std::string_view>(&line, 1));
}

}  // namespace matches::special
