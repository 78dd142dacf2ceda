#include "events/bracket_screen.h"

#include <stdexcept>
#include <string>

#include "game/game.h"

namespace events {

BracketScreen::BracketScreen(game::Game& game) : ui::Screen(game.desktop, "Form24") {
    ui::style::heading(heading);
    heading.place(162, 20, 700, 50);
    for (int k = 1; k <= kEntrants; ++k) {
        ui::Label& name = entrant(k).name;
        ui::style::boxedCaption(name, ui::style::points::body);
        name.place(40, 60 + 80 * k, 240, 34);
    }
}

BracketScreen::Entrant BracketScreen::entrant(int k) {
    if (k < 1 || k > kEntrants) throw std::out_of_range("no bracket position " + std::to_string(k));
    using B = BracketScreen;
    using L = ui::Label B::*;
    using S = std::string B::*;
    static constexpr L names[] = {&B::qfinal1, &B::qfinal2, &B::qfinal3, &B::qfinal4,
                                  &B::qfinal5, &B::qfinal6, &B::qfinal7, &B::qfinal8};
    static constexpr S pops[] = {&B::pop1, &B::pop2, &B::pop3, &B::pop4, &B::pop5, &B::pop6, &B::pop7, &B::pop8};
    static constexpr S ents[] = {&B::ent1, &B::ent2, &B::ent3, &B::ent4, &B::ent5, &B::ent6, &B::ent7, &B::ent8};
    return {this->*names[k - 1], this->*pops[k - 1], this->*ents[k - 1]};
}

}  // namespace events
