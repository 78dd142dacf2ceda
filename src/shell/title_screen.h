#pragma once
#include <string>

#include <vector>

#include "shell/settings.h"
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

    // Load panel, hidden until "LOAD SAVED GAME" opens it.
    ui::FileList saveFiles{*this, "File1"};
    ui::Label savePreview{*this, "Label8"};
    ui::Label loadSelected{*this, "Label9", "Load"};
    ui::Label cancelLoad{*this, "Label10", "Cancel"};

    // Background colour flag of all screens, for this run only.
    std::string bgcolor = "&H0&";

    // Promotion settings list: one item per line of the chosen info file.
    std::vector<std::string> info;
    // Source rosters of the other promotions; item 0 is the placeholder row.
    SourceRoster wcw, wwf, ecw, other;
    // The main rival's source roster, and the player's own promotion's (which
    // every day's step empties), by the settings' profile; none under another.
    SourceRoster* rivalRoster() { return settings::rivalOf(settings::read(info, settings::profile), wcw, wwf); }
    const SourceRoster* rivalRoster() const {
        return settings::rivalOf(settings::read(info, settings::profile), wcw, wwf);
    }
    SourceRoster* ownRoster() { return settings::ownOf(settings::read(info, settings::profile), wcw, wwf); }
    // Managers of the two big promotions and their sex ("m"/"f"); no placeholder.
    std::vector<std::string> wcwmanagers, wcwmanagersmf, wwfmanagers, wwfmanagersmf;
    std::string playername;
    std::string startday;
    std::string federation;  // the player's promotion code
    std::string interviewer1, interviewer2;  // backstage interviewers

    // The world title's prestige, 0 to 60, and the days since its holder's last win.
    std::string topbeltvalue = "50";
    std::string dayssincewin = "0";

    // Stipulation table (show night), in table order: crowd interest and days
    // since last use. The daily step keeps seven interests from staying below 0.
    std::string cagematchpop = "30";
    std::string cagematchdays = "30";
    std::string humantorchpop = "50";
    std::string humantorchdays = "60";
    std::string infernopop = "50";
    std::string infernodays = "400";
    std::string streetfightpop = "20";
    std::string streetfightdays = "90";
    std::string strapmatchpop = "10";
    std::string strapmatchdays = "60";
    std::string ladderpop = "40";
    std::string ladderdays = "60";
    std::string hardcorepop = "25";
    std::string hardcoredays = "5";
    std::string fallscountpop = "35";
    std::string fallscountdays = "30";
    std::string hellincellpop = "60";
    std::string hellincelldays = "90";
    std::string triplecagepop = "60";
    std::string triplecagedays = "90";
    std::string iquitpop = "20";
    std::string iquitdays = "100";
    std::string tablespop = "35";
    std::string tablesdays = "30";
    std::string stretcherpop = "20";
    std::string stretcherdays = "60";
    std::string ambulancepop = "25";
    std::string ambulancedays = "60";
    std::string firstbloodpop = "25";
    std::string firstblooddays = "30";
    std::string lastmanpop = "30";
    std::string lastmandays = "30";
    std::string laddertagpop = "50";
    std::string laddertagdays = "100";
    std::string laddertriplepop = "45";
    std::string laddertripledays = "100";
    std::string tagtablespop = "40";
    std::string tagtablesdays = "150";
    std::string tripletablespop = "45";
    std::string tripletablesdays = "100";

    std::string wagetotal;  // the last Friday's wage total

    // Titles: title-defence counts of belts 1 to 6 since the last monthly verdict.
    std::string belt1count = "0";
    std::string belt2count = "0";
    std::string belt3count = "0";
    std::string belt4count = "0";
    std::string belt5count = "0";
    std::string belt6count = "0";

    // Show night: buy rate of the last PPV; "ppv buy rate" until the first PPV.
    std::string lastppvbuyrate = "ppv buy rate";

    // Saves: "news" while the news file's lines go to the news queue, "offers" after "****".
    std::string fourstars;

    // Working values of the business meeting: average morale, top-line faces and heels.
    std::string totalmorale, topfaces, topheels;
};

}  // namespace shell
