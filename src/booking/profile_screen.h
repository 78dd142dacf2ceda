#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// A wrestler's profile, filled by a roster row click.
class ProfileScreen : public ui::Screen {
public:
    explicit ProfileScreen(game::Game& game);

    ui::Label wrestlername{*this, "wrestlername"};
    ui::Label titleholding{*this, "titleholding"};
    ui::Label description{*this, "description"};

    ui::Label drawValueCaption{*this, "Label3", "Draw Value"};
    ui::Label pop{*this, "pop"};
    ui::Label entertainmentCaption{*this, "Label4", "Entertainment Value"};
    ui::Label ent{*this, "ent"};
    ui::Label wagesCaption{*this, "Label5", "Weekly Wages"};
    ui::Label wages{*this, "wages"};
    ui::Label priceCaption{*this, "Label6", "Contract Value"};
    ui::Label price{*this, "price"};
    ui::Label moraleCaption{*this, "Label12", "Morale"};
    ui::Label morale{*this, "morale"};
    ui::Label roleCaption{*this, "Label8", "Role"};
    ui::Label role{*this, "role"};
    ui::Label faceheelCaption{*this, "Label9", "Face/Heel"};
    ui::Label faceheel{*this, "faceheel"};
    ui::Label factionCaption{*this, "Label7", "Faction"};
    ui::Label faction{*this, "faction"};
    ui::Label tagteamCaption{*this, "Label10", "Tag Team"};
    ui::Label tagteam{*this, "tagteam"};
    ui::Label managerCaption{*this, "Label11", "Manager"};
    ui::Label manager{*this, "manager"};

    ui::Label togglePush{*this, "Label22", "Give Push"};
    ui::Label openContract{*this, "Label23", "Contract"};
    ui::Label bookInMatch{*this, "Label2", "Book In Match"};
    ui::Label back{*this, "Label24", "Back to Roster"};

    // Editors, each lying over the field it edits; hidden until it is clicked.
    ui::ComboBox roleCombo{*this, "Combo1"};
    ui::ComboBox factioncombo{*this, "factioncombo"};
    ui::TextBox factiontext{*this, "factiontext"};
    ui::ComboBox tagteamcombo{*this, "tagteamcombo"};
    ui::TextBox tagteamtext{*this, "tagteamtext"};
    ui::ComboBox managercombo{*this, "managercombo"};

    // The pick's finisher and contract expiry, kept for "Book In Match".
    std::string finisher;
    std::string style;  // contract expiry
    // "1": the wrestler objects to a face/heel turn; "2": he doesn't mind.
    std::string heelfaceturn;
    // Working values of one turn: "yes" / "no".
    std::string happyturn;
    std::string onthelist = "no";
    // The turn list: who turned, and the days since, oldest first.
    std::vector<std::string> turnedlist, turnedlength;
    // Names picked for the match being booked, a guest referee included.
    std::vector<std::string> thismatch;
    std::string alreadybooked = "no";

    // While a show or tournament is picked: "Book In Match" in the push
    // button's place and no "Contract"; otherwise the roster mode's buttons.
    void pickMode(bool picking);
    // The controls an open editor locks: the clickable fields and the buttons.
    void lockFields(bool locked);
};

}  // namespace booking
