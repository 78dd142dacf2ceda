#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace events {

// The Royal Rumble: the entrants picked in its set-up mode, then its results.
class RoyalRumbleScreen : public ui::Screen {
public:
    explicit RoyalRumbleScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Royal Rumble Setup"};
    ui::Label availableHeading{*this, "Label2", "Available To Choose"};
    ui::ListBox availableList{*this, "List1"};
    ui::Label addEntrant{*this, "Label6", "Add >>>"};
    ui::Label selectedHeading{*this, "Label3", "Selected Wrestlers"};
    ui::ListBox selectedList{*this, "List2"};
    ui::Label chosenCountCaption{*this, "Label4", "Number Chosen"};
    ui::Label chosenCount{*this, "Label5", "0"};
    ui::Label entryOrderHeading{*this, "Label8", "Order of Entry"};
    ui::ListBox entryOrderList{*this, "List3"};
    ui::Label eliminationOrderHeading{*this, "Label9", "Order of Elimination"};
    ui::ListBox eliminationOrderList{*this, "List4"};
    ui::Label winnerCaption{*this, "Label10", "Winner"};
    ui::Label winnerName{*this, "Label11"};
    ui::Label ok{*this, "Label7", "OK"};

    std::vector<std::string> ringList;  // the wrestlers in the ring, in order of entry
    // Set when tonight's rumble starts, cleared by the night's results "OK":
    // the results view follows only a night that held one.
    bool heldTonight = false;

    // The picks' face, titled "Royal Rumble Setup", the chosen count among them.
    void showSetup();
    // The results' face: order of entry, order of elimination and winner.
    void showResults();

private:
    std::vector<ui::Control*> setupFace();
    std::vector<ui::Control*> resultsFace();
};

}  // namespace events
