/*
 * Lays out the champions screen and maps a belt number to its fields. The constructor places each
 * belt's caption label and holder label as a pair. It wires each caption's click to openhistory
 * and the back label to closechampions. holder, caption and history turn a belt from 1 to 6 into
 * the matching member, with checkbelt run first so that 0 or 7 throws before any array is indexed.
 */
#include "titles/champions_screen.h"

#include <stdexcept>

#include "game/game.h"
#include "state/value.h"
#include "titles/champions.h"
#include "ui/style.h"

namespace titles {

namespace {

void checkbelt(int belt) {
    if (belt < 1 || belt > kBelts) throw std::out_of_range("no belt " + state::text(belt));
}

}  // namespace

ChampionsScreen::ChampionsScreen(game::Game& game) : ui::Screen(game.desktop, "Form4") {
    namespace style = ui::style;
    heading.placeTwips(0, 105, 7200, 540);
    style::boxedCaption(heading, style::points::entry);

    for (int belt = 1; belt <= kBelts; ++belt) {
        // Each belt takes a band 1050 twips high, with its caption at the top and its holder 465
        // below. Belt 1 starts at 780 and belt 6 at 780 + 5250 = 6030, so belt 6's holder ends at
        // 6960, just above the hint at 7140.
        const int top = 780 + 1050 * (belt - 1);
        ui::Label& c = caption(belt);
        c.placeTwips(1365, top, 9135, 465);
        style::boxedCaption(c, style::points::caption, ui::colour::blue);
        c.align = ui::Align::Right;
        // belt is captured by value, so each caption opens its own belt; game is captured by
        // reference.
        c.onClick = [&game, belt] { openhistory(game, belt); };
        ui::Label& h = holder(belt);
        h.placeTwips(1365, top + 465, 9135, 465);
        style::boxedCaption(h, style::points::button, ui::colour::white);
        h.foreColour = ui::colour::black;
    }

    hint.placeTwips(1365, 7140, 9135, 465);
    style::boxedCaption(hint);
    back.placeTwips(1365, 7770, 9135, 540);
    style::menuEntry(back);
    back.onClick = [&game] { closechampions(game); };
}

ui::Label& ChampionsScreen::holder(int belt) {
    checkbelt(belt);
    ui::Label* holders[] = {&belt1Champion, &belt2Champion, &belt3Champion,
                            &belt4Champion, &belt5Champion, &belt6Champions};
    return *holders[belt - 1];
}

ui::Label& ChampionsScreen::caption(int belt) {
    checkbelt(belt);
    ui::Label* captions[] = {&belt1Caption, &belt2Caption, &belt3Caption,
                             &belt4Caption, &belt5Caption, &belt6Caption};
    return *captions[belt - 1];
}

std::vector<std::string>& ChampionsScreen::history(int belt) {
    checkbelt(belt);
    std::vector<std::string>* histories[] = {&belt1History, &belt2History, &belt3History,
                                             &belt4History, &belt5History, &belt6History};
    return *histories[belt - 1];
}

}  // namespace titles
