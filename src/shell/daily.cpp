/*
 * Runs one "Next Day" as a fixed sequence over the shared game state. The challenge is judged
 * first, on the weekday not yet stepped. The calendar then moves, and every later step reads the
 * new day, the new date and the promotion profile. Stored numbers are clamped, and events keyed to
 * a date or a weekday fire. Tuesday and Friday refresh news and signings and clear the
 * negotiations. shownights runs last, after the day's other changes.
 */
#include "shell/daily.h"

#include "booking/turn_list.h"
#include "business/audience.h"
#include "business/board_review.h"
#include "business/ratings_records.h"
#include "contracts/news.h"
#include "contracts/training_camp.h"
#include "game/game.h"
#include "market/contract_expiry.h"
#include "market/other_promotions.h"
#include "market/retirements.h"
#include "market/signings.h"
#include "merchandise/sales.h"
#include "roster/draw_values.h"
#include "roster/healing.h"
#include "shell/wages.h"
#include "shell/calendar.h"
#include "shell/challenge.h"
#include "shell/news_lines.h"
#include "shell/news_update.h"
#include "shell/settings.h"
#include "shell/shownights.h"
#include "shownight/stipulations.h"
#include "state/value.h"
#include "titles/prestige.h"
#include "titles/reigns.h"
#include "titles/title_records.h"

namespace shell {

using state::text;
using state::val;

namespace {

// Values are text: a reading below the floor is replaced by the floor's text, so "-4" with floor 0
// becomes text(0); atMost is its mirror.
void atLeast(std::string& store, double floor) {
    if (val(store) < floor) store = text(floor);
}
void atMost(std::string& store, double ceiling) {
    if (val(store) > ceiling) store = text(ceiling);
}

// Friday: the rival's rating range drifts; one draw serves both rules. The
// draw is made whatever the profile; an unknown profile then changes nothing.
void rivaldrift(game::Game& game, const std::string& profile) {
    const int r = game.dice.draw(5);
    double floor;
    if (profile == "1")
        floor = 210;
    else if (profile == "2")
        floor = 350;
    else
        return;
    auto& tv = game.tv;
    auto move = [&tv](double by) {
        state::add(tv.opphighestrating, by);
        state::add(tv.opplowestrating, by);
    };
    // At most one move happens per Friday, since r cannot be both 3 or less and 4. Both ends rise
    // by 9 while the top is under 820, or both fall by 1 while the bottom is above the floor, so
    // this never changes the range's width.
    if (val(tv.opphighestrating) < 820 && r <= 3) move(9);
    if (val(tv.opplowestrating) > floor && r == 4) move(-1);
}

}  // namespace

void nextday(game::Game& game) {
    challengecheck(game);

    datechange(game);
    showfulldate(game);
    auto& m = game.main;
    // These are references into game.main taken after datechange, so they name the new date.
    const std::string& day = m.day;
    const std::string& number = m.number;
    const std::string profile = settings::read(game.world.info, settings::profile);

    auto& w = game.world;
    for (std::string* pop : {&w.cagematchpop, &w.streetfightpop, &w.ladderpop, &w.hardcorepop, &w.fallscountpop,
                             &w.hellincellpop, &w.triplecagepop})
        atLeast(*pop, 0);

    auto& tv = game.tv;
    // Show audiences are held within 80 to 1200, and the PPV audience is only capped at 350; a
    // show1aud of 1500 becomes 1200.
    atLeast(tv.show1aud, 80);
    atLeast(tv.show2aud, 80);
    atMost(tv.show1aud, 1200);
    atMost(tv.show2aud, 1200);
    atMost(tv.ppvaud, 350);

    // The player's own promotion's source roster is kept empty.
    if (SourceRoster* own = w.ownRoster()) own->clear();

    // This draw is made every day. The Wednesday draw after it is made only on Wednesdays, because
    // && stops at a false day test.
    if (game.dice.draw(5) == 1) market::otherfedssign(game);
    if (day == "Wednesday" && game.dice.draw(3) == 1) contracts::newprospect(game);
    if (m.month == "January" && number == "1") market::retirements(game);
    if (number == "1") {
        business::effectratings(game);
        market::contractexpire(game);
    }
    if (number == "7") market::contractwarning(game);
    if (number == "14") market::contractwarning(game);
    if (day == "Friday") rivaldrift(game, profile);

    titles::recordreignupdate(game);
    shownight::stipulationsupdate(game);
    booking::updateturnslists(game);

    auto& ppv = game.ppv;
    state::add(ppv.extrapop, val(ppv.levelofpromotion));

    if (day == "Saturday") merchandise::merchandisesales(game);
    // This is set every day, so the entry shows on Saturdays and hides again the next day.
    m.openMerchandise.visible = day == "Saturday";

    if (day == "Tuesday") {
        business::putonratingsinfo(game);
        newsupdate(game);
        market::newsignings(game);
        m.negos.clear();
    }
    if (day == "Friday") {
        roster::injurychange(game);
        shell::paywages(game);
        newsupdate(game);
        market::newsignings(game);
        m.negos.clear();
    }
    if (day == "Saturday") business::weeklyreview(game);
    if (number == "17") roster::changedrawvalues(game);
    titles::frequencytitlechanges(game);

    const auto& table = game.roster.table;
    for (int i = 1; i < table.count(); ++i)
        if (val(table[i].morale) < 30)
            contracts::appendnews(game, kAskedForReleaseNews, contracts::about(table[i].names));

    auto& lineup = game.lineup;
    lineup.bestmatchent = "0";
    lineup.worstmatchent = "100";

    titles::worldtitlevalue(game);

    titles::loadworkingchamps(game);

    shownights(game);
}

}  // namespace shell
