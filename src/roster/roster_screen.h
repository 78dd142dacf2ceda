#pragma once
#include <array>
#include <string>
#include <vector>

#include "roster/roster_table.h"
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

    // The ten visible rows; a click on a name picks that wrestler.
    ui::Label wrestler1{*this, "wrestler1"};
    ui::Label pop1{*this, "pop1"};
    ui::Label ent1{*this, "ent1"};
    ui::Label wages1{*this, "wages1"};
    ui::Label value1{*this, "value1"};
    ui::Label wrestler2{*this, "wrestler2"};
    ui::Label pop2{*this, "pop2"};
    ui::Label ent2{*this, "ent2"};
    ui::Label wages2{*this, "wages2"};
    ui::Label value2{*this, "value2"};
    ui::Label wrestler3{*this, "wrestler3"};
    ui::Label pop3{*this, "pop3"};
    ui::Label ent3{*this, "ent3"};
    ui::Label wages3{*this, "wages3"};
    ui::Label value3{*this, "value3"};
    ui::Label wrestler4{*this, "wrestler4"};
    ui::Label pop4{*this, "pop4"};
    ui::Label ent4{*this, "ent4"};
    ui::Label wages4{*this, "wages4"};
    ui::Label value4{*this, "value4"};
    ui::Label wrestler5{*this, "wrestler5"};
    ui::Label pop5{*this, "pop5"};
    ui::Label ent5{*this, "ent5"};
    ui::Label wages5{*this, "wages5"};
    ui::Label value5{*this, "value5"};
    ui::Label wrestler6{*this, "wrestler6"};
    ui::Label pop6{*this, "pop6"};
    ui::Label ent6{*this, "ent6"};
    ui::Label wages6{*this, "wages6"};
    ui::Label value6{*this, "value6"};
    ui::Label wrestler7{*this, "wrestler7"};
    ui::Label pop7{*this, "pop7"};
    ui::Label ent7{*this, "ent7"};
    ui::Label wages7{*this, "wages7"};
    ui::Label value7{*this, "value7"};
    ui::Label wrestler8{*this, "wrestler8"};
    ui::Label pop8{*this, "pop8"};
    ui::Label ent8{*this, "ent8"};
    ui::Label wages8{*this, "wages8"};
    ui::Label value8{*this, "value8"};
    ui::Label wrestler9{*this, "wrestler9"};
    ui::Label pop9{*this, "pop9"};
    ui::Label ent9{*this, "ent9"};
    ui::Label wages9{*this, "wages9"};
    ui::Label value9{*this, "value9"};
    ui::Label wrestler10{*this, "wrestler10"};
    ui::Label pop10{*this, "pop10"};
    ui::Label ent10{*this, "ent10"};
    ui::Label wages10{*this, "wages10"};
    ui::Label value10{*this, "value10"};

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

    struct Row {
        ui::Label& name;
        ui::Label& pop;
        ui::Label& ent;
        ui::Label& wages;
        ui::Label& value;
    };
    // Visible row k, 1 to 10.
    Row row(int k) { return rows_[ui::familyIndex(k, rows_.size())]; }

private:
    const std::array<Row, kRows> rows_{{{wrestler1, pop1, ent1, wages1, value1},
                                        {wrestler2, pop2, ent2, wages2, value2},
                                        {wrestler3, pop3, ent3, wages3, value3},
                                        {wrestler4, pop4, ent4, wages4, value4},
                                        {wrestler5, pop5, ent5, wages5, value5},
                                        {wrestler6, pop6, ent6, wages6, value6},
                                        {wrestler7, pop7, ent7, wages7, value7},
                                        {wrestler8, pop8, ent8, wages8, value8},
                                        {wrestler9, pop9, ent9, wages9, value9},
                                        {wrestler10, pop10, ent10, wages10, value10}}};
};

}  // namespace roster
