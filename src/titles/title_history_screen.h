#pragma once
#include <string>

#include "ui/screen.h"

#include "game/fwd.h"

namespace titles {

// One belt's title history with its record reign, and the vacating of the
// belt. Also the home of every belt's record and current reign.
class TitleHistoryScreen : public ui::Screen {
public:
    explicit TitleHistoryScreen(game::Game& game);

    ui::Label heading{*this, "Label1"};
    ui::ListBox historyList{*this, "List1"};
    ui::Label recordReignCaption{*this, "Label4", "Record Reign:"};
    ui::Label recordreign{*this, "recordreign"};
    ui::Label vacateTitle{*this, "Label3", "Vacate This Title"};
    ui::Label back{*this, "Label2", "Back to Current Champions Screen"};

    // "yes" while the belt on show has a holder and has not been vacated here.
    std::string vacatable;

    // Days the present holder of belts 1 to 6 has held the belt.
    std::string currentreign1, currentreign2, currentreign3, currentreign4, currentreign5, currentreign6;

    // Record reigns of belts 1 to 6: the holder ("No Record Yet" = none) and the length in days.
    std::string belt1holder = "No Record Yet";
    std::string belt2holder = "No Record Yet";
    std::string belt3holder = "No Record Yet";
    std::string belt4holder = "No Record Yet";
    std::string belt5holder = "No Record Yet";
    std::string belt6holder = "No Record Yet";
    std::string belt1length = "0";
    std::string belt2length = "0";
    std::string belt3length = "0";
    std::string belt4length = "0";
    std::string belt5length = "0";
    std::string belt6length = "0";

    // Belt 1 to 6; throws std::out_of_range for another number.
    std::string& recordHolder(int belt);
    std::string& recordLength(int belt);
    std::string& currentreign(int belt);
};

}  // namespace titles
