#pragma once
#include <string>

#include <vector>

#include "shell/source_roster.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace shell {

// The title menu, and the home of the stores the whole game shares.
class TitleScreen : public ui::Screen {
public:
    explicit TitleScreen(game::Game& game);

    ui::Shape frame{*this, "Shape1"};
    ui::Image titlePicture{*this, "Image1"};
    ui::Line ruleAboveNewGame{*this, "Line4"};
    ui::Label startNewGame{*this, "Label1", "START NEW GAME"};
    ui::Line ruleAboveLoad{*this, "Line1"};
    ui::Label openLoadPanel{*this, "Label4", "LOAD SAVED GAME"};
    ui::Line ruleAboveExit{*this, "Line2"};
    ui::Label exitGame{*this, "Label2", "EXIT"};
    ui::Line ruleAboveBackground{*this, "Line3"};
    ui::Label changeBackground{*this, "Label11", "CHANGE BACKGROUND"};
    ui::Line ruleBelowMenu{*this, "Line5"};

    // Background colour flag of all screens, for this run only.
    std::string bgcolor = "&H0&";

    // Promotion settings list: one item per line of the chosen info file.
    std::vector<std::string> info;
    // Source rosters of the other promotions; item 0 is the placeholder row.
    SourceRoster wcw, wwf, ecw, other;
    // Managers of the two big promotions and their sex ("m"/"f"); no placeholder.
    std::vector<std::string> wcwmanagers, wcwmanagersmf, wwfmanagers, wwfmanagersmf;
    std::string playername;
    std::string startday;
    std::string federation;  // the player's promotion code
    std::string interviewer1, interviewer2;  // backstage interviewers

    // The world title's prestige, 0 to 60, and the days since its holder's last win.
    std::string topbeltvalue;
    std::string dayssincewin;

    // Crowd interest of the stipulations the daily step keeps from staying below 0.
    std::string cagematchpop = "30";
    std::string streetfightpop = "20";
    std::string ladderpop = "40";
    std::string hardcorepop = "25";
    std::string fallscountpop = "35";
    std::string hellincellpop = "60";
    std::string triplecagepop = "60";

    std::string wagetotal;  // the last Friday's wage total
};

}  // namespace shell
