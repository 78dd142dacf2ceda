/*
 * Runs the promotion of the next PPV. openppv builds the screen's text and buttons from
 * game.main.ppvpromotion. A level button calls buypromotion, which pays, records the level and
 * sets the flag to "y". On PPV night spendpromotion hands the gathered hype to the draw and resets
 * the flag, the level and the hype.
 */
#include "business/ppv_promotion.h"

#include <array>

#include "business/ppv_calendar.h"
#include "business/ppv_screen.h"
#include "game/game.h"
#include "shell/calendar.h"
#include "shell/settings.h"
#include "state/value.h"

namespace business {

namespace {

struct Level {
    double price;
    const char* level;
    const char* begun;     // shown when bought, before the PPV's name
    const char* sentence;  // on the screen while it runs
};

// Row k - 1 belongs to level button k. The level text is what levelofpromotion stores and what
// openppv matches to pick the running sentence.
constexpr std::array<Level, PpvScreen::kLevels> kLevelTable = {{
    {250000, "1", "Basic Promotion has now begun for ", "This Pay Per View is being given basic promotion."},
    {500000, "2", "Regular Promotion has now begun for ", "This Pay Per View is being given regular promotion."},
    {1000000, "5", "Extensive Promotion has now begun for ",
     "This Pay Per View is being given extensive promotion."},
}};

}  // namespace

void closeppv(game::Game& game) {
    game.main.show();
    game.ppv.hide();
}

void openppv(game::Game& game) {
    auto& s = game.ppv;
    const auto& m = game.main;
    // Any flag other than "n" counts as bought: only "OK" shows, and the level buttons and "Back"
    // are hidden.
    const bool bought = m.ppvpromotion != "n";
    s.ok.visible = bought;
    s.back.visible = !bought;
    for (int k = 1; k <= PpvScreen::kLevels; ++k) s.levelButton(k).visible = !bought;

    // The look-ahead steps a copy of the calendar; where it finds no PPV
    // Sunday (another profile, a damaged date) it stays on today.
    const state::Calendar today = game.main.calendar();
    const std::string profile = shell::settings::read(game.world.info, shell::settings::profile);
    state::Calendar found = today;
    if (profile == "1" || profile == "2")
        found = state::lookahead(today, [&profile](const state::Calendar& c) { return isppvsunday(c, profile); })
                    .value_or(today);

    // Example: when today is a Sunday in the PPV's month and nothing is bought, the text gets the
    // announced-tomorrow line and the question. Otherwise the date found is given as its month and
    // day number.
    std::string intro = "The next Pay Per View is " + m.nextppv;
    // Today is a Sunday and the PPV Sunday found lies in this month.
    if (found.day == today.day && found.month == today.month)
        intro +=
            bought
                ? ". The date of this Pay Per View will be announced tomorrow. "
                : ". The date of this Pay Per View will be announced tomorrow. What level of promotion will you give it?";
    else
        intro += ", on " + found.month + " " + found.number +
                 (bought ? ". " : ". What level of promotion will you give this Pay Per View?");
    // A level text that matches no row adds no sentence.
    if (bought)
        for (const Level& l : kLevelTable)
            if (s.levelofpromotion == l.level) intro += l.sentence;
    s.promointro.caption = intro;

    s.show();
    game.main.hide();
}

void buypromotion(game::Game& game, int k) {
    // at throws std::out_of_range for any k outside 1 to 3, before any money moves.
    const Level& l = kLevelTable.at(k - 1);
    shell::addtobalance(game, -l.price);
    game.ppv.levelofpromotion = l.level;
    game.dialogs.inform(l.begun + game.main.nextppv + ".");
    game.main.ppvpromotion = "y";
    closeppv(game);
}

void spendpromotion(game::Game& game, std::string& draw) {
    auto& ppv = game.ppv;
    // The hype goes into the caller's draw before it is reset to "0", so a second call in a row
    // adds nothing.
    state::add(draw, state::val(ppv.extrapop));
    game.main.ppvpromotion = "n";
    ppv.levelofpromotion = "0";
    ppv.extrapop = "0";
}

}  // namespace business
