#pragma once
#include <array>
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// "Match Line Up": tonight's booked matches.
class LineUpScreen : public ui::Screen {
public:
    explicit LineUpScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Match Line Up"};
    // One pair per match number: what kind of match, then who meets whom.
    // Rows 6 and 7 only a PPV has.
    ui::Label matchtype1{*this, "matchtype1"};
    ui::Label match1{*this, "match1"};
    ui::Label matchtype2{*this, "matchtype2"};
    ui::Label match2{*this, "match2"};
    ui::Label matchtype3{*this, "matchtype3"};
    ui::Label match3{*this, "match3"};
    ui::Label matchtype4{*this, "matchtype4"};
    ui::Label match4{*this, "match4"};
    ui::Label matchtype5{*this, "matchtype5"};
    ui::Label match5{*this, "match5"};
    ui::Label matchtype6{*this, "matchtype6"};
    ui::Label match6{*this, "match6"};
    ui::Label matchtype7{*this, "matchtype7"};
    ui::Label match7{*this, "match7"};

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

    static constexpr int kRows = 7;
    struct Row {
        ui::Label& match;
        ui::Label& matchtype;
    };
    // The row of match k, 1 to 7.
    Row row(int k) { return rows_[ui::familyIndex(k, rows_.size())]; }

    // The result line of the match being simulated ("<W> defeats <L>").
    std::string matchresult;

private:
    const std::array<Row, kRows> rows_{{{match1, matchtype1},
                                    {match2, matchtype2},
                                    {match3, matchtype3},
                                    {match4, matchtype4},
                                    {match5, matchtype5},
                                    {match6, matchtype6},
                                    {match7, matchtype7}}};
};

}  // namespace booking
