#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// "Match Line Up": tonight's booked matches.
class LineUpScreen : public ui::Screen {
public:
    explicit LineUpScreen(game::Game& game);

    // Rows of matches 6 and 7, which only a PPV has.
    ui::Label match6{*this, "match6"};
    ui::Label matchtype6{*this, "matchtype6"};
    ui::Label match7{*this, "match7"};
    ui::Label matchtype7{*this, "matchtype7"};

    // Highest and lowest match entertainment of tonight's show.
    std::string bestmatchent = "0";
    std::string worstmatchent = "100";

    // The title holders while a show runs: belts 1 to 5, then the tag
    // champions' caption and its two members.
    std::string worldchamp, secondchamp, thirdchamp, cruiserchamp, hardcorechamp;
    std::string tagchamp, tagchamp1, tagchamp2;

    // Show night: the verdict totals of the month, count and sum of verdict
    // percentages of the Monday and the midweek shows.
    std::string numberofmidweeks = "0";
    std::string numberofmondays = "0";
    std::string runningmondaytotal;
    std::string midweekrunningtotal;
};

}  // namespace booking
