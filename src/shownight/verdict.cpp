/*
 * Turns the night's entertainment total into a percentage and a verdict band, then acts on it by
 * show type. For a PPV, changeaverage moves the six audience and attendance figures by the band's
 * amounts and adds its sentence. For a Monday or midweek show, it counts a percentage into that
 * show's month totals and adds a news line with the band's ending. weretheybooked separately gives
 * popular wrestlers left off the card a chance to lose morale.
 */
#include "shownight/verdict.h"

#include <array>
#include <string>

#include "contracts/news.h"
#include "game/game.h"
#include "shell/settings.h"
#include "shownight/news_lines.h"
#include "shownight/show_days.h"
#include "state/value.h"

namespace shownight {

using state::Int;
using state::val;

namespace {

struct VerdictBand {
    double above;  // the band holds verdicts above this
    const char* ending;
    const char* ppvSentence;
    std::array<double, 6> ppvChanges;  // show1aud, show2aud, ppvaud, show1att, show2att, ppvatt
};

// Thresholds descend, and a band holds only verdicts strictly above its own: both 85 and exactly
// 90 land in the 80 band. The last threshold catches every remaining number.
constexpr std::array<VerdictBand, 8> kBands = {{
    {90, " was excellent.", "The fans thought the Pay Per View was excellent.", {10, 5, 5, 500, 500, 700}},
    {80, " was very good.", "The fans thought the Pay Per View was very good.", {5, 3, 3, 250, 250, 400}},
    {70, " was good.", "The fans thought the Pay Per View was good.", {2, 1, 1, 50, 50, 100}},
    {60, " was average.", "The fans thought the Pay Per View was average.", {-5, -5, -3, -75, -75, -100}},
    {50, " was disappointing.", "The fans thought the Pay Per View was disappointing.",
     {-20, -20, -10, -200, -200, -300}},
    {40, " was poor.", "The fans thought the Pay Per View was poor.", {-30, -30, -20, -300, -300, -450}},
    {30, " was very poor.", "The fans thought the Pay Per View was very poor.", {-40, -40, -40, -500, -500, -750}},
    {-1e300, " was terrible.", "The fans thought the Pay Per View was terrible.",
     {-50, -50, -50, -750, -750, -1000}},
}};

const VerdictBand& bandOf(double v) {
    for (const VerdictBand& b : kBands)
        if (v > b.above) return b;
    // Reached only when no comparison holds, as for a NaN verdict, which then reads as terrible.
    return kBands.back();
}

// With totalent 150 and a divisor of 200, this gives 150 / 200 * 100 = 75, a good verdict.
double percentage(const game::Game& game, double divisor) { return Int(val(game.night.totalent) / divisor * 100); }

}  // namespace

const char* verdictending(double verdict) { return bandOf(verdict).ending; }

void ppvverdict(game::Game& game, double verdict) {
    const VerdictBand& b = bandOf(verdict);
    auto& tv = game.tv;
    const std::array<std::string*, 6> potentials = {&tv.show1aud, &tv.show2aud, &tv.ppvaud,
                                                    &tv.show1att, &tv.show2att, &tv.ppvatt};
    // The pointers follow the order of each band's ppvChanges, so a very poor PPV takes 40 from
    // each audience figure and 500, 500 and 750 from the attendances.
    for (size_t i = 0; i < potentials.size(); ++i) state::add(*potentials[i], b.ppvChanges[i]);
    contracts::appendnews(game, b.ppvSentence);
}

void tvverdict(game::Game& game, double counted, const std::string& ending) {
    const ShowDay* show = showday(game.main.day);
    if (!show) return;
    auto& lineup = game.lineup;
    const auto& info = game.world.info;
    namespace s = shell::settings;
    matches::LineContext c;
    c.ending = ending;
    switch (show->night) {
    case Night::Monday:
        state::add(lineup.numberofmondays, 1);
        state::add(lineup.runningmondaytotal, counted);
        c.mondayShowInRatings = s::read(info, s::mondayShowInRatings);
        contracts::appendnews(game, kMondayVerdictNews, c);
        break;
    case Night::Midweek:
        state::add(lineup.numberofmidweeks, 1);
        state::add(lineup.midweekrunningtotal, counted);
        c.midweekShow = s::read(info, s::midweekShow);
        contracts::appendnews(game, kMidweekVerdictNews, c);
        break;
    case Night::PayPerView: break;
    }
}

void changeaverage(game::Game& game) {
    const ShowDay* show = showday(game.main.day);
    if (!show) return;
    const double verdict = percentage(game, show->verdictDivisor);
    if (show->night == Night::PayPerView) {
        ppvverdict(game, verdict);
        return;
    }
    const VerdictBand& b = bandOf(verdict);
    // The Monday show's very-good ending carries eight blanks after its full stop.
    const bool padded = show->night == Night::Monday && &b == &kBands[1];
    // The month totals count a percentage taken over monthDivisor, while the band comes from the
    // one over verdictDivisor; value() throws if a Monday or midweek show day has no monthDivisor.
    tvverdict(game, percentage(game, show->monthDivisor.value()),
              padded ? std::string(b.ending) + "        " : b.ending);
}

void weretheybooked(game::Game& game) {
    auto& table = game.roster.table;
    auto& night = game.night;
    for (int i = 1; i < table.count(); ++i) {
        night.booked = "no";
        for (const std::string& name : night.cardList)
            if (name == table[i].names) night.booked = "yes";
        if (night.booked == "yes") continue;
        const double p = val(table[i].pop);
        int odds = 0;
        // Popularity above 70 picks a draw of 5, above 80 a draw of 3 and above 90 a draw of 2; at
        // 70 or below, odds stays 0 and no draw is made.
        if (p > 70 && p <= 80) odds = 5;
        if (p > 80 && p <= 90) odds = 3;
        if (p > 90) odds = 2;
        if (odds && game.dice.draw(odds) == 1) state::add(table[i].morale, -1);
    }
}

}  // namespace shownight
