#include "shownight/lineup_confirmation.h"

#include "booking/card_position.h"
#include "game/game.h"
#include "shownight/show_sequence.h"
#include "shownight/stipulations.h"
#include "state/value.h"
#include "titles/title_records.h"

namespace shownight {

using state::text;
using state::val;

namespace {

// A title on the line goes on tonight's card; an accepted title match of
// belts 1, 2 and 6 draws and counts a defence.
void pricetitle(game::Game& game, const std::string& title) {
    auto& night = game.night;
    auto& world = game.world;
    if (title == "None") return;
    night.cardList.push_back(title);
    if (game.booking.titleflag != "yes") return;
    if (title == titles::beltname(game, 1)) {
        state::add(night.totalpop, val(world.topbeltvalue));
        state::add(world.belt1count, 1);
    }
    if (title == titles::beltname(game, 2)) {
        state::add(night.totalpop, 20);
        state::add(world.belt2count, 1);
    }
    if (title == titles::beltname(game, 6)) {
        state::add(night.totalpop, 15);
        state::add(world.belt6count, 1);
    }
}

void pricestipulation(game::Game& game, const std::string& stipulation) {
    auto& night = game.night;
    if (stipulation == "None") {
        night.injuryrisk = "100";
    } else if (stipulation == "Special Guest Referee") {
        state::add(night.totalpop, 15);
        state::add(night.totalent, 15);
        night.numtochoose = "3";
        // Its own risk, as a match without stipulation: left unset it would
        // take the previous match's, or hurt everyone on a fresh start.
        night.injuryrisk = "100";
    } else if (const Stipulation* s = findstipulation(stipulation)) {
        usestipulation(game, *s);
    }
}

// The card-position heading of a new match number; "" leaves it as it is.
std::string matchlevelOf(bool sunday, const std::string& n) {
    if (sunday) {
        if (n == "2" || n == "3") return "Lower Card";
        if (n == "4" || n == "5") return "Mid Card";
        if (n == "6") return "Semi Final";
        if (n == "7") return "Main Event";
        return {};
    }
    if (n == "2") return "Lower Card";
    if (n == "3") return "Mid Card";
    if (n == "4") return "Semi Final";
    if (n == "5") return "Main Event";
    return {};
}

}  // namespace

void confirmmatch(game::Game& game) {
    auto& night = game.night;
    auto& b = game.booking;
    game.profile.thismatch.clear();
    if (b.matchtype.text == "6 Man Tag") {
        state::add(night.totalpop, 10);
        state::add(night.totalent, 10);
    }
    pricetitle(game, b.titleonline.text);
    pricestipulation(game, b.stipulation.text);
    booking::moralechange(game);

    state::add(b.matchnum.caption, 1);
    const bool sunday = game.main.day == "Sunday";
    const std::string level = matchlevelOf(sunday, b.matchnum.caption);
    if (!level.empty()) b.matchlevel.caption = level;

    auto& lineup = game.lineup;
    for (int k : {6, 7}) ui::setVisible({&lineup.row(k).match, &lineup.row(k).matchtype}, sunday);

    runshow(game);
}

}  // namespace shownight
