#include "shownight/end_of_show.h"

#include "contracts/news.h"
#include "game/game.h"
#include "titles/title_records.h"
#include "state/value.h"
#include "titles/title_records.h"

namespace shownight {

namespace {

// The slot fields both procedures empty; finisher type, weapon, ring style,
// manager's sex and feud flags stay until the next picks.
void clearcard(game::Game& game) {
    auto& night = game.night;
    for (int k = 1; k <= 4; ++k) {
        auto s = night.slot(k);
        for (std::string* f : {&s.wrestler, &s.pop, &s.ent, &s.finisher, &s.manager, &s.style, &s.faction,
                               &s.tagteam, &s.faceheel})
            f->clear();
    }
}

void clearmembersandpartners(game::Game& game) {
    for (int k = 1; k <= 4; ++k) game.night.slot(k).factionmembers.clear();
    for (int k = 1; k <= 4; ++k) game.night.slot(k).tagteampartner.clear();
}

void cleardefinition(game::Game& game) {
    auto& b = game.booking;
    b.matchtype.text.clear();
    b.titleonline.text.clear();
    b.stipulation.text.clear();
}

}  // namespace

void endofmatch(game::Game& game) {
    clearcard(game);
    clearmembersandpartners(game);
    cleardefinition(game);
}

void endofshow(game::Game& game) {
    auto& night = game.night;
    auto& lineup = game.lineup;
    game.booking.tournamentTitleCombo.text = "None";

    // Only sentences tonight's matches wrote: the daily step starts every day
    // at best "0" and worst "100", and an earlier show's sentence is stale.
    if (state::val(lineup.bestmatchent) > 0) contracts::appendnews(game, lineup.bestmatch);
    if (state::val(lineup.worstmatchent) < 100) contracts::appendnews(game, lineup.worstmatch);

    titles::copybackworkingchamps(game);

    clearcard(game);
    for (int k = 1; k <= 4; ++k) night.slot(k).factionmembers.clear();
    night.injuries.clear();
    for (int k = 1; k <= 4; ++k) night.slot(k).tagteampartner.clear();
    night.cardList.clear();
    night.numtochoose = "0";
    night.numchosen = "0";
    night.totalent = "0";
    night.totalpop = "0";

    game.roster.back.visible = true;
    game.profile.togglePush.visible = true;
    game.profile.openContract.visible = true;
    game.profile.bookInMatch.visible = false;

    game.booking.matchnum.caption = "1";
    game.booking.matchlevel.caption = "Opening Match";
    cleardefinition(game);
    for (int k = 1; k <= booking::LineUpScreen::kRows; ++k) lineup.row(k).matchtype.caption.clear();
    for (int k = 1; k <= booking::LineUpScreen::kRows; ++k) lineup.row(k).match.caption.clear();
    game.main.booking = "n";
}

}  // namespace shownight
