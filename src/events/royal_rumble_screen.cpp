/*
 * Builds the Royal Rumble screen, whose one form serves two faces: the set-up picks and the
 * results. The constructor places and styles every control, then opens on the set-up face.
 * showSetup and showResults swap which list of controls is visible and retitle the shared heading.
 * The add caption and the Enter key both call pickentrant, and OK returns to the main screen.
 */
#include "events/royal_rumble_screen.h"

#include "events/royal_rumble.h"
#include "game/game.h"

namespace events {

RoyalRumbleScreen::RoyalRumbleScreen(game::Game& game) : ui::Screen(game.desktop, "Form21") {
    // Set-up and results share the screen: each mode's controls stand where
    // the other's are hidden.
    ui::placeTwips({
        {heading, -1260, 210, 7470, 540},
        {availableHeading, 735, 945, 5160, 540},
        {availableList, 735, 1680, 5160, 4845},
        {addEntrant, 735, 6930, 5160, 540},
        {selectedHeading, 6090, 945, 5160, 540},
        {selectedList, 6090, 1680, 5160, 4845},
        {chosenCountCaption, 6090, 6930, 3795, 540},
        {chosenCount, 9975, 6930, 1275, 540},
        {entryOrderHeading, 735, 945, 3690, 540},
        {entryOrderList, 735, 1680, 3690, 5190},
        {eliminationOrderHeading, 4620, 945, 6630, 540},
        {eliminationOrderList, 4620, 1680, 6630, 5190},
        {winnerCaption, 735, 7140, 1905, 540},
        {winnerName, 2730, 7140, 4950, 540},
        {ok, 735, 7770, ui::grid::width, 540},
    });
    namespace points = ui::style::points;
    // The heading and OK take the boxed caption in its default colour; the other captions below
    // take it in blue.
    for (ui::Label* l : {&heading, &ok}) ui::style::boxedCaption(*l, points::entry);
    heading.align = ui::Align::Right;
    for (ui::Label* l : {&availableHeading, &addEntrant, &selectedHeading, &chosenCountCaption, &entryOrderHeading,
                         &eliminationOrderHeading, &winnerCaption, &winnerName})
        ui::style::boxedCaption(*l, points::entry, ui::colour::blue);
    // Set after the blue loop, so the button size replaces the entry size that loop passed for
    // this heading.
    selectedHeading.font.points = points::button;
    // The count is styled after boxedCaption, so its black foreground and border replace what that
    // call set.
    ui::style::boxedCaption(chosenCount, points::entry, ui::colour::white);
    chosenCount.foreColour = ui::colour::black;
    chosenCount.border = true;
    for (ui::ListBox* l : {&availableList, &selectedList}) l->font.points = points::entry;
    for (ui::ListBox* l : {&entryOrderList, &eliminationOrderList}) l->font.points = points::body;
    // Every construction ends here, so the screen opens on set-up whatever the placement left
    // visible.
    showSetup();

    addEntrant.onClick = [&game] { pickentrant(game); };
    onKeyDown = [this, &game](ui::Key k) {
        // Enter picks only while the available list is visible, which is the set-up face; on the
        // results face it does nothing.
        if (k == ui::Key::Enter && availableList.visible) pickentrant(game);
    };
    // OK belongs to the results face; the main screen is shown before this one is hidden.
    ok.onClick = [this, &game] {
        game.main.show();
        hide();
    };
}

// The heading is in neither list, so showSetup and showResults retitle it instead of hiding it.
std::vector<ui::Control*> RoyalRumbleScreen::setupFace() {
    return {&availableHeading, &availableList, &addEntrant, &selectedHeading,
            &selectedList,     &chosenCountCaption, &chosenCount};
}

std::vector<ui::Control*> RoyalRumbleScreen::resultsFace() {
    return {&entryOrderHeading, &entryOrderList, &eliminationOrderHeading, &eliminationOrderList,
            &winnerCaption,     &winnerName,     &ok};
}

void RoyalRumbleScreen::showSetup() {
    heading.caption = "Royal Rumble Setup";
    // The results face is hidden first; a control put in both lists would end up shown, since the
    // later call wins.
    ui::setVisible(resultsFace(), false);
    ui::setVisible(setupFace(), true);
}

void RoyalRumbleScreen::showResults() {
    heading.caption = "Royal Rumble Results";
    ui::setVisible(setupFace(), false);
    ui::setVisible(resultsFace(), true);
}

}  // namespace events
