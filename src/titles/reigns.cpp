/*
 * Daily and monthly title upkeep that reports through contracts::appendnews. recordreignupdate
 * makes every held belt's current reign one day longer and sends news on the one day the reign
 * passes the record. frequencytitlechanges, on the verdict day, checks the world title's and the
 * second title's defence counts against fixed limits, lowers show audiences, and then resets all
 * six counts.
 */
#include "titles/reigns.h"

#include "contracts/news.h"
#include "game/game.h"
#include "state/value.h"
#include "titles/champions_screen.h"
#include "titles/news_lines.h"
#include "titles/title_records.h"

namespace titles {

using state::text;
using state::val;

void recordreignupdate(game::Game& game) {
    auto& c = game.champions;
    auto& h = game.titleHistory;
    for (int belt = 1; belt <= kBelts; ++belt) {
        const std::string& holder = c.holder(belt).caption;
        if (holder == "Vacant") continue;
        std::string& current = h.currentreign(belt);
        state::add(current, 1);
        // Fires only on the day the reign is exactly one past the record. With a record of 30, day
        // 31 sends news and day 32 does not; with a record of "0", day 1 sends it.
        if (val(h.recordLength(belt)) + 1 != val(current)) continue;
        matches::LineContext news = contracts::about(holder);
        news.title = c.caption(belt).caption;
        contracts::appendnews(game, belt == kTagBelt ? kTagRecordBrokenNews : kRecordBrokenNews, news);
    }
}

namespace {

matches::LineContext titled(const std::string& title) {
    matches::LineContext c;
    c.title = title;
    return c;
}

}  // namespace

void frequencytitlechanges(game::Game& game) {
    auto& w = game.world;
    // Returns on any day other than the verdict day, which is when startday equals the main
    // screen's number.
    if (w.startday != game.main.number) return;
    auto& tv = game.tv;
    const double world = val(w.belt1count);
    const double second = val(w.belt2count);
    // The world title costs 2 from the first show's audience for more than 5 defences or fewer
    // than 2; the second title costs 1 from each show for more than 6 or fewer than 3.
    if (world > 5) {
        contracts::appendnews(game, kWorldTitleDefendedTooOftenNews, {});
        state::add(tv.show1aud, -2);
    }
    if (world < 2) {
        contracts::appendnews(game, kWorldTitleDefendedTooRarelyNews, {});
        state::add(tv.show1aud, -2);
    }
    const std::string name = beltname(game, 2);
    if (second > 6) {
        contracts::appendnews(game, kDefendedTooOftenNews, titled(name));
        state::add(tv.show1aud, -1);
        state::add(tv.show2aud, -1);
    }
    if (second < 3) {
        contracts::appendnews(game, kDefendedTooRarelyNews, titled(name));
        state::add(tv.show1aud, -1);
        state::add(tv.show2aud, -1);
    }
    for (std::string* count : {&w.belt1count, &w.belt2count, &w.belt3count, &w.belt4count, &w.belt5count,
                               &w.belt6count})
        *count = "0";
}

}  // namespace titles
