#include "events/tournament_start.h"

#include "game/game.h"
#include "roster/pages.h"
#include "roster/roster_screen.h"

namespace events {

void starttournament(game::Game& game) {
    game.main.booking = "t";
    game.show.showTournamentButtons(true);
    auto& bracket = game.bracket;
    bracket.totalent = "0";
    bracket.totalpop = "0";
    bracket.worstmatch = "200";
    bracket.bestmatch = "0";
}

void pickentrants(game::Game& game) {
    game.roster.back.visible = false;
    game.profile.pickMode(true);
    roster::pagefill(game);
    game.roster.show();
}

void kingofthering(game::Game& game) {
    game.dialogs.inform(
        "Choose the 8 wrestlers to be involved in the King Of The Ring tournament, in the order that they will "
        "fill the brackets.");
    game.bracket.numchosen = "0";
    starttournament(game);
    game.bracket.heading.caption = "King Of The Ring Tournament";
    pickentrants(game);
    game.main.hide();
    game.booking.tournamentTitleCombo.visible = false;
}

}  // namespace events
