#pragma once
#include <array>
#include <string>

#include "booking/match_row.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// "Match Line Up": tonight's booked matches.
class LineUpScreen : public ui::Screen {
public:
    explicit LineUpScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Match Line Up"};
    static constexpr int kRows = 7;

private:
    // One row per match number, made between the heading and the buttons.
    std::array<MatchRow, kRows> rows_{
        {{*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}, {*this, 5}, {*this, 6}, {*this, 7}}};

public:
    ui::Label ok{*this, "Label16", "OK"};
    ui::Label back{*this, "Label2", "Back"};

    // Six-man and tag sides' names.
    std::string team1name, team2name;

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

    // The critics' sentences on tonight's best and worst match.
    std::string bestmatch = "bestmatch";
    std::string worstmatch = "worstmatch";
    // Merchandise takings of the last venue booking, whole dollars.
    std::string merchandisetotal = "merchandise";

    // The row of match k, 1 to 7.
    MatchRow& row(int k) { return rows_[ui::familyIndex(k, rows_.size())]; }

    // The result line of the match being simulated ("<W> defeats <L>").
    std::string matchresult;
};

}  // namespace booking
