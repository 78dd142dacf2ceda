#include "shownight/verdict.h"

#include <array>
#include <string>

#include "contracts/news.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "shownight/news_lines.h"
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
    return kBands.back();
}

double percentage(const game::Game& game, double divisor) { return Int(val(game.night.totalent) / divisor * 100); }

}  // namespace

const char* verdictending(double verdict) { return bandOf(verdict).ending; }

void ppvverdict(game::Game& game, double verdict) {
    const VerdictBand& b = bandOf(verdict);
    auto& tv = game.tv;
    const std::array<std::string*, 6> potentials = {&tv.show1aud, &tv.show2aud, &tv.ppvaud,
                                                    &tv.show1att, &tv.show2att, &tv.ppvatt};
    for (size_t i = 0; i < potentials.size(); ++i) state::add(*potentials[i], b.ppvChanges[i]);
    contracts::appendnews(game, b.ppvSentence);
}

void tvverdict(game::Game& game, double counted, const std::string& ending) {
    auto& lineup = game.lineup;
    const std::string& day = game.main.day;
    const auto& info = game.world.info;
    namespace s = shell::settings;
    if (day == "Monday") {
        state::add(lineup.numberofmondays, 1);
        state::add(lineup.runningmondaytotal, counted);
        matches::LineContext c;
        c.mondayShowInRatings = s::read(info, s::mondayShowInRatings);
        c.ending = ending;
        contracts::appendnews(game, kMondayVerdictNews, c);
    }
    if (shell::eitherMidweekDay(day)) {
        state::add(lineup.numberofmidweeks, 1);
        state::add(lineup.midweekrunningtotal, counted);
        matches::LineContext c;
        c.midweekShow = s::read(info, s::midweekShow);
        c.ending = ending;
        contracts::appendnews(game, kMidweekVerdictNews, c);
    }
}

void changeaverage(game::Game& game) {
    const std::string& day = game.main.day;
    if (day == "Monday") {
        const VerdictBand& b = bandOf(percentage(game, 600));
        // The Monday show's very-good ending carries eight blanks after its full stop.
        const std::string ending = &b == &kBands[1] ? std::string(b.ending) + "        " : b.ending;
        tvverdict(game, percentage(game, 600), ending);
    }
    // The month's total takes another divisor than tonight's verdict.
    if (shell::eitherMidweekDay(day)) tvverdict(game, percentage(game, 675), verdictending(percentage(game, 550)));
    if (day == "Sunday") ppvverdict(game, percentage(game, 720));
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
        if (p > 70 && p <= 80) odds = 5;
        if (p > 80 && p <= 90) odds = 3;
        if (p > 90) odds = 2;
        if (odds && game.dice.draw(odds) == 1) state::add(table[i].morale, -1);
    }
}

}  // namespace shownight
