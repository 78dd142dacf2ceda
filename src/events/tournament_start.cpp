/*
 * Leads a night from choosing the tournament to its eighth pick. onenighttournament refuses unless
 * at least eight fit wrestlers exist, resets the bracket's totals and lists the belts.
 * tournamenttitle sets the starting draw from the chosen belt and opens the roster for picks;
 * kingofthering does the same for the June PPV with no belt. Each pick goes through bookentrant,
 * which rejects a name already in the bracket and fills the next entrant slot. On the eighth pick,
 * it runs the whole tournament and its crowd.
 */
#include "events/tournament_start.h"

#include <string>

#include "events/bracket_screen.h"
#include "events/tournament.h"
#include "events/tournament_accounts.h"
#include "game/game.h"
#include "roster/pages.h"
#include "roster/roster_screen.h"
#include "shell/settings.h"
#include "state/value.h"
#include "titles/title_records.h"

namespace events {

// Fewer than kEntrants names from fitnames blocks the tournament.
bool toofewfit(game::Game& game) {
    return static_cast<int>(roster::fitnames(game.roster.table).size()) < BracketScreen::kEntrants;
}

bool holdskingofthering(const std::string& profile, const std::string& code) {
    // Only the WWF code holds it, and not under profile 2.
    return code == "WWF" && profile != "2";
}

bool ppvisthekingofthering(game::Game& game) {
    return game.main.month == "June" &&
           holdskingofthering(shell::settings::read(game.world.info, shell::settings::profile), game.world.federation);
}

void starttournament(game::Game& game) {
    // Booking mode "t"; the playback sets it back to "n" when the night ends.
    game.main.booking = "t";
    game.show.showTournamentButtons(true);
    auto& bracket = game.bracket;
    bracket.totalent = "0";
    bracket.totalpop = "0";
    // Worst starts high and best at zero, though tournament reseeds both from the first bout.
    bracket.worstmatch = "200";
    bracket.bestmatch = "0";
}

void pickentrants(game::Game& game) {
    game.roster.back.visible = false;
    game.profile.pickMode(true);
    roster::pagefill(game);
    game.roster.show();
}

void onenighttournament(game::Game& game) {
    if (toofewfit(game)) {
        game.dialogs.inform("A tournament needs 8 wrestlers who are not injured. Choose Standard to book tonight's "
                            "matches.");
        return;
    }
    auto& b = game.booking;
    starttournament(game);
    b.chooseStandard.visible = false;
    b.chooseTournament.enabled = false;
    b.formatHeading.caption = "Choose The Title To Be Fought For";
    auto& combo = b.tournamentTitleCombo;
    combo.items.clear();
    // Belt names 1 to 5, then No Title, which is preselected so a night left unchosen stakes
    // nothing.
    for (int belt = 1; belt <= 5; ++belt) combo.items.push_back(titles::beltname(game, belt));
    combo.items.push_back("No Title");
    combo.setText("No Title");
    combo.visible = true;
}

void tournamenttitle(game::Game& game) {
    auto& bracket = game.bracket;
    auto& combo = game.booking.tournamentTitleCombo;
    const std::string title = combo.text;
    // Each belt compared on its own: a later belt of the same name decides.
    const std::string startingdraw[] = {game.world.topbeltvalue, "40", "25", "15", "15"};
    for (int belt = 1; belt <= 5; ++belt)
        if (title == titles::beltname(game, belt)) bracket.totalpop = startingdraw[belt - 1];
    if (title != "No Title") {
        bracket.heading.caption = title + " Tournament";
    } else {
        // Without a title, the draw starts at a flat 5.
        bracket.totalpop = "5";
        bracket.heading.caption = "One Night Tournament";
    }
    game.dialogs.inform(
        "Choose the 8 wrestlers to be involved in the tournament, in the order that they will fill the brackets.");
    // Picks count from zero; bookentrant fills the slot numbered by the count.
    bracket.numchosen = "0";
    pickentrants(game);
    game.booking.hide();
    combo.visible = false;
}

void kingofthering(game::Game& game) {
    game.dialogs.inform(
        "Choose the 8 wrestlers to be involved in the King Of The Ring tournament, in the order that they will "
        "fill the brackets.");
    game.bracket.numchosen = "0";
    starttournament(game);
    // No belt is at stake, whatever an earlier tournament put on the line.
    game.booking.tournamentTitleCombo.setText("None");
    game.bracket.heading.caption = "King Of The Ring Tournament";
    pickentrants(game);
    game.main.hide();
    game.booking.tournamentTitleCombo.visible = false;
}

void bookentrant(game::Game& game) {
    auto& p = game.profile;
    auto& bracket = game.bracket;
    const std::string name = p.wrestlername.caption;

    // The flag is kept as the text "yes" or "no" on the bracket.
    bracket.alreadybooked = "no";
    for (int k = 1; k <= BracketScreen::kEntrants; ++k)
        if (bracket.entrant(k).name.caption == name) bracket.alreadybooked = "yes";
    if (bracket.alreadybooked == "yes") {
        game.dialogs.inform("This wrestler is already a part of the tournament.");
        return;
    }
    // The count rises before the slot is filled, so the first pick fills slot 1.
    state::add(bracket.numchosen, 1);
    game.night.cardList.push_back(name);
    const double k = state::val(bracket.numchosen);
    // Only a whole count from 1 to 8 addresses a slot; a pick beyond that only joins the card
    // list.
    if (k >= 1 && k <= 8 && k == state::Int(k)) {
        auto e = bracket.entrant(static_cast<int>(k));
        e.name.caption = name;
        e.pop = p.pop.caption;
        e.ent = p.ent.caption;
    }
    // Compared as text: before the eighth pick, the roster reopens for the next one.
    if (bracket.numchosen != "8") {
        game.roster.show();
    } else {
        // tournament runs before tournamentcrowd, which reads the percentagepop that tournament
        // sets.
        tournament(game);
        tournamentcrowd(game);
        game.venue.show();
    }
    p.hide();
}

}  // namespace events
