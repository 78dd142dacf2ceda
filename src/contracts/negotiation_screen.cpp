#include "contracts/negotiation_screen.h"

#include "game/game.h"

namespace contracts {

namespace points = ui::style::points;

NegotiationScreen::NegotiationScreen(game::Game& game) : ui::Screen(game.desktop, "Form27") {
    ui::style::menuEntry(wrestlername, points::subheading, ui::colour::blue);
    wrestlername.place(40, 20, 944, 52);
    ui::style::heading(contractstatus, points::body);
    contractstatus.place(40, 80, 944, 30);
    ui::style::heading(currentContractCaption, points::caption);
    currentContractCaption.place(40, 120, 944, 34);
    currentWagesCaption.place(212, 170, 250, 34);
    ui::style::boxedCaption(wages, points::body);
    wages.place(462, 170, 300, 34);
    currentRoleCaption.place(212, 214, 250, 34);
    ui::style::boxedCaption(role, points::body);
    role.place(462, 214, 300, 34);
    for (ui::Label* l : {&currentWagesCaption, &currentRoleCaption}) l->font.points = points::body;
    ui::style::heading(message, points::body);
    message.wordWrap = true;
    message.place(40, 270, 944, 60);

    // Offer rows: a heading, the value, and "<" / ">".
    struct OfferRow {
        ui::Label& heading;
        ui::Label& value;
        ui::Button& down;
        ui::Button& up;
    };
    OfferRow rows[] = {{ringNameHeading, ringname, ringNameDown, ringNameUp},
                       {wageHeading, wageoffered, wageDown, wageUp},
                       {roleHeading, roleoffered, roleDown, roleUp},
                       {lengthHeading, lengthoffered, lengthDown, lengthUp}};
    int y = 340;
    for (OfferRow& r : rows) {
        r.heading.font.points = points::body;
        r.heading.place(162, y, 250, 34);
        r.down.place(422, y, 40, 34);
        ui::style::boxedCaption(r.value, points::body);
        r.value.place(470, y, 300, 34);
        r.up.place(778, y, 40, 34);
        y += 44;
    }
    for (ui::Label* b : {&offerNewContract, &giveRelease, &confirmOffer, &leave})
        ui::style::menuEntry(*b, points::button, ui::colour::blue);
    offerNewContract.place(40, 540, 460, 48);
    giveRelease.place(524, 540, 460, 48);
    confirmOffer.place(312, 600, 400, 48);
    leave.place(40, 660, 944, 52);

    leave.onClick = [this, &game] {
        if (leave.caption != "Back To Roster") return;
        game.roster.show();
        hide();
    };
}

}  // namespace contracts
