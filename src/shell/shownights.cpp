#include "shell/shownights.h"

#include "booking/match_definition.h"
#include "business/ppv_calendar.h"
#include "events/tournament_start.h"
#include "game/game.h"
#include "roster/roster_screen.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/show_days.h"
#include "shownight/show_pictures.h"
#include "state/value.h"

namespace shell {

using state::val;

namespace {

std::string profileOf(game::Game& game) { return settings::read(game.world.info, settings::profile); }

void openBooking(game::Game& game) {
    game.booking.show();
    game.main.hide();
}

}  // namespace

void opentvshow(game::Game& game, int showNameItem, int pictureItem) {
    addtobalance(game, -val(game.tv.quality) * 10000);
    auto& b = game.booking;
    const auto& info = game.world.info;
    b.heading.caption = "Booking For " + settings::read(info, showNameItem);
    const std::string picture = settings::read(info, pictureItem);
    // One load, one report if it fails; the show and playback screens share it.
    game::loadPicture(game, b.showPicture, picture);
    shownight::shareShowPicture(game);
    b.showFormatChoice();
    b.formatHeading.caption = "Choose The Format For The Show";
    b.chooseTournament.enabled = true;
    openBooking(game);
}

bool isppvsunday(game::Game& game) { return business::isppvsunday(game.main.calendar(), profileOf(game)); }

void shownights(game::Game& game) {
    const std::string& day = game.main.day;
    auto& night = game.night;

    if (shownight::canholdshow(day)) {
        for (int k = 1; k <= 7; ++k) night.segment(k).clear();
        for (auto* list : {&night.filedreport(6), &night.filedreport(7), &night.match8}) list->clear();
    }

    auto& lineup = game.lineup;
    for (int k : {6, 7}) {
        auto& row = lineup.row(k);
        ui::setVisible({&row.match, &row.matchtype}, day == "Sunday");
    }

    const bool midweek = midweekShowDay(game);
    const bool ppv = isppvsunday(game);
    if (day != "Monday" && !midweek && !ppv) return;

    // A night no match can be booked for is not held: nothing is paid or set
    // up and the player stays on the main screen. Its PPV has still passed.
    if (booking::nomatchfits(game)) {
        game.dialogs.inform(booking::kNoShowTonight);
        if (ppv) business::updatenextppv(game);
        return;
    }

    if (day == "Monday") opentvshow(game, settings::mondayShow, settings::mondayPicture);
    if (midweek) opentvshow(game, settings::midweekShow, settings::midweekPicture);
    if (!ppv) return;

    addtobalance(game, -val(game.tv.quality) * 20000);
    auto& b = game.booking;
    b.showMatchDefinition();
    b.heading.caption = "Booking for the Pay Per View";
    auto& results = game.results;
    for (int k : {6, 7}) {
        auto& row = results.row(k);
        ui::setVisible({&row.match, &row.matchtype}, true);
    }
    business::PPV(game);
    business::updatenextppv(game);

    // The June PPV is the King Of The Ring under the "WWF" code (any profile
    // but "2"). Under any other code, or when the roster cannot fill its
    // bracket, it is an ordinary PPV: its cost has been paid and it is named.
    if (events::ppvisthekingofthering(game)) {
        if (!events::toofewfit(game)) {
            events::kingofthering(game);
            return;
        }
        game.dialogs.inform(events::kNoKingOfTheRing);
    }
    openBooking(game);
}

}  // namespace shell
