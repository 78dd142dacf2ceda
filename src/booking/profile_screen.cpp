#include "booking/profile_screen.h"

#include "game/game.h"

namespace booking {

namespace {

void boxed(ui::Label& l, int x, int y, int w, int h, double points, ui::Align align = ui::Align::Centre) {
    l.place(x, y, w, h);
    l.box(ui::rgb(0, 0, 192), points);
    l.align = align;
}

}  // namespace

ProfileScreen::ProfileScreen(game::Game& game) : ui::Screen(game.desktop, "Form7") {
    boxed(wrestlername, 40, 20, 944, 52, 20);
    wrestlername.backColour = ui::rgb(0, 0, 255);
    wrestlername.border = true;

    titleholding.place(40, 82, 944, 30);
    titleholding.font.points = 12;
    titleholding.align = ui::Align::Centre;
    titleholding.foreColour = ui::colour::yellow;
    titleholding.visible = false;

    boxed(description, 40, 122, 944, 110, 11, ui::Align::Left);
    description.border = true;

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
        left[i].caption.font.points = 12;
        boxed(left[i].value, 275, y, 215, 40, 12);
        right[i].caption.place(520, y, 190, 40);
        right[i].caption.font.points = 12;
        boxed(right[i].value, 715, y, 269, 40, 12);
    }

    ui::Label* buttons[] = {&togglePush, &openContract, &bookInMatch, &back};
    for (ui::Label* b : buttons) {
        boxed(*b, 0, 0, 0, 0, 15.75);
        b->backColour = ui::rgb(0, 0, 255);
        b->border = true;
    }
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
