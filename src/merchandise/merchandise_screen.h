#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace merchandise {

constexpr int kRows = 10;

// The weekly merchandise view: ten lines a page, their takings and the
// standing orders the player sets; also the merchandise table itself.
class MerchandiseScreen : public ui::Screen {
public:
    explicit MerchandiseScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Weekly Merchandise Sales"};
    ui::Label madeHeading{*this, "Label4", "Amount Made Last Week"};
    ui::Label spentHeading{*this, "Label5", "Amount Spent On Next Week "};

    ui::Label space1{*this, "space1"}, madeDollar1{*this, "Label2", "$"}, made1{*this, "made1"},
        spentDollar1{*this, "Label14", "$"}, spent1{*this, "spent1"};
    ui::Label space2{*this, "space2"}, madeDollar2{*this, "Label3", "$"}, made2{*this, "made2"},
        spentDollar2{*this, "Label23", "$"}, spent2{*this, "spent2"};
    ui::Label space3{*this, "space3"}, madeDollar3{*this, "Label6", "$"}, made3{*this, "made3"},
        spentDollar3{*this, "Label22", "$"}, spent3{*this, "spent3"};
    ui::Label space4{*this, "space4"}, madeDollar4{*this, "Label7", "$"}, made4{*this, "made4"},
        spentDollar4{*this, "Label21", "$"}, spent4{*this, "spent4"};
    ui::Label space5{*this, "space5"}, madeDollar5{*this, "Label8", "$"}, made5{*this, "made5"},
        spentDollar5{*this, "Label20", "$"}, spent5{*this, "spent5"};
    ui::Label space6{*this, "space6"}, madeDollar6{*this, "Label9", "$"}, made6{*this, "made6"},
        spentDollar6{*this, "Label19", "$"}, spent6{*this, "spent6"};
    ui::Label space7{*this, "space7"}, madeDollar7{*this, "Label10", "$"}, made7{*this, "made7"},
        spentDollar7{*this, "Label18", "$"}, spent7{*this, "spent7"};
    ui::Label space8{*this, "space8"}, madeDollar8{*this, "Label11", "$"}, made8{*this, "made8"},
        spentDollar8{*this, "Label17", "$"}, spent8{*this, "spent8"};
    ui::Label space9{*this, "space9"}, madeDollar9{*this, "Label12", "$"}, made9{*this, "made9"},
        spentDollar9{*this, "Label16", "$"}, spent9{*this, "spent9"};
    ui::Label space10{*this, "space10"}, madeDollar10{*this, "Label13", "$"}, made10{*this, "made10"},
        spentDollar10{*this, "Label15", "$"}, spent10{*this, "spent10"};
    ui::Button orderDown1{*this, "Command2", "<"}, orderUp1{*this, "Command1", ">"};
    ui::Button orderDown2{*this, "Command4", "<"}, orderUp2{*this, "Command3", ">"};
    ui::Button orderDown3{*this, "Command6", "<"}, orderUp3{*this, "Command5", ">"};
    ui::Button orderDown4{*this, "Command8", "<"}, orderUp4{*this, "Command7", ">"};
    ui::Button orderDown5{*this, "Command10", "<"}, orderUp5{*this, "Command9", ">"};
    ui::Button orderDown6{*this, "Command12", "<"}, orderUp6{*this, "Command11", ">"};
    ui::Button orderDown7{*this, "Command14", "<"}, orderUp7{*this, "Command13", ">"};
    ui::Button orderDown8{*this, "Command16", "<"}, orderUp8{*this, "Command15", ">"};
    ui::Button orderDown9{*this, "Command18", "<"}, orderUp9{*this, "Command17", ">"};
    ui::Button orderDown10{*this, "Command20", "<"}, orderUp10{*this, "Command19", ">"};
    // The hidden items cells: each row's standing order in items.
    std::string items1 = "0", items2 = "0", items3 = "0", items4 = "0", items5 = "0", items6 = "0", items7 = "0",
                items8 = "0", items9 = "0", items10 = "0";

    ui::ListBox addtolist{*this, "addtolist"};
    ui::ListBox removefromlist{*this, "removefromlist"};
    ui::Label addLine{*this, "Label34", "Add"};
    ui::Label removeLine{*this, "Label35", "Remove"};
    ui::Label back{*this, "Label36", "Back To Menu"};
    ui::Label nextPage{*this, "Label33", "Next Page >>>"};

    // Index of the line in row 1, a multiple of 10.
    std::string topspacenum = "0";

    // Merchandise table, no placeholder row: subject, last week's takings, cost of
    // the standing order, and the standing order in items.
    std::vector<std::string> spaces;
    std::vector<std::string> made;
    std::vector<std::string> spent;
    std::vector<std::string> items;

    struct Row {
        ui::Label& space;
        ui::Label& madeDollar;
        ui::Label& made;
        ui::Label& spentDollar;
        ui::Label& spent;
        std::string& items;
        ui::Button& orderDown;
        ui::Button& orderUp;
    };
    // Row k, 1 to 10.
    Row row(int k);

private:
    std::array<Row, kRows> rows_{{
        {space1, madeDollar1, made1, spentDollar1, spent1, items1, orderDown1, orderUp1},
        {space2, madeDollar2, made2, spentDollar2, spent2, items2, orderDown2, orderUp2},
        {space3, madeDollar3, made3, spentDollar3, spent3, items3, orderDown3, orderUp3},
        {space4, madeDollar4, made4, spentDollar4, spent4, items4, orderDown4, orderUp4},
        {space5, madeDollar5, made5, spentDollar5, spent5, items5, orderDown5, orderUp5},
        {space6, madeDollar6, made6, spentDollar6, spent6, items6, orderDown6, orderUp6},
        {space7, madeDollar7, made7, spentDollar7, spent7, items7, orderDown7, orderUp7},
        {space8, madeDollar8, made8, spentDollar8, spent8, items8, orderDown8, orderUp8},
        {space9, madeDollar9, made9, spentDollar9, spent9, items9, orderDown9, orderUp9},
        {space10, madeDollar10, made10, spentDollar10, spent10, items10, orderDown10, orderUp10},
    }};
};

}  // namespace merchandise
