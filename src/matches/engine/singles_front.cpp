/*
 * Runs the opening of a singles match. It picks the winner code from the push list or the dice,
 * applies morale, and marks each man's singles feud. It then starts the report and tells an
 * opening and a comeback line chosen by ring style. Finally it hands the match to the finishing
 * script for the booked stipulation.
 */
#include <array>
#include <string>
#include <string_view>

#include "game/game.h"
#include "matches/engine/fronts.h"
#include "matches/engine/match_lines.h"
#include "matches/engine/report.h"
#include "matches/engine/singles_lines.h"
#include "matches/singles/singles_finishes.h"
#include "matches/special/stipulation_scripts.h"

namespace matches {

namespace {

// The ring styles the opening knows, in the order kOpenings and kComebacks
// (singles_lines.h) list their lines.
constexpr std::array<std::string_view, 8> kOpeningRingStyles = {
    "Old Heavyweight", "Basic Wrestler", "Technical Wrestler", "High Flyer",
    "Cruiserweight",   "Big Man",        "Hardcore",           "Powerful",
};

// Gives the position of the style in `kOpeningRingStyles`, or -1 for an unknown style, which makes
// the caller skip that line.
int ringStyleIndex(const std::string& style) {
    for (size_t i = 0; i < kOpeningRingStyles.size(); ++i)
        if (kOpeningRingStyles[i] == style) return static_cast<int>(i);
    return -1;
}

}  // namespace

void singlesmatch(game::Game& game) {
    auto& night = game.night;
    const std::string w1 = night.wrestler1, w2 = night.wrestler2;
    const std::string stipulation = game.booking.stipulation.text;

    night.whowins = pushwinner(game, w1, w2);
    // "r" becomes a draw of 1 or 2. A "b" survives only with no stipulation, where the finishing
    // script receives it. Any other stipulation redraws it.
    if (night.whowins == "r") night.whowins = drawwinner(game, 2);
    if (stipulation != "None" && night.whowins == "b") night.whowins = drawwinner(game, 2);

    // This runs after the code is final. A kept "b" changes no morale.
    singlesmoralechanger(game);

    // Singles feuds only: a slot whose fourth member is empty.
    night.inafeud1 = "no";
    night.inafeud2 = "no";
    // Each man is checked against all five feud slots, and a later match overwrites `feudingwith`.
    // Feuds with a fourth member are tag feuds and are skipped.
    for (int s = 1; s <= 2; ++s) {
        auto slot = night.slot(s);
        for (int n = 1; n <= 5; ++n) {
            auto f = game.feuds.slot(n);
            if (f.d.empty() && slot.wrestler == f.a) {
                slot.inafeud = "yes";
                slot.feudingwith = f.b;
            }
            if (f.d.empty() && slot.wrestler == f.b) {
                slot.inafeud = "yes";
                slot.feudingwith = f.a;
            }
        }
    }

    // The context is built after the feud scan so that its rival fields see the `feudingwith`
    // values just set.
    Report r(game, matchContext(game));
    r.start(kTwoManHeader);

    // The early advantage; the advantage holder is left on the man who comes back.
    const std::string style1 = night.ringstyle1, style2 = night.ringstyle2;
    bool firstOpens = game.dice.draw(2) == 1;
    const std::string& opener = firstOpens ? w1 : w2;
    const std::string& comeback = firstOpens ? w2 : w1;
    const std::string& openerStyle = firstOpens ? style1 : style2;
    const std::string& comebackStyle = firstOpens ? style2 : style1;
    // The man who comes back holds the advantage and the opener is on defence, matching the lines
    // said next.
    setadvantage(game, comeback, comebackStyle, opener, openerStyle);
    r.ctx.opener = opener;
    r.ctx.comeback = comeback;
    // Two lines per style: a High Flyer opener (index 3) with a draw of 2 takes entry 7.
    if (int o = ringStyleIndex(openerStyle); o >= 0) r.say(kOpenings[2 * o + game.dice.draw(2) - 1]);
    if (int c = ringStyleIndex(comebackStyle); c >= 0) {
        // Same-style pairs use the second half of the four. Big Man (5) against Big Man with a
        // draw of 1 takes 20 + 2 + 0 = 22.
        int pair = style1 == style2 ? 2 : 0;
        r.say(kComebacks[4 * c + pair + game.dice.draw(2) - 1]);
    }

    // A stipulation other than these four gets no finish here.
    if (stipulation == "None") singles::singlematchendings(game);
    if (stipulation == "Special Guest Referee") guestref(game);
    if (stipulation == "Ladder Match") special::laddermatch(game);
    if (stipulation == "No Disqualification") special::nodq(game);
}

}  // namespace matches
