/*
 * Drives the booking screen's step-by-step match set-up. matchtypeclick sets the participant count
 * and the stipulations and belts on offer, and titleonlineclick checks the chosen title against
 * the card and its injured holders. stipulationclick unlocks "Choose Participants", and
 * chooseparticipants puts the roster into pick mode. Each step disables its own chooser and
 * caption and enables the next, so type, title and stipulation are chosen in that order. The
 * fit-and-free helpers count fit roster names not yet on tonight's card list.
 */
#include "booking/match_definition.h"

#include <algorithm>
#include <string>
#include <vector>

#include "events/tournament_start.h"
#include "game/game.h"
#include "roster/pages.h"
#include "roster/roster_screen.h"
#include "state/value.h"
#include "titles/title_records.h"

namespace booking {

namespace {

void enable(std::initializer_list<ui::Control*> controls, bool on) {
    for (ui::Control* c : controls) c->enabled = on;
}

// A Yes/No for every injured roster row holding the belt; a No withdraws the title.
void askaboutholder(game::Game& game, int belt, const std::string& holder) {
    auto& b = game.booking;
    const auto& t = game.roster.table;
    for (int i = 1; i < t.count(); ++i) {
        // Only injured rows named as the holder are asked about; if several rows bear that name,
        // each one is asked.
        if (t[i].names != holder || !roster::injured(t[i])) continue;
        if (game.dialogs.confirm("The current holder of this title is injured. Are you sure you want to place this "
                                 "title on the line?"))
            continue;
        // A No clears the title; belts 1 and 2 also reset titleflag to "no", while the other belts
        // leave it "yes".
        b.titleonline.setText("");
        if (belt <= 2) b.titleflag = "no";
    }
}

void askabouttagholders(game::Game& game) {
    auto& b = game.booking;
    const auto& c = game.champions;
    const std::string question =
        "One of the current holders of this title is injured. Are you sure you want to place this title on the line?";
    auto ask = [&] {
        if (game.dialogs.confirm(question)) return;
        b.titleonline.setText("");
        b.titleflag = "no";
    };
    const auto& t = game.roster.table;
    for (int i = 1; i < t.count(); ++i) {
        if (!roster::injured(t[i])) continue;
        // tagchamp1 is asked about even after an earlier No.
        if (t[i].names == c.tagchamp1) ask();
        // The second holder is asked about only while the title is still on the line, so one No
        // ends the questions for that row.
        if (t[i].names == c.tagchamp2 && !b.titleonline.text.empty()) ask();
    }
}

}  // namespace

std::vector<std::string> fitandfreenames(game::Game& game) {
    const auto& card = game.night.cardList;
    std::vector<std::string> names = roster::fitnames(game.roster.table);
    // Removes every fit name already on tonight's card list; title names in that list match no
    // wrestler and change nothing.
    std::erase_if(names, [&card](const std::string& n) { return std::find(card.begin(), card.end(), n) != card.end(); });
    return names;
}

int fitandfree(game::Game& game) {
    const auto& card = game.night.cardList;
    int free = 0;
    roster::forEachFitName(game.roster.table, [&](const std::string& n) {
        // Adds one per fit name not on the card list, e.g. 10 fit names with 4 booked give 6.
        free += std::find(card.begin(), card.end(), n) == card.end();
    });
    return free;
}

// A singles match, the smallest, needs two.
bool nomatchfits(game::Game& game) { return fitandfree(game) < 2; }

void choosestandard(game::Game& game) { game.booking.showMatchDefinition(); }

void choosetournament(game::Game& game) { events::onenighttournament(game); }

void matchtypeclick(game::Game& game) {
    auto& b = game.booking;
    auto& night = game.night;
    const std::string& type = b.matchtype.text;
    const bool sunday = game.main.day == "Sunday";
    // A new type restarts picking and empties the stipulation and title choosers so nothing from
    // the previous type carries over.
    night.numchosen = "0";
    for (ui::ComboBox* c : {&b.stipulation, &b.titleonline}) {
        c->items.clear();
        c->setText("");
    }
    auto singlesBelts = [&] {
        // Singles and triple threat offer "None" and belts 1 to 5; a tag match offers only belt 6.
        b.titleonline.items = {"None"};
        for (int belt = 1; belt <= 5; ++belt) b.titleonline.items.push_back(titles::beltname(game, belt));
    };
    if (type == "Singles") {
        night.numtochoose = "2";
        b.stipulation.items = {"None", "No Disqualification", "Hardcore Match", "Cage Match", "Special Guest Referee"};
        // Hell In A Cell is offered only when the show falls on Sunday.
        if (sunday) b.stipulation.items.push_back("Hell In A Cell");
        singlesBelts();
    } else if (type == "Tag Team") {
        night.numtochoose = "4";
        b.stipulation.items = {"None"};
        b.titleonline.items = {"None", titles::beltname(game, 6)};
    } else if (type == "Triple Threat") {
        night.numtochoose = "3";
        b.stipulation.items = {"None"};
        singlesBelts();
    } else if (type == "6 Man Tag") {
        night.numtochoose = "6";
        b.stipulation.items = {"None"};
        b.titleonline.items = {"None"};
        // Cleared because sixmanrecord appends nine items per pick and would otherwise stack onto
        // an earlier six-man match.
        game.show.sixmantag.clear();
    }
    // Any non-empty type, even one not handled above, moves on to the title step.
    if (type.empty()) return;
    enable({&b.matchtype, &b.matchTypeCaption}, false);
    enable({&b.titleonline, &b.titleCaption}, true);
}

void titleonlineclick(game::Game& game) {
    auto& b = game.booking;
    const auto& card = game.night.cardList;
    // The card list also holds titles already on the line, so a title chosen twice in one night is
    // refused here and stays selectable.
    b.titlechosen = std::find(card.begin(), card.end(), b.titleonline.text) != card.end() ? "yes" : "no";
    if (b.titlechosen == "yes") {
        game.dialogs.inform("This Title is already on the line in another match on the card.");
        return;
    }
    b.titleflag = "yes";

    // Only the belt whose name matches the chooser is checked; after a No empties the chooser, no
    // later belt can match.
    for (int belt : {1, 2, 6, 3, 4, 5}) {
        if (b.titleonline.text != titles::beltname(game, belt)) continue;
        if (belt == 6)
            askabouttagholders(game);
        else
            askaboutholder(game, belt, game.champions.holder(belt).caption);
    }

    auto& stips = b.stipulation.items;
    // The find stops a second click from adding the extras twice. Triple Cage Match joins only on
    // Sunday and only alongside the first Ladder Match, and both vanish when matchtypeclick
    // rebuilds the list.
    if (b.matchtype.text == "Singles" && b.titleonline.text != "None" &&
        std::find(stips.begin(), stips.end(), "Ladder Match") == stips.end()) {
        if (game.main.day == "Sunday") stips.push_back("Triple Cage Match");
        stips.push_back("Ladder Match");
    }
    // After a No the title chooser stays open for another pick.
    if (b.titleonline.text.empty()) return;
    enable({&b.titleonline, &b.titleCaption}, false);
    enable({&b.stipulation, &b.stipulationCaption}, true);
}

void stipulationclick(game::Game& game) {
    auto& b = game.booking;
    // Three picks are needed: two wrestlers and the referee, who must also be fit and not booked
    // tonight.
    if (b.stipulation.text == "Special Guest Referee") game.night.numtochoose = "3";
    if (b.stipulation.text.empty()) return;
    b.chooseParticipants.enabled = true;
    enable({&b.stipulation, &b.stipulationCaption}, false);
}

void chooseparticipants(game::Game& game) {
    auto& b = game.booking;
    auto& night = game.night;
    // Picking cannot be left before the last pick, so a match that cannot be
    // filled is never started.
    if (fitandfree(game) < state::val(night.numtochoose)) {
        game.dialogs.inform("There are not enough fit wrestlers left who are not already booked tonight to fill this "
                            "match. Choose another match type.");
        b.chooseParticipants.enabled = false;
        enable({&b.matchtype, &b.matchTypeCaption}, true);
        return;
    }
    // Mode "y" routes "Book In Match" to the card slots rather than the tournament bracket.
    game.main.booking = "y";
    night.numchosen = "0";
    b.chooseParticipants.enabled = false;
    enable({&b.matchtype, &b.matchTypeCaption}, true);
    game.roster.back.visible = false;
    game.profile.pickMode(true);
    roster::pagefill(game);
    game.roster.show();
    b.hide();
}

}  // namespace booking
