#pragma once
#include <string>
#include <vector>

#include "shownight/picture_with_caption.h"
#include "ui/screen.h"

#include "game/fwd.h"

namespace booking {

// The booking screen: the format choice of a TV show night, then the
// definition of each match.
class BookingScreen : public ui::Screen {
public:
    explicit BookingScreen(game::Game& game);

    ui::Label heading{*this, "Label1", "Booking Screen"};
    ui::Image showPicture{*this, "Image1"};
    ui::Label ppvCaption{*this, "Label7"};  // in the picture's place on a PPV night
    shownight::PictureWithCaption pictureWithCaption() { return {showPicture, ppvCaption}; }

    // Format choice, hidden until a TV show night asks for it.
    ui::Label formatHeading{*this, "Label8", "Choose The Format For The Show"};
    ui::Label chooseStandard{*this, "Label9", "Standard"};
    ui::Label chooseTournament{*this, "Label10", "One Night Tournament"};
    ui::ComboBox tournamentTitleCombo{*this, "Combo1"};

    // Match definition.
    ui::Label matchCaption{*this, "Label3", "Match"};
    ui::Label matchnum{*this, "matchnum", "1"};
    ui::Label matchlevel{*this, "matchlevel", "Opening Match"};
    ui::Label matchTypeCaption{*this, "Label2", "Match Type"};
    ui::ComboBox matchtype{*this, "matchtype"};
    ui::Label titleCaption{*this, "Label4", "Title"};
    ui::ComboBox titleonline{*this, "titleonline"};
    ui::Label stipulationCaption{*this, "Label5", "Stipulation"};
    ui::ComboBox stipulation{*this, "stipulation"};
    ui::Label chooseParticipants{*this, "Label6", "Choose Participants"};

    // "yes" when the title choice was accepted, "no" when an injured holder's
    // belt 1, 2 or 6 was declined.
    std::string titleflag = "no";
    // "yes" when the title picked is already on tonight's card.
    std::string titlechosen;

    // The two faces: the show's format, or the definition of a match.
    void showFormatChoice();
    void showMatchDefinition();
    // The controls of the match definition face.
    std::vector<ui::Control*> matchDefinition();
};

}  // namespace booking
