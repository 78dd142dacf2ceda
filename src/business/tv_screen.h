#pragma once
#include <array>
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace business {

class TvScreen : public ui::Screen {
public:
    explicit TvScreen(game::Game& game);

    // Production quality "1" to "5"; the chosen one of the five buttons is yellow.
    std::string quality;
    ui::Label quality1{*this, "quality1", "Low"};
    ui::Label quality2{*this, "quality2", "Average"};
    ui::Label quality3{*this, "quality3", "Good"};
    ui::Label quality4{*this, "quality4", "High"};
    ui::Label quality5{*this, "quality5", "Very High"};
    // The button of quality 1 to 5.
    ui::Label& qualityButton(int k) { return *qualityButtons_[ui::familyIndex(k, qualityButtons_.size())]; }

    // Commentary strength of the Monday show and PPV, and of the midweek show.
    std::string commtotal1, commtotal2;
    // comm1b is the longest unbroken lead in weeks; the others are carried in saves only.
    std::string comm1a, comm1b = "0", comm1c, comm2a, comm2b, comm2c;

    // Rival rating range, in hundredths of a rating point.
    std::string opphighestrating, opplowestrating;
    // Audience and attendance potential of the Monday show, the midweek show and the PPV.
    std::string show1aud, show2aud, ppvaud, show1att, show2att, ppvatt;
    // Last Monday ratings of the profile "1" and the profile "2" promotion's shows; "" before the first.
    ui::Label rawrating{*this, "rawrating"};
    ui::Label nitrorating{*this, "nitrorating"};
    // Ratings records: the last head-to-head Monday, Mondays in a row won, and the
    // player's highest and lowest Monday rating ("" = none yet).
    ui::Label fromwhen{*this, "fromwhen"};
    ui::Label inarow{*this, "inarow", "0"};
    ui::Label highest{*this, "highest"};
    ui::Label lowest{*this, "lowest"};
    // Carried in saves only.
    std::string show1total = "0";
    std::string show2total = "0";
    std::string ppvtotal = "0";
    std::string show1num = "0";
    std::string show2num = "0";
    std::string ppvnum = "0";

private:
    const std::array<ui::Label*, 5> qualityButtons_{&quality1, &quality2, &quality3, &quality4, &quality5};
};

// The main screen's "TV": the TV screen.
void opentv(game::Game& game);

}  // namespace business
