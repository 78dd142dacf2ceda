/*
 * Declares the profile screen's labels in caption and value pairs; the value labels show "0" or
 * "None" until profilefill writes them.
 */
#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace otherrosters {

// What the player may know of another promotion's wrestler before approaching
// him. Its name, wages and role are also the subject of contract talks.
class OutsideProfileScreen : public ui::Screen {
public:
    explicit OutsideProfileScreen(game::Game& game);

    // profilefill and approachtosign match this text exactly against roster names.
    ui::Label wrestlername{*this, "wrestlername", "Wrestler Name"};
    ui::Label description{*this, "description"};
    ui::Label drawValueCaption{*this, "Label1", "Draw Value"};
    ui::Label pop{*this, "pop", "0"};
    ui::Label entertainmentCaption{*this, "Label3", "Entertainment Value"};
    ui::Label ent{*this, "ent", "0"};
    ui::Label wagesCaption{*this, "Label5", "Weekly Wages"};
    ui::Label wages{*this, "wages", "0"};
    ui::Label valueCaption{*this, "Label7", "Contract Value"};
    // Holds the record's contract value, which becomes the opening wage offer and the price in the
    // approach question.
    ui::Label price{*this, "price", "0"};
    ui::Label roleCaption{*this, "Label10", "Role"};
    // Kept when a record's role gives no word, so it may show an earlier wrestler's role.
    ui::Label role{*this, "role", "None"};
    ui::Label tagTeamCaption{*this, "Label12", "Tag Team"};
    ui::Label tagteam{*this, "tagteam", "None"};
    ui::Label alignmentCaption{*this, "Label14", "Face/Heel"};
    ui::Label faceheel{*this, "faceheel", "None"};
    ui::Label aliasCaption{*this, "Label16", "Other Alias"};
    ui::Label alterego{*this, "alterego", "None"};
    ui::Label approachToSign{*this, "Label2", "Approach To Sign"};
    ui::Label back{*this, "Label24", "Back to Roster"};
};

}  // namespace otherrosters
