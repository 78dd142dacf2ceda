#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace contracts {

class NegotiationScreen : public ui::Screen {
public:
    explicit NegotiationScreen(game::Game& game);

    // Pending-contract queue: ring name, weekly wage, permission fee, contract expiry, role.
    std::vector<std::string> ringnames;
    std::vector<std::string> weeklywages;
    std::vector<std::string> values;
    std::vector<std::string> contractdate;
    std::vector<std::string> roles;

    ui::Label wrestlername{*this, "wrestlername"};
    ui::Label contractstatus{*this, "contractstatus"};  // "(Contract Expires <month> <year>)"
    ui::Label currentContractCaption{*this, "Label2", "Current Contract Details"};
    ui::Label currentWagesCaption{*this, "Label5", "Weekly Wages"};
    ui::Label wages{*this, "wages"};
    ui::Label currentRoleCaption{*this, "Label12", "Role"};
    ui::Label role{*this, "role"};
    ui::Label message{*this, "Label3"};
    ui::Label offerNewContract{*this, "Label10", "Offer New Contract"};
    ui::Label giveRelease{*this, "Label13", "Give Release"};

    ui::Label ringNameHeading{*this, "Label11", "Ring Name"};
    ui::Label ringname{*this, "ringname"};
    ui::Button ringNameDown{*this, "Command8", "<"};
    ui::Button ringNameUp{*this, "Command7", ">"};
    ui::Label wageHeading{*this, "Label4", "Weekly Wage"};
    ui::Label wageoffered{*this, "wageoffered"};
    ui::Button wageDown{*this, "Command1", "<"};
    ui::Button wageUp{*this, "Command2", ">"};
    ui::Label roleHeading{*this, "Label6", "Role"};
    ui::Label roleoffered{*this, "roleoffered"};
    ui::Button roleDown{*this, "Command3", "<"};
    ui::Button roleUp{*this, "Command4", ">"};
    ui::Label lengthHeading{*this, "Label7", "Contract Length"};
    ui::Label lengthoffered{*this, "lengthoffered"};
    ui::Button lengthDown{*this, "Command5", "<"};
    ui::Button lengthUp{*this, "Command6", ">"};
    ui::Label confirmOffer{*this, "Label8", "Offer Contract"};
    ui::Label leave{*this, "Label9", "Back To Roster"};

    // The wrestler's morale, read when his contract is renewed.
    std::string morale;
};

}  // namespace contracts
