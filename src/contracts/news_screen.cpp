#include "contracts/news_screen.h"

#include "contracts/news.h"
#include "contracts/training_camp.h"
#include "game/game.h"

namespace contracts {

NewsScreen::NewsScreen(game::Game& game) : ui::Screen(game.desktop, "Form8") {
    ui::style::heading(heading);
    heading.place(112, 60, 800, 60);

    // A large area that wraps the sentence; "&" shows as itself.
    news.font.points = ui::style::points::entry;
    news.align = ui::Align::Centre;
    news.wordWrap = true;
    news.place(112, 180, 800, 360);

    ui::style::menuEntry(ok);
    ok.place(412, 600, 200, 50);
    ok.onClick = [&game] { nextnews(game); };

    layoutcamp(game);
}

std::vector<ui::Control*> NewsScreen::campControls() {
    return {&nameCaption,     &wrestlername,  &ringStyleCaption, &ringstyle,        &entertainmentCaption,
            &ent,             &signToContract, &back,            &ringNameCaption,  &keptRingName,
            &ringNameText,    &ringNameDown,  &ringNameUp,       &finisherCaption,  &finisherText,
            &finisherType,    &finisherTypeDown, &finisherTypeUp, &alignmentCaption, &alignment,
            &alignmentDown,   &alignmentUp,   &weaponCaption,    &weaponCombo,      &confirmSigning,
            &cancelSigning};
}

}  // namespace contracts
