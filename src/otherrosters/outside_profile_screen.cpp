/*
 * Lays out the outside profile screen and wires its two buttons. Approach To Sign starts contract
 * talks from the fields shown. Back to Roster returns to the other rosters screen, whose page
 * state the profile leaves untouched.
 */
#include "otherrosters/outside_profile_screen.h"

#include "game/game.h"
#include "otherrosters/approach.h"
#include "otherrosters/outside_profile.h"
#include "ui/style.h"
#include "otherrosters/other_rosters_screen.h"

namespace otherrosters {

OutsideProfileScreen::OutsideProfileScreen(game::Game& game) : ui::Screen(game.desktop, "Form29") {
    // The name heading spans the grid's width, and profilefill and approachtosign read the
    // wrestler's name from it.
    wrestlername.placeTwips(735, 630, ui::grid::width, 540);
    ui::style::boxedCaption(wrestlername, ui::style::points::entry, ui::colour::darkBlue);

    description.placeTwips(735, 1365, ui::grid::width, 1485);
    ui::style::textPanel(description, ui::style::points::button);

    // Caption and value pairs, row by row: left, top and width of each.
    struct Cell {
        ui::Label& label;
        int left, top, width;
        bool caption;
    };
    // Rows sit 630 twips apart from 2940 to 6090. The top two rows hold two pairs each, with value
    // cells at 2940 and 9030; the rest hold one pair with an 8310-wide value.
    const Cell cells[] = {
        {drawValueCaption, 735, 2940, 2115, true},  {pop, 2940, 2940, 2220, false},
        {entertainmentCaption, 5565, 2940, 3270, true}, {ent, 9030, 2940, 2220, false},
        {wagesCaption, 735, 3570, 2115, true},      {wages, 2940, 3570, 2220, false},
        {valueCaption, 5565, 3570, 3270, true},     {price, 9030, 3570, 2220, false},
        {roleCaption, 735, 4200, 2115, true},       {role, 2940, 4200, 8310, false},
        {tagTeamCaption, 735, 4830, 2115, true},    {tagteam, 2940, 4830, 8310, false},
        {alignmentCaption, 735, 5460, 2115, true},  {faceheel, 2940, 5460, 8310, false},
        {aliasCaption, 735, 6090, 2115, true},      {alterego, 2940, 6090, 8310, false},
    };
    for (const Cell& c : cells) {
        // Every cell is 540 twips high, bordered and kept to one line.
        c.label.placeTwips(c.left, c.top, c.width, 540);
        c.label.border = true;
        c.label.wordWrap = false;
        if (c.caption) {
            ui::style::boxedCaption(c.label, ui::style::points::caption, ui::colour::blue);
        } else {
            ui::style::boxedCaption(c.label, ui::style::points::entry, ui::colour::white);
            c.label.foreColour = ui::colour::blue;
        }
    }

    // The two buttons share the row at 7035, each 5160 wide.
    approachToSign.placeTwips(735, 7035, 5160, 540);
    back.placeTwips(6090, 7035, 5160, 540);
    for (ui::Label* l : {&approachToSign, &back}) {
        ui::style::boxedCaption(*l, ui::style::points::button, ui::colour::darkBlue);
        l->border = true;
    }

    approachToSign.onClick = [&game] { approachtosign(game); };
    back.onClick = [&game] {
        game.otherRosters.show();
        game.outsideProfile.hide();
    };
}

}  // namespace otherrosters
