#include "contracts/news_screen.h"

#include "contracts/news.h"
#include "contracts/training_camp.h"
#include "game/game.h"

namespace contracts {

NewsScreen::NewsScreen(game::Game& game) : ui::Screen(game.desktop, "Form8") {
    namespace grid = ui::grid;
    // A large area that wraps the sentence; "&" shows as itself.
    ui::placeTwips({
        {heading, grid::left, grid::headingTop, grid::width, grid::rowHeight},
        {news, grid::left, grid::row(1), grid::width, grid::row(7) - grid::row(1)},
        {ok, grid::centred(grid::columnWidth(3)), grid::closeTop, grid::columnWidth(3), grid::rowHeight},
    });
    ui::style::heading(heading);
    news.font.points = ui::style::points::entry;
    news.align = ui::Align::Centre;
    news.wordWrap = true;
    ui::style::menuEntry(ok);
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
