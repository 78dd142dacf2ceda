#pragma once
#include <string>
#include <vector>

#include "ui/screen.h"

#include "game/fwd.h"

namespace contracts {

// The news screen; the same window is the training camp's prospect screen and
// signing form, whose controls are hidden while news is shown.
class NewsScreen : public ui::Screen {
public:
    explicit NewsScreen(game::Game& game);

    // News mode.
    ui::Label heading{*this, "Label1", "News Update"};
    ui::Label news{*this, "news"};  // the sentence on show, already taken off the queue
    ui::Label ok{*this, "Label2", "OK"};

    // Training camp: the prospect.
    ui::Label nameCaption{*this, "Label10", "Name"};
    ui::Label wrestlername{*this, "wrestlername"};
    ui::Label ringStyleCaption{*this, "Label3", "Ring Style"};
    ui::Label ringstyle{*this, "ringstyle"};
    ui::Label entertainmentCaption{*this, "Label4", "Entertainment"};
    ui::Label ent{*this, "ent"};
    ui::Label signToContract{*this, "Label5", "Sign To Contract"};
    ui::Label back{*this, "Label6", "Back To Main Screen"};
    // Training camp: the signing form.
    ui::Label ringNameCaption{*this, "Label7", "Ring Name"};
    ui::Label keptRingName{*this, "Label8", "Name"};
    ui::TextBox ringNameText{*this, "Text1"};
    ui::Button ringNameDown{*this, "Command1", "<"};
    ui::Button ringNameUp{*this, "Command2", ">"};
    ui::Label finisherCaption{*this, "Label9", "Finisher Name"};
    ui::TextBox finisherText{*this, "Text2"};
    ui::Label finisherType{*this, "Label14", "Pin"};
    ui::Button finisherTypeDown{*this, "Command5", "<"};
    ui::Button finisherTypeUp{*this, "Command6", ">"};
    ui::Label alignmentCaption{*this, "Label11", "Face/Heel"};
    ui::Label alignment{*this, "Label12", "Face"};
    ui::Button alignmentDown{*this, "Command3", "<"};
    ui::Button alignmentUp{*this, "Command4", ">"};
    ui::Label weaponCaption{*this, "Label13", "Weapon"};
    ui::ComboBox weaponCombo{*this, "Combo1"};
    ui::Label confirmSigning{*this, "Label15", "Confirm Signing"};
    ui::Label cancelSigning{*this, "Label16", "Cancel"};

    // News queue: sentences from every part of the game, oldest first.
    std::vector<std::string> newslist;

    // The faces: the news, or the training camp's prospect, then its signing
    // form over the prospect (the prospect's own ring name shown, not typed).
    void showNews();
    void showCamp();
    void showSigningForm();

private:
    // Every control of the training camp, for hiding them together.
    std::vector<ui::Control*> campControls();
};

}  // namespace contracts
