/*
 * Handles a click on a roster row's name. It judges injury by the row's back colour. Depending on
 * that, it fills the profile's title line with a return date or with a title the wrestler holds.
 * It then acts on the booking mode: it opens the profile, adds the name to a new feud, or refuses.
 * The profile is filled from every roster record carrying the clicked ring name.
 */
#include "roster/row_click.h"

#include <algorithm>

#include "feuds/feud_picks.h"
#include "game/game.h"
#include "roster/roles.h"
#include "state/calendar.h"
#include "state/value.h"
#include "titles/champions.h"
#include "titles/champions_screen.h"

namespace roster {

namespace {

// "Cleared to wrestle from <date>." on the profile, from the Friday on which
// the wrestler's weeks run out; the game's calendar is never moved.
void injuryreturn(game::Game& game, const std::string& name) {
    // If several records carry the name, the last one visited sets weeks.
    double weeks = 0;
    game.roster.table.forEachNamed(name, [&](const Wrestler& w) { weeks = state::val(w.injury); });
    // Counting down while above 0, not until exactly 0, lets a fractional or
    // negative count end as well.
    auto reached = state::lookahead(
        game.main.calendar(), [&](const state::Calendar&) { return !(weeks > 0); },
        [&](const state::Calendar& c) {
            // Only Fridays count down. The stepped calendar is a copy handed out by lookahead; the
            // game's own date is left as it is.
            if (c.day == "Friday") weeks -= 1;
        });
    auto& line = game.profile.titleholding;
    // When lookahead finds no day where weeks reach 0 or below, the title line is emptied and
    // hidden instead.
    if (!reached) {
        line.caption.clear();
        line.visible = false;
        return;
    }
    line.caption = "Cleared to wrestle from " + reached->number + " " + reached->month + " " + reached->year + ".";
    line.visible = true;
}

void pushcaption(game::Game& game, const std::string& name) {
    const auto& pushed = game.deals.pushList.items;
    // The caption offers the opposite of the current state: a name already on the push list offers
    // to end its push.
    bool onList = std::find(pushed.begin(), pushed.end(), name) != pushed.end();
    game.profile.togglePush.caption = onList ? "End Push" : "Give Push";
}

// Fills the profile from every record of that name, the placeholder row
// included, so the last one wins. False when no record carries the name.
bool fillprofile(game::Game& game, const std::string& name, bool withHidden) {
    auto& p = game.profile;
    bool found = false;
    game.roster.table.forEachNamed(
        name,
        [&](const Wrestler& w) {
            found = true;
            // Finisher and contract text are copied only in modes y and t. In mode n they keep
            // whatever an earlier click left in them.
            if (withHidden) {
                p.finisher = w.finisher;
                p.style = w.style;
            }
            p.wrestlername.caption = w.names;
            p.description.caption = w.desc;
            p.pop.caption = w.pop;
            p.ent.caption = w.ent;
            p.wages.caption = w.wages;
            p.price.caption = w.values;
            p.faction.caption = noneForNo(w.faction);
            p.role.caption = roleWord(w.roles);
            p.faceheel.caption = w.faceheel;
            p.tagteam.caption = noneForNo(w.tagteam);
            p.manager.caption = noneForNo(w.manager);
            p.morale.caption = moraleword(w.morale);
        },
        0);
    return found;
}

void openprofile(game::Game& game) {
    game.profile.show();
    game.roster.hide();
}

}  // namespace

// The bands use whole-number edges, and later tests overwrite earlier ones. 29.5 passes both the
// under-30 and the over-29 tests and ends as "Low". 49.5 ends as "Below Average". Any value at or
// above 90 is "Excellent", and any negative value is "Very Low".
std::string moraleword(const std::string& morale) {
    double m = state::val(morale);
    std::string word;
    if (m < 30) word = "Very Low";
    if (m > 29 && m < 50) word = "Low";
    if (m > 49 && m < 60) word = "Below Average";
    if (m > 59 && m < 70) word = "OK";
    if (m > 69 && m < 80) word = "Good";
    if (m > 79 && m < 90) word = "Very Good";
    if (m > 89) word = "Excellent";
    return word;
}

void checkforcurrentbelt(game::Game& game) {
    titles::showbeltnames(game);
    auto& c = game.champions;

    auto& line = game.profile.titleholding;
    // Only the caption is cleared here; visibility is left as the caller set it. wrestlerclick
    // hides the line before calling this.
    line.caption.clear();
    const std::string& name = game.roster.currentbelt;
    // Later checks overwrite earlier ones: the world title shows before
    // belt 2, belt 2 before the tag titles, the tag titles before belts 3 to 5.
    auto holds = [&](const std::string& holder, const std::string& title) {
        if (name == holder) {
            line.caption = title;
            line.visible = true;
        }
    };
    auto singles = [&](int belt) { holds(c.holder(belt).caption, "Current " + c.caption(belt).caption); };
    // Belts 5 down to 3 are checked first. A wrestler holding belts 3 and 5 therefore ends up
    // showing belt 3.
    for (int belt = 5; belt >= 3; --belt) singles(belt);
    const std::string& tag = c.caption(titles::kTagBelt).caption;
    // Each tag holder's line names the other holder as the partner.
    holds(c.tagchamp1, "Current " + tag + " with " + c.tagchamp2);
    holds(c.tagchamp2, "Current " + tag + " with " + c.tagchamp1);
    singles(2);
    singles(1);
}

void wrestlerclick(game::Game& game, int k) {
    ui::Label& row = game.roster.row(k).name;
    const std::string name = row.caption;
    if (name.empty()) return;
    // In this function, the row colour is the only injury test; the table's injury field is not
    // read again. This relies on the row having been coloured before the click.
    const bool injured = row.backColour == kInjuredRow;

    // heelfaceturn is redrawn on every click, before the mode is checked, even when the click ends
    // in a refusal.
    game.profile.heelfaceturn = state::text(game.dice.draw(2));

    if (injured) {
        injuryreturn(game, name);
    } else {
        game.profile.titleholding.visible = false;
        game.roster.currentbelt = name;
        checkforcurrentbelt(game);
    }

    // Mode n opens the profile, and mode f picks the wrestler for a feud. Modes y and t open the
    // profile with finisher and contract, but turn injured wrestlers away. Any other mode stops
    // after the title line.
    const std::string& mode = game.main.booking;
    if (mode == "n") {
        pushcaption(game, name);
        if (fillprofile(game, name, false)) openprofile(game);
    } else if (mode == "f") {
        // feudwrestler is set before the duplicate check, so a refused pick still leaves it
        // holding this name.
        game.roster.feudwrestler = name;
        auto& feuds = game.feuds.feudList;
        if (std::find(feuds.begin(), feuds.end(), name) != feuds.end()) {
            game.dialogs.inform("That wrestler is already involved in a feud.");
            return;
        }
        // The name is appended to the feud list before putonfeud is called.
        feuds.push_back(name);
        feuds::putonfeud(game);
    } else if (mode == "y" || mode == "t") {
        pushcaption(game, name);
        // In these modes the push caption is set before the injury refusal, so it changes even
        // when the profile stays closed.
        if (injured) {
            game.dialogs.inform("This wrestler is currently injured.");
            return;
        }
        if (fillprofile(game, name, true)) openprofile(game);
    }
}

}  // namespace roster
