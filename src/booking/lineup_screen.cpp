#include "booking/lineup_screen.h"

#include <stdexcept>
#include <string>

#include "booking/lineup.h"
#include "game/game.h"
#include "shownight/lineup_confirmation.h"

namespace booking {

LineUpScreen::Row LineUpScreen::row(int n) {
    if (n < 1 || n > kRows) throw std::out_of_range("no line-up row " + std::to_string(n));
    using L = ui::Label LineUpScreen::*;
    using S = LineUpScreen;
    static constexpr L matches[] = {&S::match1, &S::match2, &S::match3, &S::match4, &S::match5, &S::match6, &S::match7};
    static constexpr L types[] = {&S::matchtype1, &S::matchtype2, &S::matchtype3, &S::matchtype4,
                                  &S::matchtype5, &S::matchtype6, &S::matchtype7};
    return {this->*matches[n - 1], this->*types[n - 1]};
}

LineUpScreen::LineUpScreen(game::Game& game) : ui::Screen(game.desktop, "Form15") {
    ui::style::heading(heading);
    heading.placeTwips(630, 150, 10515, 540);
    for (int n = 1; n <= kRows; ++n) {
        Row r = row(n);
        r.matchtype.placeTwips(630, 840 + 945 * (n - 1), 10515, 330);
        ui::style::boxedCaption(r.matchtype, ui::style::points::body, ui::colour::lightGrey);
        r.matchtype.foreColour = ui::colour::black;
        r.match.placeTwips(630, 1155 + 945 * (n - 1), 10515, 435);
        ui::style::boxedCaption(r.match, ui::style::points::caption, ui::colour::blue);
    }
    for (auto* c : {&match6, &matchtype6, &match7, &matchtype7}) c->visible = false;

    ok.placeTwips(630, 7455, 10515, 435);
    back.placeTwips(630, 7980, 10515, 435);
    for (ui::Label* b : {&ok, &back}) ui::style::menuEntry(*b, ui::style::points::button, ui::colour::blue);
    ok.onClick = [&game] { shownight::confirmmatch(game); };
    back.onClick = [&game] { withdrawmatch(game); };
}

}  // namespace booking
