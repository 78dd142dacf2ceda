#pragma once
// A running game on a show night, set up directly: a calendar, a small
// roster, the settings and audience model the night reads, and a match card
// filled as the picks would fill it.
#include <string>
#include <vector>

#include "shell/settings.h"
#include "state/value.h"
#include "support/roster_rows.h"
#include "support/running_game.h"

namespace night_test {

namespace s = shell::settings;

struct NightGame : testing_support::RunningGame {
    NightGame() {
        date("Monday", "14", "September", "1998");
        set(s::promotionCode, "WWF");
        set(s::beltName(1), "World Title");
        set(s::beltName(2), "Second Title");
        set(s::beltName(3), "Third Title");
        set(s::beltName(6), "Tag Titles");
        set(s::mondayShowInRatings, "Monday Mayhem");
        set(s::midweekShow, "Midweek Brawl");
        set(s::rivalMondayShow, "Rival Rumble");
        game.world.federation = "WWF";
        game.world.topbeltvalue = "40";
        tv({.quality = "0", .commtotal1 = "0", .commtotal2 = "0", .show1aud = "800", .show2aud = "400", .ppvaud = "150",
            .show1att = "9000", .show2att = "6000", .ppvatt = "15000"});
    }

    // Card slot k as a pick fills it.
    void slot(int k, const std::string& name, const std::string& pop, const std::string& ent,
              const std::string& tagteam = "None") {
        auto s = game.night.slot(k);
        s.wrestler = name;
        s.pop = pop;
        s.ent = ent;
        s.tagteam = tagteam;
    }

    // The six-man card: name, draw, entertainment, morale of each pick in
    // order, then the two team names.
    struct SixMan {
        std::string name, pop, ent, morale;
    };
    void sixman(const std::vector<SixMan>& picks, const std::string& team1, const std::string& team2) {
        auto& card = game.show.sixmantag;
        card.clear();
        for (const auto& p : picks)
            card.insert(card.end(), {p.name, p.pop, p.ent, "", "", p.morale, "no", "no", ""});
        card.push_back(team1);
        card.push_back(team2);
    }

    // The match definition of the match being confirmed.
    void define(const std::string& type, const std::string& numtochoose, const std::string& stipulation = "None",
                const std::string& title = "None", const std::string& flag = "no") {
        auto& b = game.booking;
        b.matchtype.text = type;
        b.titleonline.text = title;
        b.titleflag = flag;
        b.stipulation.text = stipulation;
        game.night.numtochoose = numtochoose;
    }

    // Fit wrestlers left over, so that the card stays open for another match.
    void spares() {
        testing_support::addWrestler(game,
                                     {.names = "Spare One", .pop = "50", .ent = "50", .injury = "0", .morale = "80"});
        testing_support::addWrestler(game,
                                     {.names = "Spare Two", .pop = "50", .ent = "50", .injury = "0", .morale = "80"});
    }

    const std::vector<std::string>& news() const { return game.news.newslist; }
};

}  // namespace night_test
