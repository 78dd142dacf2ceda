#include "booking/profile_screen.h"

#include "game/game.h"

namespace booking {

namespace points = ui::style::points;

ProfileScreen::ProfileScreen(game::Game& game) : ui::Screen(game.desktop, "Form7") {
    ui::style::menuEntry(wrestlername, points::subheading, ui::colour::blue);
    wrestlername.place(40, 20, 944, 52);

    titleholding.place(40, 82, 944, 30);
    ui::style::heading(titleholding, points::body);
    titleholding.foreColour = ui::colour::yellow;
    titleholding.visible = false;

    ui::style::menuEntry(description, points::body);
    description.align = ui::Align::Left;
    description.wordWrap = true;
    description.place(40, 122, 944, 110);

    struct Field {
        ui::Label& caption;
        ui::Label& value;
    };
    Field left[] = {{drawValueCaption, pop},
                    {entertainmentCaption, ent},
                    {wagesCaption, wages},
                    {priceCaption, price},
                    {moraleCaption, morale}};
    Field right[] = {{roleCaption, role},
                     {faceheelCaption, faceheel},
                     {factionCaption, faction},
                     {tagteamCaption, tagteam},
                     {managerCaption, manager}};
    for (int i = 0; i < 5; ++i) {
        int y = 250 + 50 * i;
        left[i].caption.place(40, y, 230, 40);
        left[i].caption.font.points = points::body;
        ui::style::boxedCaption(left[i].value, points::body);
        left[i].value.place(275, y, 215, 40);
        right[i].caption.place(520, y, 190, 40);
        right[i].caption.font.points = points::body;
        ui::style::boxedCaption(right[i].value, points::body);
        right[i].value.place(715, y, 269, 40);
    }

    ui::Label* buttons[] = {&togglePush, &openContract, &bookInMatch, &back};
    for (ui::Label* b : buttons) ui::style::menuEntry(*b, points::button, ui::colour::blue);
    togglePush.place(40, 540, 460, 48);
    openContract.place(524, 540, 460, 48);
    // Shown in the push button's place while a show or tournament is booked.
    bookInMatch.place(40, 540, 460, 48);
    bookInMatch.visible = false;
    back.place(40, 660, 944, 52);

    back.onClick = [&game] {
        game.roster.show();
        game.profile.hide();
    };
}

}  // namespace booking
