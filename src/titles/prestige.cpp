/*
 * Moves the world title's prestige and the six audience fields by looking up constant tables.
 * worldtitlevalue counts the days since the title changed hands and acts on milestone days.
 * changetopbeltvalue charges a quick change of champion. newchampeffect scores the new champion's
 * pop and then sets his morale from the prestige that results. Every change goes through
 * state::add, so each value stays as text.
 */
#include "titles/prestige.h"

#include <array>
#include <limits>

#include "game/game.h"
#include "shell/settings.h"
#include "state/value.h"

namespace titles {

using state::text;
using state::val;

namespace {

// Moves of the six audience-model fields, in the order of the members below.
struct Audience {
    int show1aud = 0, show2aud = 0, ppvaud = 0, show1att = 0, show2att = 0, ppvatt = 0;
};

void move(game::Game& game, const Audience& a) {
    auto& tv = game.tv;
    state::add(tv.show1aud, a.show1aud);
    state::add(tv.show2aud, a.show2aud);
    state::add(tv.ppvaud, a.ppvaud);
    state::add(tv.show1att, a.show1att);
    state::add(tv.show2att, a.show2att);
    state::add(tv.ppvatt, a.ppvatt);
}

// Every roster row of that name, the placeholder row skipped.
template <class F>
void eachrow(game::Game& game, const std::string& name, F&& f) {
    game.roster.table.forEachNamed(name, f);
}

struct Milestone {
    int days;
    int growth;
    int weakPenalty;
    Audience weak;
    bool hasStrong;
    Audience strong;
};

// A row fires only on the day the count equals its days exactly. For example, day 60 adds 5
// growth; a champion with pop below expected - 29 then costs 10 more and gets the weak moves, and
// pop above expected adds the strong moves.
constexpr std::array<Milestone, 6> kMilestones = {{
    //  days growth weak  {aud1 aud2 ppvaud att1 att2 ppvatt}
    {20, 5, -5, {-5, -5, 0, -10, -7, 0}, false, {}},
    {30, 10, -15, {-2, -2, -1, -15, -10, -10}, false, {}},
    {40, 5, -10, {-3, -3, -1, -20, -15, -15}, false, {}},
    {50, 10, -10, {-5, -5, -1, -25, -20, -20}, false, {}},
    {60, 5, -10, {-5, -5, -1, -30, -25, -40}, true, {4, 4, 1, 100, 100, 150}},
    {90, 10, -10, {-5, -5, -1, -60, -60, -75}, true, {6, 6, 3, 100, 100, 150}},
}};

struct Cut {
    int below;  // applies to days less than this
    int value;
    Audience audience;
};

// Scanned in order, and only the first match applies: 2 days take -10, 5 days take -3, 10 days
// take -2, and 15 or more days take nothing.
constexpr std::array<Cut, 3> kCuts = {{
    {3, -10, {-5, -5, -1, -30, -20, -40}},
    {7, -3, {-2, 0, -1, -25, -15, -30}},
    {15, -2, {-2, -1, 0, -8, -5, -15}},
}};

// Bands are checked from the top with a strict greater-than. Pop 80 falls to the 75 band (value
// 0), and pop 50 falls to the last band (value -40).
struct Band {
    double above;  // draw value more than this
    int value;
    Audience audience;
};

// From the strongest champion down; the last band takes every draw value left.
constexpr std::array<Band, 7> kBands = {{
    {90, 10, {5, 5, 1, 100, 100, 200}},
    {80, 3, {}},
    {75, 0, {}},
    {69, -10, {-5, -5, -1, -50, -50, -100}},
    {60, -15, {-10, -10, -1, -100, -100, -200}},
    {50, -30, {-25, -25, -5, -300, -300, -500}},
    {-std::numeric_limits<double>::infinity(), -40, {-50, -50, -10, -500, -500, -700}},
}};

// The thresholds are strict: a prestige of 50 gives 8, 10 gives -5, and 0 or less gives -10.
int moralemove(double value) {
    if (value > 50) return 10;
    if (value > 40) return 8;
    if (value > 30) return 5;
    if (value > 20) return 2;
    if (value > 10) return 0;
    if (value > 0) return -5;
    return -10;
}

}  // namespace

void worldtitlevalue(game::Game& game) {
    auto& w = game.world;
    // The count is raised first, so a title set to "0" on a win reaches day 20 on the twentieth
    // upkeep.
    state::add(w.dayssincewin, 1);
    const double days = val(w.dayssincewin);
    const double expected = val(shell::settings::read(w.info, shell::settings::expectedChampionDraw));
    for (const Milestone& m : kMilestones) {
        if (days != m.days) continue;
        state::add(w.topbeltvalue, m.growth);
        eachrow(game, game.champions.belt1Champion.caption, [&](const roster::Wrestler& r) {
            const double pop = val(r.pop);
            if (pop < expected - 29) {
                state::add(w.topbeltvalue, m.weakPenalty);
                move(game, m.weak);
            }
            if (m.hasStrong && pop > expected) move(game, m.strong);
        });
    }
    // The cap is applied after every milestone; there is no floor here.
    state::atMost(w.topbeltvalue, 60);
}

void changetopbeltvalue(game::Game& game) {
    auto& w = game.world;
    // Reads the count before titlecheck resets it to "0", so it measures the reign that just
    // ended.
    const double days = val(w.dayssincewin);
    for (const Cut& c : kCuts) {
        if (days < c.below) {
            state::add(w.topbeltvalue, c.value);
            move(game, c.audience);
            break;
        }
    }
    state::atLeast(w.topbeltvalue, 0);
}

void newchampeffect(game::Game& game) {
    auto& w = game.world;
    const std::string& champion = game.lineup.worldchamp;
    eachrow(game, champion, [&](const roster::Wrestler& r) {
        const double pop = val(r.pop);
        for (const Band& b : kBands) {
            if (pop > b.above) {
                move(game, b.audience);
                state::add(w.topbeltvalue, b.value);
                break;
            }
        }
    });
    // Morale is taken after the band's change but before the clamp. A prestige of 65 still gives
    // +10 and is then held at 60.
    const int morale = moralemove(val(w.topbeltvalue));
    eachrow(game, champion, [&](roster::Wrestler& r) { state::add(r.morale, morale); });
    state::atMost(w.topbeltvalue, 60);
    state::atLeast(w.topbeltvalue, 0);
}

}  // namespace titles
