/*
 * Builds the wrestler profile screen from a grid layout: name, title line, description, ten
 * caption-and-value fields, four label buttons, and six editors laid over the fields. The
 * constructor's steps must keep this order, because each editor takes its field's rectangle and so
 * needs the layout done first. Every event is passed on to a free booking function that takes the
 * game. pickMode swaps the foot buttons between roster mode and match picking, and lockFields
 * disables the clickable fields and buttons.
 */
#include "booking/profile_screen.h"

#include "booking/card_position.h"
#include "booking/face_heel_turn.h"
#include "booking/match_card.h"
#include "booking/profile_buttons.h"
#include "booking/profile_editors.h"
#include "game/game.h"
#include "roster/roles.h"

namespace booking {

namespace points = ui::style::points;

// The lambdas below capture game by reference, so the game must outlive this screen.
ProfileScreen::ProfileScreen(game::Game& game) : ui::Screen(game.desktop, "Form7") {
    namespace grid = ui::grid;
    // Name, title line and description across the top; two columns of fields,
    // each a caption and its value; the buttons at the foot.
    const int w4 = grid::columnWidth(4), w2 = grid::columnWidth(2);
    // Values sit in columns 1 and 3 beside their captions in columns 0 and 2. The description is
    // one row pitch taller than a row, so it also covers row 2, and the fields begin at row 3.
    ui::placeTwips({
        {wrestlername, grid::left, grid::headingTop, grid::width, grid::rowHeight},
        {titleholding, grid::left, grid::row(0), grid::width, grid::rowHeight},
        {description, grid::left, grid::row(1), grid::width, grid::rowPitch + grid::rowHeight},
        {drawValueCaption, grid::column(0, 4), grid::row(3), w4, grid::rowHeight},
        {pop, grid::column(1, 4), grid::row(3), w4, grid::rowHeight},
        {roleCaption, grid::column(2, 4), grid::row(3), w4, grid::rowHeight},
        {role, grid::column(3, 4), grid::row(3), w4, grid::rowHeight},
        {entertainmentCaption, grid::column(0, 4), grid::row(4), w4, grid::rowHeight},
        {ent, grid::column(1, 4), grid::row(4), w4, grid::rowHeight},
        {faceheelCaption, grid::column(2, 4), grid::row(4), w4, grid::rowHeight},
        {faceheel, grid::column(3, 4), grid::row(4), w4, grid::rowHeight},
        {wagesCaption, grid::column(0, 4), grid::row(5), w4, grid::rowHeight},
        {wages, grid::column(1, 4), grid::row(5), w4, grid::rowHeight},
        {factionCaption, grid::column(2, 4), grid::row(5), w4, grid::rowHeight},
        {faction, grid::column(3, 4), grid::row(5), w4, grid::rowHeight},
        {priceCaption, grid::column(0, 4), grid::row(6), w4, grid::rowHeight},
        {price, grid::column(1, 4), grid::row(6), w4, grid::rowHeight},
        {tagteamCaption, grid::column(2, 4), grid::row(6), w4, grid::rowHeight},
        {tagteam, grid::column(3, 4), grid::row(6), w4, grid::rowHeight},
        {moraleCaption, grid::column(0, 4), grid::row(7), w4, grid::rowHeight},
        {morale, grid::column(1, 4), grid::row(7), w4, grid::rowHeight},
        {managerCaption, grid::column(2, 4), grid::row(7), w4, grid::rowHeight},
        {manager, grid::column(3, 4), grid::row(7), w4, grid::rowHeight},
        // "Book In Match" stands in the push button's place while a night is booked.
        {togglePush, grid::column(0, 2), grid::row(9), w2, grid::rowHeight},
        {bookInMatch, grid::column(0, 2), grid::row(9), w2, grid::rowHeight},
        {openContract, grid::column(1, 2), grid::row(9), w2, grid::rowHeight},
        {back, grid::left, grid::closeTop, grid::width, grid::rowHeight},
    });

    ui::style::menuEntry(wrestlername, points::subheading, ui::colour::blue);
    ui::style::heading(titleholding, points::body);
    titleholding.foreColour = ui::colour::yellow;
    titleholding.visible = false;
    ui::style::menuEntry(description, points::body);
    description.align = ui::Align::Left;
    // Wrapping lets a long description use the second row its rectangle spans.
    description.wordWrap = true;
    for (ui::Label* fieldName : {&drawValueCaption, &entertainmentCaption, &wagesCaption, &priceCaption, &moraleCaption,
                               &roleCaption, &faceheelCaption, &factionCaption, &tagteamCaption, &managerCaption})
        fieldName->font.points = points::body;
    for (ui::Label* value : {&pop, &ent, &wages, &price, &morale, &role, &faceheel, &faction, &tagteam, &manager})
        ui::style::boxedCaption(*value, points::body);
    // These are labels; only the onClick handlers set below make them work as buttons.
    for (ui::Label* b : {&togglePush, &openContract, &bookInMatch, &back})
        ui::style::menuEntry(*b, points::button, ui::colour::blue);
    // Starts hidden, so a fresh screen shows the roster mode's buttons, the same as after
    // pickMode(false).
    bookInMatch.visible = false;

    // Each editor lies over its field and stays hidden until the field is clicked.
    auto over = [](ui::Control& editor, const ui::Label& field) {
        // Takes the field's rectangle, so this must come after placeTwips has set it.
        editor.rect = field.rect;
        editor.font.points = points::body;
        editor.visible = false;
    };
    over(roleCombo, role);
    over(factioncombo, faction);
    // The faction field has both a combo and a text box over it; which one appears is left to the
    // handlers.
    over(factiontext, faction);
    over(tagteamcombo, tagteam);
    over(tagteamtext, tagteam);
    over(managercombo, manager);
    for (ui::ComboBox* c : {&roleCombo, &factioncombo, &tagteamcombo, &managercombo}) c->editable = false;
    // Only the role combo gets its items here, from the role words; the other three combos start
    // with just the text "None".
    roleCombo.items.assign(roster::kRoleWords.begin(), roster::kRoleWords.end());
    for (ui::ComboBox* c : {&factioncombo, &tagteamcombo, &managercombo}) c->text = "None";

    role.onClick = [&game] { roleclick(game); };
    roleCombo.onClick = [&game] { rolecomboclick(game); };
    faceheel.onClick = [&game] { faceheelclick(game); };
    faction.onClick = [&game] { factionclick(game); };
    factioncombo.onClick = [&game] { factioncomboclick(game); };
    // The text boxes report each change here, while Enter is caught by the screen's key handler
    // below.
    factiontext.onChange = [&game] { factiontextchange(game); };
    tagteam.onClick = [&game] { tagteamclick(game); };
    tagteamcombo.onClick = [&game] { tagteamcomboclick(game); };
    tagteamtext.onChange = [&game] { tagteamtextchange(game); };
    manager.onClick = [&game] { managerclick(game); };
    managercombo.onClick = [&game] { managercomboclick(game); };
    // Enter goes to whichever text box is showing, faction first if both are; every other key is
    // ignored.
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

// bookInMatch and togglePush share one rectangle, so after this call exactly one of the two is
// visible; openContract follows togglePush.
void ProfileScreen::pickMode(bool picking) {
    bookInMatch.visible = picking;
    togglePush.visible = !picking;
    openContract.visible = !picking;
}

// Sets enabled to the opposite of locked on each listed control. bookInMatch, the editors, and
// every value field without an editor except morale are left as they are.
void ProfileScreen::lockFields(bool locked) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&faction, &role, &faceheel, &tagteam, &manager, &morale,
                                                              &openContract, &togglePush, &back})
        c->enabled = !locked;
}

}  // namespace booking
