/*
 * Builds one window with two faces. The news face is driven by nextnews through the OK label. The
 * training-camp face lays out its prospect and signing-form controls below the shared heading on a
 * three-column grid. All camp controls start hidden, and showNews, showCamp and showSigningForm
 * switch faces by visibility alone. showSigningForm expects showCamp to have run first, because it
 * leaves the prospect rows and the news controls as they were.
 */
#include "contracts/news_screen.h"

#include "contracts/news.h"
#include "contracts/training_camp.h"
#include "game/game.h"
#include "ui/style.h"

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

    // The training camp's face.
    namespace points = ui::style::points;
    // A caption in the first of three columns, its value across the other two;
    // on the signing form the value leaves room for "<" and ">".
    const int captionWidth = grid::columnWidth(3), value = grid::column(1, 3);
    // The value column runs from column(1, 3) to the grid's right edge. fieldWidth leaves room for
    // two toggles and their gaps, so the up arrow ends exactly at that edge: up + toggle = value +
    // fieldWidth + 2 * gap + 2 * toggle = value + valueWidth.
    const int valueWidth = grid::left + grid::width - value;
    const int toggle = grid::rowHeight, fieldWidth = valueWidth - 2 * (toggle + grid::gap);
    const int down = value + fieldWidth + grid::gap, up = down + toggle + grid::gap;
    const int half = grid::columnWidth(2), right = grid::column(1, 2), h = grid::rowHeight;
    // Some controls share a place and the show methods keep only one of each pair visible.
    // keptRingName and ringNameText are one such pair. The prospect's two buttons and the form's
    // confirm and cancel, all at closeTop, are another. finisherType has no caption of its own and
    // sits on the row below the finisher name.
    ui::placeTwips({
        // The prospect.
        {nameCaption, grid::left, grid::row(0), captionWidth, h},
        {wrestlername, value, grid::row(0), valueWidth, h},
        {ringStyleCaption, grid::left, grid::row(1), captionWidth, h},
        {ringstyle, value, grid::row(1), valueWidth, h},
        {entertainmentCaption, grid::left, grid::row(2), captionWidth, h},
        {ent, value, grid::row(2), valueWidth, h},
        {signToContract, grid::left, grid::closeTop, half, h},
        {back, right, grid::closeTop, half, h},
        // The signing form.
        {ringNameCaption, grid::left, grid::row(4), captionWidth, h},
        {keptRingName, value, grid::row(4), fieldWidth, h},
        {ringNameText, value, grid::row(4), fieldWidth, h},
        {ringNameDown, down, grid::row(4), toggle, h},
        {ringNameUp, up, grid::row(4), toggle, h},
        {finisherCaption, grid::left, grid::row(5), captionWidth, h},
        {finisherText, value, grid::row(5), fieldWidth, h},
        {finisherType, value, grid::row(6), fieldWidth, h},
        {finisherTypeDown, down, grid::row(6), toggle, h},
        {finisherTypeUp, up, grid::row(6), toggle, h},
        {alignmentCaption, grid::left, grid::row(7), captionWidth, h},
        {alignment, value, grid::row(7), fieldWidth, h},
        {alignmentDown, down, grid::row(7), toggle, h},
        {alignmentUp, up, grid::row(7), toggle, h},
        {weaponCaption, grid::left, grid::row(8), captionWidth, h},
        {weaponCombo, value, grid::row(8), fieldWidth, h},
        {confirmSigning, grid::left, grid::closeTop, half, h},
        {cancelSigning, right, grid::closeTop, half, h},
    });
    for (ui::Label* c : {&nameCaption, &ringStyleCaption, &entertainmentCaption, &ringNameCaption,
                         &finisherCaption, &alignmentCaption, &weaponCaption})
        ui::style::boxedCaption(*c, points::caption, ui::colour::blue);
    for (ui::Label* v : {&wrestlername, &ringstyle, &ent, &keptRingName, &finisherType, &alignment}) {
        ui::style::boxedCaption(*v, points::caption, ui::colour::white);
        v->foreColour = ui::colour::blue;
    }
    // The pointer types differ (TextBox, ComboBox), so the braced list needs its element type
    // named to compile.
    for (ui::Control* v : std::initializer_list<ui::Control*>{&ringNameText, &finisherText, &weaponCombo})
        v->font.points = points::caption;
    for (ui::Label* b : {&signToContract, &back, &confirmSigning, &cancelSigning})
        ui::style::menuEntry(*b, points::button);

    weaponCombo.items = weaponchoices();
    weaponCombo.editable = false;  // only the eight weapons the roster knows
    // The window therefore opens in its news face.
    ui::setVisible(campControls(), false);

    signToContract.onClick = [&game] { signtocontract(game); };
    back.onClick = [&game] { backtomain(game); };
    // Cancelling the form leaves the camp exactly as Back does.
    cancelSigning.onClick = [&game] { backtomain(game); };
    ringNameDown.onClick = [&game] { toggleringname(game); };
    ringNameUp.onClick = [&game] { toggleringname(game); };
    // Any caption other than `from` becomes `from`, so both arrows of a pair do the same flip:
    // "Face" becomes "Heel" and "Heel" becomes "Face".
    auto flip = [](ui::Label& l, const char* from, const char* to) { l.caption = l.caption == from ? to : from; };
    alignmentDown.onClick = [this, flip] { flip(alignment, "Face", "Heel"); };
    alignmentUp.onClick = [this, flip] { flip(alignment, "Face", "Heel"); };
    finisherTypeDown.onClick = [this, flip] { flip(finisherType, "Pin", "Submission"); };
    finisherTypeUp.onClick = [this, flip] { flip(finisherType, "Pin", "Submission"); };
    // checkentry runs on every change to either text box, not only at confirmation.
    ringNameText.onChange = [&game, this] { checkentry(game, ringNameText); };
    finisherText.onChange = [&game, this] { checkentry(game, finisherText); };
    confirmSigning.onClick = [&game] { confirmsigning(game); };
}

