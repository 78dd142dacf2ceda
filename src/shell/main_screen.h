#pragma once
#include <string>
#include <vector>

#include "state/calendar.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace shell {

// The main screen: calendar, balance and the menu of the running game.
class MainScreen : public ui::Screen {
public:
    explicit MainScreen(game::Game& game);

    // Top bar: a dark blue band with a white rule along its lower edge.
    ui::Shape topBand{*this, "Shape1"};
    ui::Line topBandRule{*this, "Line1"};
    ui::Label fulldate{*this, "fulldate"};
    ui::Label dollarSign{*this, "Label6", "$"};
    ui::Label balance{*this, "balance"};
    ui::Label ratingCaption{*this, "Label23", "Rating"};
    ui::Label ratingpluspercent{*this, "ratingpluspercent"};  // the board's rating and "%"

    // Menu, left column.
    ui::Label openRoster{*this, "Label4", "Roster"};
    ui::Label openFeuds{*this, "Label8", "Feuds"};
    ui::Label openChampionships{*this, "Label3", "Championships"};
    ui::Label openTv{*this, "Label9", "TV"};
    ui::Label openTrainingCamp{*this, "Label22", "Training Camp"};  // the camp's name in a game
    ui::Label exitGame{*this, "Label7", "Exit"};
    // Middle column.
    ui::Label callMeeting{*this, "Label11", "Call Meeting"};
    ui::Label openDeals{*this, "Label21", "Deals"};
    ui::Label openPushes{*this, "Label10", "Pushes"};
    ui::Label openPayPerView{*this, "Label12", "Pay Per View"};
    ui::Label toggleSavePanel{*this, "Label2", "Save Game"};
    ui::Label openMerchandise{*this, "Label13", "Merchandise"};  // Saturdays only
    // Right column.
    ui::Label otherRostersHeading{*this, "Label5", "Other Rosters"};
    ui::Label openRivalRoster{*this, "Label14", "Rival"};  // the main rival's code in a game
    ui::Label openThirdRoster{*this, "Label15", "Third"};  // the third promotion's code in a game
    ui::Label openMoreRosters{*this, "Label16", "More"};
    ui::Label nextDay{*this, "Label1", "Next Day"};

    ui::Image logo{*this, "Image1"};

    // Save panel, hidden until "Save Game" opens it.
    ui::FileList saveFiles{*this, "File1"};
    ui::Label saveSelected{*this, "Label25", "Save"};
    ui::Label newSave{*this, "Label28", "New Save"};
    ui::Label deleteSave{*this, "Label29", "Delete"};
    ui::Label savePreview{*this, "Label30"};

    // Calendar; every value is text.
    std::string day;     // weekday name
    std::string number;  // day of month
    std::string month;   // month name
    std::string year;
    state::Calendar calendar() const { return {day, number, month, year}; }

    // What a roster row click does: "n" profile, "y" match pick, "f" feud pick,
    // "t" tournament pick.
    std::string booking = "n";

    // Board state: "n" or "y" while warned, the weeks left of a warning, and
    // the performance rating 0 to 100.
    std::string beingwarned = "n";
    std::string weeksleft = "6";
    std::string rating;
    std::string nextppv;             // PPV name, a blank and the year
    std::string ppvpromotion = "n";  // "y" once a PPV promotion level is bought
    std::vector<std::string> negos;  // negotiations list
    std::vector<std::string> leaverList;  // ring names of one run of a departure procedure
    std::string contractnextmonth;
    std::string whichsave = "which save?";  // current save name
    // Working values of the merchandise sales.
    std::string merchpop, merchmorale, merchfaction, merchfactioncount;
};

}  // namespace shell
