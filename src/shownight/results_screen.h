#pragma once
#include <array>

#include "booking/match_row.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace shownight {

// The results of tonight's show.
class ResultsScreen : public ui::Screen {
public:
    explicit ResultsScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Results"};
    ui::Label ok{*this, "Label16", "OK"};
    static constexpr int kRows = 7;
    // Row of match n, 1 to 7.
    booking::MatchRow& row(int n) { return rows_[ui::familyIndex(n, rows_.size())]; }

private:
    // One row per match: its kind, then its result line as filed.
    std::array<booking::MatchRow, kRows> rows_{
        {{*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}, {*this, 5}, {*this, 6}, {*this, 7}}};
};

}  // namespace shownight
