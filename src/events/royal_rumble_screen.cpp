#include "events/royal_rumble_screen.h"

#include "game/game.h"

namespace events {

RoyalRumbleScreen::RoyalRumbleScreen(game::Game& game) : ui::Screen(game.desktop, "Form21") {
    ui::style::heading(heading);
    heading.place(212, 20, 600, 50);
    // Set-up mode on the left and middle, results in the same places.
    availableHeading.place(62, 100, 300, 30);
    availableList.place(62, 140, 300, 480);
    addEntrant.place(412, 340, 200, 40);
    ui::style::menuEntry(addEntrant, ui::style::points::caption);
    selectedHeading.place(662, 100, 300, 30);
    selectedList.place(662, 140, 300, 480);
    chosenCountCaption.place(412, 140, 200, 30);
    chosenCount.place(412, 180, 200, 40);
    chosenCount.align = ui::Align::Centre;
    entryOrderHeading.place(62, 100, 300, 30);
    entryOrderList.place(62, 140, 300, 480);
    eliminationOrderHeading.place(662, 100, 300, 30);
    eliminationOrderList.place(662, 140, 300, 480);
    winnerCaption.place(412, 440, 200, 30);
    winnerName.place(412, 480, 200, 40);
    ok.place(412, 660, 200, 40);
    ui::style::menuEntry(ok, ui::style::points::caption);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&entryOrderHeading, &entryOrderList,
                                                             &eliminationOrderHeading, &eliminationOrderList,
                                                             &winnerCaption, &winnerName, &ok})
        c->visible = false;
}

}  // namespace events
