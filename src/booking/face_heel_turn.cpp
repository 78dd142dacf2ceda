/*
 * Turns the profile's wrestler from face to heel or back and scores how the fans take it.
 * faceheelclick records whether the wrestler has been turned before and tells whether he objects.
 * After confirmation it flips the alignment in the profile and in every roster row with his name,
 * appends him to the turned list, and draws a coin that picks the good or bad outcome table.
 * turneffectgood and turneffectbad pass their table to outcome, which picks rows by popularity and
 * adds their audience, attendance and morale changes and a news line. The PPV audience and morale
 * hold two values each, one for an objecting wrestler and one for a willing one.
 */
#include "booking/face_heel_turn.h"

#include <algorithm>
#include <string>

#include "game/game.h"
#include "state/value.h"

namespace booking {

namespace {

using state::text;
using state::val;

struct Outcome {
    int show1aud, show2aud, ppvaud[2], show1att, show2att, ppvatt, morale[2];  // [objected, agreed]
    const char* ending;
};
// Draw bands 1 (above 90), 2 (81 to 90), 3 (75 to 80) and 4 (below 75).
constexpr Outcome kGood[4] = {
    {20, 20, {7, 8}, 500, 500, 750, {30, 40}, " has been a huge success for the company."},
    {10, 10, {3, 4}, 350, 350, 500, {10, 30}, " has had a good response from the fans."},
    {5, 5, {2, 1}, 200, 200, 100, {5, 20}, " has had a positive effect with the fans."},
    {0, 0, {0, 0}, 0, 0, 0, {-10, 10}, " hasn't had much effect on the fans."}};
constexpr Outcome kBad[4] = {
    {-75, -75, {-25, -25}, -500, -500, -750, {-40, -20}, " has been a big failure for the company."},
    {-40, -40, {-10, -10}, -350, -350, -500, {-30, -15}, " has had a bad response from the fans."},
    {-10, -10, {-5, -5}, -200, -200, -100, {-20, -10}, " has had a negative effect with the fans."},
    {0, 0, {0, 0}, 0, 0, 0, {-30, -5}, " hasn't had much effect on the fans."}};

void moraleby(game::Game& game, double amount) {
    game.roster.table.forEachNamed(game.profile.wrestlername.caption,
                                   [&](roster::Wrestler& w) { state::add(w.morale, amount); });
}

void news(game::Game& game, const std::string& line) { game.news.newslist.push_back(line); }

// Bands are separate tests: a draw value between 74 and 75 meets bands 3 and 4.
void outcome(game::Game& game, const Outcome (&table)[4], int agreed) {
    auto& p = game.profile;
    auto& tv = game.tv;
    // The caption already holds the new alignment, since faceheelclick sets it before the outcome
    // runs.
    const std::string turn = p.faceheel.caption + " turn of " + p.wrestlername.caption;
    // A wrestler already on the turned list gets no band above 74, so a repeat turn at high
    // popularity adds no changes and no news.
    const bool fresh = p.onthelist == "no";
    auto band = [&](const Outcome& o) {
        state::add(tv.show1aud, o.show1aud);
        state::add(tv.show2aud, o.show2aud);
        state::add(tv.ppvaud, o.ppvaud[agreed]);
        state::add(tv.show1att, o.show1att);
        state::add(tv.show2att, o.show2att);
        state::add(tv.ppvatt, o.ppvatt);
        moraleby(game, o.morale[agreed]);
        news(game, "The surprise " + turn + o.ending);
    };
    // Example: a fresh wrestler at 95 popularity who agreed, with kGood, gains 40 morale and adds
    // 20 to each show audience, 8 to the PPV audience, 500 to each show attendance and 750 to the
    // PPV attendance.
    if (val(p.pop.caption) > 90 && fresh) band(table[0]);
    if (val(p.pop.caption) > 80 && val(p.pop.caption) <= 90 && fresh) band(table[1]);
    if (val(p.pop.caption) > 74 && val(p.pop.caption) <= 80 && fresh) band(table[2]);
    // Below 75 only morale and a news line without "surprise" apply, whether or not the wrestler
    // is fresh.
    if (val(p.pop.caption) < 75) {
        news(game, "The " + turn + table[3].ending);
        moraleby(game, table[3].morale[agreed]);
    }
}

void turneffect(game::Game& game, const Outcome (&table)[4]) {
    // Any happyturn other than "no" or "yes" leaves everything unchanged.
    if (game.profile.happyturn == "no") outcome(game, table, 0);
    if (game.profile.happyturn == "yes") outcome(game, table, 1);
}

}  // namespace

void turneffectgood(game::Game& game) { turneffect(game, kGood); }
void turneffectbad(game::Game& game) { turneffect(game, kBad); }

void faceheelclick(game::Game& game) {
    auto& p = game.profile;
    if (!p.openContract.visible) return;
    const std::string name = p.wrestlername.caption;
    // Checked before this turn is recorded, so a first turn counts as fresh and each later turn of
    // the same name does not.
    p.onthelist = std::find(p.turnedlist.begin(), p.turnedlist.end(), name) != p.turnedlist.end() ? "yes" : "no";

    std::string to;
    if (p.faceheel.caption == "Face") to = "Heel";
    else if (p.faceheel.caption == "Heel") to = "Face";
    else return;
    const bool heel = to == "Heel";

    // heelfaceturn "1" means he objects; happyturn is set here even when the turn is then
    // declined.
    const bool objects = p.heelfaceturn == "1";
    p.happyturn = objects ? "no" : "yes";
    if (heel)
        game.dialogs.inform(objects ? name + " is not happy with a heel turn."
                                    : name + " doesn't have a problem with turning heel.");
    else
        game.dialogs.inform(objects ? name + " is not happy about becoming a face."
                                    : name + " doesn't have a problem with turning face.");

    const bool yes = game.dialogs.confirm(heel ? "Do you want to turn " + name + " heel?"
                                               : "Do you want " + name + " to turn face?");
    if (!yes) {
        game.dialogs.inform(heel ? "Plans to turn " + name + " heel have now been scrapped."
                                 : "Plans to turn " + name + " face have now been scrapped.");
        return;
    }
    // Coin 1 applies the good table and 2 the bad; the draw happens only once the turn is
    // confirmed.
    const int coin = game.dice.draw(2);
    p.faceheel.caption = to;
    game.roster.table.forEachNamed(name, [&](roster::Wrestler& w) { w.faceheel = to; });
    p.turnedlist.push_back(name);
    // turnedlength gets a "0" for each name pushed onto turnedlist.
    p.turnedlength.push_back("0");
    if (coin == 1) turneffectgood(game);
    if (coin == 2) turneffectbad(game);
}

}  // namespace booking
