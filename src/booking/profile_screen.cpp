#include "booking/profile_screen.h"

#include "booking/card_position.h"
#include "booking/face_heel_turn.h"
#include "booking/match_card.h"
#include "booking/profile_buttons.h"
#include "booking/profile_editors.h"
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

    // Each editor lies over its field and stays hidden until the field is clicked.
    auto over = [](ui::Control& editor, const ui::Label& field) {
        editor.rect = field.rect;
        editor.font.points = points::body;
        editor.visible = false;
    };
    over(roleCombo, role);
    over(factioncombo, faction);
    over(factiontext, faction);
    over(tagteamcombo, tagteam);
    over(tagteamtext, tagteam);
    over(managercombo, manager);
    for (ui::ComboBox* c : {&roleCombo, &factioncombo, &tagteamcombo, &managercombo}) c->editable = false;
    roleCombo.items = {"Lower Card Worker", "Mid Card Worker", "Upper Card Worker"};
    for (ui::ComboBox* c : {&factioncombo, &tagteamcombo, &managercombo}) c->text = "None";

    role.onClick = [&game] { roleclick(game); };
    roleCombo.onClick = [&game] { rolecomboclick(game); };
    faceheel.onClick = [&game] { faceheelclick(game); };
    faction.onClick = [&game] { factionclick(game); };
    factioncombo.onClick = [&game] { factioncomboclick(game); };
    factiontext.onChange = [&game] { factiontextchange(game); };
    tagteam.onClick = [&game] { tagteamclick(game); };
    tagteamcombo.onClick = [&game] { tagteamcomboclick(game); };
    tagteamtext.onChange = [&game] { tagteamtextchange(game); };
    manager.onClick = [&game] { managerclick(game); };
    managercombo.onClick = [&game] { managercomboclick(game); };
    onKeyDown = [this, &game](ui::Key k) {
        if (k != ui::Key::Enter) return;
        if (factiontext.visible) factiontextenter(game);
        else if (tagteamtext.visible) tagteamtextenter(game);
    };

    togglePush.onClick = [&game] { togglepush(game); };
    openContract.onClick = [&game] { opencontract(game); };
    bookInMatch.onClick = [&game] { bookinmatch(game); };
    back.onClick = [&game] {
        game.roster.show();
        game.profile.hide();
    };
}

void ProfileScreen::pickMode(bool picking) {
    bookInMatch.visible = picking;
    togglePush.visible = !picking;
    openContract.visible = !picking;
}

void ProfileScreen::lockFields(bool locked) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&faction, &role, &faceheel, &tagteam, &manager, &morale,
                                                              &openContract, &togglePush, &back})
        c->enabled = !locked;
}

}  // namespace booking
