/*
 * Runs each step after a booked match. runshow files the match through permatchstep and then
 * either returns to booking for the next match or, once the card is full or nothing more fits,
 * runs the day's angles and bonuses and the end-of-show chain before moving on to the venue screen
 * or the Royal Rumble setup.
 */
#include "shownight/show_sequence.h"

#include "angles/midweek.h"
#include "angles/monday.h"
#include "booking/match_definition.h"
#include "business/ppv_promotion.h"
#include "events/royal_rumble.h"
#include "feuds/heat.h"
#include "game/game.h"
#include "matches/engine/dispatch.h"
#include "shell/calendar.h"
#include "shownight/end_of_show.h"
#include "shownight/injuries.h"
#include "shownight/match_scoring.h"
#include "shownight/ratings.h"
#include "shownight/verdict.h"

namespace shownight {

namespace {

void permatchstep(game::Game& game) {
    addpopent(game);
    bestworstmatch(game);
    feuds::checkforfeud(game);
    addinjuries(game);
    matches::matchcreator(game);
}

// After the last match; `matches` line-up type lines go to the results screen.
void endofshowchain(game::Game& game, int matches) {
    ratings(game);
    putonattendence(game);
    changeaverage(game);
    injurylengths(game);
    weretheybooked(game);
    // Only rows 1 to matches are copied; on a weeknight rows 6 and 7 are left alone, and
    // closeresults later hides them.
    for (int k = 1; k <= matches; ++k) game.results.row(k).matchtype.caption = game.lineup.row(k).matchtype.caption;
    endofshow(game);
    feuds::feudheat(game);
}

void toVenue(game::Game& game) {
    game.venue.show();
    game.lineup.hide();
}

}  // namespace

void runshow(game::Game& game) {
    const std::string& day = game.main.day;
    auto& lineup = game.lineup;
    const bool sunday = day == "Sunday";

    // The card's last row is 7 on a Sunday and 5 otherwise; a filled last row means the card is
    // full.
    const bool full = !lineup.row(sunday ? 7 : 5).match.caption.empty();
    // A card with room left and a match that still fits goes back to booking after this match.
    if (!full && !booking::nomatchfits(game)) {
        permatchstep(game);
        endofmatch(game);
        game.booking.show();
        lineup.hide();
        return;
    }

    // A card no further match can be added to ends with this one.
    if (!full) game.dialogs.inform(booking::kCardEndsHere);

    if (sunday) {
        // The main event bonus is taken before permatchstep adds the last match's draw and
        // entertainment.
        maineventbonus(game);
        permatchstep(game);
        popenttvprod(game);
        // Only a Sunday spends promotion, after the production bonus is already in the draw.
        business::spendpromotion(game, game.night.totalpop);
        endofshowchain(game, 7);
        // On a Rumble night the venue screen is skipped in favour of the Rumble's setup.
        if (events::royalrumbletonight(game)) {
            events::royalrumblesetup(game);
            lineup.hide();
        } else {
            toVenue(game);
        }
        return;
    }

    // Monday runs its angles and the main event bonus before the last match's totals; midweek days
    // run only their angles.
    if (day == "Monday") {
        angles::mondayangles(game);
        maineventbonus(game);
    }
    if (shell::eitherMidweekDay(day)) angles::midweekangles(game);
    permatchstep(game);
    popenttvprod(game);
    endofshowchain(game, 5);
    toVenue(game);
}

}  // namespace shownight
