#pragma once
#include <array>
#include <string>
#include <vector>

#include "roster/wrestler_row.h"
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

private:
    // The ten rows, made between the headings and the page labels.
    std::array<roster::WrestlerRow, kRows> rows_{{{*this, 1}, {*this, 2}, {*this, 3}, {*this, 4}, {*this, 5},
                                                  {*this, 6}, {*this, 7}, {*this, 8}, {*this, 9}, {*this, 10}}};

public:
    ui::Label pagenumber{*this, "pagenumber", "Page 1"};
    ui::Label previousPage{*this, "Label8", "<<< Prev"};
    ui::Label nextPage{*this, "Label3", "Next >>>"};
    ui::Label back{*this, "Label2", "Back"};

    // Page state: the source item in row 1 (1, 11, 21, ...) and the page number.
    std::string topnum = "1";
    std::string pagenum = "1";
    // Row-1 item of the last page, as the latest "<<< Prev" found it.
    int lasttopnum = 0;

    // Visible row k, 1 to 10.
    roster::WrestlerRow& row(int k) { return rows_[ui::familyIndex(k, rows_.size())]; }
};

}  // namespace otherrosters
