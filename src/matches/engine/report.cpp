/*
 * Writes the match report. A `Report` expands template lines against its `LineContext` and appends
 * them to `night.tempmatch`. `win` adds a title check that runs once per match, guarded by
 * `night.titlechecked`. `result` sets `lineup.matchresult`, and `file` copies both into the
 * results row. `matchContext` fills the context from the card slots and the winner code. The
 * helpers set the advantage holder and derive winner codes from the push list or the dice.
 */
#include "matches/engine/report.h"

#include <string>

#include "game/game.h"
#include "state/value.h"
#include "titles/title_check.h"

namespace matches {

Report::Report(game::Game& game, LineContext context) : ctx(std::move(context)), game_(game) {}

void Report::start(std::string_view header) {
    // Clearing `titlechecked` here lets the first `win` of this match run the title check again.
    game_.night.tempmatch.clear();
    game_.night.titlechecked = false;
    say(header);
}

void Report::say(std::string_view line) {
    // The advantage holder fields are refreshed before every line, so a `setadvantage` call
    // between two lines shows in the next one.
    ctx.first = game_.show.first;
    ctx.second = game_.show.second;
    ctx.third = game_.show.third;
    game_.night.tempmatch.push_back(expand(line, ctx));
}

void Report::say(std::span<const std::string_view> lines) {
    for (std::string_view line : lines) say(line);
}

void Report::win(std::string_view line) {
    say(line);
    // A second `win` line in the same match only appends its line.
    if (game_.night.titlechecked) return;
    game_.night.titlechecked = true;
    titles::titlecheck(game_);
}

// This does not refresh first, second or third from the show, unlike `say`. It uses `ctx` as it
// stands.
void Report::result(std::string_view line) { game_.lineup.matchresult = expand(line, ctx); }

void Report::file() { putintomatchlist(game_); }

LineContext matchContext(game::Game& game) {
    auto& night = game.night;
    LineContext c;
    c.w1 = night.wrestler1;
    c.w2 = night.wrestler2;
    c.w3 = night.wrestler3;
    c.w4 = night.wrestler4;
    c.w1Finisher = night.finisher1;
    c.w2Finisher = night.finisher2;
    c.w3Finisher = night.finisher3;
    c.w4Finisher = night.finisher4;
    c.weapon1 = night.weapon1;
    c.weapon2 = night.weapon2;
    c.tagTeam1 = night.tagteam1;
    c.tagTeam2 = night.tagteam2;
    c.tagTeam3 = night.tagteam3;
    c.tagTeam4 = night.tagteam4;
    c.team1 = game.lineup.team1name;
    c.team2 = game.lineup.team2name;
    c.title = game.booking.titleonline.text;
    c.first = game.show.first;
    c.second = game.show.second;
    c.third = game.show.third;

    const std::string& code = night.whowins;
    // "b", "r" or any other code returns the context with card fields only.
    int w = code == "1" ? 1 : code == "2" ? 2 : code == "3" ? 3 : 0;
    if (w == 0) return c;

    auto W = night.slot(w);
    c.winner = W.wrestler;
    c.winnerFinisher = W.finisher;
    // Three men: the two others, the lower card slot first.
    auto X = night.slot(w == 1 ? 2 : 1);
    c.loserX = X.wrestler;
    c.loserXFinisher = X.finisher;
    auto Y = night.slot(w == 3 ? 2 : 3);
    c.loserY = Y.wrestler;
    c.loserYFinisher = Y.finisher;

    // Two men: the other of card slots 1 and 2 loses.
    if (w <= 2) {
        auto L = night.slot(3 - w);
        c.loser = L.wrestler;
        c.loserFinisher = L.finisher;
        c.winnerManager = W.manager;
        c.loserManager = L.manager;
        c.winnerFaction = W.faction;
        c.loserFaction = L.faction;
        c.winnerWeapon = W.weapon;
        c.loserWeapon = L.weapon;
        c.winnerRival = W.feudingwith;
        c.loserRival = L.feudingwith;
        c.winnerPartner = W.tagteampartner;
        c.loserPartner = L.tagteampartner;
        c.winnerTagTeam = W.tagteam;
        c.loserTagTeam = L.tagteam;
    }

    // Two sides: side 1 is card slots 1 and 2, side 2 slots 3 and 4.
    if (w <= 2) {
        // For `w == 1` the winners are slots 1–2 and the losers 3–4; for `w == 2` it is the
        // reverse.
        bool one = w == 1;
        auto A = night.slot(one ? 1 : 3), B = night.slot(one ? 2 : 4);
        c.winningTeam = one ? c.team1 : c.team2;
        c.losingTeam = one ? c.team2 : c.team1;
        c.winnerA = A.wrestler;
        c.winnerB = B.wrestler;
        c.loserA = night.slot(one ? 3 : 1).wrestler;
        c.loserB = night.slot(one ? 4 : 2).wrestler;
        c.winnerAFinisher = A.finisher;
        c.winnerBFinisher = B.finisher;
        c.winnerAWeapon = A.weapon;
        c.winnerBWeapon = B.weapon;
        c.winnersRivals = one ? game.show.feudingwith1 : game.show.feudingwith2;
        c.losersRivals = one ? game.show.feudingwith2 : game.show.feudingwith1;
    }
    return c;
}

void putintomatchlist(game::Game& game) {
    const std::string& number = game.booking.matchnum.caption;
    // The number is matched as text. "3" equals `text(2 + 1)`, so it files into row 2. Text such
    // as "1" or "9" matches no k.
    for (int k = 1; k <= 7; ++k) {
        if (number != state::text(k + 1)) continue;
        game.results.row(k).match.caption = game.lineup.matchresult;
        game.night.filedreport(k) = game.night.tempmatch;
    }
}

void setadvantage(game::Game& game, const std::string& onOffence, const std::string& offenceStyle,
                  const std::string& onDefence, const std::string& defenceStyle) {
    game.show.first = onOffence;
    game.show.style1 = offenceStyle;
    game.show.second = onDefence;
    game.show.style2 = defenceStyle;
}

std::string pushwinner(game::Game& game, const std::string& w1, const std::string& w2) {
    // Each item is compared to both names. With a list holding w2 then w1, the code goes from "r"
    // to "2" and then to "b".
    std::string code = "r";
    for (const std::string& item : game.deals.pushList.items) {
        if (item == w1) code = code == "2" ? "b" : "1";
        if (item == w2) code = code == "1" ? "b" : "2";
    }
    return code;
}

// The draw result becomes text, so a draw of 2 gives the code "2".
std::string drawwinner(game::Game& game, int n) { return state::text(game.dice.draw(n)); }

}  // namespace matches
