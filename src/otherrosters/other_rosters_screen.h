#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace otherrosters {

constexpr int kRows = 10;

// The other promotions' rosters, ten wrestlers a page. The heading is the
// screen's only record of which source roster it shows.
class OtherRostersScreen : public ui::Screen {
public:
    explicit OtherRostersScreen(game::Game& game);

    ui::Label rosterHeading{*this, "Label1", "Roster"};
    ui::Label drawValueHeading{*this, "Label4", "Draw Value"};
    ui::Label entertainmentHeading{*this, "Label5", "Entertainment"};
    ui::Label wagesHeading{*this, "Label6", "Weekly Wages ($)"};
    ui::Label valueHeading{*this, "Label7", "Value ($)"};

    ui::Label wrestler1{*this, "wrestler1"}, pop1{*this, "pop1"}, ent1{*this, "ent1"}, wages1{*this, "wages1"},
        value1{*this, "value1"};
    ui::Label wrestler2{*this, "wrestler2"}, pop2{*this, "pop2"}, ent2{*this, "ent2"}, wages2{*this, "wages2"},
        value2{*this, "value2"};
    ui::Label wrestler3{*this, "wrestler3"}, pop3{*this, "pop3"}, ent3{*this, "ent3"}, wages3{*this, "wages3"},
        value3{*this, "value3"};
    ui::Label wrestler4{*this, "wrestler4"}, pop4{*this, "pop4"}, ent4{*this, "ent4"}, wages4{*this, "wages4"},
        value4{*this, "value4"};
    ui::Label wrestler5{*this, "wrestler5"}, pop5{*this, "pop5"}, ent5{*this, "ent5"}, wages5{*this, "wages5"},
        value5{*this, "value5"};
    ui::Label wrestler6{*this, "wrestler6"}, pop6{*this, "pop6"}, ent6{*this, "ent6"}, wages6{*this, "wages6"},
        value6{*this, "value6"};
    ui::Label wrestler7{*this, "wrestler7"}, pop7{*this, "pop7"}, ent7{*this, "ent7"}, wages7{*this, "wages7"},
        value7{*this, "value7"};
    ui::Label wrestler8{*this, "wrestler8"}, pop8{*this, "pop8"}, ent8{*this, "ent8"}, wages8{*this, "wages8"},
        value8{*this, "value8"};
    ui::Label wrestler9{*this, "wrestler9"}, pop9{*this, "pop9"}, ent9{*this, "ent9"}, wages9{*this, "wages9"},
        value9{*this, "value9"};
    ui::Label wrestler10{*this, "wrestler10"}, pop10{*this, "pop10"}, ent10{*this, "ent10"}, wages10{*this, "wages10"},
        value10{*this, "value10"};

    ui::Label pagenumber{*this, "pagenumber", "Page 1"};
    ui::Label previousPage{*this, "Label8", "<<< Prev"};
    ui::Label nextPage{*this, "Label3", "Next >>>"};
    ui::Label back{*this, "Label2", "Back"};

    // Page state: the source item in row 1 (1, 11, 21, ...) and the page number.
    std::string topnum = "1";
    std::string pagenum = "1";
    // Row-1 item of the last page, as the latest "<<< Prev" found it.
    int lasttopnum = 0;

    struct Row {
        ui::Label& name;
        ui::Label& pop;
        ui::Label& ent;
        ui::Label& wages;
        ui::Label& value;
    };
    // Visible row k, 1 to 10.
    Row row(int k);

private:
    std::array<Row, kRows> rows_{{{wrestler1, pop1, ent1, wages1, value1},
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

}  // namespace otherrosters
