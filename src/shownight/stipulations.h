#pragma once
// The stipulation table: each stipulation's crowd interest, spent by a match
// and restored after a rest, and its fixed constants.
#include <array>
#include <string>
#include <string_view>

#include "shell/title_screen.h"

#include "game/fwd.h"

namespace shownight {

struct Stipulation {
    std::string_view text;  // as the match definition names it
    std::string shell::TitleScreen::*pop;   // crowd interest
    std::string shell::TitleScreen::*days;  // days since last use
    int startPop;    // the interest a rest restores
    int entBonus;    // added to the show entertainment
    int injuryRisk;  // N of the 1-in-N injury draw
    int popDrop;     // interest one use spends
    int restDays;    // days after the last use that restore the interest
};

// The twenty stipulations, in the order the saved game keeps them.
const std::array<Stipulation, 20>& stipulations();

// The entry named exactly by the text, or none.
const Stipulation* findstipulation(std::string_view text);

// A confirmed match spends the stipulation's interest on the show draw.
void usestipulation(game::Game& game, const Stipulation& s);

// The daily upkeep: every entry a day older, interest restored on the day its
// rest is over.
void stipulationsupdate(game::Game& game);

}  // namespace shownight
