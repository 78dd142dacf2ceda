#pragma once
#include <array>
#include <string>
#include <vector>

#include "roster/roster_table.h"
#include "roster/wrestler_row.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace roster {

// Back colours of a row's name: the row state. A row click reads black as injured,
// so neither of the other two may ever be black.
constexpr ui::Colour kNormalRow = ui::colour::darkBlue;
constexpr ui::Colour kChampionRow = ui::colour::darkYellow;
constexpr ui::Colour kInjuredRow = ui::colour::black;

constexpr int kRows = 10;

// The roster screen and the roster table it keeps.
class RosterScreen : public ui::Screen {
public:
    explicit RosterScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Roster"};
    ui::ComboBox viewCombo{*this, "Combo1"};
    ui::Label drawValueHeading{*this, "Label4", "Draw Value"};
    ui::Label entertainmentHeading{*this, "Label5", "Entertainment"};
    ui::Label wagesHeading{*this, "Label6", "Weekly Wages ($)"};
    ui::Label valueHeading{*this, "Label7", "Value ($)"};

private:
    // The ten visible rows, made between the headings and the page labels.
    std::array<WrestlerRow, kRows> rows_{{{*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}, {*this, 5},
                                          {*this, 6}, {*this, 7}, {*this, 8}, {*this, 9}, {*this, 10}}};

public:
    ui::Label pagenumber{*this, "pagenumber", "Page 1"};
    ui::Label nextPage{*this, "Label3", ">>> Next Page >>>"};
    ui::Label back{*this, "Label2", "Back to Main Screen"};

    // The roster view: five columns of the rows of the current view, in view order.
    std::vector<std::string> viewNames, viewPop, viewEnt, viewWages, viewValues;
    // Page state: view index of the top row, and the page number.
    std::string firstnum = "0";
    std::string page = "1";
    // Year being walked by "Sort by Contract Expiry Date".
    std::string sortyear;
    // Ring name whose title line a row click builds.
    std::string currentbelt;
    // The feud pick handed to the feud table.
    std::string feudwrestler;

    RosterTable table;

    // Visible row k, 1 to 10; a click on its name picks that wrestler.
    WrestlerRow& row(int k) { return rows_[ui::familyIndex(k, rows_.size())]; }
};

}  // namespace roster
