#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace contracts {

// Contract talks with one wrestler: a permission fee for another promotion's
// wrestler, then the contract offer; re-signing or release for one's own.
// The captions of `confirmOffer` and `leave` tell the handlers which mode it is in.
class NegotiationScreen : public ui::Screen {
public:
    explicit NegotiationScreen(game::Game& game);

    ui::Label title{*this, "Label1", "Contract Negotiations"};
    ui::Label wrestlername{*this, "wrestlername"};
    ui::Label contractstatus{*this, "contractstatus"};
    ui::Label currentContractCaption{*this, "Label2", "Current Contract Details"};
    ui::Label currentWagesCaption{*this, "Label5", "Weekly Wages"};
    ui::Label wages{*this, "wages"};
    ui::Label currentRoleCaption{*this, "Label12", "Role"};
    ui::Label role{*this, "role"};

    ui::Label message{*this, "Label3"};
    ui::Label offerNewContract{*this, "Label10", "Offer New Contract"};
    ui::Label giveRelease{*this, "Label13", "Give Release"};

    ui::Label wageHeading{*this, "Label4", "Weekly Wage"};
    ui::Label wageoffered{*this, "wageoffered"};
    ui::Button wageDown{*this, "Command1", "<"};
    ui::Button wageUp{*this, "Command2", ">"};
    ui::Label roleHeading{*this, "Label6", "Role"};
    ui::Label roleoffered{*this, "roleoffered"};
    ui::Button roleDown{*this, "Command3", "<"};
    ui::Button roleUp{*this, "Command4", ">"};
    ui::Label lengthHeading{*this, "Label7", "Contract Length"};
    ui::Label lengthoffered{*this, "lengthoffered", "1 Year"};
    ui::Button lengthDown{*this, "Command5", "<"};
    ui::Button lengthUp{*this, "Command6", ">"};
    ui::Label ringNameHeading{*this, "Label11", "Ring Name"};
    ui::Label ringname{*this, "ringname"};
    ui::Button ringNameDown{*this, "Command8", "<"};
    ui::Button ringNameUp{*this, "Command7", ">"};

    ui::Label confirmOffer{*this, "Label8", "Confirm Offer"};
    ui::Label leave{*this, "Label9", "Back To Roster"};

    // The negotiated wrestler's promotion code, or "Yours" for one's own.
    std::string federation;
    // Odds against permission (moved by the bid) and the pay difficulty (fixed).
    std::string prob, prob2;
    std::string lastoffer = "0";  // highest confirmed bid; after permission, the fee
    std::string wagesagree = "no", roleagree = "no";
    std::string morale;
    std::string contractyear;

    // Pending-contract queue: ring name, weekly wage, permission fee, contract expiry, role.
    std::vector<std::string> ringnames;
    std::vector<std::string> weeklywages;
    std::vector<std::string> values;
    std::vector<std::string> contractdate;
    std::vector<std::string> roles;

    // The faces. Talks with another promotion's wrestler: the bid for
    // permission to talk to him, then the contract offer, starting from the
    // given wage and role. One's own wrestler: the choice of a new contract
    // (then the offer) or his release.
    void showBid();
    void showOffer(const std::string& wageFrom, const std::string& roleFrom);
    void showOwnWrestler();
    // Whether the screen is in its bidding face.
    bool bidding() const;
};

}  // namespace contracts
