#include <algorithm>
#include <string>
#include <vector>

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/tag/tag_script.h"

namespace matches {

namespace {

// The display name of a side's pair of feud rivals: the roster tag team they
// share, else "<r1> and <r2>", also when a rival has left the roster.
std::string rivalteamname(game::Game& game, const std::string& r1, const std::string& r2) {
    auto& table = game.roster.table;
    std::string name;
    bool found1 = false, found2 = false;
    table.forEachNamed(r1, [&](roster::Wrestler& row) {
        name = row.tagteam;
        found1 = true;
    });
    LineContext c;
    c.rival1 = r1;
    c.rival2 = r2;
    const std::string pair = expand(kRivalPairName, c);
    table.forEachNamed(r2, [&](roster::Wrestler& row) {
        found2 = true;
        if (row.tagteam == "no" || row.tagteam != name) name = pair;
    });
    if (!found1 || !found2 || name == "no" || name.empty()) name = pair;
    return name;
}

}  // namespace

void tagteam(game::Game& game) {
    auto& night = game.night;
    const std::string w1 = night.wrestler1, w2 = night.wrestler2, w3 = night.wrestler3, w4 = night.wrestler4;

    const auto& pushes = game.deals.pushList.items;
    auto pushed = [&](const std::string& name) {
        return std::find(pushes.begin(), pushes.end(), name) != pushes.end();
    };
    const bool p1 = pushed(w1), p2 = pushed(w2), p3 = pushed(w3), p4 = pushed(w4);

    game.lineup.team1name = night.sideName(1);
    game.lineup.team2name = night.sideName(2);

    // A side wins outright only with both its men pushed and neither opponent.
    night.whowins = "r";
    if (p1 && p2 && !p3 && !p4)
        night.whowins = "1";
    else if (!p1 && !p2 && p3 && p4)
        night.whowins = "2";
    else
        night.whowins = drawwinner(game, 2);

    Report r(game, matchContext(game));
    r.start(kTeamsHeader);
    r.result(kTeamDefeats);

    tagteammoralechanger(game);

    // Tag feuds only: the two men of a side are exactly one pair of a feud.
    for (int s = 1; s <= 4; ++s) night.slot(s).inafeud = "no";
    auto side = [&](int first, const std::string& x, const std::string& y, const std::string& a, const std::string& b,
                    const std::string& c, const std::string& d) {
        if ((x == a && y == b) || (y == a && x == b)) {
            night.slot(first).inafeud = night.slot(first + 1).inafeud = "yes";
            night.slot(first).feudingwith = c;
            night.slot(first + 1).feudingwith = d;
        }
    };
    for (int n = 1; n <= 5; ++n) {
        auto f = game.feuds.slot(n);
        if (f.d.empty()) continue;
        side(1, w1, w2, f.a, f.b, f.c, f.d);
        side(1, w1, w2, f.c, f.d, f.a, f.b);
        side(3, w3, w4, f.a, f.b, f.c, f.d);
        side(3, w3, w4, f.c, f.d, f.a, f.b);
    }

    game.show.feudingwith1.clear();
    game.show.feudingwith2.clear();
    if (night.inafeud1 == "yes") game.show.feudingwith1 = rivalteamname(game, night.feudingwith1, night.feudingwith2);
    if (night.inafeud3 == "yes") game.show.feudingwith2 = rivalteamname(game, night.feudingwith3, night.feudingwith4);

    // The two sides feud with each other: no outside rivals in this match.
    if (night.inafeud1 == "yes") {
        const std::string r1 = night.feudingwith1, r2 = night.feudingwith2;
        if (r1 == w3 || r1 == w4 || r2 == w3 || r2 == w4)
            for (int s = 1; s <= 4; ++s) night.slot(s).inafeud = "no";
    }

    tag::tagteam1(game);
}

}  // namespace matches
