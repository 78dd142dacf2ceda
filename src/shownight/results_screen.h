#pragma once

#include "ui/screen.h"

#include "game/fwd.h"

namespace shownight {

// The results of tonight's show.
class ResultsScreen : public ui::Screen {
public:
    explicit ResultsScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Results"};
    ui::Label ok{*this, "Label16", "OK"};
    // One row per match: its kind, then its result line as filed. Rows 6 and 7
    // are shown on a PPV night.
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

    static constexpr int kRows = 7;
    struct Row {
        ui::Label& match;
        ui::Label& matchtype;
    };
    // Row of match n, 1 to 7.
    Row row(int n);
};

}  // namespace shownight
