/*
 * Settles the title on the line once a match's winner is known. titlecheck finds the belt whose
 * name matches and hands it to singlesbelt or tagbelt. Each of these compares the winning slot
 * with the holder. It then reports a retained title, or it ends the old reign, reports the new
 * champion and adds a history line. All lines go to night.tempmatch.
 */
#include "titles/title_check.h"

#include <string>

#include "game/game.h"
#include "state/value.h"
#include "titles/prestige.h"
#include "titles/title_records.h"

namespace titles {

namespace {

void report(game::Game& game, std::string line) { game.night.tempmatch.push_back(std::move(line)); }

void singlesbelt(game::Game& game, int belt, const std::string& title) {
    auto& n = game.night;
    const std::string* slots[] = {&n.wrestler1, &n.wrestler2, &n.wrestler3};
    // The holder as the show began: the champions screen changes only at its end.
    const std::string holder = game.champions.holder(belt).caption;
    // A winner code that matches no slot, such as "0", reports nothing and changes nothing.
    for (int k = 1; k <= 3; ++k)
        if (n.whowins == state::text(k) && *slots[k - 1] == holder) report(game, holder + " retains the title!");
    for (int k = 1; k <= 3; ++k) {
        if (n.whowins != state::text(k) || *slots[k - 1] == holder) continue;
        const std::string champion = *slots[k - 1];
        // The day count is reset only after changetopbeltvalue has charged the quick change
        // against it.
        if (belt == 1) {
            changetopbeltvalue(game);
            game.world.dayssincewin = "0";
        }
        endreign(game, belt, holder);
        report(game, champion + " has won the " + title + "!");
        workingchamp(game, belt) = champion;
        addhistoryline(game, belt, champion);
        if (belt == 1) newchampeffect(game);
    }
}

void tagbelt(game::Game& game) {
    auto& n = game.night;
    auto& l = game.lineup;
    l.team1name = n.sideName(1);
    l.team2name = n.sideName(2);

    const auto& c = game.champions;
    auto arechampions = [&c](const std::string& a, const std::string& b) {
        return (a == c.tagchamp1 && b == c.tagchamp2) || (a == c.tagchamp2 && b == c.tagchamp1);
    };
    // Side 1 is wrestlers 1 and 2, and side 2 is wrestlers 3 and 4; the pair matches the champions
    // in either order.
    if ((n.whowins == "1" && arechampions(n.wrestler1, n.wrestler2)) ||
        (n.whowins == "2" && arechampions(n.wrestler3, n.wrestler4))) {
        report(game, c.belt6Champions.caption + " retain the Tag Team Titles!");
        return;
    }

    const bool first = n.whowins == "1";
    if (!first && n.whowins != "2") return;
    const std::string& a = first ? n.wrestler1 : n.wrestler3;
    const std::string& b = first ? n.wrestler2 : n.wrestler4;
    const std::string& ga = first ? n.tagteam1 : n.tagteam3;
    const std::string& gb = first ? n.tagteam2 : n.tagteam4;
    const std::string& side = first ? l.team1name : l.team2name;

    endreign(game, kTagBelt, c.belt6Champions.caption);
    // When the winners' tagteam entries differ, the two are named separately and joined with "&";
    // when they are equal, the side's name stands for both.
    if (ga != gb) {
        report(game, a + " and " + b + " are the new Tag Team Champions!");
        l.tagchamp = a + " & " + b;
    } else {
        report(game, side + " are the new Tag Team Champions!");
        l.tagchamp = side;
    }
    l.tagchamp1 = a;
    l.tagchamp2 = b;
    addhistoryline(game, kTagBelt, l.tagchamp);
}

}  // namespace

void titlecheck(game::Game& game) {
    const std::string title = game.booking.titleonline.text;
    if (title == "None") return;
    // Belt 4 is checked after belt 5, and every belt whose name matches is settled.
    for (int belt : {1, 2, 3, 5, 4})
        if (isbelt(game, belt, title)) singlesbelt(game, belt, title);
    if (isbelt(game, kTagBelt, title)) tagbelt(game);
}

}  // namespace titles