void NewsScreen::showNews() {
    // The heading's news text is restored here, because the heading stays visible in the camp face
    // too.
    heading.caption = "News Update";
    ui::setVisible(campControls(), false);
    ui::setVisible({&heading, &news, &ok}, true);
}

void NewsScreen::showCamp() {
    ui::setVisible({&heading, &nameCaption, &wrestlername, &ringStyleCaption, &ringstyle, &entertainmentCaption, &ent,
                    &signToContract, &back},
                   true);
    // The news, OK and every signing-form control are hidden, so the camp always opens at the
    // prospect.
    ui::setVisible({&ringNameCaption, &keptRingName, &ringNameText, &ringNameDown, &ringNameUp, &finisherCaption,
                    &finisherText, &alignmentDown, &alignmentUp, &finisherType, &finisherTypeDown, &finisherTypeUp,
                    &alignmentCaption, &alignment, &weaponCaption, &weaponCombo, &confirmSigning, &cancelSigning,
                    &news, &ok},
                   false);
}

void NewsScreen::showSigningForm() {
    // The typed ring name is hidden in favour of the kept name in the same place, and the prospect
    // rows above stay in view.
    ui::setVisible({&signToContract, &back, &ringNameText}, false);
    ui::setVisible({&ringNameCaption, &keptRingName, &ringNameDown, &ringNameUp, &finisherCaption, &finisherText,
                    &finisherType, &finisherTypeDown, &finisherTypeUp, &alignmentCaption, &alignment, &alignmentDown,
                    &alignmentUp, &weaponCaption, &weaponCombo, &confirmSigning, &cancelSigning},
                   true);
}

// A control added to the camp must also be listed here, or it stays visible over the news.
std::vector<ui::Control*> NewsScreen::campControls() {
    return {&nameCaption,     &wrestlername,  &ringStyleCaption, &ringstyle,        &entertainmentCaption,
            &ent,             &signToContract, &back,            &ringNameCaption,  &keptRingName,
            &ringNameText,    &ringNameDown,  &ringNameUp,       &finisherCaption,  &finisherText,
            &finisherType,    &finisherTypeDown, &finisherTypeUp, &alignmentCaption, &alignment,
            &alignmentDown,   &alignmentUp,   &weaponCaption,    &weaponCombo,      &confirmSigning,
            &cancelSigning};
}

}  // namespace contracts
