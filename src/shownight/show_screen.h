#pragma once
#include <string>
#include <vector>

#include "shownight/picture_with_caption.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace shownight {

// The show screen: tonight's venue, date and crowd, and the ways on.
class ShowScreen : public ui::Screen {
public:
    explicit ShowScreen(game::Game& game);

    ui::Image showPicture{*this, "Image1"};
    ui::Label ppvCaption{*this, "Label7"};  // in the picture's place on a PPV night
    shownight::PictureWithCaption pictureWithCaption() { return {showPicture, ppvCaption}; }
    ui::Label viewHighlights{*this, "Label1", "View Highlights "};
    ui::Label skipToResults{*this, "Label2", "Skip To Results Screen"};
    ui::Label viewTournamentHighlights{*this, "Label3", "Tournament Highlights"};  // tournament nights only

    // Tonight's venue, date and crowd, written by the venue booking; the crowd
    // is a whole number, or the capacity marked " (Sell-Out)".
    ui::Label livefrom{*this, "livefrom"};
    ui::Label dateofshow{*this, "dateofshow"};
    ui::Label attendenceCaption{*this, "Label16", "Attendence"};
    ui::Label attendence{*this, "attendence"};
    // The six-man card: nine items per pick (name, draw, entertainment,
    // finisher, finisher type, morale, tag team, faction, pushed), then the
    // two team names; "no" for no tag team or faction.
    std::vector<std::string> sixmantag;

    // The advantage holder of a match script: the man on offence, the man on
    // defence and the third man, with their ring styles (not contract expiry).
    std::string first, second, third;
    std::string style1, style2, style3;
    // Rival team names of tag sides 1 and 2.
    std::string feudingwith1, feudingwith2;

    // The midweek angles' working state, kept for the run and never saved:
    // the segment order of tonight's feud slots, the alignment, manager and
    // manager's sex of the two wrestlers of the feud in hand, the angle kind
    // ("1" to "17") and the segment last built.
    std::vector<std::string> angleorder;
    std::string faceheel1, faceheel2;
    std::string manager1, manager2;
    std::string managersex1, managersex2;
    std::string anglechosen;
    std::vector<std::string> tempangle;

    // A tournament night has its one button in place of the two of a show.
    void showTournamentButtons(bool tournament);
};

}  // namespace shownight
