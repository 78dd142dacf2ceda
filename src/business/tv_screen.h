#pragma once
#include <array>
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace business {

// The TV screen, and the store of the promotion's television business.
class TvScreen : public ui::Screen {
public:
    explicit TvScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "TV"};
    ui::Label headToHeadHeading{*this, "Label2", "Last Head to Head Monday Night Ratings"};
    ui::Label leftShowHeading{*this, "Label3"};
    ui::Label rightShowHeading{*this, "Label4"};
    // Last Monday ratings of the profile "1" and the profile "2" promotion's shows; "" before the first.
    ui::Label rawrating{*this, "rawrating"};
    ui::Label nitrorating{*this, "nitrorating"};
    ui::Label fromwhen{*this, "fromwhen"};  // "From Monday <date>" of those ratings
    ui::Label leadCaption{*this, "Label5", "Consectutive Weeks Leading"};
    ui::Label inarow{*this, "inarow", "0"};  // Mondays in a row with the player ahead
    ui::Label recordsHeading{*this, "Label6", "Ratings Records"};
    ui::Label highestCaption{*this, "Label7", "Highest Rating"};
    ui::Label highest{*this, "highest"};  // the player's own ratings, "" until the first Tuesday
    ui::Label lowestCaption{*this, "Label8", "Lowest Rating"};
    ui::Label lowest{*this, "lowest"};
    ui::Label longestLeadCaption{*this, "Label9", "Longest Unbroken Lead"};
    ui::Label show2{*this, "show2", "Highest Rating"};  // comm1b in weeks; not saved
    ui::Label productionHeading{*this, "Label10", "TV Production"};
    ui::Label qualityCaption{*this, "Label11", "Quality Rating"};

    // Production quality "1" to "5"; the chosen one of the five buttons is yellow.
    std::string quality;
    ui::Label quality1{*this, "quality1", "Low"};
    ui::Label quality2{*this, "quality2", "Average"};
    ui::Label quality3{*this, "quality3", "Good"};
    ui::Label quality4{*this, "quality4", "High"};
    ui::Label quality5{*this, "quality5", "Very High"};
    static constexpr int kQualities = 5;
    // The button of quality 1 to 5.
    ui::Label& qualityButton(int k) { return *qualityButtons_[ui::familyIndex(k, qualityButtons_.size())]; }

    ui::Label back{*this, "Label20", "Back To Main Screen"};

    // Commentary strength of the Monday show and PPV, and of the midweek show.
    std::string commtotal1, commtotal2;
    // comm1b is the longest unbroken lead in weeks; the others are carried in saves only.
    std::string comm1a, comm1b = "0", comm1c, comm2a, comm2b, comm2c;
    std::string show1total = "0", show2total = "0", ppvtotal = "0", show1num = "0", show2num = "0", ppvnum = "0";

    // Rival rating range, in hundredths of a rating point.
    std::string opphighestrating, opplowestrating;
    // Audience and attendance potential of the Monday show, the midweek show and the PPV.
    std::string show1aud, show2aud, ppvaud, show1att, show2att, ppvatt;

private:
    const std::array<ui::Label*, kQualities> qualityButtons_{&quality1, &quality2, &quality3, &quality4, &quality5};
};

}  // namespace business
